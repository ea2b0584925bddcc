// The client registry keeps the program's client list current: a saved
// client is listed under its new name, a deleted one is gone.
#include "registry/clients/screens/ClienteTelaFixture.h"

#include "core/ListaClientes.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/screens/ClienteCad.h"
#include "support/DialogosRoteiro.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Builds on the client screen fixture, which supplies the helpers for saving a new client and
// opening one for alteration.
class ListaClientesTela : public zktest::ClienteTelaTest {
protected:
    // Returns the names in list order, so comparing them also catches a leftover, a duplicate or a
    // misplaced entry.
    QStringList nomes() const
    {
        QStringList out;
        for (const ListaClientes::Cliente& c : dm->mdClientes().clientes())
            out << c.razaoSocial;
        return out;
    }
};

TEST_F(ListaClientesTela, ASavedClientIsListedByItsNewNameAndADeletedOneIsGone)
{
    zktest::DialogosGuard d;
    const int id = salvaNovo(QStringLiteral("NOME ANTIGO"), zktest::cnpj(QStringLiteral("112223330001")));
    TfrmClienteCad tela(*dm);
    tela.show();
    // A failed ASSERT inside altera() only leaves that helper; this wrapper ends the test as well,
    // before the fields are touched.
    ASSERT_NO_FATAL_FAILURE(altera(tela, id));
    tela.findChild<QLineEdit*>(QStringLiteral("dbeRazaoSocial"))->setText(QStringLiteral("NOME NOVO"));
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    ASSERT_FALSE(tela.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nomes(), (QStringList { QStringLiteral("Todos"), QStringLiteral("NOME NOVO") }));

    // Queued before the click, because the question is asked while click() is still running.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    tela.findChild<QPushButton*>(QStringLiteral("bbElimina"))->click();
    // An invalid value means that the query found no row.
    ASSERT_FALSE(
        val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), { { QStringLiteral("I"), id } }).isValid())
        << d->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nomes(), QStringList { QStringLiteral("Todos") });
}

} // namespace
