/*
 * Undoes, reclassifies and lists the settlements kept in MOVIMENTACAO. Everything starts from a
 * movement loaded earlier, from which linhasDaBaixa finds the other rows of its settlement. Both
 * writing paths then follow one order inside a transaction: find the rows, lock them, compare the
 * loaded movement with the database, and only then write. The undo rebuilds a payable from the
 * loaded values before it removes the rows; the details view only reads.
 */
#include "finance/Caixa.h"

#include "core/GeralTextos.h"
#include "finance/LeituraValores.h"
#include "finance/Pagar.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Caixa {

namespace {

const QString kE = QStringLiteral("E");
const QString kTabela = QStringLiteral("MOVIMENTACAO");

// A null or absent column reads as an empty string, and trimming lets a flag padded with blanks
// still equal "S".
QString texto(const QVariantMap& m, const char* coluna)
{
    return m.value(QLatin1String(coluna)).toString().trimmed();
}

// Null, absent and non-numeric values all read as 0, which is why the callers test ids with "> 0"
// or "< 1" instead of asking for null.
int inteiro(const QVariantMap& m, const char* coluna)
{
    return m.value(QLatin1String(coluna)).toInt();
}

Moeda moeda(const QVariantMap& m, const char* coluna)
{
    return LeituraValores::moeda(m.value(QLatin1String(coluna)));
}

QVariantMap chave(int empresa, int codigo)
{
    return { { QStringLiteral("ID_EMPRESA"), empresa }, { QStringLiteral("CODIGO"), codigo } };
}

// `onde` is joined into the statement as it stands, so it holds fixed conditions with placeholders
// and the values go through `p`, which must also bring :E. The order by CODIGO matters to callers
// that take the first match.
QList<int> codigos(zk::data::Connection& c, const QString& onde, const QVariantMap& p)
{
    QList<int> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT CODIGO FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND ") + onde
                 + QStringLiteral(" ORDER BY CODIGO"),
             p))
        l << r.value(0).toInt();
    return l;
}

// Rows without a settlement id of the same bill as `m`: the older pairs are
// told apart by supplier, document and due date as well.
const QString kMesmoTitulo = QStringLiteral(
    "ID_BAIXA IS NULL AND CODIGO_FORNECEDOR IS NOT DISTINCT FROM :F AND DOCUMENTO IS NOT DISTINCT FROM :D AND "
    "DATA_VENCIMENTO IS NOT DISTINCT FROM :V");

// The values are passed on untouched, so a null stays null and IS NOT DISTINCT FROM matches it
// with a null in the table. Reading them through texto() would turn a missing document into an
// empty string, which does not match null.
QVariantMap parametrosTitulo(int empresa, const QVariantMap& m)
{
    return { { kE, empresa }, { QStringLiteral("F"), m.value(QStringLiteral("CODIGO_FORNECEDOR")) },
        { QStringLiteral("D"), m.value(QStringLiteral("DOCUMENTO")) },
        { QStringLiteral("V"), m.value(QStringLiteral("DATA_VENCIMENTO")) } };
}

// The principal row among `linhas`: the one flagged LCTO_PRINCIPAL, else
// the first of origin "P", else `m` itself.
QVariantMap principal(zk::data::Connection& c, int empresa, const QList<int>& linhas, const QVariantMap& m)
{
    // The first "P" row is only kept in reserve, because a flagged row may follow it: with row 10
    // of origin "P" and row 11 flagged "S", row 11 is returned.
    QVariantMap primeiroP;
    for (int k : linhas) {
        const QVariantMap l = zk::data::loadRow(c, kTabela, chave(empresa, k));
        if (texto(l, "LCTO_PRINCIPAL") == QLatin1String("S"))
            return l;
        if (primeiroP.isEmpty() && texto(l, "TIPO_MOVIMENTO") == QLatin1String("P"))
            primeiroP = l;
    }
    return primeiroP.isEmpty() ? m : primeiroP;
}

