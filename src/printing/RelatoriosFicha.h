#pragma once
// The printouts of a saved record that send the employee elsewhere, prepared
// for a screen to show or print: the referral and authorisation guide, its
// blank form, the clinical-exam authorisation, the exam request and the
// delivered exams. Each takes the record's print context and what the
// screen chose, loads its template (shipped, or the installation's file of
// the same name), fills its data and builds it; nothing is shown, so a rules
// caller can export the result to PDF. Throws zk::Error (a template or data
// fault, a database error); zk::ValidationError where said.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"
#include "printing/AutorizacaoExames.h"
#include "printing/ContextoImpressao.h"
#include "printing/ExamesEntregues.h"
#include "printing/PedidoExame.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace zk::report {
class MemoryTable;
class ReportData;
class Template;
}

namespace ImpressaoFicha {

// Makes these printouts' shipped templates known to the report engine.
void carregaModelosTelas();

// The table of `campos` with a row per line, each field by its name.
std::shared_ptr<zk::report::MemoryTable> tabelaLinhas(const QStringList& campos, const QVector<Linha>& linhas);
// The exam's caption and name (lTituloExame, lExame) hidden on a sporadic record.
void ocultaExameEsporadico(zk::report::Template& t, const Contexto& ctx);
// The report's "now" is the context's moment when it has one.
void datadoNaImpressao(zk::report::ReportData& d, const Contexto* ctx);

// The referral and authorisation guide: one page per destination with its
// exams ticked, `copias` whole sets of pages. Throws zk::ValidationError
// (kMensagemSemExame) when no exam is ticked.
struct OpcoesAutorizacao {
    bool timbrado = false;
    bool simplificado = false;
    int copias = 1;
    QString obs;
    QDate hoje;
    QString clienteAvulsoParticular;
};
zk::report::PreparedReport relatorioAutorizacao(zk::data::Connection& c, const Contexto& ctx,
    const QVector<ExameEncaminhado>& exames, const OpcoesAutorizacao& opcoes);
// The guide's blank form; without a context, without the clinic's header.
zk::report::PreparedReport relatorioAutorizacaoBranco(zk::data::Connection& c, const Contexto* ctx);

// The clinical-exam authorisation's template for a filled form: the client
// model's by the accredited clinic's city when `variante15`, else the usual one.
QString modeloAutorizacaoClinicoPreenchido(zk::data::Connection& c, bool variante15, int idCredenciado);
struct OpcoesAutorizacaoClinico {
    int idCredenciado = 0;
    bool ocultarDataConsulta = false;
    int tipoEmpregado = 0; // 1: magistrate
};
// The clinical-exam authorisation in template `modelo` (filled, blank or the
// client model's), over the record's data with the clinic's letterhead read again.
zk::report::PreparedReport relatorioAutorizacaoClinico(
    zk::data::Connection& c, const Contexto& ctx, const QString& modelo, const OpcoesAutorizacaoClinico& opcoes);

// The exam request in the grouping `a`.
zk::report::PreparedReport relatorioPedido(zk::data::Connection& c, const Contexto& ctx, AgrupamentoPedido a,
    const QDate& hoje, const QString& clienteAvulsoParticular);

// The delivered exams of the period, one row per record.
zk::report::PreparedReport relatorioEntregues(
    const Contexto* ctx, const QDate& inicio, const QDate& fim, const QVector<FichaEntregue>& fichas);

} // namespace ImpressaoFicha
