// One exposure group confirmed at two desks at once, each a process of its
// own on one Firebird server: the second desk to confirm is refused with the
// conflict message and writes nothing, whether the first changed the
// group's texts or only its function set; the first desk's change stays.
#include "pgr/GHEEdicao.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace E = GHEEdicao;
namespace Sql = zk::data::Sql;

namespace {

// Loads GHE `args[3]`/`args[4]` (sector, number) of revision `args[0..2]`
// (client, revision id, month) as the editor does, types the description
// `args[5]` (empty: keeps the stored one) and ticks the functions
// `args[6..]` instead of the stored ones. Prints "carregado", confirms when
// the parent sends "grava", then prints "gravado" or "recusado|<message>".
ZK_DESK(confirmaGHE)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    PGR::GHE g;
    g.revisao = { args.value(0).toInt(), args.value(1).toInt(), args.value(2) };
    g.idSetor = args.value(3).toInt();
    g.idGhe = args.value(4).toInt();
    E::Carregado carregado;
    E::Dados d = E::carrega(c, g, &carregado);
    if (!args.value(5).isEmpty())
        d.descricao = args.value(5);
    QList<int> funcoes;
    for (int i = 6; i < args.size(); ++i)
        funcoes << args.at(i).toInt();
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    zktest::deskSave([&] { E::confirma(c, g, d, funcoes, carregado); });
    return 0;
}

class GHEEdicaoMesas : public zktest::ServerDbTest {
protected:
    QString guardado(const PGR::GHE& g)
    {
        QStringList f;
        for (const E::Funcao& x : E::funcoes(db(), g))
            if (x.marcada)
                f << x.descricao;
        return E::carrega(db(), g).descricao + QStringLiteral(" | ") + f.join(u',');
    }
};

TEST_F(GHEEdicaoMesas, TheSecondDeskToConfirmIsRefusedAndTheFirstDesksChangeStays)
{
    const int cli = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
    const int soldador = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
    const int pintor = zktest::makeFunction(db(), cli, { { "DESCRICAO", "PINTOR" } });
    const int ajudante = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AJUDANTE" } });
    const PGR::Revisao rev = zktest::novaRevisao(db(), cli, QStringLiteral("202401"));
    const QString s = QString::number(soldador), p = QString::number(pintor), a = QString::number(ajudante);
    const struct {
        const char* nome;
        QStringList primeira, segunda; // description typed and functions ticked at each desk
        const char* esperado;
    } casos[] = {
        { "descrição e textos", { QStringLiteral("SOLDA MIG"), s }, { QStringLiteral("SOLDA TIG"), s, a },
            "SOLDA MIG | SOLDADOR" },
        // The texts are left as loaded at both desks: only the function rows
        // tell the second desk that the group changed.
        { "só as funções", { QString(), s, p }, { QString(), s, a }, "SOLDA | PINTOR,SOLDADOR" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        const PGR::GHE g = InventarioPGR::incluiGHE(db(), rev, setor);
        E::Carregado carregado;
        E::Dados d = E::carrega(db(), g, &carregado);
        d.descricao = QStringLiteral("SOLDA");
        E::confirma(db(), g, d, { soldador }, carregado);
        const QStringList chave { QString::number(cli), QString::number(rev.idCodigo), rev.anoMes,
            QString::number(setor), QString::number(g.idGhe) };
        zktest::Desk primeira(QStringLiteral("confirmaGHE"), params(), chave + k.primeira);
        zktest::Desk segunda(QStringLiteral("confirmaGHE"), params(), chave + k.segunda);
        ASSERT_EQ(primeira.readLine(), QStringLiteral("carregado")) << primeira.errors().toStdString();
        ASSERT_EQ(segunda.readLine(), QStringLiteral("carregado")) << segunda.errors().toStdString();
        primeira.send(QStringLiteral("grava"));
        EXPECT_EQ(primeira.readLine().toStdString(), "gravado");
        ASSERT_TRUE(primeira.finish()) << primeira.errors().toStdString();
        segunda.send(QStringLiteral("grava"));
        EXPECT_EQ(segunda.readLine().toStdString(),
            "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
        ASSERT_TRUE(segunda.finish()) << segunda.errors().toStdString();
        EXPECT_EQ(guardado(g).toStdString(), k.esperado);
    }
}

} // namespace