// Locks every row of a settlement (`linhas` and the movement `codigo`), in
// the order of their numbers, before anything is written: two desks undoing
// or changing rows of one settlement (two partial payments of a payable)
// never wait for each other in a circle; the second waits for the first and
// then finds its rows changed or gone (zk::ConflictError).
void travaEmOrdem(zk::data::Connection& c, int empresa, QList<int> linhas, int codigo)
{
    if (!linhas.contains(codigo))
        linhas << codigo;
    // `linhas` is a copy, so sorting it leaves the caller's order alone. Rows 12 and 10 are locked
    // as 10, then 12, whichever of them the operator opened.
    std::sort(linhas.begin(), linhas.end());
    // The result is dropped on purpose: the select is run for its WITH LOCK, which holds the row
    // until the transaction ends.
    for (int k : linhas)
        Sql::rows(c, QStringLiteral("SELECT CODIGO FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO = :K WITH LOCK"),
            { { kE, empresa }, { QStringLiteral("K"), k } });
}

// Fits an ordinary settlement as it is. For partial and apportioned ones the caller must replace
// the amount, and the account or cost centre too, since their rows hold only a part of the bill.
Pagar::Titulo tituloDe(const QVariantMap& m)
{
    Pagar::Titulo t;
    t.conta = inteiro(m, "CODIGO_CONTA");
    t.fornecedor = inteiro(m, "CODIGO_FORNECEDOR");
    t.historico = inteiro(m, "ID_HISTORICO");
    t.centroCusto = inteiro(m, "CODIGO_CENTRO_CUSTO");
    t.documento = texto(m, "DOCUMENTO");
    t.emissao = m.value(QStringLiteral("DOCUMENTO_DATA_EMISSAO")).toDate();
    t.vencimento = m.value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    t.obs = texto(m, "OBS");
    t.valor = moeda(m, "VALOR_ORIGEM");
    return t;
}

} // namespace

QVariantMap carrega(zk::data::Connection& c, int empresa, int codigo)
{
    return zk::data::loadRow(c, kTabela, chave(empresa, codigo));
}

// The tests run from the surest link to the weakest, and the first that applies decides. Partial
// payments come before ID_BAIXA because the group wanted is every payment of the payable, not one
// settlement. An older row has a null ID_BAIXA, read as 0, and falls through to the older links.
QList<int> linhasDaBaixa(zk::data::Connection& c, int empresa, const QVariantMap& m)
{
    const int codigo = inteiro(m, "CODIGO");
    const int id = inteiro(m, "ID_BAIXA");
    // All partial payments of a payable go together; PARCIAL_CODIGO is
    // always the payable's number.
    if (texto(m, "PARCIAL") == QLatin1String("S"))
        return codigos(c, QStringLiteral("PARCIAL = 'S' AND PARCIAL_CODIGO = :P"),
            { { kE, empresa }, { QStringLiteral("P"), m.value(QStringLiteral("PARCIAL_CODIGO")) } });
    if (id > 0)
        return codigos(c, QStringLiteral("ID_BAIXA = :B"), { { kE, empresa }, { QStringLiteral("B"), id } });
    if (inteiro(m, "COD_RATEIO") >= 1)
        return codigos(c, QStringLiteral("ID_BAIXA IS NULL AND ID_HISTORICO = :H AND COD_RATEIO = :R"),
            { { kE, empresa }, { QStringLiteral("H"), m.value(QStringLiteral("ID_HISTORICO")) },
                { QStringLiteral("R"), m.value(QStringLiteral("COD_RATEIO")) } });
    const int corresp = inteiro(m, "LCTO_CORRESP");
    QVariantMap p = parametrosTitulo(empresa, m);
    if (corresp < 1) {
        // A principal row of the quick entry: its fines row points at it.
        p.insert(QStringLiteral("K"), codigo);
        QList<int> l { codigo };
        const QList<int> multa
            = codigos(c, QStringLiteral("TIPO_MOVIMENTO = 'M' AND LCTO_CORRESP = :K AND ") + kMesmoTitulo, p);
        // Only the lowest-numbered fines row is taken, so the result here has one or two rows.
        if (!multa.isEmpty())
            l << multa.first();
        return l;
    }
    p.insert(QStringLiteral("L"), corresp);
    QList<int> l = codigos(c, QStringLiteral("LCTO_CORRESP = :L AND ") + kMesmoTitulo, p);
    // Tells which kind of number LCTO_CORRESP holds. With a flagged principal in the group it is
    // not followed as a movement number, since an unrelated movement could carry the same one.
    const bool comPrincipal
        = Sql::value(c,
              QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND LCTO_CORRESP = :L AND "
                             "LCTO_PRINCIPAL = 'S' AND ")
                  + kMesmoTitulo,
              p)
              .toInt()
        > 0;
    if (!comPrincipal) {
        // The quick entry's fines row holds its principal row's number and
        // flags no principal.
        p.insert(QStringLiteral("K"), corresp);
        // Fines row 21 with LCTO_CORRESP 20 finds only itself above; this search adds movement 20
        // in front, giving 20, 21. The bill and origin conditions keep out a movement 20 that
        // belongs to something else.
        for (int k : codigos(c,
                 QStringLiteral("CODIGO = :K AND TIPO_MOVIMENTO = 'P' AND (LCTO_CORRESP IS NULL OR LCTO_CORRESP < 1) "
                                "AND ")
                     + kMesmoTitulo,
                 p))
            if (!l.contains(k))
                l.prepend(k);
    }
    // The loaded values may be out of date and no longer match their own row, so the movement is
    // added to keep it in the list.
    if (!l.contains(codigo))
        l << codigo;
    return l;
}

