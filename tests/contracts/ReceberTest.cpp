// The receivables of a contract service: instalment values in centavos with
// the remainder on the last, the plan's checks, the rows of each plan shape
// with their notes, and the regeneration in the database (renumbering, total
// 0, the history, the cash-book rows kept unless confirmed).
#include "contracts/Receber.h"
#include "contracts/Contratos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace R = Receber;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

Moeda reais(double v)
{
    return Moeda::fromDouble(v);
}

// Puts a whole schedule into one string, "date value number" for each row with " AV" or " EN"
// added for a single payment or a down payment, so one comparison covers order, dates and values.
// The note in obs is left out, which is why the tests check it separately.
QString texto(const QList<R::Parcela>& l)
{
    QStringList s;
    for (const R::Parcela& p : l)
        s << QStringLiteral("%1 %2 %3%4%5")
                 .arg(p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), p.valor.toTexto())
                 .arg(p.numero)
                 .arg(p.avista ? QStringLiteral(" AV") : QString(), p.entrada ? QStringLiteral(" EN") : QString());
    return s.join(QStringLiteral(" | "));
}

// Contract 7 of company 1, starting on 01/01/2026. The final 31 is the due day that validaPlano
// compares with the first instalment's date. The database tests replace the contract and client
// numbers with saved ones.
R::Contrato contrato()
{
    return { 1, 7, 30, QStringLiteral("ALFA LTDA"), QDate(2026, 1, 1), 31 };
}

// Passed in as today, so no result depends on the clock. It becomes the due date of a single
// payment without a date.
const QDate hoje(2026, 6, 15);

} // namespace

TEST(ReceberValores, ParcelasSomamOTotalComORestoNaUltima)
{
    // Each instalment is the total less the down payment, divided by n and cut down to the
    // centavo; the last takes what is left. 0,05 in 3 shows the cut: 0,01 twice, then 0,03, where
    // rounding would have started with 0,02. A count of 0 gives an empty list.
    const struct {
        double total, entrada;
        int n;
        const char* valores;
    } casos[] = {
        { 100, 0, 3, "33,33 33,33 33,34" },
        { 1000, 100, 3, "300,00 300,00 300,00" },
        { 10, 0, 4, "2,50 2,50 2,50 2,50" },
        { 0.05, 0, 3, "0,01 0,01 0,03" },
        { 100, 150, 2, "0,00 0,00" }, // a down payment above the total
        { 100, 0, 0, "" },
    };
    for (const auto& c : casos) {
        QStringList v;
        for (Moeda m : R::valoresParcelas(reais(c.total), reais(c.entrada), c.n))
            v << m.toTexto();
        EXPECT_EQ(v.join(u' '), QString::fromLatin1(c.valores)) << c.total << " in " << c.n;
    }
    // The regular instalment's value, not the last one's 33,34.
    EXPECT_EQ(R::valorParcela(reais(100), Moeda(), 3), reais(33.33));
}

