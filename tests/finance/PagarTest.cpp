/*
 * Runs the payables functions against a test database and checks what they leave in PAGAR,
 * MOVIMENTACAO and CONTAS. The fixture books one account, supplier, cost centre and history for
 * company 1; a test then builds a payable in memory, saves it, loads it back as a column map and
 * settles it. That loaded map is handed to the settlement with the edited payable, and a
 * settlement made from a map that no longer matches the stored row is refused. The cash-book rows
 * are read back in code order and compared column by column, so many checks depend on the sequence
 * in which rows are written. Further tests cover validation messages, rollback, update scripts,
 * apportionment between cost centres, the quick entry and the list's filter.
 */
#include "finance/Pagar.h"

#include "LancamentosTeste.h"
#include "finance/Historicos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/dbadmin/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace P = Pagar;
namespace F = zktest::financeiro;
namespace Sql = zk::data::Sql;

namespace {

Moeda m(double v)
{
    return Moeda::fromDouble(v);
}

// The cash-book rows of `empresa` in the order written, as column -> value.
QList<QVariantMap> movimentos(zk::data::Connection& c, int empresa = 1)
{
    // The tests pick rows out of this list by position, so they rely on CODIGO growing with each
    // insert; a settlement's principal row is expected before its fines row.
    QList<QVariantMap> l;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT * FROM MOVIMENTACAO WHERE ID_EMPRESA = :E ORDER BY CODIGO"),
            { { "E", empresa } })) {
        // Keys are the column names as the driver reports them, upper case for these tables.
        // QVariantMap lookups are case sensitive, so expectations must spell them the same way.
        QVariantMap x;
        for (int i = 0; i < r.count(); ++i)
            x.insert(r.fieldName(i), r.value(i));
        l.append(x);
    }
    return l;
}

// Compares the listed columns of a row: money by cents, text trimmed, a
// null QVariant() for a column left empty.
void confere(const QVariantMap& linha, const QVariantMap& esperado, const QString& onde)
{
    // Columns that are not listed in the expectation are not compared, so each test names just the
    // ones its case is about.
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
        const QVariant v = linha.value(it.key());
        // An invalid QVariant in the expectation demands a null. A key absent from the row also
        // yields an invalid QVariant, which counts as null here.
        if (!it.value().isValid()) {
            EXPECT_TRUE(v.isNull()) << qPrintable(onde) << " " << qPrintable(it.key()) << " = "
                                    << qPrintable(v.toString());
        } else if (it.value().typeId() == QMetaType::Double) {
            // The type of the expected value picks the comparison: money has to be written as a
            // double, 100.0 and not 100, to be compared as Moeda. A null column reads as 0 here
            // and so also passes for 0.0.
            EXPECT_EQ(Moeda::fromDouble(v.toDouble()), Moeda::fromDouble(it.value().toDouble()))
                << qPrintable(onde) << " " << qPrintable(it.key()) << " = " << qPrintable(v.toString());
        } else {
            // Everything else is compared as text: a date column becomes yyyy-MM-dd, the integer
            // 341 becomes "341". A null column reads as "", so it matches an expected "" but not
            // an expected 0. Trimming removes the padding of CHAR columns.
            EXPECT_EQ(v.toString().trimmed(), it.value().toString()) << qPrintable(onde) << " " << qPrintable(it.key());
        }
    }
}

// Counts the payables of all companies together, so a test that saves some for company 2 sees them
// here too.
int pagares(zk::data::Connection& c)
{
    return F::contaLinhas(c, QStringLiteral("SELECT COUNT(*) FROM PAGAR"));
}

} // namespace

// Gives each test company 1 with one account, supplier, cost centre and history, and helpers that
// build, save and load a payable from them. Company 2 starts without records from this fixture;
// the tests that need it add their own.
class PagarTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the inserts below already use db().
        DbTest::SetUp();
        conta = F::conta(db(), 1, QStringLiteral("ALUGUEL"));
        fornecedor = F::fornecedor(db(), 1, QStringLiteral("IMOBILIARIA SOL"));
        centro = F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
        // RATEIO "N" makes this a history without apportionment: the ordinary settlements use it,
        // and ChecagemDoRateio expects it to be refused for an apportioned one.
        historico = Historicos::grava(db(), 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
    }
    // A payable that passes P::valida as it stands. Charges, discount, payment date and paid
    // amount stay empty, so a test sets just what its case needs. Nothing is written to the
    // database yet.
    P::Titulo novo(double valor, const QDate& vencimento = QDate(2027, 3, 10))
    {
        P::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.documento = QStringLiteral("NF 77");
        t.emissao = QDate(2027, 3, 1);
        t.vencimento = vencimento;
        t.valor = m(valor);
        t.obs = QStringLiteral("MARCO");
        return t;
    }
    // A payable written by the entry page and loaded again, as a desk holds it.
    QVariantMap lancado(const P::Titulo& t)
    {
        // The 0 asks for a single payable instead of a monthly sequence, so the returned list of
        // codes holds one entry. Company 1 is fixed here; tests for company 2 call grava and
        // carrega themselves.
        const int codigo = P::grava(db(), 1, t, 0, {}).first();
        return P::carrega(db(), 1, codigo);
    }
    // Tells whether a settlement created the fines account: 0 before the first fine, 1 from then
    // on however many fines follow.
    int despesas()
    {
        return F::contaLinhas(db(),
            QStringLiteral("SELECT COUNT(*) FROM CONTAS WHERE ID_EMPRESA = 1 AND DESCRICAO = 'DESPESAS FINANCEIRAS'"));
    }
    // Codes of the company 1 records made in SetUp, used both to fill payables and as the expected
    // values in the cash-book rows.
    int conta = 0, fornecedor = 0, centro = 0, historico = 0;
};