Estorno estorna(zk::data::Connection& c, int empresa, const QVariantMap& carregado)
{
    if (carregado.isEmpty())
        throw zk::ConflictError(QStringLiteral("MOVIMENTACAO não carregado"));
    const QString tipo = texto(carregado, "TIPO_MOVIMENTO");
    const bool parcial = texto(carregado, "PARCIAL") == QLatin1String("S");
    const bool rateio = inteiro(carregado, "COD_RATEIO") >= 1;
    Estorno e;
    // These refusals come before the transaction, so nothing is locked for them. Partial and
    // apportioned rows skip the test whatever their origin.
    if (!parcial && !rateio) {
        if (tipo == QLatin1String("R") || tipo == QLatin1String("E")) {
            e.recusado = true;
            e.texto = Texto::RecusaContrato;
            return e;
        }
        if (tipo == QLatin1String("A")) {
            e.recusado = true;
            e.texto = Texto::RecusaFicha;
            return e;
        }
    }
    const int codigo = inteiro(carregado, "CODIGO");
    zk::data::Transaction tr(c);
    const QList<int> linhas = linhasDaBaixa(c, empresa, carregado);
    travaEmOrdem(c, empresa, linhas, codigo);
    // The comparison has to follow the locks: made earlier, it could pass and another desk could
    // still change the row before the writes.
    zk::data::requireUnchanged(c, kTabela, chave(empresa, codigo), carregado);
    Pagar::Titulo t;
    if (parcial) {
        t = tituloDe(carregado);
        // A share of an apportioned settlement of the payable: the payable's
        // own cost centre.
        if (rateio)
            t.centroCusto = inteiro(carregado, "CENTRO_CUSTO_ORIGINAL");
        const QVariant pc = carregado.value(QStringLiteral("PARCIAL_CODIGO"));
        // The account comes from the earliest payment that is not a fines row, because fines rows
        // stand on the financial expenses account and the loaded movement may be one of them.
        t.conta = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 CODIGO_CONTA FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND PARCIAL_CODIGO = "
                           ":P AND PARCIAL = 'S' AND TIPO_MOVIMENTO <> 'M' ORDER BY CODIGO"),
            { { kE, empresa }, { QStringLiteral("P"), pc } })
                      .toInt();
        // The amount owed before the first payment: for a bill of 1000.00 paid 300.00 and 200.00,
        // the payable returns at 1000.00, whichever payment was opened.
        t.valor = moeda(carregado, "PARCIAL_VLR_ORIGINAL");
        // What is still open of the payable goes before it is rebuilt in full; left in place, the
        // remaining 500.00 would stand beside the restored 1000.00.
        Sql::exec(c,
            QStringLiteral("DELETE FROM PAGAR WHERE ID_EMPRESA = :E AND PARCIAL_CODIGO = :P AND PARCIAL = 'S'"),
            { { kE, empresa }, { QStringLiteral("P"), pc } });
        e.texto = Texto::ParciaisEliminados;
    } else if (rateio) {
        t = tituloDe(carregado);
        // Each row carries only its share, so the cost centre and the amount of the whole bill are
        // read from the columns that repeat them on the row.
        t.centroCusto = inteiro(carregado, "CENTRO_CUSTO_ORIGINAL");
        t.valor = moeda(carregado, "VALOR_ORIGEM_RATEIO");
        e.texto = Texto::RateioEliminado;
    } else {
        // The operator may have opened the fines row, whose account is not the bill's, so the
        // title is built from the principal row. This read must stay ahead of the deletes.
        t = tituloDe(principal(c, empresa, linhas, carregado));
        if (inteiro(carregado, "LCTO_CORRESP") < 1)
            e.texto = Texto::MovimentoEliminado;
    }
    // Reopening and deleting share the transaction, so an exception in either skips the commit and
    // the bill is not left both open and settled.
    e.titulo = Pagar::reabre(c, empresa, t);
    for (int k : linhas)
        Sql::exec(c, QStringLiteral("DELETE FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO = :K"),
            { { kE, empresa }, { QStringLiteral("K"), k } });
    tr.commit();
    return e;
}

