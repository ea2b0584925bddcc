// A history's apportionment edited at two desks at once, each a process of
// its own on one Firebird server: the save rewrites every apportionment row
// from the desk's list, so the second desk to save is refused and writes
// nothing, and the first desk's percentages stay.
#include "finance/Historicos.h"

#include "LancamentosTeste.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/ServerDatabase.h"

namespace F = zktest::financeiro;
namespace H = Historicos;
namespace Sql = zk::data::Sql;

namespace {

// Opens history `args[0]` of company 1 as "&Altera" does and prints
// "carregado"; when the parent sends "grava", gives the cost centres, in
// the list's order, the percentages `args[1]...` (none: saves the list as
// loaded) and saves: "gravado" or "recusado|<message>".
ZK_DESK(alteraRateio)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int id = args.value(0).toInt();
    const QVariantMap carregado = zk::data::loadRow(c, QStringLiteral("HISTORICOS"),
        { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("ID_HISTORICO"), id } },
        { QStringLiteral("DESCRICAO"), QStringLiteral("RATEIO") });
    zk::data::LoadedList gravado;
    H::Rateio r = H::monta(c, 1, id, &gravado);
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    for (int i = 1; i < args.size() && i - 1 < r.size(); ++i)
        r[i - 1].centesimos = H::emCentesimos(args.value(i).toDouble());
    QVariantMap valores = carregado;
    valores.insert(QStringLiteral("ID_HISTORICO"), id);
    zktest::deskSave([&] { H::grava(c, 1, valores, false, carregado, r, gravado); });
    return 0;
}

class HistoricosMesas : public zktest::ServerDbTest { };

// 50/50 stored; desk 1 saves 70/30 while desk 2 has the history open and
// then saves its 50/50 unchanged, or its own 40/60.
TEST_F(HistoricosMesas, TheSecondDeskToSaveAnApportionmentIsRefusedAndTheFirstStays)
{
    F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
    F::centroCusto(db(), 1, QStringLiteral("MEDICINA"));
    const QString porcentos = QStringLiteral("SELECT C.DESCRICAO, R.PORCENTO FROM HISTORICOS_RATEIO R JOIN "
                                             "CENTRO_CUSTOS C ON C.ID_EMPRESA = R.ID_EMPRESA AND C.CODIGO = "
                                             "R.ID_CENTRO_DE_CUSTO WHERE R.ID_HISTORICO = :H ORDER BY C.DESCRICAO");
    const struct {
        const char* caso;
        QStringList segunda;
    } casos[] = { { "sem alteração", {} }, { "40/60", { QStringLiteral("40"), QStringLiteral("60") } } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        H::Rateio r = H::monta(db(), 1, 0);
        ASSERT_EQ(r.size(), 2);
        for (H::Entrada& e : r)
            e.centesimos = 5000;
        const int id = H::grava(db(), 1,
            { { "DESCRICAO", QStringLiteral("LIMPEZA %1").arg(QString::fromLatin1(k.caso)).toUpper() },
                { "RATEIO", "S" } },
            true, {}, r);
        zktest::Desk a(QStringLiteral("alteraRateio"), params(),
            { QString::number(id), QStringLiteral("70"), QStringLiteral("30") });
        zktest::Desk b(QStringLiteral("alteraRateio"), params(), QStringList { QString::number(id) } + k.segunda);
        ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
        QStringList gravados;
        for (const QSqlRecord& l : Sql::rows(db(), porcentos, { { QStringLiteral("H"), id } }))
            gravados << QStringLiteral("%1 %2").arg(l.value(0).toString().trimmed()).arg(l.value(1).toDouble());
        EXPECT_EQ(gravados, (QStringList { QStringLiteral("ADMINISTRATIVO 70"), QStringLiteral("MEDICINA 30") }));
    }
}

} // namespace
