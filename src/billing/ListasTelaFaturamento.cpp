/*
 * Fills the billing screen's boxes with one fixed SELECT per box, turning the rows into items
 * through a shared helper that reads columns by position. One call gathers the box lists, the
 * installation switches and the general parameters into a single value; the holding's clients,
 * cost centres, bank logo and per-life fee are separate reads keyed by an id. No state is kept
 * between calls, so a list is as fresh as its last reading. The one write fills a blank finance
 * e-mail inside its own transaction.
 */
#include "billing/ListasTelaFaturamento.h"

#include "billing/Faturamento.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace Faturamento {

namespace {

// Columns count by position: the id first, the name second, a code third if selected. A NULL id
// reads as 0 and a NULL text as empty. The rows keep the query's order, so each ORDER BY is what
// the user sees.
QList<ItemLista> itens(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    QList<ItemLista> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p)) {
        ItemLista i;
        i.id = l.value(0).toInt();
        i.nome = l.value(1).toString().trimmed();
        // Two-column queries leave `codigo` empty; the count test keeps a column that was not
        // selected from being read.
        if (l.count() > 2)
            i.codigo = l.value(2).toString().trimmed();
        r.append(std::move(i));
    }
    return r;
}

} // namespace

// The company narrows only the queries that name :EMP; the others list rows of all companies. Each
// ORDER BY ends in an id or code so that repeated names keep a settled order.
ListasTela listasDaTela(zk::data::Connection& c, int idEmpresa)
{
    const zk::data::Params emp { { QStringLiteral("EMP"), idEmpresa } };
    ListasTela l;
    l.profissionais = itens(c,
        QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                       "AND TIPO IN ('M', 'P') ORDER BY NOME, ID_MEDICO"));
    l.atendentes = itens(c, QStringLiteral("SELECT ID_USUARIO, NOME FROM OPERADORES ORDER BY NOME, ID_USUARIO"));
    l.representantes = itens(c,
        QStringLiteral("SELECT ID_REPRESENTANTE, RAZAO_SOCIAL FROM REPRESENTANTE "
                       "WHERE ID_EMPRESA = :EMP ORDER BY RAZAO_SOCIAL, ID_REPRESENTANTE"),
        emp);
    l.clinicas
        = itens(c, QStringLiteral("SELECT ID_RESPONSAVEL, NOME FROM RESPONSAVEIS ORDER BY NOME, ID_RESPONSAVEL"));
    l.convenios = itens(c,
        QStringLiteral("SELECT ID_CONVENIO, RAZAO_SOCIAL FROM CONVENIOS WHERE ID_EMPRESA = :EMP "
                       "ORDER BY RAZAO_SOCIAL, ID_CONVENIO"),
        emp);
    l.categorias = itens(c,
        QStringLiteral("SELECT ID_CATEGORIA_EXAME, DESCRICAO FROM CATEGORIA_EXAME "
                       "ORDER BY DESCRICAO, ID_CATEGORIA_EXAME"));
    // These exams are told apart by CODIGO, so the id is a constant 0 and must not be used to find
    // the chosen item.
    l.complementares = itens(c,
        QStringLiteral("SELECT 0, DESCRICAO, CODIGO FROM TIPO_EXAME WHERE ID_EMPRESA = :EMP "
                       "AND CODIGO_SERVICO = 'COMPLEMENT' AND DESCRICAO IS NOT NULL "
                       "AND DESCRICAO <> '' ORDER BY DESCRICAO, CODIGO"),
        emp);
    l.holdings = itens(c, QStringLiteral("SELECT ID_HOLDING, DESCRICAO FROM HOLDINGS ORDER BY DESCRICAO, ID_HOLDING"));
    l.financeiros = itens(c,
        QStringLiteral("SELECT ID_MEDICO, NOME, CARGO_MOSTRAR_FATURA FROM MEDICO WHERE TIPO = 'I' "
                       "AND (INATIVO IS NULL OR INATIVO <> 1) ORDER BY NOME, ID_MEDICO"));
    l.bancos = itens(c,
        QStringLiteral("SELECT ID_BANCO, DESCRICAO_BANCO FROM BANCOS WHERE ID_EMPRESA = :EMP "
                       "ORDER BY DESCRICAO_BANCO, ID_BANCO"),
        emp);
    l.fatEspecifico = Variantes::instalacao().ativa(V::FatEspecifico);
    const ParametrosGerais p = ParametrosGerais::le(c);
    // A parameter of 1 or more turns billing by agreement on; that or the courtesy variant alone
    // is enough for `cortesiaAplica`.
    const bool porConvenios = p.FATURAMENTO_POR_CONVENIOS() >= 1;
    l.cortesiaAplica = porConvenios || Variantes::instalacao().ativa(V::Cortesia);
    l.faturarExceto = Variantes::instalacao().ativa(V::FaturarExceto);
    // Without a parameters row the instructions stay empty and the default bank stays 0.
    if (p.existe()) {
        l.instrucoesFatura = p.INSTRUCOES_FATURA();
        l.idBancoPadrao = p.ID_BANCO_PADRAO();
    }
    return l;
}

