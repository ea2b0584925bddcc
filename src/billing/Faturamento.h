#pragma once
// The billing run: from the billing screen's options and a period, the
// contract instalments and separate entries due in it, every clinical and
// complementary exam of it priced by the exam price rules (core/GeralPrecos),
// and the totals and summaries the invoices print, all in the work tables of
// TabelasFaturamento.h. No widget and no dialog: a refusal, a cancel from the
// wait window and an empty period come back in the result with their texts,
// for the screen to show.
//
// The run reads in one transaction (one snapshot of the database: two runs
// over unchanged data give the same tables, whatever other desks commit
// meanwhile); its one write, the invoice remarks in
// PARAMETROS_GERAIS.INSTRUCOES_FATURA, is its own transaction before the
// reading, and its failure does not stop the run (`observacoesGravadas`).
// The steps show their texts and the exam passes their position through the
// caller's progress, and those passes stop at its cancel request (the screen
// gives the wait window's: its Esc key). Periods are the half-open
// day range [start 00:00, end + 1 day). Database errors propagate as
// zk::DbError.

#include "billing/OpcoesFaturamento.h"
#include "billing/TabelasFaturamento.h"
#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace Faturamento {

// The run-time state the run reads (TDMBase's).
struct Contexto {
    int idEmpresa = 0; // IdEmpresaSel
    int idClienteAvulso = 0; // Id_Cliente_Avulso_Particular
    QString clienteAvulso; // Cliente_Avulso_Particular
};

// Texts the run returns.
namespace Texto {
inline const QString DatasInvalidas = QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas.");
inline const QString DataInicialMaior = QStringLiteral("Data Inicial maior que Data Final");
inline const QString SelecaoVazia = QStringLiteral("Faturamento por Seleção. Não há nenhum cliente selecionado.");
inline const QString TipoExame = QStringLiteral("Favor informar o tipo de exame");
inline const QString HoldingInexistente
    = QStringLiteral("Holding não cadastrada ou cliente da Holding selecionada inexistente");
inline const QString SemParte = QStringLiteral("Você selecionou a opção\r\"imprimir somente o(s) lançamento(s) a "
                                               "parte\"\rNo entanto não existe nenhum lançamento\rfeito à parte");
inline const QString Cancelado = QStringLiteral("Processo Cancelado...");
inline const QString NenhumRegistro = QStringLiteral("Nenhum registro encontrado no período em referência.");
} // namespace Texto

// Which field gets the focus after a refusal.
enum class CampoRecusa { Nenhum, DataInicial, DataFinal, Exame, Holding, Parte, Desconto, ValorAtendimento };

// The reports a run asks for (the screen's print switches, as data).
struct Relatorios {
    bool faturamento = false;
    Agrupamento agrupamento = Agrupamento::Empregado;
    bool resumo = false;
    bool resumoHolding = false;
    bool resumoAvulsos = false;
    bool comissao = false;
    bool diario = false;
    bool responsaveis = false;
    bool numeracaoAso = false;
};

struct Resultado {
    enum class Estado { Faturado, Recusado, Cancelado };
    Estado estado = Estado::Faturado;
    QString mensagem; // a refusal, the cancel or the empty-period text
    CampoRecusa campo = CampoRecusa::Nenhum;
    bool nenhumRegistro = false; // no line and no per-life fee (the reports still print)
    bool observacoesGravadas = true;
    Tabelas tabelas; // empty unless Faturado
    Relatorios relatorios;
};

// Steps 2 to 10: the first refusal of the options (a discount or attendance
// value Moeda::recusa refuses among them), or nothing. The list of
// separate entries is read for the "somente lançamentos eventuais" check.
std::optional<Resultado> recusa(zk::data::Connection& c, const OpcoesFaturamento& o);

// The whole run. A refusal or a cancel bills nothing.
Resultado fatura(zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o, const zk::Progresso& p = {});

// The separate entries of the screen's list (every FATURAMENTO_A_PARTE row),
// sorted by name, then date.
std::vector<LancamentoParte> ProcessaItensParte(zk::data::Connection& c, const zk::Progresso& p = {});

// The question the screen asks before a run that bills only the chosen
// separate entry.
QString perguntaParte(const LancamentoParte& l);

// The day range of a period: [inicio 00:00, fim + 1 day 00:00).
struct Periodo {
    QDateTime inicio;
    QDateTime fim; // excluded
};
Periodo periodoDe(const QDate& inicial, const QDate& final_);

} // namespace Faturamento