// One payable of 100,00 with 5,00 other charges, 2,00 discount and a 10,00
// fine, settled by each writer: the rows of each, the fines account created
// once, and one settlement id per settlement on all its rows only.
TEST_F(PagarTest, LinhasDeCadaEscritor)
{
    // The figures used by all three writers: 100 + 5 - 2 = 103 is the principal row, the fine of
    // 10 goes into a row of its own, and 103 + 10 = 113 is the amount paid.
    P::Titulo t = novo(100);
    t.outros = m(5);
    t.desconto = m(2);
    t.multa = m(10);
    t.pagamento = QDate(2027, 3, 12);
    t.pago = m(113);

    // The ordinary settlement, by cheque.
    const QVariantMap carregado = lancado(t);
    const int codigo = carregado.value("CODIGO").toInt();
    P::Forma cheque;
    cheque.tipo = P::Forma::Cheque;
    cheque.numero = QStringLiteral("000123");
    cheque.contaCorrente = QStringLiteral("4455-6");
    cheque.banco = 341;
    cheque.agencia = QStringLiteral("0001");
    // The payment date and the paid amount were saved with the payable, so P::titulo(carregado)
    // already carries them and nothing has to be edited before settling. The closing false marks a
    // settlement in full.
    const P::Baixa ordinaria = P::baixa(db(), 1, P::titulo(carregado), carregado, cheque, false);
    EXPECT_EQ(despesas(), 1);
    const int contaDespesas
        = Sql::value(db(), QStringLiteral("SELECT ID_CONTA FROM CONTAS WHERE DESCRICAO = 'DESPESAS FINANCEIRAS'"))
              .toInt();

    // The quick entry of the same bill, settled at once.
    P::Cabecalho h { conta, fornecedor, historico, QStringLiteral("NF 77"), t.vencimento, t.pagamento };
    // The amounts are 100 principal, 10 fine, nothing, 2 discount, 5 other charges and 113 paid.
    // As 100 + 10 - 2 + 5 = 113 equals the paid amount, recusaItem must accept the item for a
    // given payment date.
    P::Item i { centro, QStringLiteral("ADMINISTRATIVO"), m(100), m(10), Moeda(), m(2), m(5), m(113) };
    ASSERT_FALSE(P::recusaItem(i, h.pagamento));
    const QList<P::Baixa> agil = P::gravaAgil(db(), 1, h, { i });
    ASSERT_EQ(agil.size(), 1);
    // Still one: the quick entry found the account that the ordinary settlement had created and
    // booked its fine there.
    EXPECT_EQ(despesas(), 1);

    // The automatic settlement of a payable with the same charges.
    const QVariantMap marcado = lancado(t);
    // The date is the day of the run. It shows up in OBS, while DATA_LANCAMENTO takes the
    // payable's due date, 10 March and not 2 April.
    const P::ResultadoAutomatica a
        = P::baixaAutomatica(db(), 1, { marcado.value("CODIGO").toInt() }, QDate(2027, 4, 2));
    EXPECT_EQ(a.baixados, 1);
    EXPECT_FALSE(a.falhou);
    // Both saved payables went with their settlement, and the quick entry, settled at once, left
    // no open payable behind.
    EXPECT_EQ(pagares(db()), 0);

    const QList<QVariantMap> l = movimentos(db());
    // Five rows: principal and fine from the ordinary settlement, principal and fine from the
    // quick entry, and a lone principal from the automatic run. The list of expectations below
    // follows this order.
    ASSERT_EQ(l.size(), 5);
    const QVariant vazio;
    // Holds for all five rows, fines included. The account is left out because the fines rows are
    // booked on the fines account and not on the bill's own.
    const QVariantMap comum { { "DATA_VENCIMENTO", "2027-03-10" }, { "DOCUMENTO", "NF 77" },
        { "CODIGO_FORNECEDOR", fornecedor }, { "CODIGO_CENTRO_CUSTO", centro }, { "ID_HISTORICO", historico },
        { "COD_RATEIO", vazio } };
    // The quick entry has no payable whose code could link its rows, so its fines row points to
    // the code of its own principal row. In the ordinary settlement both rows carry the payable's
    // code instead.
    const int pAgil = l[2].value("CODIGO").toInt();
    // Each entry lists what sets its writer apart from the others; the label appears in the
    // failure message to tell which row did not match.
    const struct {
        const char* onde;
        QVariantMap colunas;
    } esperado[] = {
        { "ordinaria P",
            { { "TIPO_MOVIMENTO", "P" }, { "CODIGO_CONTA", conta }, { "VALOR", 103.0 }, { "VALOR_ORIGEM", 100.0 },
                { "DESCONTO", 2.0 }, { "OUTROS", 5.0 }, { "OBS", "MARCO" }, { "DATA_LANCAMENTO", "2027-03-12" },
                { "LCTO_PRINCIPAL", "S" }, { "LCTO_CORRESP", codigo }, { "FORMA_PAGAMENTO", "C" },
                { "FORMA_NUMERO_CHEQUE", "000123" }, { "FORMA_CONTA_CORRENTE", "4455-6" }, { "FORMA_BANCO", 341 },
                { "FORMA_AGENCIA", "0001" }, { "DOCUMENTO_DATA_EMISSAO", "2027-03-01" }, { "PARCIAL", vazio },
                { "ID_BAIXA", ordinaria.id } } },
        { "ordinaria M",
            { { "TIPO_MOVIMENTO", "M" }, { "CODIGO_CONTA", contaDespesas }, { "VALOR", 10.0 }, { "MULTA", 10.0 },
                { "JUROS", 0.0 }, { "VALOR_ORIGEM", vazio }, { "OBS", "DESPESAS FINANCEIRAS (ALUGUEL DA SEDE)" },
                { "LCTO_PRINCIPAL", "N" }, { "LCTO_CORRESP", codigo }, { "FORMA_PAGAMENTO", "C" },
                { "ID_BAIXA", ordinaria.id } } },
        // Booked as the ordinary one: the other charges are in the amount.
        { "agil P",
            { { "TIPO_MOVIMENTO", "P" }, { "CODIGO_CONTA", conta }, { "VALOR", 103.0 }, { "VALOR_ORIGEM", 100.0 },
                { "DESCONTO", 2.0 }, { "OUTROS", 5.0 }, { "LCTO_PRINCIPAL", vazio }, { "LCTO_CORRESP", vazio },
                { "FORMA_PAGAMENTO", vazio }, { "DOCUMENTO_DATA_EMISSAO", vazio }, { "ID_BAIXA", agil[0].id } } },
        { "agil M",
            { { "TIPO_MOVIMENTO", "M" }, { "CODIGO_CONTA", contaDespesas }, { "VALOR", 10.0 },
                { "VALOR_ORIGEM", 100.0 }, { "OBS", "DESPESAS ADMINISTRATIVAS (ALUGUEL DA SEDE)" },
                { "LCTO_CORRESP", pAgil }, { "LCTO_PRINCIPAL", vazio }, { "ID_BAIXA", agil[0].id } } },
        // Principal only, on the due date, charges ignored.
        { "automatica P",
            { { "TIPO_MOVIMENTO", "P" }, { "CODIGO_CONTA", conta }, { "VALOR", 100.0 }, { "VALOR_ORIGEM", 100.0 },
                { "DESCONTO", 0.0 }, { "OUTROS", 0.0 }, { "MULTA", 0.0 }, { "JUROS", 0.0 },
                { "OBS", "Baixa automática em 02/04/2027" }, { "DATA_LANCAMENTO", "2027-03-10" }, { "PARCIAL", "N" },
                { "LCTO_CORRESP", vazio }, { "LCTO_PRINCIPAL", vazio }, { "FORMA_PAGAMENTO", vazio },
                { "DOCUMENTO_DATA_EMISSAO", "2027-03-01" } } },
    };
    for (int k = 0; k < 5; ++k) {
        confere(l[k], comum, QString::fromLatin1(esperado[k].onde));
        confere(l[k], esperado[k].colunas, QString::fromLatin1(esperado[k].onde));
    }
    // Three settlements, three ids, each on its own rows only.
    const QSet<int> ids { ordinaria.id, agil[0].id, l[4].value("ID_BAIXA").toInt() };
    // A set drops duplicates, so a size of 3 proves that no two settlements share an id.
    EXPECT_EQ(ids.size(), 3);
    // A null ID_BAIXA would read as 0 through toInt(), so this also catches a row written without
    // an id.
    EXPECT_FALSE(ids.contains(0));
    // The codes come back in the order written, principal first, so a caller that wants the
    // principal movement takes the first one.
    EXPECT_EQ(ordinaria.movimentos, (QList<int> { l[0].value("CODIGO").toInt(), l[1].value("CODIGO").toInt() }));
}