TEST(ReceberPlano, ChecagensNaOrdem)
{
    // A plan that passes the checks: 100 down on 10/01, then three instalments from 31/01, which
    // matches the contract's due day. Each case below spoils a copy of it.
    R::Plano base;
    base.total = reais(1000);
    base.entrada = true;
    base.valorEntrada = reais(100);
    base.dataEntrada = QDate(2026, 1, 10);
    base.parcelas = 3;
    base.primeiraParcela = QDate(2026, 1, 31);
    // Gives "field:message" for a refused plan and an empty string for an accepted one. The
    // question validaPlano may return is dropped here, so a plan that only asks counts as
    // accepted.
    const auto recusa = [](const R::Plano& p) -> QString {
        try {
            R::validaPlano(p, contrato(), hoje);
        } catch (const zk::ValidationError& e) {
            return e.field() + QLatin1Char(':') + e.message();
        }
        return {};
    };
    // Works on a copy, so one case's changes never reach the next.
    const auto com = [&](const std::function<void(R::Plano&)>& f) {
        R::Plano p = base;
        f(p);
        return p;
    };
    // Two faults at once: the missing down payment value is reported, not the missing count, which
    // fixes the order of the checks. The cases that follow with two faults do the same for their
    // neighbours.
    EXPECT_EQ(recusa(com([](R::Plano& p) {
        p.valorEntrada = Moeda();
        p.parcelas = 0;
    })),
        "VLR_ENTRADA:Favor informar o Valor da Entrada.");
    // One centavo above the total is enough, and this is reported before the missing date.
    EXPECT_EQ(recusa(com([](R::Plano& p) {
        p.valorEntrada = reais(1000.01);
        p.dataEntrada = {};
    })),
        "VLR_ENTRADA:O Valor da Entrada não pode ser maior que o Valor Total do serviço.");
    EXPECT_EQ(recusa(com([](R::Plano& p) { p.valorEntrada = reais(1000); })), QString()); // equal: instalments of 0
    EXPECT_EQ(recusa(com([](R::Plano& p) {
        p.dataEntrada = {};
        p.parcelas = 0;
    })),
        "DATA_DA_ENTRADA:Favor informar a Data da Entrada.");
    EXPECT_EQ(recusa(com([](R::Plano& p) {
        p.parcelas = 0;
        p.primeiraParcela = {};
    })),
        "QTD_PARC:Favor informar a Quantidade de Parcelas");
    EXPECT_EQ(recusa(com([](R::Plano& p) { p.primeiraParcela = {}; })),
        "DATA_PRIMEIRA_PARCELA:Favor informar a data da 1ª parcela.");
    // Day 30 against the contract's due day 31.
    EXPECT_EQ(recusa(com([](R::Plano& p) { p.primeiraParcela = QDate(2026, 1, 30); })),
        "DATA_PRIMEIRA_PARCELA:O dia do mês da Data da 1ª parcela não corresponde \nao dia do vencimento informado "
        "no cadastro do contrato. ");
    // Here the down payment falls on 01/02, one day after the first instalment of 31/01.
    EXPECT_EQ(recusa(com([](R::Plano& p) { p.dataEntrada = QDate(2026, 2, 1); })),
        "DATA_PRIMEIRA_PARCELA:A data da 1ª parcela deve ser superior \na data da entrada. ");
    EXPECT_EQ(recusa(com([](R::Plano& p) { p.dataEntrada = QDate(2026, 1, 31); })), QString()); // same day passes
    EXPECT_EQ(recusa(com([](R::Plano& p) {
        p.total = Moeda();
        p.parcelas = 0;
    })),
        QString()); // no value: no plan

    // Single payment: its date not before the contract; without one, today after a question.
    R::Plano avista;
    avista.total = reais(50);
    avista.avista = true;
    // One day before the contract starts; the start date itself, tried next, passes without a
    // question.
    avista.dataAvista = QDate(2025, 12, 31);
    EXPECT_TRUE(recusa(avista).startsWith("DATA_PGTO_AVISTA:A data contida no campo [Data Pgto. À Vista] é menor"));
    avista.dataAvista = QDate(2026, 1, 1);
    EXPECT_FALSE(R::validaPlano(avista, contrato(), hoje).has_value());
    avista.dataAvista = {};
    // A missing date is not an error: validaPlano returns the text of a question naming today, and
    // the caller has to put it to the user.
    const auto pergunta = R::validaPlano(avista, contrato(), hoje);
    ASSERT_TRUE(pergunta.has_value());
    EXPECT_TRUE(pergunta->contains("será a de hoje: 15/06/2026, \nque será usada"));
    EXPECT_TRUE(recusa(avista).isEmpty());
    R::Contrato futuro = contrato();
    // The contract starts after today, so today's date, which would stand in for the missing one,
    // comes before the start. The plan is refused instead of raising the question.
    futuro.inicio = QDate(2026, 7, 1);
    EXPECT_THROW(R::validaPlano(avista, futuro, hoje), zk::ValidationError);
}

