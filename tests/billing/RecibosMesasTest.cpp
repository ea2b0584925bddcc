// Receipts issued at two desks at once, each a process of its own on one
// Firebird server: every save succeeds, no number is issued twice and
// every number issued has its row in NR_RECIBO.
#include "billing/Recibos.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/ServerDatabase.h"

#include <set>

namespace Sql = zk::data::Sql;
using namespace Faturamento;

namespace {

constexpr int kPorMesa = 15;

// Prints "pronto", waits for "emite", then saves kPorMesa receipts and
// prints each number, or "falhou|<message>".
ZK_DESK(emiteRecibos)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zktest::deskOutput(QStringLiteral("pronto"));
    if (zktest::deskInput() != QLatin1String("emite"))
        return 1;
    for (int i = 0; i < kPorMesa; ++i) {
        Recibo r;
        r.tipo = QStringLiteral("P");
        r.pagador = QStringLiteral("CLINICA");
        r.recebedor = args.value(0) + QString::number(i);
        r.valor = Moeda::fromCentavos(1000);
        r.data = QDateTime::currentDateTime();
        r.historico = QStringLiteral("CONSULTA");
        try {
            zktest::deskOutput(QString::number(gravaRecibo(c, r).numero));
        } catch (const zk::Error& e) {
            zktest::deskOutput(QStringLiteral("falhou|") + e.message());
        }
    }
    return 0;
}

class RecibosMesas : public zktest::ServerDbTest { };

TEST_F(RecibosMesas, TwoDesksIssuingAtOnceNeverTakeTheSameNumber)
{
    zktest::Desk a(QStringLiteral("emiteRecibos"), params(), { QStringLiteral("A") });
    zktest::Desk b(QStringLiteral("emiteRecibos"), params(), { QStringLiteral("B") });
    ASSERT_EQ(a.readLine(), QStringLiteral("pronto")) << a.errors().toStdString();
    ASSERT_EQ(b.readLine(), QStringLiteral("pronto")) << b.errors().toStdString();
    a.send(QStringLiteral("emite"));
    b.send(QStringLiteral("emite"));
    std::set<int> numeros;
    for (zktest::Desk* d : { &a, &b })
        for (int i = 0; i < kPorMesa; ++i) {
            const QString linha = d->readLine();
            bool ok = false;
            const int n = linha.toInt(&ok);
            ASSERT_TRUE(ok) << linha.toStdString();
            EXPECT_TRUE(numeros.insert(n).second) << "número repetido " << n;
        }
    ASSERT_TRUE(a.finish()) << a.errors().toStdString();
    ASSERT_TRUE(b.finish()) << b.errors().toStdString();
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(DISTINCT NR_RECIBO) FROM RECIBO")).toInt(), 2 * kPorMesa);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM NR_RECIBO n JOIN RECIBO r ON r.NR_RECIBO = n.NUMERO"))
            .toInt(),
        2 * kPorMesa);
}

} // namespace