// 300,00 paid 100,00 and then 200,00: the payable shrinks, cannot be deleted
// meanwhile, and goes with the last payment; both payments carry the same
// partial code and the first amount, each under its own settlement id.
TEST_F(PagarTest, BaixaParcialAteQuitar)
{
    P::Titulo t = novo(300);
    QVariantMap carregado = lancado(t);
    const int codigo = carregado.value("CODIGO").toInt();
    // A payment form left at its defaults is booked as "D" with bank 0, as the rows at the end of
    // this test show.
    const P::Forma dinheiro;

    t = P::titulo(carregado);
    t.pagamento = QDate(2027, 3, 5);
    t.pago = m(100);
    // Paying 100 of 300 leaves a rest, so this counts as partial, and the true passed to baixa
    // below has to agree with it.
    ASSERT_TRUE(P::ehParcial(t));
    const P::Baixa b1 = P::baixa(db(), 1, t, carregado, dinheiro, true);
    EXPECT_TRUE(b1.tituloMantido);

    // The first payment changed the stored row, so the earlier map is out of date and a settlement
    // based on it would be refused as a conflict. Each further payment needs a fresh load.
    carregado = P::carrega(db(), 1, codigo);
    t = P::titulo(carregado);
    // 300 - 100 leaves 200 as the payable's amount, while the first amount is kept apart in
    // parcialOriginal so that later payments can still record it.
    EXPECT_EQ(t.valor, m(200));
    EXPECT_TRUE(t.parcial);
    EXPECT_EQ(t.parcialOriginal, m(300));
    // The payable's own code serves as the partial code; it is what ties together the cash-book
    // rows of all its payments, even after the payable itself is gone.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT PARCIAL_CODIGO FROM PAGAR WHERE CODIGO = :K"), { { "K", codigo } })
            .toInt(),
        codigo);
    // The rule is held in two places: recusaEliminacao supplies the refusal text, and elimina
    // refuses by itself as well, so skipping the first check does not delete the payable.
    EXPECT_EQ(P::recusaEliminacao(t), P::Texto::ParcialNaoElimina);
    EXPECT_THROW(P::elimina(db(), 1, carregado), zk::Error);

    // Exactly what is left: still a partial payment, and the payable goes.
    t.pagamento = QDate(2027, 3, 20);
    t.pago = m(200);
    // Paid and due are both 200 now, so comparing the two amounts would not reveal a partial
    // payment; the payable's earlier partial payment is what still makes it one.
    EXPECT_TRUE(P::ehParcial(t));
    const P::Baixa b2 = P::baixa(db(), 1, t, carregado, dinheiro, true);
    EXPECT_FALSE(b2.tituloMantido);
    EXPECT_EQ(pagares(db()), 0);
    EXPECT_NE(b1.id, b2.id);

    const QList<QVariantMap> l = movimentos(db());
    ASSERT_EQ(l.size(), 2);
    // Each row's VALOR_ORIGEM is the amount of that payment, 100 and then 200, whereas
    // PARCIAL_VLR_ORIGINAL stays at 300 on both.
    for (int k = 0; k < 2; ++k)
        confere(l[k],
            { { "TIPO_MOVIMENTO", "P" }, { "VALOR", k == 0 ? 100.0 : 200.0 },
                { "VALOR_ORIGEM", k == 0 ? 100.0 : 200.0 }, { "PARCIAL", "S" }, { "PARCIAL_CODIGO", codigo },
                { "PARCIAL_VLR_ORIGINAL", 300.0 }, { "LCTO_CORRESP", codigo }, { "FORMA_PAGAMENTO", "D" },
                { "FORMA_BANCO", 0 }, { "ID_BAIXA", k == 0 ? b1.id : b2.id } },
            QStringLiteral("pagamento %1").arg(k + 1));
}

// Each desk settles the payables it marked; another desk's marks, kept on
// that desk, are left alone, and the shared column is never written.
TEST_F(PagarTest, BaixaAutomaticaSoComAsMarcasDaMesa)
{
    const int p1 = lancado(novo(10, QDate(2027, 1, 5))).value("CODIGO").toInt();
    const int p2 = lancado(novo(20, QDate(2027, 1, 6))).value("CODIGO").toInt();
    const int p3 = lancado(novo(30, QDate(2027, 1, 7))).value("CODIGO").toInt();
    // A second connection to the same database, standing for another desk.
    auto outra = outraMesa();
    // The marks are a plain list in the desk's memory, passed to baixaAutomatica as an argument,
    // so one desk's run cannot pick up another's.
    const QList<int> marcasDaOutra { p3 };

    QList<int> posicoes;
    zk::Progresso prog;
    prog.posicao = [&](int x) { posicoes << x; };
    const P::ResultadoAutomatica r = P::baixaAutomatica(db(), 1, { p1, p2 }, QDate(2027, 2, 1), prog);
    EXPECT_EQ(r.baixados, 2);
    EXPECT_FALSE(r.falhou);
    // Progress is reported as a percentage after each payable: 1 of 2 gives 50 and 2 of 2 gives
    // 100.
    EXPECT_EQ(posicoes, (QList<int> { 50, 100 }));
    // LIST joins the remaining codes with commas, so being equal to the single code p3 proves both
    // that p3 stayed and that nothing else did.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT LIST(CODIGO) FROM PAGAR")).toString(), QString::number(p3));
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR WHERE SELECAO IS NOT NULL")), 0);
    const QList<QVariantMap> l = movimentos(db());
    ASSERT_EQ(l.size(), 2);
    // Each payable is booked on its own due date and not on 1 February, the day of the run.
    confere(l[0], { { "DATA_LANCAMENTO", "2027-01-05" }, { "VALOR", 10.0 } }, QStringLiteral("p1"));
    confere(l[1], { { "DATA_LANCAMENTO", "2027-01-06" }, { "VALOR", 20.0 } }, QStringLiteral("p2"));

    // The other desk's run, and a mark on a payable settled meanwhile stops it.
    EXPECT_EQ(P::baixaAutomatica(*outra, 1, marcasDaOutra, QDate(2027, 2, 1)).baixados, 1);
    // p1 was settled above and is no longer in PAGAR. The run reports this through falhou instead
    // of throwing.
    const P::ResultadoAutomatica tarde = P::baixaAutomatica(*outra, 1, { p1 }, QDate(2027, 2, 1));
    EXPECT_TRUE(tarde.falhou);
    // The rows of p1, p2 and p3; the failed run added none.
    EXPECT_EQ(movimentos(db()).size(), 3);
}