std::optional<Pagar::Recusa> recusaAlteracao(zk::data::Connection& c, int empresa, const Alteracao& a)
{
    using Pagar::Cadastro;
    // The order of this table is the order of the checks, and `nomes` below is matched to it by
    // index, so a new field goes into both at the same place.
    const struct {
        int id;
        Cadastro cadastro;
        const char* coluna;
        const char* vazio;
        const char* inexistente;
    } campos[] = {
        { a.conta, Cadastro::Conta, "CODIGO_CONTA", "Conta inexistente", "Conta não cadastrada" },
        { a.fornecedor, Cadastro::Fornecedor, "CODIGO_FORNECEDOR", "Fornecedor inexistente ou inválido.",
            "Fornecedor não cadastrado" },
        { a.historico, Cadastro::Historico, "ID_HISTORICO", "Histórico inexistente.", "Histórico não cadastrado" },
        { a.centroCusto, Cadastro::CentroCusto, "CODIGO_CENTRO_CUSTO", "Centro de custo inexistente ou inválido.",
            "Centro de Custos não cadastrado." },
    };
    static const char* const nomes[] = { "Conta", "Fornecedor", "Histórico", "Centro de Custos" };
    for (int i = 0; i < int(std::size(campos)); ++i) {
        if (campos[i].id > 0)
            continue;
        // The other codes still empty are named with the first.
        QStringList outros;
        // Only later fields need looking at, since the earlier ones have passed. With account 5,
        // supplier 0, history 3 and cost centre 0, the refusal is the supplier's and names "Centro
        // de Custos" as also empty.
        for (int j = i + 1; j < int(std::size(campos)); ++j)
            if (campos[j].id <= 0)
                outros << QString::fromUtf8(nomes[j]);
        return Pagar::Recusa { Geral::ComOsOutrosCampos(QString::fromUtf8(campos[i].vazio), outros),
            QLatin1String(campos[i].coluna) };
    }
    // Reached only when all four codes are above zero, so a missing code is reported before an
    // unknown one.
    for (const auto& f : campos)
        if (!Pagar::descricao(c, empresa, f.cadastro, f.id))
            return Pagar::Recusa { QString::fromUtf8(f.inexistente), QLatin1String(f.coluna) };
    return std::nullopt;
}

namespace {

void escreveAlteracao(zk::data::Connection& c, int empresa, const QVariantMap& carregado, const Alteracao& a)
{
    zk::data::Transaction tr(c);
    QList<int> linhas = linhasDaBaixa(c, empresa, carregado);
    travaEmOrdem(c, empresa, linhas, inteiro(carregado, "CODIGO"));
    zk::data::requireUnchanged(c, kTabela, chave(empresa, inteiro(carregado, "CODIGO")), carregado);
    int despesas = 0;
    for (int k : linhas) {
        const bool multa = texto(carrega(c, empresa, k), "TIPO_MOVIMENTO") == QLatin1String("M");
        // The expenses account is asked for at the first fines row and kept for the rest; a
        // settlement without fines does not ask for it.
        if (multa && despesas == 0)
            despesas = Pagar::contaDespesasFinanceiras(c, empresa);
        Sql::exec(c,
            QStringLiteral("UPDATE MOVIMENTACAO SET CODIGO_CONTA = :CT, CODIGO_FORNECEDOR = :F, ID_HISTORICO = :H, "
                           "CODIGO_CENTRO_CUSTO = :CC WHERE ID_EMPRESA = :E AND CODIGO = :K"),
            { { kE, empresa }, { QStringLiteral("K"), k }, { QStringLiteral("CT"), multa ? despesas : a.conta },
                { QStringLiteral("F"), a.fornecedor }, { QStringLiteral("H"), a.historico },
                { QStringLiteral("CC"), a.centroCusto } });
    }
    tr.commit();
}

} // namespace

