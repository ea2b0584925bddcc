// The screen-test fixture: the data module is connected to the test's own
// copy, and the helpers reach widgets on hidden tabs and in modal screens.
#include "support/screens/TelaTest.h"
#include "support/Construtores.h"

#include "core/Dialogos.h"
#include "platform/data/Sql.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

class TelaTestTest : public zktest::TelaTest { };

TEST_F(TelaTestTest, DataModuleIsConnectedToTheCopy)
{
    EXPECT_EQ(dm->sessao().IdEmpresaSel, 1);
    // The row is written through the data module's connection and counted through the fixture's
    // db(), so a count of 1 shows that both reach the same database.
    zktest::makeClient(dm->dbTolvane(),
        { { QStringLiteral("ID_CLIENTE"), 4242 }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("X") } });
    EXPECT_EQ(
        zk::data::Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = 4242")).toInt(), 1);
}

TEST_F(TelaTestTest, HelpersDriveWidgetsByName)
{
    QWidget tela;
    auto* tabs = new QTabWidget(&tela);
    auto* p1 = new QWidget;
    auto* p2 = new QWidget;
    tabs->addTab(p1, QStringLiteral("Um"));
    tabs->addTab(p2, QStringLiteral("Dois"));
    auto* nome = new QLineEdit(p1);
    nome->setObjectName(QStringLiteral("edNome"));
    nome->setMaxLength(5);
    // The old text already fills the five characters allowed, so nothing could be typed if digita
    // did not clear it first.
    nome->setText(QStringLiteral("velho"));
    auto* grava = new QPushButton(p2);
    grava->setObjectName(QStringLiteral("btnGrava"));
    QString gravado;
    QObject::connect(grava, &QPushButton::clicked, [&] {
        gravado = nome->text();
        Dialogos::informacao(QStringLiteral("Registro gravado."));
    });
    tela.show();

    digita(tela, "edNome", QStringLiteral("ACME LTDA")); // typed key by key: the edit's limit holds
    EXPECT_EQ(nome->text(), QStringLiteral("ACME "));
    // Backspace removes the trailing space of "ACME ", which is why the click below stores "ACME".
    tecla(tela, "edNome", Qt::Key_Backspace);
    // The button is on the second page while the first is current, so clica has to move the index
    // from 0 to 1.
    clica(tela, "btnGrava");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(gravado, QStringLiteral("ACME"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Registro gravado.")));

    bool viu = false;
    // Must come before exec(), which blocks until the dialog closes: the timer fires inside the
    // dialog's own event loop, and accept() there lets exec() return.
    quandoAbrir<QDialog>([&](QDialog& d) {
        viu = true;
        d.accept();
    });
    QDialog modal(&tela);
    EXPECT_EQ(modal.exec(), QDialog::Accepted);
    EXPECT_TRUE(viu);
}

} // namespace
