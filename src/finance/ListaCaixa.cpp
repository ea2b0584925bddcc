/*
 * Lists a company's cash movements and words the filter behind them. From one Criterios value,
 * consulta builds the statement and its bound values, lista runs it and reads the columns by
 * position, and the naming methods produce the panel text and print titles. The origin and
 * grouping indexes address several parallel arrays, which must all keep the same order.
 * temDetalhes and rateio instead start from one loaded movement and look at the rows settled with
 * it.
 */
#include "finance/ListaCaixa.h"

#include "core/GeralTextos.h"
#include "finance/Caixa.h"
#include "finance/LeituraValores.h"
#include "platform/data/Sql.h"

#include <QMap>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Caixa {

namespace {

// The parameter's name without the colon; it binds :E, the company, and is unrelated to the
// movement type "E".
const QString kE = QStringLiteral("E");

using LeituraValores::moeda;

// The codes of the origin choices 1 to 5.
const char* const kCodigosOrigem[] = { "", "P", "E", "R", "A", "M" };

} // namespace

// Trims first, so a code padded with blanks still matches. An unknown code gives an empty text.
QString origemMovimento(const QString& tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("P"))
        return QStringLiteral("Contas a Pagar");
    if (t == QLatin1String("E"))
        return QStringLiteral("Entrada - Contas a Pagar");
    if (t == QLatin1String("R"))
        return QStringLiteral("Contas a Receber");
    if (t == QLatin1String("A"))
        return QStringLiteral("ASO");
    if (t == QLatin1String("M"))
        return QStringLiteral("Multas e Juros");
    return {};
}

// Everything other than "C" and "A", an empty code included, reads as "Dinheiro".
QString formaPagamento(const QString& forma)
{
    const QString f = forma.trimmed();
    if (f == QLatin1String("C"))
        return QStringLiteral("Cheque");
    if (f == QLatin1String("A"))
        return QStringLiteral("Cartão");
    return QStringLiteral("Dinheiro");
}

// Positions 1 to 5 must match kCodigosOrigem and the texts in Criterios::descricao, since
// Criterios::origem indexes all three.
const QStringList& escolhasOrigem()
{
    static const QStringList l { QStringLiteral("Todos"), QStringLiteral("Contas a Pagar"), QStringLiteral("Entradas"),
        QStringLiteral("Contas a Receber"), QStringLiteral("ASO"), QStringLiteral("Multas e Juros") };
    return l;
}

// Same order as the Agrupamento enum, whose value is the index.
const QStringList& escolhasAgrupamento()
{
    static const QStringList l { QStringLiteral("Analítico (sem agrupamento)"), QStringLiteral("Fornecedor"),
        QStringLiteral("Conta"), QStringLiteral("Centro de Custo"), QStringLiteral("Historico"),
        QStringLiteral("Origem do Movimento") };
    return l;
}

QString Criterios::descricao() const
{
    // The first entry of both arrays only holds the place of index 0, which the tests below never
    // look up.
    static const char* const origens[] = { "", "   Origem do Movimento: CONTAS A PAGAR ",
        "   Origem do Movimento: ENTRADAS", "   Origem do Movimento: CONTAS A RECEBER", "   Origem do Movimento: ASO",
        "  Origem do Movimento: MULTAS E JUROS" };
    static const char* const ordens[] = { "", "  Ordem: FORNECEDOR", "  Ordem: CONTA", "  Ordem: CENTRO DE CUSTOS",
        "  Ordem: HISTORICO", "  Ordem: ORIGEM DO MOVIMENTO" };
    QString d;
    const QString f = QStringLiteral("dd/MM/yyyy");
    const auto linha = [&d](const QString& s) { d += s + QLatin1Char('\n'); };
    if (nomes.inicio.isValid())
        linha(QStringLiteral("   Data de Lançamento a partir de: ") + nomes.inicio.toString(f));
    if (nomes.fim.isValid())
        linha(QStringLiteral("   até: ") + nomes.fim.toString(f));
    if (!nomes.fornecedor.isEmpty())
        linha(QStringLiteral("   Fornecedor: ") + nomes.fornecedor);
    if (!nomes.conta.isEmpty())
        linha(QStringLiteral("   Conta: ") + nomes.conta);
    if (!nomes.centroCusto.isEmpty())
        linha(QStringLiteral("   Centro de Custo: ") + nomes.centroCusto);
    if (!nomes.historico.isEmpty())
        linha(QStringLiteral("   Historico: ") + nomes.historico);
    // An index outside 1 to 5 adds no line, just as consulta adds no condition for it.
    if (origem > 0 && origem < 6)
        linha(QString::fromUtf8(origens[origem]));
    // A grouping counts as something set: grouping by Conta with no other filter gives the "Ordem:
    // CONTA" line, not Texto::SemFiltro.
    if (agrupamento != Agrupamento::Analitico)
        linha(QString::fromUtf8(ordens[int(agrupamento)]));
    return d.isEmpty() ? Texto::SemFiltro : d;
}

