// A formatting group's lists edited at two desks at once, each a process of
// its own on one Firebird server: the group's functions (saved back whole
// with the group) and one exam line of the group. The second desk to save
// is refused with the conflict message and writes nothing; the first desk's
// change stays.
#include "pcmso/ExamesGrupo.h"
#include "pcmso/GruposPCMSO.h"

#include "EscopoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace Sql = zk::data::Sql;

namespace {

// Loads group `args[2]` of client `args[0]`, base year `args[1]`, and
// changes it: `args[3]` "funcoes" links the functions `args[4..]` to it,
// "exame" ticks the kind `args[5]` (index) of its exam line `args[4]`.
// Prints "carregado", saves when the parent sends "grava", then prints
// "gravado" or "recusado|<message>".
ZK_DESK(editaGrupo)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    ContextoEscopo ctx;
    ctx.idCliente = args.value(0).toInt();
    ctx.anoBase = args.value(1).toInt();
    ctx.editavel = true;
    const int idEscopo = args.value(2).toInt();
    const QString lista = args.value(3);
    std::function<void()> grava;
    if (lista == QLatin1String("funcoes")) {
        const auto anterior = GruposPCMSO::carregaGrupo(c, ctx.idCliente, idEscopo);
        if (!anterior)
            return 2;
        GruposPCMSO::Grupo g = *anterior;
        for (int i = 4; i < args.size(); ++i)
            g.funcoes << args.at(i).toInt();
        grava = [&c, ctx, g, anterior] { GruposPCMSO::gravaGrupo(c, ctx, g, &*anterior); };
    } else {
        auto l = ExamesGrupo::linha(c, idEscopo, args.value(4));
        if (!l)
            return 2;
        l->tipos[size_t(args.value(5).toInt())] = true;
        grava = [&c, idEscopo, l] { ExamesGrupo::gravaLinha(c, idEscopo, *l); };
    }
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    zktest::deskSave(grava);
    return 0;
}

class ListasGrupoMesas : public zktest::ServerDbTest {
protected:
    QStringList funcoes(int idEscopo)
    {
        QStringList r;
        for (const QSqlRecord& l :
            Sql::rows(db(), QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"),
                { { QStringLiteral("E"), idEscopo } }))
            r << l.value(0).toString();
        r.sort();
        return r;
    }
    QString linha(int idEscopo)
    {
        const auto l = ExamesGrupo::linha(db(), idEscopo, QStringLiteral("AUD"));
        QString t;
        for (bool x : l->tipos)
            t += x ? u'S' : u'N';
        return t;
    }
};

TEST_F(ListasGrupoMesas, TheSecondDeskToSaveTheSameListIsRefusedAndTheFirstDesksChangeStays)
{
    const int cli = zktest::makeClient(db());
    const ContextoEscopo ctx = zktest::escopo::anoBase(db(), cli, 2025);
    const int setor = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUÇÃO" } });
    const int f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
    const int f2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "PINTOR" } });
    const int f3 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "MONTADOR" } });
    const struct {
        const char* nome;
        QStringList a, b; // each desk's change
        std::function<QString(int)> guardada; // the list as stored
        QString esperada;
    } casos[] = {
        { "funções do grupo", { QStringLiteral("funcoes"), QString::number(f2) },
            { QStringLiteral("funcoes"), QString::number(f3) }, [&](int g) { return funcoes(g).join(u','); },
            QStringList { QString::number(f1), QString::number(f2) }.join(u',') },
        { "linha de exame do grupo", { QStringLiteral("exame"), QStringLiteral("AUD"), QStringLiteral("1") },
            { QStringLiteral("exame"), QStringLiteral("AUD"), QStringLiteral("4") }, [&](int g) { return linha(g); },
            QStringLiteral("SSNNN") },
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // The group and its line as the program stores them.
        GruposPCMSO::Grupo novo;
        novo.idSetor = setor;
        novo.descricao = QStringLiteral("PRODUÇÃO %1").arg(++n);
        novo.funcoes = { n == 1 ? f1 : f3 };
        const int g = GruposPCMSO::gravaGrupo(db(), ctx, novo, nullptr);
        ExamesGrupo::Linha aud;
        aud.exame = QStringLiteral("AUD");
        aud.tipos[0] = true;
        ExamesGrupo::gravaLinha(db(), g, aud);
        const QStringList base { QString::number(cli), QString::number(ctx.anoBase), QString::number(g) };
        zktest::Desk a(QStringLiteral("editaGrupo"), params(), base + k.a);
        zktest::Desk b(QStringLiteral("editaGrupo"), params(), base + k.b);
        ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
        EXPECT_EQ(k.guardada(g).toStdString(), k.esperada.toStdString());
    }
}

} // namespace
