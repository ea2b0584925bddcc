#pragma once
// The printouts of a saved record prepared for the report host: the template
// choice over the context, the template loaded afresh (the shipped one, or
// the installation's file of the same name) with its copy pages, the
// record's layout decisions, the lists, the variables and the print-time
// handlers. Nothing is kept between printouts and nothing is shown: the
// screens' host (printing/screens/HostFicha.h) shows, prints or exports what
// is prepared here, and a rules caller can export it to PDF on its own.

#include "platform/report/Engine.h"
#include "printing/ContextoImpressao.h"
#include "printing/EscolhaModeloAso.h"
#include "printing/ListasAso.h"
#include "printing/VariaveisAso.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ImpressaoFicha {

// The lists of one printout, built from the context.
struct ListasImpressao {
    Linha relatorio; // the record in words
    ListasExames exames;
    QVector<LinhaRisco> riscos;
    ColunasRiscos colunas;
    QVector<ResumoRisco> resumo;
};
ListasImpressao montaListas(const Contexto& ctx);

// The objects the print-time handler fills: pictures and QR codes, by prefix.
const QStringList& prefixosObjetosAso();

// The report datasets of a printout over the lists (in-memory tables).
zk::report::ReportData dadosRelatorio(const Contexto& ctx, const ListasImpressao& listas);

// The template's variables are the record's (the catalogue says so).
bool modeloDaFicha(const QString& modelo);
// The report datasets of a record printout: those of the ASO's printouts
// (the record row, the employee, the risks), the record's exams
// ("frdsExames", "frdsFichaMedicaExames"), the anamnesis sections
// ("frdsAnamnese") and the anamnesis record's employee block
// ("mdEmpregadosSel"); the record's resolver answers the variables.
zk::report::ReportData dadosFicha(const Contexto& ctx, const ListasImpressao& listas);
// Once the print-time handler is in place: the exam a band over the record's
// exams prints is the one its current-exam variables answer for.
void acompanhaExameCorrente(zk::report::ReportData& d, const Contexto& ctx);

// The message of a printout whose template is not in this version.
QString naoDisponivel(const QString& modelo);

// Where a printout's failure that does not stop it is logged (the error log
// of the screens' host, which installs it); nowhere until one is installed.
using RegistroErro = std::function<void(const QString& modelo, const QString& mensagem)>;
RegistroErro instalaRegistroErro(RegistroErro registro);
void registraFalhaImpressao(const QString& modelo, const QString& mensagem);

class MontagemImpressao {
public:
    // The ASO templates the context asks for, in print order, with their
    // copy pages: the template choice (EscolhaModeloAso) over the context
    // and the installation variants.
    EscolhaAso escolhaAso(const Contexto& ctx) const;
    QStringList modelosAso(const Contexto& ctx) const;
    // A template of this name is shipped or in the installation's folder.
    static bool disponivel(const QString& modelo);
    // One printout built: its template loaded afresh, its copy pages set as
    // the choice answered (by name: as the context's choice answers for that
    // template, else as shipped). Throws zk::Error (a template or data fault).
    zk::report::PreparedReport monta(const QString& modelo, const Contexto& ctx) const;
    zk::report::PreparedReport monta(const ImpressaoAso& escolha, const Contexto& ctx) const;

    // The ASO of the context, every printout the choice gives, written to
    // PDF: the first to `arquivo`, the next ones beside it with "_2", "_3"
    // before the extension. The files written, in print order; none when
    // the choice gives no template. Throws zk::Error (a template not in this
    // version, a template or data fault, a file that cannot be written).
    QStringList asoEmPdf(const Contexto& ctx, const QString& arquivo) const;
};

} // namespace ImpressaoFicha
