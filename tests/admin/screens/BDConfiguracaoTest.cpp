// The connection-settings screen offscreen: its three checks and what
// "&Confirma" writes.
#include "admin/screens/BDConfiguracao.h"
#include "core/ConfigBD.h"
#include "support/DialogosRoteiro.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Builds the form and looks its controls up by object name. findChild gives null when no child has
// that name and type, so renaming a control in the form has to be followed here.
struct Tela {
    explicit Tela(const QString& arquivo, const ConfigBD& cfg = {}) : frm(cfg, arquivo)
    {
        servidor = frm.findChild<QLineEdit*>(QStringLiteral("edtServer"));
        banco = frm.findChild<QLineEdit*>(QStringLiteral("edtDatabase"));
        empresa = frm.findChild<QLineEdit*>(QStringLiteral("edtEmpresa"));
        remoto = frm.findChild<QRadioButton*>(QStringLiteral("rbRemoto"));
        local = frm.findChild<QRadioButton*>(QStringLiteral("rbLocal"));
        confirma = frm.findChild<QPushButton*>(QStringLiteral("bbGrava"));
    }
    // The form owns the controls; the pointers below are only borrowed and are valid as long as
    // this member lives.
    TfrmBDConfiguracao frm;
    QLineEdit *servidor, *banco, *empresa;
    QRadioButton *remoto, *local;
    QPushButton* confirma;
};

// The checks run one at a time in the order company, server, database, and each click stops at the
// first that fails. The steps fill in just enough to pass one check and reach the next.
TEST(BDConfiguracaoTest, ChecksShowTheirMessagesAndWriteNothing)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QStringLiteral("ConfigBD.cfg"));
    Tela t(arquivo);
    ASSERT_TRUE(t.confirma && t.servidor && t.empresa);
    t.frm.show();
    // Everything is empty, so the company check answers first and the other two stay silent.
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    t.remoto->setChecked(true);
    QTest::keyClicks(t.empresa, QStringLiteral("clinica"));
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    // Local mode skips the server check. With the server box still empty, the click gets as far as
    // the missing database.
    t.local->setChecked(true);
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), QStringList({QStringLiteral("Empresa inexistente."), QStringLiteral("Servidor inexistente"),
                                               QStringLiteral("Banco de Dados inexistente")}));
    for (const auto& d : dialogos->mostrados) {
        EXPECT_EQ(d.titulo, QStringLiteral("Erro"));
        EXPECT_EQ(d.icone, Dialogos::Icone::Erro);
    }
    // All three clicks were refused, so not even an empty settings file may have been created.
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(t.empresa->text(), QStringLiteral("CLINICA")); // typed in upper case
    EXPECT_FALSE(t.servidor->isEnabled());                     // local: no server
}

TEST(BDConfiguracaoTest, ConfirmaWritesTheFileAndCloses)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QStringLiteral("outra.cfg"));
    ConfigBD inicial;
    // The database comes from the settings passed in, not from typing, so the test also shows that
    // the form loads them.
    inicial.banco = QStringLiteral("/dados/TOLVANE.FDB");
    Tela t(arquivo, inicial);
    t.frm.show();
    // Remote is chosen before typing because the server box is disabled in local mode and would
    // ignore the keys.
    t.remoto->setChecked(true);
    EXPECT_TRUE(t.servidor->isEnabled());
    QTest::keyClicks(t.servidor, QStringLiteral("SERVIDOR"));
    QTest::keyClicks(t.empresa, QStringLiteral("empresa x"));
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_TRUE(t.frm.gravou());
    EXPECT_EQ(t.frm.result(), QDialog::Accepted);
    ConfigBD::Leitura l;
    // The file is read back with the program's own reader. The server typed as "SERVIDOR" returns
    // in lower case, the company in upper case, and the database path keeps its case, which
    // matters where file names are case-sensitive. Remote is stored as connection type 1.
    const ConfigBD lido = ConfigBD::le(arquivo, &l);
    ASSERT_EQ(l, ConfigBD::Leitura::Lido);
    EXPECT_EQ(lido.servidor, QStringLiteral("servidor"));
    EXPECT_EQ(lido.banco, QStringLiteral("/dados/TOLVANE.FDB"));
    EXPECT_EQ(lido.tipoConexao, 1);
    EXPECT_EQ(lido.empresa, QStringLiteral("EMPRESA X"));
}

// Enter in a box confirms, as "&Confirma" is the default button; the file
// browser beside the database opens only when its own button is pressed.
TEST(BDConfiguracaoTest, EnterInTheCompanyBoxConfirms)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QStringLiteral("outra.cfg"));
    ConfigBD inicial;
    inicial.banco = QStringLiteral("/dados/TOLVANE.FDB");
    Tela t(arquivo, inicial);
    t.frm.show();
    // Remote is not chosen here, so the empty server box raises no message and the company is the
    // only box left to fill.
    QTest::keyClicks(t.empresa, QStringLiteral("1"));
    // A file browser opened by mistake is closed, so the test reports it.
    bool navegador = false;
    // The timer is set before the key press because a modal file browser would hold keyClick in
    // its own event loop, where only a timer could still close it. The form is the timer's
    // context, so if the test ends before the 500 ms the lambda never runs on variables that are
    // gone.
    QTimer::singleShot(500, &t.frm, [&] {
        // The form itself may be the active modal window, so it is left out of the check.
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &t.frm) {
            navegador = true;
            w->close();
        }
    });
    QTest::keyClick(t.empresa, Qt::Key_Return);
    EXPECT_FALSE(navegador);
    EXPECT_TRUE(t.frm.gravou());
    EXPECT_EQ(t.frm.result(), QDialog::Accepted);
}

// A server on another port is typed as Firebird's host/port; a port that is
// no number keeps the screen open on the server box.
TEST(BDConfiguracaoTest, TheServerBoxTakesHostSlashPort)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QStringLiteral("ConfigBD.cfg"));
    ConfigBD inicial;
    inicial.banco = QStringLiteral("/var/lib/firebird/3.0/data/TOLVANE.FDB");
    inicial.empresa = QStringLiteral("CLÍNICA");
    Tela t(arquivo, inicial);
    t.frm.show();
    t.remoto->setChecked(true);
    // "30a1" begins with digits but is not a number, so reading only its leading 30 as the port
    // would be wrong.
    QTest::keyClicks(t.servidor, QStringLiteral("192.168.0.10/30a1"));
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    // An ASSERT, because the next line takes the first message and needs the list not to be empty.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("Porta do servidor inválida.")));
    EXPECT_FALSE(QFile::exists(arquivo));
    // focusWidget gives the form's own focus child even when the window is not active, so it also
    // works offscreen.
    EXPECT_EQ(t.frm.focusWidget(), t.servidor);
    // Typed keys are added to what is in the box; without the clear, the second address would
    // follow the first.
    t.servidor->clear();
    QTest::keyClicks(t.servidor, QStringLiteral("192.168.0.10/3061"));
    QTest::mouseClick(t.confirma, Qt::LeftButton);
    EXPECT_TRUE(t.frm.gravou());
    const ConfigBD lido = ConfigBD::le(arquivo);
    EXPECT_EQ(lido.servidor, QStringLiteral("192.168.0.10/3061"));
    EXPECT_EQ(lido.conexao().server, QStringLiteral("192.168.0.10"));
    EXPECT_EQ(lido.conexao().port, 3061);
}

} // namespace