// Monthly copies from 31 January: the day only falls; a leap year keeps 29.
TEST_F(PagarTest, LancamentoSequencial)
{
    // Each date is reckoned from the copy before it and not from the first: 31 January gives 28
    // February, and that gives 28 March. Counting from 31 January would bring back 31 March.
    const struct {
        int ano;
        QList<QDate> datas;
    } casos[] = {
        { 2027, { QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 28) } },
        { 2028, { QDate(2028, 1, 31), QDate(2028, 2, 29), QDate(2028, 3, 29) } },
    };
    for (const auto& caso : casos) {
        const QList<int> codigos = P::grava(db(), 1, novo(50, QDate(caso.ano, 1, 31)), 3, {});
        ASSERT_EQ(codigos.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const P::Titulo t = P::titulo(P::carrega(db(), 1, codigos[k]));
            EXPECT_EQ(t.vencimento, caso.datas[k]) << caso.ano << " " << k;
            // In a sequence the note typed by the user, "MARCO" here, gives way to the instalment
            // number and the history's description.
            EXPECT_EQ(t.obs, QStringLiteral("%1ª PARCELA - ALUGUEL DA SEDE").arg(k + 1));
            EXPECT_EQ(t.valor, m(50));
            EXPECT_EQ(t.documento, QStringLiteral("NF 77"));
        }
    }
    // Counted before the refused call and compared after it, to show that a rejected sequence
    // saves no payable at all. The copies of both years are already in the table, so the count is
    // not 0.
    const int antes = pagares(db());
    try {
        P::grava(db(), 1, novo(50, QDate(2027, 1, 31)), 1, {});
        FAIL() << "one time accepted";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Valor deve ser superior a 1."));
        EXPECT_EQ(e.field(), QStringLiteral("VEZES"));
    }
    EXPECT_EQ(pagares(db()), antes);
}

// The nine checks of the save, in their order, each on its field; an empty
// field's refusal names the later ones still empty.
TEST_F(PagarTest, ChecagensDaGravacao)
{
    // Each case starts from a valid payable and spoils it. Where two faults are present, the
    // expected field shows which check comes first: an empty amount with a count of 1 is refused
    // on VEZES, so the count is checked before the amount.
    const struct {
        // Changes the payable in place; a case may clear several fields to see how the first
        // refusal names the rest.
        std::function<void(P::Titulo&)> muda;
        bool sequencial;
        int vezes;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        { [](P::Titulo& t) { t.conta = 0, t.fornecedor = 0, t.valor = {}; }, false, 0, "CONTA",
            "Conta inexistente\n\nPreencha também: Fornecedor e Valor Origem." },
        { [](P::Titulo& t) { t.fornecedor = 0; }, false, 0, "CODIGO_FORNECEDOR",
            "Fornecedor inexistente ou inválido." },
        { [](P::Titulo& t) { t.historico = 0; }, false, 0, "ID_HISTORICO", "Histórico inexistente." },
        { [](P::Titulo& t) { t.centroCusto = 0; }, false, 0, "CODIGO_CENTRO_CUSTO",
            "Centro de custo inexistente ou inválido." },
        { [](P::Titulo& t) { t.vencimento = {}; }, false, 0, "DATA_VENCIMENTO",
            "Data de Vencimento inexistente ou inválida." },
        { [](P::Titulo& t) { t.pago = Moeda::fromCentavos(1); }, true, 3, "DATA_PAGAMENTO",
            "A Data de Pagamento e o Valor Pago não devem conter valores" },
        { [](P::Titulo& t) { t.valor = Moeda(); }, true, 1, "VEZES", "Valor deve ser superior a 1." },
        { [](P::Titulo& t) { t.valor = Moeda(); }, false, 0, "VALOR", "Valor origem inexistente ou inválido." },
        { [](P::Titulo& t) { t.pagamento = QDate(2027, 3, 1); }, false, 0, "VLR_PAGO",
            "Favor preencher o Valor Pago para efetuar a baixa." },
        { [](P::Titulo& t) { t.pago = m(1); }, false, 0, "DATA_PAGAMENTO",
            "Favor preencher a Data do Pagamento para efetuar a baixa." },
    };
    // The number of the case, counted from 0, shown in failure messages.
    int n = 0;
    for (const auto& caso : casos) {
        P::Titulo t = novo(100);
        caso.muda(t);
        try {
            P::valida(t, caso.sequencial, caso.vezes);
            // ADD_FAILURE records the failure and goes on, so one wrongly accepted case does not
            // hide the results of the following ones.
            ADD_FAILURE() << "accepted " << n;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QString::fromLatin1(caso.campo)) << n;
            // Compared as UTF-8 bytes against the literal, accents and blank lines included, so
            // any change to the wording of a message must be repeated in the table.
            EXPECT_EQ(e.message().toStdString(), caso.mensagem) << n;
        }
        ++n;
    }
    // The untouched payable must pass; otherwise the table above would also succeed with a check
    // that refuses everything.
    EXPECT_NO_THROW(P::valida(novo(100), false, 0));
}

// The duplicate probe looks at the company's payables only and ignores
// amounts left empty.
TEST_F(PagarTest, LancamentoSemelhante)
{
    // Saved first for company 2, so that the probe for company 1 meets an identical payable that
    // it must not report.
    P::Titulo t = novo(100);
    t.multa = m(1);
    P::grava(db(), 2, t, 0, {});
    EXPECT_FALSE(P::semelhante(db(), 1, t));
    EXPECT_TRUE(P::semelhante(db(), 2, t));
    P::grava(db(), 1, t, 0, {});
    // The stored payable has a fine of 1,00 and this one has none: an empty amount is not
    // compared, so the two still count as similar.
    EXPECT_TRUE(P::semelhante(db(), 1, novo(100)));
    EXPECT_TRUE(P::semelhante(db(), 1, t));
    P::Titulo outro = t;
    outro.juros = m(1);
    // An amount that is filled in must match: interest of 1,00 against a stored payable without
    // interest is no duplicate.
    EXPECT_FALSE(P::semelhante(db(), 1, outro));
    // One cent more, or one day later, is enough to make it a different bill.
    EXPECT_FALSE(P::semelhante(db(), 1, novo(100.01)));
    EXPECT_FALSE(P::semelhante(db(), 1, novo(100, QDate(2027, 3, 11))));
}

