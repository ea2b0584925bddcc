#pragma once
// The payables of one own company and their settlement into the cash book.
// Every settlement writes its cash-book rows and deletes or reduces the
// payable in one transaction, and every row it writes carries one settlement
// id (MOVIMENTACAO.ID_BAIXA, generator CODIGO_BAIXA) that no other
// settlement's rows carry, beside the older links (LCTO_CORRESP, COD_RATEIO,
// PARCIAL_CODIGO) that the cash book also reads.
//
// A settlement of a payable loaded earlier checks the loaded columns against
// the database first: another desk's change or settlement meanwhile gives
// zk::ConflictError and nothing is written. The marks of the automatic
// settlement are the caller's (the desk that made them keeps them in memory);
// nothing here reads or writes PAGAR.SELECAO.
//
// No widget and no dialog: checks throw zk::ValidationError on the column or
// return the refusal; failures propagate (the screens add the writer's
// message, Texto::BaixaSemSucesso and the others).
#include "core/Moeda.h"
#include "core/Progresso.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace zk::data {
class Connection;
}

namespace Pagar {

namespace Texto {
inline const QString BaixaSemSucesso = QStringLiteral("Baixa efetuada SEM SUCESSO.");
inline const QString BaixaComSucesso = QStringLiteral("Baixa efetuada COM SUCESSO.\rVerifique o Fluxo de Caixa.");
inline const QString BaixaRateadaComSucesso
    = QStringLiteral("Baixa efetuada COM SUCESSO.\rVerifique a Movimentação Diária");
inline const QString ErrosAutomatica = QStringLiteral("Ocorreram Erros. Tente novamente.");
inline const QString ProcessamentoComErros = QStringLiteral("Processamento com erros");
inline const QString ContaDespesas = QStringLiteral("Conta Despesas Financeiras não pode ser criada");
inline const QString DespesasFinanceiras = QStringLiteral("DESPESAS FINANCEIRAS");
inline const QString FormaNaoInformada = QStringLiteral("Forma de Pagamento não informada.");
inline const QString TituloRateio = QStringLiteral("Baixa com rateio - Erro");
inline const QString ParcialNaoElimina
    = QStringLiteral("Este registro não pode ser eliminado.\rSe trata de um título baixado parcialmente.\r\rFavor "
                     "eliminá-lo do Fluxo de Caixa para então\reliminá-lo do Contas a Pagar");
} // namespace Texto

// One payable as the entry page edits it.
struct Titulo {
    int codigo = 0; // 0 before it is first written
    int conta = 0;
    int fornecedor = 0;
    int historico = 0;
    int centroCusto = 0;
    QString documento;
    QDate emissao;
    QDate vencimento;
    QDate pagamento;
    Moeda valor; // "Valor Origem": what is still owed
    Moeda multa;
    Moeda juros;
    Moeda desconto;
    Moeda outros;
    Moeda pago;
    QString obs;
    bool parcial = false; // PARCIAL = "S"
    Moeda parcialOriginal; // PARCIAL_VLR_ORIGINAL

