// A sector's ready-to-print state switched at two desks at once, each a
// process of its own on one Firebird server: both read the sector list of
// the scope screen, the first desk's click switches the state and the
// second desk's click is refused with the conflict message instead of
// silently switching it back.
#include "pcmso/EscopoPCMSO.h"

#include "EscopoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace E = EscopoPCMSO;
namespace Sql = zk::data::Sql;

namespace {

// Reads the sectors of client `args[0]`, base year `args[1]` (from 1 March)
// as the scope screen lists them and prints the state shown for sector
// `args[2]`; when the parent sends "altera", switches it from that state
// and prints "gravado" or "recusado|<message>".
ZK_DESK(alternaPronto)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int cliente = args.value(0).toInt(), ano = args.value(1).toInt(), setor = args.value(2).toInt();
    QString mostrado;
    for (const E::SetorEscopo& s : E::setoresDoAnoBase(c, cliente, ano, QDate(ano, 3, 1)))
        if (s.codigo == setor)
            mostrado = s.prontoImpressao;
    zktest::deskOutput(mostrado);
    if (zktest::deskInput() != QLatin1String("altera"))
        return 1;
    zktest::deskSave([&] { E::alternaProntoImpressao(c, cliente, setor, mostrado == QLatin1String("S")); });
    return 0;
}

class ProntoImpressaoMesas : public zktest::ServerDbTest { };

TEST_F(ProntoImpressaoMesas, TheSecondDesksClickIsRefusedAndTheFirstDesksStateStays)
{
    const int cli = zktest::makeClient(db());
    const ContextoEscopo ctx = zktest::escopo::anoBase(db(), cli, 2024);
    for (const char* inicial : { "S", "N" }) {
        SCOPED_TRACE(inicial);
        const int setor = zktest::makeSector(db(), cli, { { "PRONTO_IMPRESSAO", inicial } });
        zktest::escopo::grupo(db(), ctx, setor, QStringLiteral("GRUPO"), {});
        const QStringList chave { QString::number(cli), QStringLiteral("2024"), QString::number(setor) };
        zktest::Desk a(QStringLiteral("alternaPronto"), params(), chave);
        zktest::Desk b(QStringLiteral("alternaPronto"), params(), chave);
        ASSERT_EQ(a.readLine().toStdString(), inicial) << a.errors().toStdString();
        ASSERT_EQ(b.readLine().toStdString(), inicial) << b.errors().toStdString();
        a.send(QStringLiteral("altera"));
        EXPECT_EQ(a.readLine().toStdString(), "gravado");
        ASSERT_TRUE(a.finish()) << a.errors().toStdString();
        b.send(QStringLiteral("altera"));
        EXPECT_EQ(b.readLine().toStdString(),
            "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
        ASSERT_TRUE(b.finish()) << b.errors().toStdString();
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S"),
                      { { QStringLiteral("S"), setor } })
                      .toString()
                      .toStdString(),
            QLatin1String(inicial) == QLatin1String("S") ? "N" : "S");
    }
}

} // namespace
