// The program's client search list against a real database: the active
// clients by name, "Todos" first when asked, each fill replacing the last,
// and a failed read leaving the list as it was.
#include "core/ListaClientes.h"
#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DmTest.h"

#include <QStringList>

namespace Sql = zk::data::Sql;

namespace {

class ListaClientesTest : public zktest::DmTest {
protected:
    // "id:name" of every row, in order.
    QString linhas() const
    {
        QStringList out;
        const ListaClientes& l = dm->mdClientes();
        for (int r = 0; r < l.rowCount(); ++r)
            out << QStringLiteral("%1:%2")
                       .arg(l.data(l.index(r, ListaClientes::ID_CLIENTE)).toInt())
                       .arg(l.data(l.index(r, ListaClientes::RAZAO_SOCIAL)).toString());
        return out.join(u' ');
    }
};

TEST_F(ListaClientesTest, HoldsTheActiveClientsByNameWithTodosFirstAndEachFillReplacesTheLast)
{
    const QString longo = QStringLiteral("ALFA ") + QString(80 - 5, u'X');
    const int beta = zktest::makeClient(db(),
        { { "RAZAO_SOCIAL", "beta comércio" }, { "CNPJ_CPF", "11222333000181" },
            { "CNPJ_CPF_FORMATADO", "11.222.333/0001-81" }, { "GERAR_EVENTOS_DO_ESOCIAL", 1 } });
    const int alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", longo } });
    const int gama = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA" }, { "ATIVO", "N" } });

    Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), true);
    ListaClientes& l = dm->mdClientes();
    EXPECT_EQ(linhas(), QStringLiteral("0:Todos %1:%2 %3:beta comércio").arg(alfa).arg(longo.left(70)).arg(beta));
    // What a drop-down reads: the client of its row, whatever column it shows.
    const int rb = l.linhaDoCliente(beta);
    ASSERT_EQ(rb, 2);
    EXPECT_EQ(l.data(l.index(rb, ListaClientes::RAZAO_SOCIAL), Qt::UserRole).toInt(), beta);
    EXPECT_EQ(l.data(l.index(rb, ListaClientes::CNPJ_CPF_FORMATADO)).toString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(l.data(l.index(rb, ListaClientes::GERAR_EVENTOS_DO_ESOCIAL)).toInt(), 1);
    EXPECT_EQ(l.headerData(ListaClientes::CNPJ_CPF, Qt::Horizontal).toString(), QStringLiteral("CNPJ_CPF"));
    EXPECT_EQ(l.idCliente(0), 0);
    EXPECT_EQ(l.linhaDoCliente(gama), -1);

    // A client saved active, another deactivated: the next fill shows both changes.
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ATIVO = 'S' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), gama } });
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), beta } });
    Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), false);
    EXPECT_EQ(linhas(), QStringLiteral("%1:%2 %3:GAMA").arg(alfa).arg(longo.left(70)).arg(gama));
}

TEST_F(ListaClientesTest, AFailedReadLeavesTheListAsItWas)
{
    const int c = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ÚNICO" } });
    Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), true);
    const QString antes = linhas();
    ASSERT_EQ(antes, QStringLiteral("0:Todos %1:ÚNICO").arg(c));
    dm->dbTolvane().close();
    EXPECT_THROW(Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), false), zk::Error);
    EXPECT_EQ(linhas(), antes);
}

} // namespace