TEST(ReceberPlano, LinhasDeCadaForma)
{
    // (1000 - 100) / 4 gives 225,00 each. The first date is on day 30 although the contract says
    // 31: parcelas builds the rows without that check, which belongs to validaPlano.
    R::Plano p;
    p.total = reais(1000);
    p.valorEntrada = reais(100);
    p.entrada = true;
    p.dataEntrada = QDate(2026, 1, 10);
    p.parcelas = 4;
    p.primeiraParcela = QDate(2026, 11, 30);
    // Crossing December; the down payment last, without a number.
    EXPECT_EQ(texto(R::parcelas(p, contrato(), hoje)),
        "30/11/2026 225,00 1 | 30/12/2026 225,00 2 | 30/01/2027 225,00 3 | 28/02/2027 225,00 4 | "
        "10/01/2026 100,00 0 EN");
    // Day 31: the shortened day carries on.
    p.valorEntrada = Moeda();
    p.parcelas = 3;
    p.total = reais(100);
    p.primeiraParcela = QDate(2026, 1, 31);
    // Each date is one month after the previous row's, so after 28/02 comes 28/03, not 31/03. The
    // entrada flag is still set, but with a value of zero no down payment row appears.
    const QList<R::Parcela> l = R::parcelas(p, contrato(), hoje);
    EXPECT_EQ(texto(l), "31/01/2026 33,33 1 | 28/02/2026 33,33 2 | 28/03/2026 33,34 3");
    EXPECT_EQ(l[0].obs, "Parcela n. 01 Cliente: ALFA LTDA");
    // Cash with no date is due today.
    R::Plano a;
    a.total = reais(80);
    a.avista = true;
    const QList<R::Parcela> v = R::parcelas(a, contrato(), hoje);
    EXPECT_EQ(texto(v), "15/06/2026 80,00 0 AV");
    EXPECT_EQ(v[0].obs, "À VISTA - Contrato: 7 Cliente: ALFA LTDA");
    // With a value again, the down payment row is back at the end of the list, where last() finds
    // it.
    p.valorEntrada = reais(10);
    p.dataEntrada = QDate(2026, 1, 5);
    EXPECT_EQ(R::parcelas(p, contrato(), hoje).last().obs, "ENTRADA Contrato: 7 Cliente: ALFA LTDA");
    // A total of zero gives no rows, even for a single payment.
    a.total = Moeda();
    EXPECT_TRUE(R::parcelas(a, contrato(), hoje).isEmpty());
}

namespace {

// Runs the receivables against a contract really saved in the test database, with a plan of 100,00
// in three instalments that the tests then change.
class ReceberBanco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
        // Starts from contrato() and takes over the generated ids. The contract saved below
        // repeats its start date and due day, so k and the stored row agree.
        k = contrato();
        k.idCliente = cliente;
        k.idContrato = Contratos::grava(db(), 1,
            { { "CODIGO_CLIENTE", cliente }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
                { "DATA_FIM", QDateTime(QDate(2026, 12, 31), QTime()) }, { "DIA_VENCIMENTO", 31 } },
            true, 0, {})
                           .value("ID_CONTRATO")
                           .toInt();
        plano.total = reais(100);
        plano.parcelas = 3;
        plano.primeiraParcela = QDate(2026, 1, 31);
    }
    // The service's receivables in the order they were written. COALESCE is needed because joining
    // a NULL to text gives NULL, and LIST would then drop the whole row.
    QString linhas()
    {
        return value(db(),
            "SELECT LIST(L, ' | ') FROM (SELECT CAST(DATA_VENCIMENTO AS DATE) || ' ' || VALOR || ' ' || "
            "COALESCE(NUMERO_PARCELA, '-') || ' ' || COALESCE(ENTRADA, '-') AS L FROM RECEBER "
            "WHERE CODIGO_CONTRATO = :K AND CODIGO_SERVICO = 'HOM' ORDER BY CODIGO)",
            { { "K", k.idContrato } })
            .toString();
    }
    // The keys of the contract's receivables, ascending. They show whether rows were rewritten
    // even when dates and values come out the same.
    std::vector<int> codigos()
    {
        std::vector<int> r;
        for (const QSqlRecord& l : zk::data::Sql::rows(db(),
                 "SELECT CODIGO FROM RECEBER WHERE CODIGO_CONTRATO = :K ORDER BY CODIGO", { { "K", k.idContrato } }))
            r.push_back(l.value(0).toInt());
        return r;
    }
    int cliente = 0;
    R::Contrato k;
    R::Plano plano;
};

} // namespace

