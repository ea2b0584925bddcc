#pragma once
// The cash book's undo of a settlement: deleting a movement that came from
// a payable gives the payable back as an open title and removes every row of
// that settlement, in one transaction.
//
// A settlement's rows are found by their settlement id (ID_BAIXA). Rows
// written before that column existed carry none: they are matched by the
// older links (PARCIAL_CODIGO, COD_RATEIO with the history, LCTO_CORRESP)
// and, for a fines-and-interest pair, also by supplier, document and due
// date, because LCTO_CORRESP holds a payable number in some settlements and
// a movement number in others; rows with a settlement id are never matched
// by the older links, so no other settlement's rows are touched.
//
// No widget and no dialog: refusals are returned, failures thrown.
#include "core/Moeda.h"
#include "finance/Pagar.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <optional>

namespace zk::data {
class Connection;
}

namespace Caixa {

namespace Texto {
inline const QString ConfirmaExclusao = QStringLiteral("Confirma exclusão de registro?");
inline const QString ExclusaoComSucesso = QStringLiteral("Exclusão de registro efetuada com sucesso\r");
inline const QString ExclusaoSemSucesso = QStringLiteral("Exclusão de registro SEM SUCESSO.");
inline const QString ParciaisEliminados
    = QStringLiteral("Foram eliminados todos os pagamentos parciais deste título.\rCheque o Contas a Pagar");
inline const QString RateioEliminado = QStringLiteral("Foram eliminados todos os lançamentos parciais do título em "
                                                      "referência.. Cheque o registro EM ABERTO no CONTAS A PAGAR");
inline const QString MovimentoEliminado
    = QStringLiteral("Foi eliminado o registro da Movimentação Diária. Cheque o registro EM ABERTO no CONTAS A PAGAR");
inline const QString RecusaContrato
    = QStringLiteral("Para efetuar a exclusão deste registro, acesse o Contrato em referencia e altere \ra forma de "
                     "pagamento deste serviço.");
inline const QString RecusaFicha = QStringLiteral("Para efetuar a exclusão deste registro, acesse a ficha medica "
                                                  "e\rem seguida desmarque ou elimine o exame em referencia.");
} // namespace Texto

// The movement `codigo` of `empresa` as loaded (all columns; empty when
// there is none): what an undo or a change checks against the database.
QVariantMap carrega(zk::data::Connection& c, int empresa, int codigo);

// The outcome of an undo.
struct Estorno {
    bool recusado = false; // origins R, E and A: nothing changed
    QString texto; // the undo's own text (empty for a fines pair)
    int titulo = 0; // the payable given back
    // What the screen shows under "Atenção".
    QString mensagem() const { return recusado ? texto : Texto::ExclusaoComSucesso + texto; }
};

// Undoes the settlement of the movement loaded as `carregado`: all partial
// payments of its payable at once, an apportioned settlement back on the
// original cost centre, an ordinary settlement from either of its rows
// (rebuilt from its principal row). One transaction; throws
// zk::ConflictError when another desk changed or removed the movement since
// it was loaded, and the database failure otherwise (nothing is written).
Estorno estorna(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

// What a failed undo shows: another desk's change first, when that was why,
// then Texto::ExclusaoSemSucesso.
QString mensagemFalha(const std::exception& e);

// The change of a movement's classification.
struct Alteracao {
    int conta = 0;
    int fornecedor = 0;
    int historico = 0;
    int centroCusto = 0;
};
// "Confirma"'s checks, in order, then the four look-ups (the cost centre by
// its code alone); the refusal names MOVIMENTACAO's column, and an empty
// code's refusal the other codes still empty. Nothing when accepted.
std::optional<Pagar::Recusa> recusaAlteracao(zk::data::Connection& c, int empresa, const Alteracao& a);
// Writes the four values on the movement loaded as `carregado` and on the
// other principal rows of its settlement; the settlement's fines-and-interest
// rows take the supplier, history and cost centre and stay on the account
// "DESPESAS FINANCEIRAS". One transaction; throws zk::ConflictError when
// another desk changed the movement since it was loaded.
void altera(zk::data::Connection& c, int empresa, const QVariantMap& carregado, const Alteracao& a);

// The settlement details view: one line per row of the movement's
// settlement, principal rows first, and the two sums of its header.
struct LinhaDetalhe {
    int codigo = 0;
    int ordem = 0;
    QString historico, situacao, centroCusto, conta;
    Moeda valor, multa, juros, desconto, outros;
};
struct Detalhes {
    QList<LinhaDetalhe> linhas;
    Moeda pago; // "Vlr.Pago:": the settled values added
    Moeda origem; // "Vlr.Origem:": the amount owed before the first partial payment, else VALOR_ORIGEM added
};
// Partial payments are "PARCIAL", other rows "BAIXADO". Rows of contract
// services (origins R and E) are not built here: nothing writes them now.
Detalhes detalhes(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

// The rows of the settlement of movement `carregado` (the movement itself
// included), by CODIGO.
QList<int> linhasDaBaixa(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

} // namespace Caixa