QString Criterios::nomeFluxo() const
{
    static const char* const sufixos[] = { " - Analítico", " - por Fornecedor", " - por Conta",
        " - por Centro de Custos", " - por Histórico", " - por Origem do Movimento" };
    return escolhasOrigem().value(origem, escolhasOrigem().first()) + QString::fromUtf8(sufixos[int(agrupamento)]);
}

// Only the flow's name is upper-cased; the fixed part keeps its spelling.
QString Criterios::tituloVisualizador() const
{
    return QStringLiteral("Movimentação Diária - Documentos baixados - ") + nomeFluxo().toUpper();
}

QString Criterios::nomeRelatorio() const
{
    return QStringLiteral("DOCUMENTOS BAIXADOS - ") + nomeFluxo().toUpper();
}

QString consulta(int empresa, const Criterios& cr, QVariantMap& p)
{
    const Pagar::Criterios& n = cr.nomes;
    // The select order is the contract with lista, which reads columns 0 to 24 by number; insert
    // or move a column only together with those reads. The plain joins drop a movement whose cost
    // centre, supplier, history or account is not registered, while the left join keeps one
    // without a bank.
    QString sql = QStringLiteral(
        "SELECT M.CODIGO, M.DATA_VENCIMENTO, M.DATA_LANCAMENTO, H.DESCRICAO, CC.DESCRICAO, C.DESCRICAO, "
        "F.RAZAO_SOCIAL, M.TIPO_MOVIMENTO, M.DOCUMENTO, M.DOCUMENTO_DATA_EMISSAO, M.VALOR_ORIGEM, M.MULTA, M.JUROS, "
        "M.DESCONTO, M.OUTROS, M.VALOR, M.FORMA_PAGAMENTO, M.FORMA_NUMERO_CHEQUE, M.FORMA_CONTA_CORRENTE, "
        "B.DESCRICAO_BANCO, M.FORMA_AGENCIA, M.OBS, M.PARCIAL, M.PARCIAL_VLR_ORIGINAL, M.COD_RATEIO "
        "FROM MOVIMENTACAO M "
        "JOIN CENTRO_CUSTOS CC ON CC.ID_EMPRESA = M.ID_EMPRESA AND CC.CODIGO = M.CODIGO_CENTRO_CUSTO "
        "JOIN FORNECEDORES F ON F.ID_EMPRESA = M.ID_EMPRESA AND F.ID_FORNEC = M.CODIGO_FORNECEDOR "
        "JOIN HISTORICOS H ON H.ID_EMPRESA = M.ID_EMPRESA AND H.ID_HISTORICO = M.ID_HISTORICO "
        "JOIN CONTAS C ON C.ID_EMPRESA = M.ID_EMPRESA AND C.ID_CONTA = M.CODIGO_CONTA "
        "LEFT JOIN BANCOS B ON B.ID_EMPRESA = M.ID_EMPRESA AND B.ID_BANCO = M.FORMA_BANCO "
        "WHERE M.ID_EMPRESA = :E");
    p.insert(kE, empresa);
    const QString lancamento = QStringLiteral("M.DATA_LANCAMENTO");
    // Sort keys gathered from the filters in use; the analytic grouping orders by them.
    QStringList chaves;
    if (n.inicio.isValid()) {
        sql += QStringLiteral(" AND M.DATA_LANCAMENTO >= :DI");
        p.insert(QStringLiteral("DI"), n.inicio);
        chaves = { lancamento };
    }
    if (n.fim.isValid()) {
        sql += QStringLiteral(" AND M.DATA_LANCAMENTO <= :DF");
        p.insert(QStringLiteral("DF"), n.fim);
        // Assigned rather than appended, so that setting both dates still gives a single
        // launch-date key.
        chaves = { lancamento };
    }
    sql += Pagar::condicoesCadastros(n, QStringLiteral("M"), QStringLiteral("CODIGO_CONTA"), p, chaves);
    // The same range test guards the array access: only 1 to 5 reach kCodigosOrigem, and other
    // values select all origins.
    if (cr.origem > 0 && cr.origem < 6) {
        sql += QStringLiteral(" AND M.TIPO_MOVIMENTO = :T");
        p.insert(QStringLiteral("T"), QString::fromLatin1(kCodigosOrigem[cr.origem]));
    }
    const QString h = QStringLiteral("H.DESCRICAO"), f = QStringLiteral("F.RAZAO_SOCIAL");
    QStringList ordem;
    switch (cr.agrupamento) {
    case Agrupamento::Analitico:
        // Without filter keys the order is launch date, history, supplier.
        ordem = chaves.isEmpty() ? QStringList { lancamento, h, f } : chaves;
        break;
    case Agrupamento::Fornecedor:
        ordem = { f, lancamento, h };
        break;
    case Agrupamento::Conta:
        ordem = { QStringLiteral("C.DESCRICAO"), lancamento, h, f };
        break;
    case Agrupamento::CentroCusto:
        ordem = { QStringLiteral("CC.DESCRICAO"), lancamento, h, f };
        break;
    case Agrupamento::Historico:
        ordem = { h, lancamento, f };
        break;
    case Agrupamento::Origem:
        // Sorts by the stored code, so the groups come as A, E, M, P, R and not in the order of
        // the dialog's choices.
        ordem = { QStringLiteral("M.TIPO_MOVIMENTO"), lancamento, f };
        break;
    }
    // Last key in every grouping, so rows equal in the other keys are ordered by code instead of
    // arbitrarily.
    ordem << QStringLiteral("M.CODIGO");
    return sql + QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
}