// The payment form: the cheque's four fields in order, the first refusal
// naming the others still empty; a card leaves the cheque columns empty
// with bank 0.
TEST_F(PagarTest, FormaDePagamento)
{
    P::Forma f;
    f.tipo = P::Forma::Cheque;
    // The arrow needs a refusal to be present, which holds because a cheque without any of its
    // details is refused. The message starts with the first empty field and lists the remaining
    // ones in checking order.
    EXPECT_EQ(P::recusaForma(f)->mensagem.toStdString(),
        "Favor informar o número.\n\nPreencha também: C/C, Banco e Agência.");
    f.numero = QStringLiteral("1");
    EXPECT_EQ(P::recusaForma(f)->mensagem.toStdString(),
        "Favor informar a Conta Corrente (C/C).\n\nPreencha também: Banco e Agência.");
    f.contaCorrente = QStringLiteral("2");
    f.agencia = QStringLiteral("3");
    // Number, account and agency are filled, so nothing follows the first sentence. A bank of 0
    // counts as not filled in.
    EXPECT_EQ(P::recusaForma(f)->mensagem, QStringLiteral("Favor informar o Banco."));
    EXPECT_EQ(P::recusaForma(f)->campo, QStringLiteral("FORMA_BANCO"));
    f.banco = 1;
    f.agencia.clear();
    EXPECT_EQ(P::recusaForma(f)->mensagem, QStringLiteral("Favor informar a Agência."));
    f.agencia = QStringLiteral("3");
    EXPECT_FALSE(P::recusaForma(f));

    f.tipo = P::Forma::Cartao;
    // The form still holds the cheque's number 1, account 2, bank 1 and agency 3. A card asks for
    // none of them, and the row checked below shows that baixa does not write them either.
    EXPECT_FALSE(P::recusaForma(f));
    P::Titulo t = novo(40);
    t.pagamento = QDate(2027, 3, 10);
    t.pago = m(40);
    const QVariantMap carregado = lancado(t);
    P::baixa(db(), 1, P::titulo(carregado), carregado, f, false);
    // "A" is the code stored for a card. LCTO_CORRESP stays null because this settlement in full
    // has no fine, so there is no second row to link.
    confere(movimentos(db()).first(),
        { { "FORMA_PAGAMENTO", "A" }, { "FORMA_NUMERO_CHEQUE", "" }, { "FORMA_CONTA_CORRENTE", "" },
            { "FORMA_AGENCIA", "" }, { "FORMA_BANCO", 0 }, { "LCTO_CORRESP", QVariant() } },
        QStringLiteral("cartao"));
}

// A failure after the payable was reduced, the principal row written and
// the fines account created leaves nothing of the settlement.
TEST_F(PagarTest, FalhaDesfazABaixaInteira)
{
    // 50 paid of 100 with a fine of 3 makes baixa touch all it can: the payable is reduced, a
    // principal and a fines row are due, and the fines account does not exist yet.
    P::Titulo t = novo(100);
    const QVariantMap carregado = lancado(t);
    t = P::titulo(carregado);
    t.multa = m(3);
    t.pagamento = QDate(2027, 3, 10);
    t.pago = m(50);
    // The exception has to exist before the trigger, whose body names it.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_MULTA 'falha de teste'"));
    // Rejects just the fines row, type "M". The principal row is inserted before it and goes
    // through, so the error strikes in the middle of the settlement and not at its start.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_MULTA FOR MOVIMENTACAO BEFORE INSERT AS "
                       "BEGIN IF (NEW.TIPO_MOVIMENTO = 'M') THEN EXCEPTION E_TESTE_MULTA; END"));
    EXPECT_THROW(P::baixa(db(), 1, t, carregado, {}, true), zk::DbError);
    // The failed settlement must also close its transaction; left open, it would carry into the
    // reads below and show uncommitted data.
    EXPECT_FALSE(db().inTransaction());
    // Comparing the whole map proves more than the amount: the partial marks and every other
    // loaded column are back as they were too.
    EXPECT_EQ(P::carrega(db(), 1, t.codigo), carregado);
    EXPECT_TRUE(movimentos(db()).isEmpty());
    EXPECT_EQ(despesas(), 0);
}

