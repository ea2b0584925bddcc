#pragma once
// The forms printed without a saved record, prepared for a screen to show:
// the blank ASO, the blank record sheets, the blank referral form, the
// speech-therapy certificate, the anamnesis printout and the filled record.
// Each gives its template and its report data (datasets, the clinic's
// header as variables, the pictures from memory); `monta` builds it, so a
// rules caller can export it to PDF with no window.

#include "platform/data/Connection.h"
#include "platform/report/Engine.h"
#include "printing/Anamnese.h"
#include "printing/FichaPreenchida.h"
#include "printing/FormulariosAvulsos.h"
#include "printing/SelecaoEmpregados.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace zk::report {
class MemoryTable;
}

namespace FormulariosAvulsos {

// Makes the forms' shipped templates known to the report engine.
void carregaModelos();

// The variables into the report data.
void defineVariaveis(zk::report::ReportData& d, const QHash<QString, QVariant>& v);
// The pictures: objects named "Logotipo..." get the logo and "MarcaDagua..."
// the watermark, decoded in memory; an empty or unreadable blob leaves the
// picture empty. Runs before the handler the data already has.
void defineImagens(zk::report::ReportData& d, const Imagens& imagens);
// The numbered copies of a blank form: one row per copy, "Copia" 1 to n.
std::shared_ptr<zk::report::MemoryTable> copiasNumeradas(int n);

// A form ready to build: its template and its data.
struct Preparado {
    QString modelo;
    zk::report::ReportData dados;
};
// The template built over the data (throws zk::Error on a template or data fault).
zk::report::PreparedReport monta(const QString& modelo, zk::report::ReportData& d);
zk::report::PreparedReport monta(Preparado& p);

// The blank ASO: one row per print, the two copies side by side, then the
// third when EMITIR_ASO_3_VIAS is on.
Preparado asoBranco(const Clinica& clinica, int copias);
// The blank record sheet: the printer's model with `copias` numbered copies
// and every answer unticked, or the system's with the fourteen topics.
Preparado fichaBranco(const Clinica& clinica, int copias, ModeloFicha modelo);
// The blank referral form, `copias` of it; `razaoSocialEmpresa` as in variaveisEncaminhamento.
Preparado encaminhamentoBranco(const Clinica& clinica, int copias, const QString& razaoSocialEmpresa);
// The speech-therapy certificate of the chosen employees.
Preparado atestadoFono(zk::data::Connection& c, const Clinica& clinica,
    const QVector<SelecaoEmpregados::Empregado>& escolhidos, int idFonoaudiologo, const QDate& emissao, int validade);
// The anamnesis printout: mdAnamnese (fourteen rows per employee, with the
// identification) and qExames (the exam rows of every record).
inline const QString kModeloAnamnese = QStringLiteral("frRelAnamnese");
Preparado anamnese(const Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes);
// The filled record form: frdsFicha (one row per printed copy, the
// employee's identification and sex boxes) and frdsRiscos (the agents of
// each group, by group id), the clinic's header and the chosen header
// texts as variables, the logo from memory.
struct CabecalhoFichaPreenchida {
    QString cliente;
    QString tipoExame; // as printed
    QDate dataExame; // invalid: none
    QString medicoExaminador;
    QString local; // empty: no city and state chosen
};
Preparado fichaPreenchida(
    const Clinica& clinica, const QVector<FichaPreenchida::Folha>& folhas, const CabecalhoFichaPreenchida& cab);

} // namespace FormulariosAvulsos