QList<ItemLista> clientesDaHolding(zk::data::Connection& c, int idHolding)
{
    return itens(c,
        QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ID_HOLDING = :H AND ATIVO = 'S' "
                       "ORDER BY RAZAO_SOCIAL, ID_CLIENTE"),
        { { QStringLiteral("H"), idHolding } });
}

QByteArray logotipoBanco(zk::data::Connection& c, int idEmpresa, int idBanco)
{
    return Sql::value(c, QStringLiteral("SELECT LOGOTIPO FROM BANCOS WHERE ID_EMPRESA = :E AND ID_BANCO = :B"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("B"), idBanco } })
        .toByteArray();
}

QList<ItemLista> centrosDeCusto(zk::data::Connection& c, int idCliente)
{
    return itens(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CENTRO_CUSTOS_CLIENTE WHERE ID_CLIENTE = :C "
                       "ORDER BY DESCRICAO, CODIGO"),
        { { QStringLiteral("C"), idCliente } });
}

// The entry date travels in `codigo` as dd/MM/yyyy text, for instance 05/03/2024; an invalid date
// gives an empty text.
QList<ItemLista> lancamentosParte(zk::data::Connection& c, const zk::Progresso& p)
{
    QList<ItemLista> r;
    for (const LancamentoParte& l : ProcessaItensParte(c, p))
        r.append({ l.IdCodigo, l.Nome, l.DataLancamento.toString(QStringLiteral("dd/MM/yyyy")) });
    return r;
}

// A client that is not found comes back with the defaults: no per-life billing, fee 0, no eSocial
// sending. NULL flags read as 0 and so count as off.
VidaCliente vidaDoCliente(zk::data::Connection& c, int idCliente)
{
    VidaCliente v;
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT FATURAMENTO_POR_QTD_VIDA, VLR_VIDA, ESOCIAL_ENVIAR_AO_GOVERNO "
                       "FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (rs.empty())
        return v;
    v.porVida = rs.front().value(0).toInt() >= 1;
    v.valor = rs.front().value(1).toDouble();
    v.enviaESocial = rs.front().value(2).toInt() >= 1;
    return v;
}

// The blank test sits in the UPDATE itself, so an address already filled in is kept and a repeated
// call does not replace it. An id of 0 or less means that no single client is chosen, and nothing
// is written.
void copiaEmailFinanceiro(zk::data::Connection& c, int idCliente)
{
    if (idCliente <= 0)
        return;
    zk::data::Transaction t(c);
    Sql::exec(c,
        QStringLiteral("UPDATE CLIENTE SET EMAIL_FINANCEIRO = E_MAIL WHERE ID_CLIENTE = :C "
                       "AND (EMAIL_FINANCEIRO IS NULL OR TRIM(EMAIL_FINANCEIRO) = '')"),
        { { QStringLiteral("C"), idCliente } });
    t.commit();
}

} // namespace Faturamento
