#pragma once
// The layout versions the engine knows: the version text of the manual
// ("S.01.03.00"), the folder of its event schemas inside the schemas folder
// and the namespace suffix of its events.

#include <QString>
#include <QStringList>

namespace zk::esocial {

struct Leiaute {
    QString versaoManual; // "S.01.03.00"
    QString pasta; // "S-1.3"
    QString sufixo; // "v_S_01_03_00"
    QString nome; // "S-1.3"

    QString namespaceEvento(const QString& elemento) const
    {
        return QStringLiteral("http://www.esocial.gov.br/schema/evt/%1/%2").arg(elemento, sufixo);
    }
};

// The layout of a manual version; raises ErroESocial for one the engine
// does not know.
const Leiaute& leiaute(const QString& versaoManual);
QString versaoManualPadrao(); // "S.01.03.00"

// The files every installation ships, relative to the schemas folder: the
// event schemas of the layout and the communication schemas.
QStringList arquivosEventos(const Leiaute& l);
QStringList arquivosComunicacao();

} // namespace zk::esocial