    // (Valor Original + Multa + Juros + Outros) - Desconto
    Moeda devido() const { return valor + multa + juros + outros - desconto; }
    // Both the payment date and the amount paid: the save settles it.
    bool baixando() const { return pagamento.isValid() && pago > Moeda(); }
};

// The PAGAR columns a payable is loaded with and checked against before it
// is written again.
const QStringList& colunas();
// The payable `codigo` of `empresa` as loaded (empty when there is none),
// and as a Titulo.
QVariantMap carrega(zk::data::Connection& c, int empresa, int codigo);
Titulo titulo(const QVariantMap& carregado);

// "Dias Atraso": the days past the due date, nothing when not overdue.
std::optional<int> diasAtraso(const QDate& vencimento, const QDate& hoje);

// The descriptions the entry page shows beside its codes (the cost centre by
// its code alone); nothing when there is no such row.
enum class Cadastro { Conta, Fornecedor, Historico, CentroCusto };
std::optional<QString> descricao(zk::data::Connection& c, int empresa, Cadastro qual, int id);
// The history is apportioned over the cost centres (RATEIO = "S").
bool historicoRateado(zk::data::Connection& c, int empresa, int historico);
// The calculator an installation configures (setting "ComandoCalculadora"):
// the program started without a shell; empty when none is configured.
QString comandoCalculadora();

// The due dates of `vezes` monthly copies: each one month after the one
// before it, so the day of the month only falls (31/01, 28/02, 28/03).
QList<QDate> vencimentos(const QDate& primeiro, int vezes);
// "1ª PARCELA - " and the history's description, for the k-th copy.
QString obsParcela(int k, const QString& historico);

// The nine checks of "&Grava", in order (`vezes` 0 without "Lançamento
// Sequencial"); throw zk::ValidationError on the field (PAGAR's column, or
// VEZES for the number of times). A refusal of an empty field names the
// later fields still empty.
void valida(const Titulo& t, bool sequencial, int vezes);

// A payable of `empresa` with the same due date and, for each of account,
// supplier, history, cost centre, amount, fine, interest, discount and other
// charges above zero, the same value.
bool semelhante(zk::data::Connection& c, int empresa, const Titulo& t);

// Writes the payable (a new one when t.codigo is 0, else the one loaded as
// `carregado`) and, with `vezes` above 1, its monthly copies, with the
// "ª PARCELA - " observations; one transaction. Returns the numbers written.
QList<int> grava(zk::data::Connection& c, int empresa, const Titulo& t, int vezes, const QVariantMap& carregado);

// Writes `t` as a new open payable of `empresa` (the cash book's undo of a
// settlement gives the payable back this way); inside the caller's
// transaction. Returns its number.
int reabre(zk::data::Connection& c, int empresa, const Titulo& t);

// The company's account "DESPESAS FINANCEIRAS" that fines-and-interest rows
// are booked on, created inside the caller's transaction when missing;
// throws zk::Error(Texto::ContaDespesas) when it cannot be. One per company:
// when another desk created it after the caller's transaction began, the
// error is of a kind that repeteSeContaCriada runs the writer again for.
int contaDespesasFinanceiras(zk::data::Connection& c, int empresa);
// Runs `escreve`, a writer that opens its own transaction and may book fines,
// and once more when another desk created the fines account meanwhile (the
// new transaction sees it). Inside a caller's transaction it runs once.
void repeteSeContaCriada(zk::data::Connection& c, const std::function<void()>& escreve);

// Why the payable cannot be deleted (a partly paid one); nothing when free.
std::optional<QString> recusaEliminacao(const Titulo& t);
void elimina(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

// The payment-form dialog's answer.
struct Forma {
    enum Tipo { Dinheiro = 0, Cheque = 1, Cartao = 2 };
    Tipo tipo = Dinheiro;
    QString numero;
    QString contaCorrente;
    int banco = 0;
    QString agencia;
    // "D", "C" or "A".
    QString codigo() const;
};
struct Recusa {
    QString mensagem;
    QString campo;
};
// The cheque's fields in order, the first empty one naming the others;
// nothing for cash and card.
std::optional<Recusa> recusaForma(const Forma& f);
// The cheque's bank among the company's; and whether the company has any bank
// (an unknown number is refused only then).
std::optional<QString> descricaoBanco(zk::data::Connection& c, int empresa, int banco);
bool haBancos(zk::data::Connection& c, int empresa);

// What a failed settlement of the payables screen or the apportioned window
// shows: another desk's change or the fines account first, when that was
// why, then Texto::BaixaSemSucesso.
QString mensagemFalha(const std::exception& e);

// The rows one settlement wrote.
struct Baixa {
    int id = 0; // ID_BAIXA of every row
    QList<int> movimentos; // MOVIMENTACAO.CODIGO in the order written
    bool tituloMantido = false; // a partial payment left an amount owed
};

// A settlement below the amount due, or of a payable already partly paid,
// is a partial payment (after the operator's "&Avançar").
bool ehParcial(const Titulo& t);
// Why "Valor Pago" cannot settle the payable; nothing when it may.
std::optional<QString> recusaBaixa(const Titulo& t);

// The ordinary settlement of the payables screen, full or partial, with the
// payment form; a partly paid payable's is always partial. A payable not yet written (t.codigo 0) is written first.
// Throws zk::ConflictError when the payable changed since `carregado`, and
// zk::Error(Texto::ContaDespesas) when the fines account cannot be created.
Baixa baixa(
    zk::data::Connection& c, int empresa, const Titulo& t, const QVariantMap& carregado, const Forma& f, bool parcial);

// The apportionment check of a history: the refusal shown under
// Texto::TituloRateio, nothing when it may be apportioned. The percentages
// are added in hundredths.
std::optional<QString> recusaRateio(zk::data::Connection& c, int empresa, int historico);

// Before the apportioned window opens from the payables screen: no partial
// payment, and every field of the bill filled. Nothing when it may open.
std::optional<Recusa> recusaAberturaRateio(const Titulo& t);

struct Cota {
    int centro = 0;
    QString descricao;
    qint64 centesimos = 0; // the percentage in hundredths
    Moeda valor, multa, juros, desconto, outros;
    Moeda pago() const { return valor + multa + juros + outros - desconto; }
};
struct Montantes {
    Moeda valor, multa, juros, desconto, outros;
    Moeda total() const { return valor + multa + juros + outros - desconto; }
};
// The shares of the history's apportionment, by cost-centre description:
// each amount rounded to the centavo, the last share with a percentage
// taking what the others leave, so the shares add up to the amounts.
// Throws zk::ValidationError with the check's refusal.
QList<Cota> cotas(zk::data::Connection& c, int empresa, int historico, const Montantes& m);

// The settlement apportioned over `cotas`: one principal row (and a
// fines-and-interest row where the share has fine or interest) per cost
// centre under one GERA_COD_RATEIO code; the payable is deleted. The rows of
// a partly paid payable carry its partial-payment links.
Baixa baixaRateada(zk::data::Connection& c, int empresa, const Titulo& t, const QVariantMap& carregado,
    const QList<Cota>& cotas, const Forma& f);

// The automatic settlement of the payables `marcados` (this desk's marks):
// each in its own transaction, booked on its due date; stops at the first
// failure. A partly paid payable's row carries its partial-payment links. Returns how many were settled and whether all were.
struct ResultadoAutomatica {
    int baixados = 0;
    bool falhou = false;
};
ResultadoAutomatica baixaAutomatica(
    zk::data::Connection& c, int empresa, const QList<int>& marcados, const QDate& hoje, const zk::Progresso& p = {});

// The quick entry: one bill split into payables per cost centre.
struct Cabecalho {
    int conta = 0;
    int fornecedor = 0;
    int historico = 0;
    QString documento;
    QDate vencimento;
    QDate pagamento;
};
struct Item {
    int centro = 0;
    QString descricao;
    Moeda valor, multa, juros, desconto, outros, pago;
    Moeda devido() const { return valor + multa + juros + outros - desconto; }
};
// The header's refusal before items may be typed (the messages of the
// account, supplier and history that do not exist); nothing when accepted.
std::optional<QString> recusaCabecalho(zk::data::Connection& c, int empresa, const Cabecalho& h);
// "C&onfirma"'s checks of one item against the header's payment date: paid
// must equal due whenever there is a payment date. An empty cost centre's
// refusal names an empty amount too.
std::optional<Recusa> recusaItem(const Item& i, const QDate& pagamento);
// Writes one payable per item and, with a payment date, settles each one
// (principal VALOR − DESCONTO + OUTROS, as the ordinary settlement), all in
// one transaction. Throws zk::Error(Texto::BaixaSemSucesso) when a settlement
// fails (after Texto::ContaDespesas when that is why) and the failure itself
// otherwise. Returns the settlements (empty without a payment date).
QList<Baixa> gravaAgil(zk::data::Connection& c, int empresa, const Cabecalho& h, const QList<Item>& itens);

// The list and its filter: a criteria value, never SQL text.
struct Criterios {
    QDate inicio;
    QDate fim;
    // A filter by name is kept with the id it found in the company (0 when
    // none, which then selects nothing).
    QString fornecedor, conta, centroCusto, historico;
    int idFornecedor = 0, idConta = 0, idCentroCusto = 0, idHistorico = 0;
    bool vazio() const;
    // The filter panel's lines ("   SEM FILTRO" when empty).
    QString descricao() const;
};
// The filter's choices: the company's suppliers by name, and the accounts,
// cost centres and histories of every company by description.
struct OpcoesFiltro {
    QStringList fornecedores, contas, centrosCusto, historicos;
};
OpcoesFiltro opcoesFiltro(zk::data::Connection& c, int empresa);
// Resolves the names of `cr` to the company's ids (first exact match).
void resolve(zk::data::Connection& c, int empresa, Criterios& cr);
// The conditions of the four names of `cr` on the ids of table `tabela`
// (alias; `conta` its account column) joined to F, C, CC and H, with their
// bound values into `p` and their sort keys, in order, into `ordem`. A name
// the company does not hold selects nothing.
QString condicoesCadastros(
    const Criterios& cr, const QString& tabela, const QString& conta, QVariantMap& p, QStringList& ordem);

// The orders of the list: the screen's (due date, supplier, history, or the
// filter's keys in order) and the five print layouts'.
enum class Ordem { Lista, Analitico, Fornecedor, Conta, CentroCusto, Historico };

struct Linha {
    int codigo = 0;
    QDate vencimento;
    Moeda valor;
    QString historico, conta, fornecedor, centroCusto, documento, obs;
    QDate emissao;
    bool parcial = false;
};
// The statement of the list with its bound values (`p` receives them).
QString consulta(int empresa, const Criterios& cr, Ordem o, QVariantMap& p);
QList<Linha> lista(zk::data::Connection& c, int empresa, const Criterios& cr, Ordem o = Ordem::Lista);

} // namespace Pagar
