// Settlements and their undo at two desks at once, each a process of its own
// on one Firebird server: two desks booking a company's first fines create
// one "DESPESAS FINANCEIRAS" account and both settle; two desks undoing two
// partial payments of one payable never both fail: one undoes them all and
// the other is refused at once, and the books hold the bill once.
//
// A gate holds each desk inside its transaction at the moment that matters,
// so that the two transactions overlap on every run: a trigger inserts the
// desk's connection number into a table where the test holds the same
// number in an open transaction, and the desk waits there until the test
// lets the gate go.
#include "finance/Caixa.h"
#include "finance/Pagar.h"

#include "LancamentosTeste.h"
#include "finance/Historicos.h"
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/ServerDatabase.h"

#include <QElapsedTimer>
#include <QThread>

namespace F = zktest::financeiro;
namespace P = Pagar;
namespace Sql = zk::data::Sql;

namespace {

// The wait a desk of the program makes for another desk's lock.
constexpr int kEsperaDoPrograma = 15;

int conexao(zk::data::Connection& c)
{
    return Sql::value(c, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toInt();
}

// Settles payable `args[0]` of company 1 with a fine of 5,00: prints
// "pronta <connection>", settles when the parent sends "vai", then prints
// what deskSave prints.
ZK_DESK(baixaComMulta)
{
    zk::data::firebird::setLockTimeout(kEsperaDoPrograma);
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const QVariantMap carregado = P::carrega(c, 1, args.value(0).toInt());
    P::Titulo t = P::titulo(carregado);
    t.multa = Moeda::fromCentavos(500);
    t.pagamento = t.vencimento;
    t.pago = t.devido();
    zktest::deskOutput(QStringLiteral("pronta %1").arg(conexao(c)));
    if (zktest::deskInput() != QLatin1String("vai"))
        return 1;
    zktest::deskSave([&] { P::baixa(c, 1, t, carregado, {}, false); });
    return 0;
}

// Undoes movement `args[0]` of company 1 in the cash book: prints "pronta
// <connection>", undoes it when the parent sends "vai", prints what
// deskSave prints and then the milliseconds the undo took.
ZK_DESK(estornaParcial)
{
    zk::data::firebird::setLockTimeout(kEsperaDoPrograma);
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const QVariantMap carregado = Caixa::carrega(c, 1, args.value(0).toInt());
    zktest::deskOutput(QStringLiteral("pronta %1").arg(conexao(c)));
    if (zktest::deskInput() != QLatin1String("vai"))
        return 1;
    QElapsedTimer relogio;
    relogio.start();
    zktest::deskSave([&] { Caixa::estorna(c, 1, carregado); });
    zktest::deskOutput(QString::number(relogio.elapsed()));
    return 0;
}

class PagarMesas : public zktest::ServerDbTest {
protected:
    void SetUp() override
    {
        zktest::ServerDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        auto& c = db();
        conta = F::conta(c, 1, QStringLiteral("ALUGUEL"));
        fornecedor = F::fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
        centro = F::centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
        historico = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
        Sql::exec(c, QStringLiteral("CREATE TABLE PORTAO_TESTE (ID INTEGER NOT NULL PRIMARY KEY)"));
    }
    // The gate on `tabela`: every row a desk inserts (BEFORE) or deletes
    // there waits for the gate.
    void portao(const QString& tabela, const QString& quando)
    {
        Sql::exec(db(),
            QStringLiteral("CREATE TRIGGER T_PORTAO_%1 FOR %1 %2 AS BEGIN "
                           "INSERT INTO PORTAO_TESTE (ID) VALUES (CURRENT_CONNECTION); END")
                .arg(tabela, quando));
    }
    int lancado(double valor, const QString& documento)
    {
        P::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.documento = documento;
        t.vencimento = QDate(2027, 3, 10);
        t.valor = Moeda::fromDouble(valor);
        return P::grava(db(), 1, t, 0, {}).first();
    }
    // Starts both desks, closes the gate on their connections, lets them go
    // and opens the gate again after a while, when both have met it.
    void corrida(zktest::Desk& a, zktest::Desk& b)
    {
        QList<int> conexoes;
        for (zktest::Desk* d : { &a, &b }) {
            const QString pronta = d->readLine();
            ASSERT_TRUE(pronta.startsWith(QStringLiteral("pronta "))) << pronta.toStdString() << d->errors().toStdString();
            conexoes << pronta.mid(7).toInt();
        }
        auto porteiro = openConnection();
        zk::data::Transaction fechado(*porteiro);
        for (int k : conexoes)
            Sql::exec(*porteiro, QStringLiteral("INSERT INTO PORTAO_TESTE (ID) VALUES (:K)"), { { "K", k } });
        a.send(QStringLiteral("vai"));
        b.send(QStringLiteral("vai"));
        QThread::msleep(2500);
        fechado.rollback();
    }
    int conta = 0, fornecedor = 0, centro = 0, historico = 0;
};

// Twice the company's first fines at two desks at once (the account removed
// between the rounds): both settle and one account holds both fines.
TEST_F(PagarMesas, PrimeirasMultasEmDuasMesasCriamUmaConta)
{
    portao(QStringLiteral("CONTAS"), QStringLiteral("AFTER INSERT"));
    for (int rodada = 1; rodada <= 2; ++rodada) {
        SCOPED_TRACE(rodada);
        Sql::exec(db(), QStringLiteral("DELETE FROM CONTAS WHERE DESCRICAO = 'DESPESAS FINANCEIRAS'"));
        zktest::Desk a(QStringLiteral("baixaComMulta"), params(),
            { QString::number(lancado(100, QStringLiteral("A%1").arg(rodada))) });
        zktest::Desk b(QStringLiteral("baixaComMulta"), params(),
            { QString::number(lancado(100, QStringLiteral("B%1").arg(rodada))) });
        corrida(a, b);
        EXPECT_EQ(a.readLine(), QStringLiteral("gravado")) << a.errors().toStdString();
        EXPECT_EQ(b.readLine(), QStringLiteral("gravado")) << b.errors().toStdString();
        ASSERT_TRUE(a.finish()) << a.errors().toStdString();
        ASSERT_TRUE(b.finish()) << b.errors().toStdString();
        const auto contas = Sql::rows(db(),
            QStringLiteral("SELECT ID_CONTA FROM CONTAS WHERE ID_EMPRESA = 1 AND DESCRICAO = 'DESPESAS FINANCEIRAS'"));
        ASSERT_EQ(contas.size(), 1u);
        EXPECT_EQ(F::contaLinhas(db(),
                      QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE TIPO_MOVIMENTO = 'M' AND CODIGO_CONTA = :C "
                                     "AND DOCUMENTO IN (:A, :B)"),
                      { { "C", contas.front().value(0) }, { "A", QStringLiteral("A%1").arg(rodada) },
                          { "B", QStringLiteral("B%1").arg(rodada) } }),
            2);
    }
}

// A payable of 300,00 paid 100,00 and 50,00; one desk undoes the first
// payment and another the second, at once. One undoes all the payments; the
// other then finds them undone and is refused at once, well before the
// program's wait for a lock runs out; the books hold one payable of 300,00.
TEST_F(PagarMesas, DuasMesasEstornamDoisPagamentosParciais)
{
    const int codigo = lancado(300, QStringLiteral("NF 300"));
    QList<int> pagamentos;
    for (double pago : { 100.0, 50.0 }) {
        P::Titulo t = P::titulo(P::carrega(db(), 1, codigo));
        t.pagamento = QDate(2027, 3, 12);
        t.pago = Moeda::fromDouble(pago);
        pagamentos << P::baixa(db(), 1, t, P::carrega(db(), 1, codigo), {}, true).movimentos.first();
    }
    portao(QStringLiteral("PAGAR"), QStringLiteral("BEFORE DELETE"));
    zktest::Desk a(QStringLiteral("estornaParcial"), params(), { QString::number(pagamentos[0]) });
    zktest::Desk b(QStringLiteral("estornaParcial"), params(), { QString::number(pagamentos[1]) });
    corrida(a, b);
    QStringList resultados;
    for (zktest::Desk* d : { &a, &b }) {
        const QString r = d->readLine();
        const int ms = d->readLine().toInt();
        resultados << r;
        EXPECT_TRUE(r == u"gravado" || r.startsWith(QStringLiteral("recusado|"))) << r.toStdString();
        EXPECT_LT(ms, (kEsperaDoPrograma - 5) * 1000) << r.toStdString();
        ASSERT_TRUE(d->finish()) << d->errors().toStdString();
    }
    EXPECT_TRUE(resultados.contains(QStringLiteral("gravado"))) << resultados.join(u' ').toStdString();
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO")), 0);
    const auto abertos = Sql::rows(db(), QStringLiteral("SELECT VALOR, PARCIAL FROM PAGAR"));
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos.front().value(0).toDouble(), 300.0);
}

} // namespace
