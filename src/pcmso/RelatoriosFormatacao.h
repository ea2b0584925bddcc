#pragma once
// The formatting report laid out on its template (shipped as a resource):
// the contents of RelatorioFormatacao::secoes, the client's name in the page
// header and the clinic's lines in the page footer. The report screen shows
// the result in the preview; tests dump it. A broken template throws
// zk::Error.

#include "pcmso/RelatorioFormatacao.h"
#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QString>
#include <QVector>

namespace RelatoriosFormatacao {

// The clinic's lines of the page footer.
struct Rodape {
    QString nomeEmpresa; // name - address - district
    QString telefone;
    QString cepCidadeEstado; // "12345-678-City-ST", or "City-ST" without a postcode
};

// The footer of the company's own row (empty texts without one).
Rodape rodapeEmpresa(zk::data::Connection& c, int idEmpresa);
// "12345-678-City-ST"; without a postcode "City-ST".
QString cepCidadeEstado(const QString& cep, const QString& cidade, const QString& estado);

// `ocultarExames` leaves out each group's periodicity and exam sections.
zk::report::PreparedReport relatorio(const QVector<RelatorioFormatacao::Setor>& setores, const QString& nomeCliente,
    const Rodape& rodape, bool ocultarExames);

} // namespace RelatoriosFormatacao