QList<Linha> lista(zk::data::Connection& c, int empresa, const Criterios& cr)
{
    QVariantMap p;
    const QString sql = consulta(empresa, cr, p);
    QList<Linha> l;
    // `p` is filled by consulta, so the statement must be built before this call.
    const auto v = Sql::rowValues(c, sql, p);
    for (qsizetype i = 0; i < v.size(); ++i) {
        const auto r = v[i];
        Linha x;
        x.codigo = r.value(0).toInt();
        x.vencimento = r.value(1).toDate();
        x.lancamento = r.value(2).toDate();
        x.historico = r.value(3).toString();
        x.centroCusto = r.value(4).toString();
        x.conta = r.value(5).toString();
        x.fornecedor = r.value(6).toString();
        // Stored trimmed, ready for comparison with the one-letter codes.
        x.tipo = r.value(7).toString().trimmed();
        x.documento = r.value(8).toString();
        x.emissao = r.value(9).toDate();
        x.valorOrigem = moeda(r.value(10));
        x.multa = moeda(r.value(11));
        x.juros = moeda(r.value(12));
        x.desconto = moeda(r.value(13));
        x.outros = moeda(r.value(14));
        x.valor = moeda(r.value(15));
        x.forma = formaPagamento(r.value(16).toString());
        x.numeroCheque = r.value(17).toString();
        x.contaCorrente = r.value(18).toString();
        x.banco = r.value(19).toString();
        x.agencia = r.value(20).toString();
        x.obs = r.value(21).toString();
        x.parcial = r.value(22).toString().trimmed() == QLatin1String("S");
        x.parcialOriginal = moeda(r.value(23));
        // Null reads as 0, the same as no apportionment: rateio treats anything below 1 that way.
        x.codRateio = r.value(24).toInt();
        l.append(x);
    }
    return l;
}