TEST_F(ReceberBanco, RegeneraRenumeraEZeroApaga)
{
    R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, false);
    EXPECT_EQ(linhas(), "2026-01-31 33.33 1 - | 2026-02-28 33.33 2 - | 2026-03-28 33.34 3 -");
    EXPECT_EQ(
        value(db(), "SELECT SUM(VALOR) FROM RECEBER WHERE CODIGO_CONTRATO = :K", { { "K", k.idContrato } }).toDouble(),
        100.0);
    const std::vector<int> primeira = codigos();
    R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, false);
    const std::vector<int> segunda = codigos();
    ASSERT_EQ(segunda.size(), 3u);
    // The lowest new number is above the highest old one, so no number of the first run is used
    // again.
    EXPECT_GT(segunda.front(), primeira.back()); // new rows, new numbers
    // One history named after the service, reused.
    EXPECT_EQ(value(db(), "SELECT COUNT(*) FROM HISTORICOS WHERE DESCRICAO = 'HOM-HOMOLOGAÇÃO'").toInt(), 1);
    EXPECT_EQ(value(db(), "SELECT COUNT(DISTINCT ID_HISTORICO) FROM RECEBER").toInt(), 1);

    // A zero total is no error here: the old rows are deleted and none are written.
    plano.total = Moeda();
    R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, false);
    EXPECT_TRUE(codigos().empty());

    // A long description: the history keeps the first 60 characters.
    plano.total = reais(10);
    // One instalment, after the table was emptied above, leaves a single receivable for the join
    // below to find.
    plano.parcelas = 1;
    R::regenera(db(), k, "HOM", QString(70, QLatin1Char('X')), plano, hoje, false);
    EXPECT_EQ(value(db(), "SELECT h.DESCRICAO FROM HISTORICOS h JOIN RECEBER r ON r.ID_HISTORICO = h.ID_HISTORICO")
                  .toString(),
        QStringLiteral("HOM-") + QString(56, QLatin1Char('X')));
}

TEST_F(ReceberBanco, MovimentosDoCaixaSoSaemConfirmados)
{
    R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, false);
    // A cash-book row tied to the service by contract and service code, the link
    // movimentosDoServico counts by.
    exec(db(),
        "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, CODIGO_SERVICO) "
        "VALUES (1, 1, 1, :K, 'HOM')",
        { { "K", k.idContrato } });
    EXPECT_EQ(R::movimentosDoServico(db(), k, "HOM"), 1);
    // Keeps the row numbers, since a delete followed by an identical rewrite would show only
    // there.
    const std::vector<int> antes = codigos();
    // Not confirmed: refused, nothing changed (the receivables stay as they were).
    EXPECT_THROW(R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, false), zk::Error);
    EXPECT_EQ(codigos(), antes);
    EXPECT_EQ(R::movimentosDoServico(db(), k, "HOM"), 1);
    // Confirmed: removed, receivables rewritten.
    R::regenera(db(), k, "HOM", "HOMOLOGAÇÃO", plano, hoje, 1);
    EXPECT_EQ(R::movimentosDoServico(db(), k, "HOM"), 0);
    EXPECT_EQ(codigos().size(), 3u);
    EXPECT_TRUE(R::perguntaMovimentos(2).startsWith("Este serviço possui 2 lançamento(s)"));
}