// A database where two desks once created a company's fines account twice:
// the update scripts move the rows booked on the copy to the first account,
// remove the copy and then keep one account per company; another company's
// account stays.
TEST_F(PagarTest, ScriptsDeixamUmaContaDespesasPorEmpresa)
{
    // The unique index must go first, otherwise the second account with the same description could
    // not be inserted for company 1.
    Sql::exec(db(), QStringLiteral("DROP INDEX UK_CONTAS_DESPESAS_FINANCEIRAS"));
    // Clears the record of both scripts, as in a database that has not had them yet.
    Sql::exec(db(), QStringLiteral("DELETE FROM SCRIPTS WHERE ARQUIVO IN ('ZK99_2175.SQL', 'ZK99_2176.SQL')"));
    // Created before the copy, and the one the scripts are expected to keep. The copy gets a
    // movement and an open payable below, so both tables have something to move.
    const int primeira = F::conta(db(), 1, P::Texto::DespesasFinanceiras);
    const int copia = F::conta(db(), 1, P::Texto::DespesasFinanceiras);
    const int daOutra = F::conta(db(), 2, P::Texto::DespesasFinanceiras);
    const int naCopia = F::movimento(db(), 1, { { "CODIGO_CONTA", copia } });
    const int naOutra = F::movimento(db(), 2, { { "CODIGO_CONTA", daOutra } });
    const int aberto = F::pagar(db(), 1, { { "CONTA", copia } });
    // The order matters: a unique rule cannot be set up while two fines accounts of one company
    // are still in the table.
    for (const char* arquivo : { "ZK99_2175.SQL", "ZK99_2176.SQL" }) {
        // The scripts are read from the source tree named by ZK_SOURCE_DIR. If that is not set,
        // the path does not lead there and the assertion on open() ends the test.
        QFile f(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/Scripts/") + QLatin1String(arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        const zk::dbadmin::ScriptResult r = zk::dbadmin::ScriptRunner::run(db(), QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(r.ok) << arquivo << " " << r.error.toStdString();
    }
    EXPECT_EQ(despesas(), 1);
    // Hides the fixture's conta inside this test: here the name is a function that runs a query
    // for one code and returns the integer it finds.
    const auto conta = [&](const char* sql, int k) {
        return Sql::value(db(), QString::fromLatin1(sql), { { "K", k } }).toInt();
    };
    EXPECT_EQ(conta("SELECT CODIGO_CONTA FROM MOVIMENTACAO WHERE CODIGO = :K", naCopia), primeira);
    EXPECT_EQ(conta("SELECT CODIGO_CONTA FROM MOVIMENTACAO WHERE CODIGO = :K", naOutra), daOutra);
    EXPECT_EQ(conta("SELECT CONTA FROM PAGAR WHERE CODIGO = :K", aberto), primeira);
    // A second fines account for company 1 is now rejected by the database itself, whatever
    // program inserts it.
    EXPECT_THROW(F::conta(db(), 1, P::Texto::DespesasFinanceiras), zk::DbError);
    // The rule binds the fines account within one company: company 3 may have its first, and
    // company 1 may still add accounts with other descriptions.
    EXPECT_NO_THROW(F::conta(db(), 3, P::Texto::DespesasFinanceiras));
    EXPECT_NO_THROW(F::conta(db(), 1, QStringLiteral("DESPESAS ADMINISTRATIVAS")));
    // With the account already there, the lookup returns the one that was kept and creates
    // nothing.
    EXPECT_EQ(P::contaDespesasFinanceiras(db(), 1), primeira);
}

// Two desks load the same payable and settle it: the second is refused and
// the cash book holds one settlement.
TEST_F(PagarTest, DuasMesasNaMesmaBaixa)
{
    P::Titulo t = novo(100);
    t.pagamento = QDate(2027, 3, 10);
    t.pago = m(100);
    const QVariantMap aqui = lancado(t);
    auto outra = outraMesa();
    // Loaded before either desk settles, so both hold the same state of the payable.
    const QVariantMap la = P::carrega(*outra, 1, aqui.value("CODIGO").toInt());
    P::baixa(*outra, 1, P::titulo(la), la, {}, false);
    // The row this desk loaded is gone, so the settlement ends in a ConflictError and not in a
    // second booking of the same bill.
    EXPECT_THROW(P::baixa(db(), 1, P::titulo(aqui), aqui, {}, false), zk::ConflictError);
    EXPECT_EQ(movimentos(db()).size(), 1);
    // A change meanwhile is refused the same way.
    const QVariantMap outro = lancado(t);
    // The payable still exists this time, but its amount went from 100 to 90 after it was loaded.
    // Settling from the old map would book 100, so a changed row is refused like a missing one.
    Sql::exec(
        *outra, QStringLiteral("UPDATE PAGAR SET VALOR = 90 WHERE CODIGO = :K"), { { "K", outro.value("CODIGO") } });
    EXPECT_THROW(P::baixa(db(), 1, P::titulo(outro), outro, {}, false), zk::ConflictError);
}

// Adds histories split over several cost centres. The extra centres must be created before rateado
// is called, because a history is saved with one share for each centre that exists at that moment.
class PagarRateioTest : public PagarTest {
protected:
    // A history apportioned over the company's cost centres (ADMINISTRATIVO
    // and those given), percentages in the order of the descriptions.
    int rateado(int empresa, const QString& descricao, std::initializer_list<double> porcentos)
    {
        // Yields one entry for each cost centre of the company, to be filled with the percentages
        // below.
        Historicos::Rateio r = Historicos::monta(db(), empresa, 0);
        // The percentages are taken one per entry without a bounds check, so there must be at
        // least as many as the company has cost centres: three for company 1 once two are added to
        // ADMINISTRATIVO, two for company 2.
        auto p = porcentos.begin();
        for (Historicos::Entrada& e : r)
            e.centesimos = Historicos::emCentesimos(*p++);
        return Historicos::grava(db(), empresa, { { "DESCRICAO", descricao }, { "RATEIO", "S" } }, true, {}, r);
    }
};

// The check adds hundredths: 67,89 + 28,35 + 3,76 is 100 (a double sum is
// not); a wrong sum and a count not matching the cost centres are refused.
TEST_F(PagarRateioTest, ChecagemDoRateio)
{
    F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    F::centroCusto(db(), 1, QStringLiteral("LABORATORIO"));
    // In hundredths this is 6789 + 2835 + 376 = 10000, exactly 100 per cent.
    const int certo = rateado(1, QStringLiteral("LUZ"), { 67.89, 28.35, 3.76 });
    EXPECT_FALSE(P::recusaRateio(db(), 1, certo));
    // Compares the first 33 characters of the refusal. If there were none, value_or would give an
    // empty string and the comparison would fail rather than crash.
    EXPECT_EQ(P::recusaRateio(db(), 1, historico).value_or(QString()).left(33),
        QStringLiteral("O histórico em referência não est"));
    // A fourth cost centre after the history was saved.
    F::centroCusto(db(), 1, QStringLiteral("RECEPCAO"));
    // The history still has three shares while the company now has four centres, so it is refused
    // although its percentages add up to 100.
    EXPECT_TRUE(P::recusaRateio(db(), 1, certo)
                    .value_or(QString())
                    .startsWith(QStringLiteral("O cadastro dos rateios do histórico em referência não está")));
    // Turns the 67,89 share into 50, which brings the sum down to 50 + 28,35 + 3,76 = 82,11.
    Sql::exec(db(),
        QStringLiteral("UPDATE HISTORICOS_RATEIO SET PORCENTO = 50 WHERE ID_HISTORICO = :H AND PORCENTO > 60"),
        { { "H", certo } });
    // Gives the fourth centre a share of 0, so that the count matches again and the check gets as
    // far as the wrong sum.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO HISTORICOS_RATEIO (ID_EMPRESA, ID_HISTORICO, ID_CENTRO_DE_CUSTO, PORCENTO) "
                       "SELECT 1, :H, CODIGO, 0 FROM CENTRO_CUSTOS WHERE DESCRICAO = 'RECEPCAO'"),
        { { "H", certo } });
    EXPECT_TRUE(P::recusaRateio(db(), 1, certo)
                    .value_or(QString())
                    .startsWith(QStringLiteral("Soma total dos valores de rateio")));
    // cotas does not depend on the caller having asked recusaRateio first: it refuses a wrong
    // apportionment itself, by throwing.
    EXPECT_THROW(P::cotas(db(), 1, certo, { m(10) }), zk::ValidationError);
}