void altera(zk::data::Connection& c, int empresa, const QVariantMap& carregado, const Alteracao& a)
{
    if (carregado.isEmpty())
        throw zk::ConflictError(QStringLiteral("MOVIMENTACAO não carregado"));
    // The whole transaction is handed over as one callable, so any repeated run finds, locks and
    // compares the rows afresh instead of reusing an earlier list.
    Pagar::repeteSeContaCriada(c, [&] { escreveAlteracao(c, empresa, carregado, a); });
}

Detalhes detalhes(zk::data::Connection& c, int empresa, const QVariantMap& carregado)
{
    Detalhes d;
    const bool parcial = texto(carregado, "PARCIAL") == QLatin1String("S");
    QList<LinhaDetalhe> multas;
    for (int k : linhasDaBaixa(c, empresa, carregado)) {
        const QVariantMap l = carrega(c, empresa, k);
        const bool multa = texto(l, "TIPO_MOVIMENTO") == QLatin1String("M");
        LinhaDetalhe x;
        x.codigo = k;
        // A code with no description gives an empty text, so the line is still shown.
        x.historico
            = Pagar::descricao(c, empresa, Pagar::Cadastro::Historico, inteiro(l, "ID_HISTORICO")).value_or(QString());
        x.conta = Pagar::descricao(c, empresa, Pagar::Cadastro::Conta, inteiro(l, "CODIGO_CONTA")).value_or(QString());
        x.centroCusto = Pagar::descricao(c, empresa, Pagar::Cadastro::CentroCusto, inteiro(l, "CODIGO_CENTRO_CUSTO"))
                            .value_or(QString());
        x.situacao = parcial ? QStringLiteral("PARCIAL") : QStringLiteral("BAIXADO");
        // The principal row of a partial payment shows the amount it started from; fines rows and
        // ordinary settlements show what was settled. The paid total below adds VALOR in every
        // case, so it can differ from the sum of this column.
        x.valor = multa || !parcial ? moeda(l, "VALOR") : moeda(l, "VALOR_ORIGEM");
        x.multa = moeda(l, "MULTA");
        x.juros = moeda(l, "JUROS");
        x.desconto = moeda(l, "DESCONTO");
        x.outros = moeda(l, "OUTROS");
        d.pago += moeda(l, "VALOR");
        // A quick entry's fines row repeats the bill's amount.
        if (!multa)
            d.origem += moeda(l, "VALOR_ORIGEM");
        (multa ? multas : d.linhas).append(x);
    }
    // Fines rows are held back until here and numbered after joining: rows 10 "P", 11 "M" and 12
    // "P" become 10, 12, 11 with `ordem` 1, 2, 3.
    d.linhas << multas;
    for (int i = 0; i < d.linhas.size(); ++i)
        d.linhas[i].ordem = i + 1;
    // Replaces the sum from the loop, because each partial payment has its own VALOR_ORIGEM and
    // adding them would not give the original debt.
    if (parcial)
        d.origem = moeda(carregado, "PARCIAL_VLR_ORIGINAL");
    return d;
}

QString mensagemFalha(const std::exception& e)
{
    // The pointer cast yields null for other exception types, so their own messages are not shown
    // and the operator gets just the general text.
    if (const auto* conflito = dynamic_cast<const zk::ConflictError*>(&e))
        return conflito->message() + QLatin1Char('\n') + Texto::ExclusaoSemSucesso;
    return Texto::ExclusaoSemSucesso;
}

} // namespace Caixa
