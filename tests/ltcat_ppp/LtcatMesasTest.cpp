// A function's agents edited in the LTCAT editor at two desks at once, each
// a process of its own on one Firebird server: the save and the removal of
// an agent rewrite the function's whole agent list, so the second desk to
// write is refused and writes nothing, and the agent the first desk added
// stays.
#include "ltcat_ppp/Ltcat.h"

#include "AgentesLtcat.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace L = Ltcat;
namespace Sql = zk::data::Sql;

namespace {

constexpr int kEmpresa = 1;

L::ChaveFuncao chaveDe(const QStringList& args)
{
    return { args.value(0).toInt(), args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt() };
}

// Opens function `args[0..3]` (client, LTCAT, sector, function) as the
// editor does and prints "carregado"; when the parent sends "grava": with
// `args[4]` "inclui" adds agent `args[5]` and saves the function, with
// "grava" saves it unchanged, with "elimina" removes the first agent.
// Prints "gravado" or "recusado|<message>".
ZK_DESK(editaAgentes)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const L::ChaveFuncao k = chaveDe(args);
    const QVariantMap carregado = zk::data::loadRow(c, QStringLiteral("LTCAT_FUNCOES"), k.mapa());
    const L::ListasGravadas gravadas { L::riscosGravados(c, k), L::anexoGravado(c, k) };
    QList<L::Risco> riscos = L::riscosDaFuncao(c, kEmpresa, k, false);
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    const QString acao = args.value(4);
    if (acao == QLatin1String("elimina")) {
        zktest::deskSave([&] { L::eliminaRisco(c, k, riscos, 0, gravadas.riscos); });
        return 0;
    }
    if (acao == QLatin1String("inclui")) {
        L::Risco r;
        r.risco = QStringLiteral("F");
        r.idAgente = args.value(5).toInt();
        r.continuo = true;
        riscos << r;
    }
    zktest::deskSave([&] { L::gravaFuncao(c, k, {}, carregado, riscos, std::nullopt, gravadas); });
    return 0;
}

class LtcatMesas : public zktest::ServerDbTest { };

TEST_F(LtcatMesas, TheSecondDeskToWriteAFunctionsAgentsIsRefusedAndTheFirstStays)
{
    const int cliente = zktest::makeClient(db());
    const int ruido = zktest::agenteLtcat(db(), kEmpresa, "F", "RUÍDO");
    const int calor = zktest::agenteLtcat(db(), kEmpresa, "F", "CALOR");
    const int idLtcat = L::incluiLtcat(db(), cliente, 2026);
    for (const char* segunda : { "grava", "elimina" }) {
        SCOPED_TRACE(segunda);
        const L::ChaveFuncao k { cliente, idLtcat, zktest::makeSector(db(), cliente),
            zktest::makeFunction(db(), cliente) };
        ASSERT_TRUE(L::insereFuncao(db(), k));
        L::Risco r;
        r.risco = QStringLiteral("F");
        r.idAgente = ruido;
        r.continuo = true;
        L::gravaFuncao(db(), k, {}, zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa()), { r },
            std::nullopt, { L::riscosGravados(db(), k), L::anexoGravado(db(), k) });
        const QStringList base { QString::number(k.idCliente), QString::number(k.idLtcat), QString::number(k.idSetor),
            QString::number(k.idFuncao) };
        zktest::Desk a(QStringLiteral("editaAgentes"), params(),
            base + QStringList { QStringLiteral("inclui"), QString::number(calor) });
        zktest::Desk b(QStringLiteral("editaAgentes"), params(), base + QStringList { QString::fromLatin1(segunda) });
        ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
        QList<int> agentes;
        for (const L::Risco& x : L::riscosDaFuncao(db(), kEmpresa, k, false))
            agentes << x.idAgente;
        std::sort(agentes.begin(), agentes.end());
        EXPECT_EQ(agentes, (QList<int> { std::min(ruido, calor), std::max(ruido, calor) }));
    }
}

} // namespace