// Answers from the loaded row when it can; the settlement's rows are only looked up when neither
// the partial flag nor the type decides. An empty map, meaning nothing loaded, gives false.
bool temDetalhes(zk::data::Connection& c, int empresa, const QVariantMap& carregado)
{
    if (carregado.isEmpty())
        return false;
    const QString tipo = carregado.value(QStringLiteral("TIPO_MOVIMENTO")).toString().trimmed();
    if (carregado.value(QStringLiteral("PARCIAL")).toString().trimmed() == QLatin1String("S")
        || QStringList { QStringLiteral("R"), QStringLiteral("E"), QStringLiteral("M") }.contains(tipo))
        return true;
    return linhasDaBaixa(c, empresa, carregado).size() > 1;
}

Rateio rateio(zk::data::Connection& c, int empresa, const QVariantMap& carregado)
{
    Rateio r;
    // A missing or null code converts to 0, so such a movement returns an empty result without any
    // query.
    if (carregado.value(QStringLiteral("COD_RATEIO")).toInt() < 1)
        return r;
    // Taken from the movement passed in and used for the percentage of every cost centre.
    const int historico = carregado.value(QStringLiteral("ID_HISTORICO")).toInt();
    // Keyed by the cost centre's id, so several rows of the settlement on one centre merge into
    // one line.
    QMap<int, LinhaRateio> porCentro;
    for (int k : linhasDaBaixa(c, empresa, carregado)) {
        const QVariantMap m = carrega(c, empresa, k);
        const int centro = m.value(QStringLiteral("CODIGO_CENTRO_CUSTO")).toInt();
        const auto descricao = Pagar::descricao(c, empresa, Pagar::Cadastro::CentroCusto, centro);
        // Rows whose cost centre is gone are not listed, as in the list.
        if (!descricao)
            continue;
        auto it = porCentro.find(centro);
        if (it == porCentro.end()) {
            // Created on the centre's first row only, so the percentage is queried once per
            // centre. It reads the register as it stands now, not a value kept with the movement.
            LinhaRateio x;
            x.centroCusto = *descricao;
            x.porcento = Sql::value(c,
                QStringLiteral("SELECT PORCENTO FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H "
                               "AND ID_CENTRO_DE_CUSTO = :C"),
                { { kE, empresa }, { QStringLiteral("H"), historico }, { QStringLiteral("C"), centro } })
                             .toDouble();
            it = porCentro.insert(centro, x);
        }
        const Moeda valor = moeda(m.value(QStringLiteral("VALOR")));
        // Adds up over the centre's rows: a share of 100.00 and a fines row of 5.00 give 105.00 on
        // the line, and the same 105.00 in the overall total.
        it->pago += valor;
        it->multa += moeda(m.value(QStringLiteral("MULTA")));
        it->juros += moeda(m.value(QStringLiteral("JUROS")));
        it->desconto += moeda(m.value(QStringLiteral("DESCONTO")));
        it->outros += moeda(m.value(QStringLiteral("OUTROS")));
        r.pago += valor;
        r.origem += moeda(m.value(QStringLiteral("VALOR_ORIGEM")));
    }
    // The map yields the lines by id; the stable sort then orders them by description and leaves
    // equal descriptions in id order.
    r.linhas = porCentro.values();
    std::stable_sort(r.linhas.begin(), r.linhas.end(),
        [](const LinhaRateio& a, const LinhaRateio& b) { return Geral::MenorTexto(a.centroCusto, b.centroCusto); });
    return r;
}

} // namespace Caixa