// 10,00 at 33,33 / 33,33 / 33,34 books 10,00, the last share taking the
// cent; a fine of 3,00 at 50 / 50 gives each cost centre its principal and
// fines rows linked to its own principal; all rows share their codes.
TEST_F(PagarRateioTest, BaixaRateada)
{
    F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    F::centroCusto(db(), 1, QStringLiteral("LABORATORIO"));
    const int terco = rateado(1, QStringLiteral("LUZ"), { 33.33, 33.33, 33.34 });
    P::Titulo t = novo(10);
    t.historico = terco;
    t.pagamento = QDate(2027, 3, 10);
    t.pago = m(10);
    QVariantMap carregado = lancado(t);
    // 33,33 per cent of 10,00 rounds to 3,33, twice, and the last share is what remains: 10,00 -
    // 6,66 = 3,34. Rounding 33,34 per cent by itself would give 3,33 and book 9,99 in all.
    const QList<P::Cota> k = P::cotas(db(), 1, terco, { m(10) });
    ASSERT_EQ(k.size(), 3);
    EXPECT_EQ(k[0].valor, m(3.33));
    EXPECT_EQ(k[1].valor, m(3.33));
    EXPECT_EQ(k[2].valor, m(3.34));
    const P::Baixa b = P::baixaRateada(db(), 1, P::titulo(carregado), carregado, k, {});
    EXPECT_EQ(pagares(db()), 0);
    QList<QVariantMap> l = movimentos(db());
    ASSERT_EQ(l.size(), 3);
    Moeda soma;
    for (const QVariantMap& x : l) {
        // Added up as Moeda, so that the total can be compared exactly to the cent.
        soma += Moeda::fromDouble(x.value("VALOR").toDouble());
        // Every share keeps the payable's own cost centre and its full amount of 10,00 beside its
        // part. The link columns are null because without a fine there is no second row per
        // centre.
        confere(x,
            { { "TIPO_MOVIMENTO", "P" }, { "COD_RATEIO", l[0].value("COD_RATEIO") }, { "ID_BAIXA", b.id },
                { "CENTRO_CUSTO_ORIGINAL", centro }, { "VALOR_ORIGEM_RATEIO", 10.0 }, { "LCTO_CORRESP", QVariant() },
                { "LCTO_PRINCIPAL", QVariant() }, { "FORMA_PAGAMENTO", "D" } },
            QStringLiteral("terco"));
    }
    EXPECT_EQ(soma, m(10));
    EXPECT_FALSE(l[0].value("COD_RATEIO").isNull());

    // Company 2, two cost centres at 50 / 50, with a fine of 3,00 and a
    // discount of 1,01 that does not halve: 0,51 and the remaining 0,50.
    const int a2 = F::centroCusto(db(), 2, QStringLiteral("A"));
    const int b2 = F::centroCusto(db(), 2, QStringLiteral("B"));
    const int meio = rateado(2, QStringLiteral("AGUA"), { 50, 50 });
    P::Titulo t2 = novo(100);
    t2.historico = meio;
    t2.centroCusto = a2;
    t2.multa = m(3);
    t2.desconto = m(1.01);
    // Saved and loaded directly, since lancado works on company 1.
    const int codigo2 = P::grava(db(), 2, t2, 0, {}).first();
    carregado = P::carrega(db(), 2, codigo2);
    // The list holds the amount, the fine, an empty value, the discount and another empty value.
    // Each is split on its own, so each one's shares add up to it: 100 gives 50 and 50, 3 gives
    // 1,50 and 1,50, and 1,01 gives 0,51 and 0,50.
    const QList<P::Cota> k2 = P::cotas(db(), 2, meio, { m(100), m(3), Moeda(), m(1.01), Moeda() });
    const P::Baixa b2x = P::baixaRateada(db(), 2, P::titulo(carregado), carregado, k2, {});
    EXPECT_NE(b2x.id, b.id);
    l = movimentos(db(), 2);
    ASSERT_EQ(l.size(), 4);
    // Each centre's fines row follows its principal, so the principals are rows 0 and 2. Their
    // codes are the links expected on both rows of their centre, the principal pointing to itself.
    const int p1 = l[0].value("CODIGO").toInt(), p2 = l[2].value("CODIGO").toInt();
    // The principal is the share less its discount: 50,00 - 0,51 = 49,49 and 50,00 - 0,50 = 49,50,
    // together 98,99, which is 100,00 - 1,01.
    const struct {
        const char* tipo;
        int centro;
        double valor;
        int corresp;
    } esperado[] = { { "P", a2, 49.49, p1 }, { "M", a2, 1.50, p1 }, { "P", b2, 49.50, p2 }, { "M", b2, 1.50, p2 } };
    Moeda desconto;
    for (int i = 0; i < 4; ++i) {
        confere(l[i],
            { { "TIPO_MOVIMENTO", esperado[i].tipo }, { "CODIGO_CENTRO_CUSTO", esperado[i].centro },
                { "VALOR", esperado[i].valor }, { "LCTO_CORRESP", esperado[i].corresp },
                { "COD_RATEIO", l[0].value("COD_RATEIO") }, { "ID_BAIXA", b2x.id } },
            QStringLiteral("meio %1").arg(i));
        // Summed over the fines rows as well: the total is 1,01 just if those rows do not repeat
        // the discount of their principal.
        desconto += Moeda::fromDouble(l[i].value("DESCONTO").toDouble());
    }
    EXPECT_EQ(desconto, m(1.01));
    // Two apportioned settlements must not share a code, or their rows would read as one group.
    EXPECT_NE(l[0].value("COD_RATEIO"), movimentos(db()).first().value("COD_RATEIO"));
}

// The quick entry's item check: paid must equal due whenever there is a
// payment date, with charges too; an empty cost centre names an empty amount.
TEST_F(PagarTest, ItemDaEntradaRapida)
{
    const QDate pagamento(2027, 3, 10);
    // The item's fields are cost centre, its description, amount, fine, an empty value, discount,
    // other charges and paid. With charges of 10 the amount due is 110, so paying 100 is refused
    // and 110 accepted; 99 against 100 without charges has a message of its own. The last case has
    // neither date nor paid amount and is accepted, as the bill simply stays open.
    const struct {
        P::Item item;
        QDate pagamento;
        const char* inicio; // nullptr: accepted
    } casos[] = {
        { { 0, {}, m(100), {}, {}, {}, {}, m(100) }, pagamento, "Centro de Custo inexistente" },
        { { 0, {}, Moeda(), {}, {}, {}, {}, m(100) }, pagamento,
            "Centro de Custo inexistente...\n\nPreencha também: Valor Origem." },
        { { centro, {}, Moeda(), {}, {}, {}, {}, m(100) }, pagamento, "Valor inexistente" },
        { { centro, {}, m(100), {}, {}, {}, {}, Moeda() }, pagamento, "Favor preencher o Valor Pago" },
        { { centro, {}, m(100), {}, {}, {}, {}, m(100) }, {}, "Favor preencher a Data do Pagamento" },
        { { centro, {}, m(100), {}, {}, {}, {}, m(99) }, pagamento, "Não existem multas" },
        { { centro, {}, m(100), {}, {}, {}, m(10), m(100) }, pagamento, "O Valor Pago deve ser igual" },
        { { centro, {}, m(100), m(5), {}, {}, {}, m(100) }, pagamento, "O Valor Pago deve ser igual" },
        { { centro, {}, m(100), {}, {}, {}, m(10), m(110) }, pagamento, nullptr },
        { { centro, {}, m(100), {}, {}, {}, {}, Moeda() }, {}, nullptr },
    };
    int n = 0;
    for (const auto& caso : casos) {
        const auto r = P::recusaItem(caso.item, caso.pagamento);
        // Cases without an expected text must be accepted. For the others the beginning of the
        // message is enough, so its remainder may change without touching the table.
        if (!caso.inicio)
            EXPECT_FALSE(r) << n << " " << qPrintable(r ? r->mensagem : QString());
        else
            EXPECT_TRUE(r && r->mensagem.startsWith(QString::fromUtf8(caso.inicio))) << n;
        ++n;
    }
}

