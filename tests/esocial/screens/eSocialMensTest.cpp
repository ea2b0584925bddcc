// The eSocial alert opened as the registry screens open it, through
// Geral::AlertaeSocial: its texts, boxes nobody can edit, Esc and the close
// button as the only ways out.

#include "esocial/screens/eSocialMens.h"

#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "esocial/screens/TelasESocial.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts with the eSocial screens registered and ends with the openers emptied and the
// alert's presenter replaced by an empty one, so neither registration carries over to the next
// test.
class AlertaeSocial : public ::testing::Test {
protected:
    void SetUp() override { registraTelasESocial(); }
    void TearDown() override
    {
        Geral::instalaApresentadorAlertaeSocial({});
        Telas::limpa();
    }
};

TEST_F(AlertaeSocial, ShowsBothTextsReadOnlyAndEscCloses)
{
    bool visto = false;
    // The checks are set up before the alert is called and run while it is open. They sit inside
    // the callback, so an alert that never opened would skip them all; visto, checked at the end,
    // catches that.
    zktest::quandoAbrir<TfrmeSocialMens>([&](TfrmeSocialMens& f) {
        visto = true;
        EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(f.size(), QSize(744, 575));
        EXPECT_EQ(f.lTitulo->text(), u"Alerta de procedimento para o eSocial");
        EXPECT_EQ(f.bSair->toolTip(), u"Fecha");
        EXPECT_EQ(f.reTitulo->toPlainText(), u"\nATENÇÃO");
        EXPECT_EQ(f.reMensagem->toPlainText(), u"\nComplete o cadastro do setor.");
        for (QTextEdit* t : { f.reTitulo, f.reMensagem }) {
            EXPECT_TRUE(t->isReadOnly());
            // Letters, Backspace and Enter must leave the text as it was before the keys, in both
            // boxes.
            const QString antes = t->toPlainText();
            t->setFocus();
            QTest::keyClicks(t, QStringLiteral("xyz"));
            QTest::keyClick(t, Qt::Key_Backspace);
            QTest::keyClick(t, Qt::Key_Return);
            EXPECT_EQ(t->toPlainText(), antes);
        }
        EXPECT_TRUE(f.isVisible()); // Enter did not close it
        // Esc goes to the message box, not to the form, so it has to close the alert even when
        // sent to a child.
        QTest::keyClick(f.reMensagem, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    Geral::AlertaeSocial(QStringLiteral("ATENÇÃO"), QStringLiteral("Complete o cadastro do setor."));
    EXPECT_TRUE(visto);
}

TEST_F(AlertaeSocial, EmptyTextsLeaveOnlyTheLeadingLineBreakAndTheCloseButtonCloses)
{
    bool visto = false;
    zktest::quandoAbrir<TfrmeSocialMens>([&](TfrmeSocialMens& f) {
        visto = true;
        // The line break is put before the text even when the text is empty.
        EXPECT_EQ(f.reTitulo->toPlainText(), u"\n");
        EXPECT_EQ(f.reMensagem->toPlainText(), u"\n");
        f.bSair->click();
        EXPECT_FALSE(f.isVisible());
    });
    Geral::AlertaeSocial(QString(), QString());
    EXPECT_TRUE(visto);
}

} // namespace
