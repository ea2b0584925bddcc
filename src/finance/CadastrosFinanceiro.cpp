/*
 * Checks the finance registers before they are saved or deleted, and deletes a cost centre. Blank
 * descriptions are thrown as validation errors, while a blocked deletion is returned as text, so a
 * caller can ask first without catching anything. The deletion asks the same question again inside
 * its own transaction and turns the text into an exception.
 */
#include "finance/CadastrosFinanceiro.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace CadastrosFinanceiro {

namespace {

// The value is trimmed before the test, so a description of blanks alone is refused like an empty
// one. The column travels with the error to tell the caller which field failed.
void exige(const QString& valor, const QString& mensagem, const QString& coluna)
{
    if (valor.trimmed().isEmpty())
        throw zk::ValidationError(mensagem, coluna);
}

// The statements passed in select the constant 1, so a valid value means that a row matched. Each
// must use exactly the parameters :E and :C.
bool existe(zk::data::Connection& c, const QString& sql, int empresa, int codigo)
{
    return Sql::value(c, sql, { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo } }).isValid();
}

} // namespace

void validaCentroCusto(const QString& descricao)
{
    exige(descricao, QStringLiteral("Favor informar a Descrição do Centro de Custos."), QStringLiteral("DESCRICAO"));
}

void validaConta(const QString& descricao)
{
    exige(descricao, QStringLiteral("Favor informar a Descrição."), QStringLiteral("DESCRICAO"));
}

void validaBanco(const QString& nome)
{
    exige(nome, QStringLiteral("Favor informar o Nome do Banco."), QStringLiteral("DESCRICAO_BANCO"));
}

std::optional<QString> recusaEliminacaoCentroCusto(zk::data::Connection& c, int empresa, int codigo)
{
    // The first table that matches decides the message: a cost centre used in both the cash book
    // and the payables is reported for the cash book alone.
    const QString dependentes
        = QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na(s) tabela(s) %1");
    if (existe(c,
            QStringLiteral("SELECT FIRST 1 1 FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CENTRO_CUSTO = :C"),
            empresa, codigo))
        return dependentes.arg(QStringLiteral("MOVIMENTAÇÃO DIÁRIA/DESPESAS"));
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE ID_EMPRESA = :E AND CODIGO_CENTRO_CUSTO = :C"),
            empresa, codigo))
        return QStringLiteral(
            "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTAS A PAGAR");
    // Shares that round to 0.00 do not block: 0.004 passes, 0.01 and -0.01 refuse. The deletion
    // relies on this, since it removes the rows let through here.
    if (existe(c,
            QStringLiteral("SELECT FIRST 1 1 FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_CENTRO_DE_CUSTO = :C "
                           "AND ABS(PORCENTO) >= 0.005"),
            empresa, codigo))
        return dependentes.arg(QStringLiteral("RATEIO DOS HISTÓRICOS"));
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM SERVICOS WHERE ID_EMPRESA = :E AND CENTRO_CUSTO = :C"), empresa,
            codigo))
        return dependentes.arg(QStringLiteral("SERVIÇOS"));
    return std::nullopt;
}

void eliminaCentroCusto(zk::data::Connection& c, int empresa, int codigo)
{
    zk::data::Transaction tr(c);
    // Asked before the first delete, so a refusal leaves the function with nothing written and no
    // commit.
    if (const auto recusa = recusaEliminacaoCentroCusto(c, empresa, codigo))
        throw zk::Error(*recusa);
    const QVariantMap p { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo } };
    Sql::exec(c, QStringLiteral("DELETE FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_CENTRO_DE_CUSTO = :C"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM CENTRO_CUSTOS WHERE ID_EMPRESA = :E AND CODIGO = :C"), p);
    tr.commit();
}

std::optional<QString> recusaEliminacaoConta(zk::data::Connection& c, int empresa, int idConta)
{
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE ID_EMPRESA = :E AND CONTA = :C"), empresa, idConta))
        return QStringLiteral(
            "Esta Conta não pode ser eliminada,\npois existem lançamentos referentes a ela no Contas a Pagar.");
    // A settled payable lives on only in the cash book: without its account
    // the movement would drop out of the cash book and the cost report.
    const QVariantMap p { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), idConta } };
    // Counted rather than just tested because the number goes into the text: 1 picks the singular
    // sentence, 3 gives "existem 3 lançamentos". The payables come first, so this count is not run
    // when one of them already refuses.
    const int movimentos = Sql::value(
        c, QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CONTA = :C"), p)
                               .toInt();
    if (movimentos == 0)
        return std::nullopt;
    return movimentos == 1
        ? QStringLiteral("Esta Conta não pode ser eliminada,\npois existe 1 lançamento referente a ela na "
                         "Movimentação Diária.")
        : QStringLiteral("Esta Conta não pode ser eliminada,\npois existem %1 lançamentos referentes a ela na "
                         "Movimentação Diária.")
              .arg(movimentos);
}

RegistryPesquisa::Lista listaDaEmpresa(const QString& tabela, const QString& chave, int empresa)
{
    RegistryPesquisa::Lista l;
    l.tabela = tabela;
    l.chave = { chave };
    // The placeholder name here and the key in `parametros` must match. `tabela` must have an
    // ID_EMPRESA column.
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    l.parametros = { { QStringLiteral("EMPRESA"), empresa } };
    return l;
}

} // namespace CadastrosFinanceiro