// A bill split 100,00 / 200,00 without a payment date stays open as two
// payables; the header checks name what is missing.
TEST_F(PagarTest, EntradaRapidaSemBaixa)
{
    const int outro = F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    // The empty last field is the payment date; without it gravaAgil saves the items as open
    // payables instead of settling them.
    P::Cabecalho h { conta, fornecedor, historico, QStringLiteral("BOLETO 9"), QDate(2027, 5, 5), {} };
    EXPECT_FALSE(P::recusaCabecalho(db(), 1, h));
    P::Cabecalho errado = h;
    errado.conta = 9999;
    EXPECT_EQ(P::recusaCabecalho(db(), 1, errado), QStringLiteral("Conta não cadastrada"));
    // The result lists settlements, so it is empty here even though two payables were saved.
    EXPECT_TRUE(P::gravaAgil(db(), 1, h, { { centro, {}, m(100) }, { outro, {}, m(200) } }).isEmpty());
    const QList<P::Linha> l = P::lista(db(), 1, {});
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].documento, QStringLiteral("BOLETO 9"));
    // The sum holds whichever of the two payables comes first in the list.
    EXPECT_EQ(l[0].valor + l[1].valor, m(300));
    EXPECT_TRUE(movimentos(db()).isEmpty());
}

// The list's criteria: bound values, the filter's sort keys after the due
// date, the panel's lines; an account of another company selects nothing.
TEST_F(PagarTest, FiltroDaLista)
{
    const int f2 = F::fornecedor(db(), 1, QStringLiteral("AGUAS LTDA"));
    const int h2 = Historicos::grava(db(), 1, { { "DESCRICAO", "AGUA" }, { "RATEIO", "N" } }, true, {}, {});
    // One payable is changed and saved again, so the changes add up: 10,00 from IMOBILIARIA SOL,
    // then 10,00 from AGUAS LTDA, then 11,00 from AGUAS LTDA with the history AGUA, all due on 1
    // June. A fourth of 12,00 is due on 1 May.
    P::Titulo t = novo(10, QDate(2027, 6, 1));
    P::grava(db(), 1, t, 0, {});
    t.fornecedor = f2;
    P::grava(db(), 1, t, 0, {});
    t.historico = h2;
    t.valor = m(11);
    P::grava(db(), 1, t, 0, {});
    P::grava(db(), 1, novo(12, QDate(2027, 5, 1)), 0, {});
    F::conta(db(), 2, QStringLiteral("SO NA DOIS"));

    const QList<P::Linha> todas = P::lista(db(), 1, {});
    ASSERT_EQ(todas.size(), 4);
    EXPECT_EQ(todas[0].vencimento, QDate(2027, 5, 1));
    // Same due date: by supplier name, then history description.
    EXPECT_EQ(todas[1].fornecedor, QStringLiteral("AGUAS LTDA"));
    // Both AGUAS LTDA payables are due on the same day, so the description decides: AGUA comes
    // before ALUGUEL DA SEDE, though it was saved later.
    EXPECT_EQ(todas[1].historico, QStringLiteral("AGUA"));
    EXPECT_EQ(todas[2].historico, QStringLiteral("ALUGUEL DA SEDE"));

    // Each criterion removes one payable: the start date the one due on 1 May, the supplier the
    // one of IMOBILIARIA SOL, the history the other one of AGUAS LTDA. What remains is the payable
    // of 11,00.
    P::Criterios cr;
    cr.inicio = QDate(2027, 5, 15);
    cr.fornecedor = QStringLiteral("AGUAS LTDA");
    cr.historico = QStringLiteral("AGUA");
    // Looks up the names typed in the criteria for this company and stores the outcome in cr, so
    // it has to run before consulta or lista uses them.
    P::resolve(db(), 1, cr);
    QVariantMap p;
    const QString sql = P::consulta(1, cr, P::Ordem::Lista, p);
    // The typed name must not appear in the SQL text; values travel in p as bound parameters.
    EXPECT_FALSE(sql.contains(QStringLiteral("AGUAS"))) << qPrintable(sql);
    // The code comes last as a tie-breaker, so payables alike in date, supplier and description
    // still have a fixed order.
    EXPECT_TRUE(sql.endsWith(QStringLiteral("ORDER BY P.DATA_VENCIMENTO, F.RAZAO_SOCIAL, H.DESCRICAO, P.CODIGO")));
    const QList<P::Linha> filtradas = P::lista(db(), 1, cr);
    ASSERT_EQ(filtradas.size(), 1);
    EXPECT_EQ(filtradas[0].valor, m(11));
    EXPECT_EQ(
        cr.descricao(), QStringLiteral("   A Partir de : 15/05/2027\n   Fornecedor: AGUAS LTDA\n   Historico: AGUA\n"));
    EXPECT_EQ(P::Criterios().descricao(), QStringLiteral("   SEM FILTRO"));

    P::Criterios outraEmpresa;
    outraEmpresa.conta = QStringLiteral("SO NA DOIS");
    // The account exists in company 2 but not in company 1. A name that is not found must lead to
    // an empty list and not to a filter that is silently dropped.
    P::resolve(db(), 1, outraEmpresa);
    EXPECT_TRUE(P::lista(db(), 1, outraEmpresa).isEmpty());
    // Each print layout's order, first key.
    EXPECT_EQ(P::lista(db(), 1, {}, P::Ordem::Fornecedor).first().fornecedor, QStringLiteral("AGUAS LTDA"));
    EXPECT_EQ(P::lista(db(), 1, {}, P::Ordem::Historico).first().historico, QStringLiteral("AGUA"));
    // Due on the 1st and seen on the 4th is three days late; a bill due on the day itself does not
    // count as late.
    EXPECT_EQ(P::diasAtraso(QDate(2027, 5, 1), QDate(2027, 5, 4)), 3);
    EXPECT_FALSE(P::diasAtraso(QDate(2027, 5, 4), QDate(2027, 5, 4)));
}
