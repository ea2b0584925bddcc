// The physician of a procedure stored at two desks at once, each a process
// of its own on one Firebird server: the second desk to store is refused
// with the conflict message and the first desk's physician stays.
#include "contracts/Convenios.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/ServerDatabase.h"

namespace C = Convenios;
namespace Sql = zk::data::Sql;

namespace {

// Reads the procedures' list as the picker does and prints the physician of
// procedure `args[0]`; when the parent sends "grava", stores physician
// `args[1]` for it and prints "gravado" or "recusado|<message>".
ZK_DESK(gravaMedico)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int id = args.value(0).toInt();
    int mostrado = -1;
    for (const C::LinhaProcedimento& l : C::procedimentos(c, C::ProcuraPor::Codigo, {}, C::ProcuraPor::Codigo))
        if (l.id == id)
            mostrado = l.idMedico;
    zktest::deskOutput(QString::number(mostrado));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    zktest::deskSave([&] { C::gravaMedicoProcedimento(c, id, args.value(1).toInt(), mostrado); });
    return 0;
}

class ConveniosMesas : public zktest::ServerDbTest { };

TEST_F(ConveniosMesas, TheSecondDeskToStoreAPhysicianIsRefusedAndTheFirstStays)
{
    for (const char* m : { "901, 'DR ANA'", "902, 'DR BIA'", "903, 'DR CAIO'" })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (%1, 'M', 0)")
                .arg(QString::fromLatin1(m)));
    const int id = C::incluiProcedimento(db(), QStringLiteral("CONSULTA")).id;
    const auto guardado = [&] {
        return Sql::value(db(), QStringLiteral("SELECT ID_MEDICO FROM AMB92 WHERE ID_AMB92 = :A"),
            { { QStringLiteral("A"), id } })
            .toInt();
    };
    // Both with no physician shown, then both with the first desk's.
    const struct {
        const char *primeira, *segunda, *mostrado;
        int fica;
    } casos[] = { { "901", "902", "0", 901 }, { "903", "902", "901", 903 } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.primeira);
        zktest::Desk a(QStringLiteral("gravaMedico"), params(), { QString::number(id), k.primeira });
        zktest::Desk b(QStringLiteral("gravaMedico"), params(), { QString::number(id), k.segunda });
        ASSERT_EQ(a.readLine().toStdString(), k.mostrado) << a.errors().toStdString();
        ASSERT_EQ(b.readLine().toStdString(), k.mostrado) << b.errors().toStdString();
        a.send(QStringLiteral("grava"));
        EXPECT_EQ(a.readLine().toStdString(), "gravado");
        ASSERT_TRUE(a.finish()) << a.errors().toStdString();
        b.send(QStringLiteral("grava"));
        EXPECT_EQ(b.readLine().toStdString(),
            "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
        ASSERT_TRUE(b.finish()) << b.errors().toStdString();
        EXPECT_EQ(guardado(), k.fica);
    }
}

} // namespace
