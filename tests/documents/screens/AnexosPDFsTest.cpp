// The pre-annex files offscreen: files chosen in scattered slots, ticked
// or not, stored on "&Confirma" and found moved up at the next opening; a
// removed file stores the other slots at once; Enter and Esc walk the
// slots instead of confirming or closing.
#include "documents/screens/AnexosPDFs.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AnexosPDFsTela : public zktest::TelaTest { };

TEST_F(AnexosPDFsTela, SlotsAreStoredAndFoundBackMovedUp)
{
    // The client is chosen before any window opens, and all the windows below work on that same
    // selection.
    dm->cliente().seleciona(zktest::makeClient(db()));
    {
        TfrmAnexosPDFs t(*dm, QStringLiteral("PCMSO"));
        QString proximo;
        // Stands in for the file dialog. It reads proximo by reference, so each click on a bbAbre
        // button receives the path set just before it.
        t.escolheArquivo = [&](QWidget*) { return proximo; };
        const struct {
            int vaga;
            const char* arquivo;
            bool sel;
        } escolhas[] = { { 1, "/laudos/ruido.pdf", false }, { 4, "/laudos/poeira.pdf", true },
            { 6, "/laudos/2025/calor.pdf", true } };
        // vaga counts from 0 while the widget names count from 1, so vaga 4 drives cgArq5 and
        // bbAbre5. Rows 1, 3, 4 and 6 stay empty to leave gaps for the store to close.
        for (const auto& e : escolhas) {
            acha<QCheckBox>(t, qPrintable(QStringLiteral("cgArq%1").arg(e.vaga + 1)))->setChecked(e.sel);
            proximo = QString::fromUtf8(e.arquivo);
            clica(t, qPrintable(QStringLiteral("bbAbre%1").arg(e.vaga + 1)));
        }
        // The path is split at its last slash: /laudos/2025/calor.pdf gives the folder
        // /laudos/2025 and the name calor.pdf.
        EXPECT_EQ(acha<QLineEdit>(t, "pasta7")->text(), QStringLiteral("/laudos/2025"));
        EXPECT_EQ(acha<QLineEdit>(t, "mArq7")->text(), QStringLiteral("calor.pdf"));
        proximo.clear(); // a cancelled file dialog keeps the slot
        clica(t, "bbAbre7");
        EXPECT_EQ(acha<QLineEdit>(t, "mArq7")->text(), QStringLiteral("calor.pdf"));
        clica(t, "bbConfirma");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Gravação efetuada com sucesso !!!")));
    }
    {
        TfrmAnexosPDFs t(*dm, QStringLiteral("PCMSO"));
        // Rows 2, 5 and 7 come back as rows 1, 2 and 3 in the same order, each tick moving with
        // its file.
        EXPECT_EQ(acha<QLineEdit>(t, "mArq1")->text(), QStringLiteral("ruido.pdf"));
        EXPECT_FALSE(acha<QCheckBox>(t, "cgArq1")->isChecked());
        EXPECT_EQ(acha<QLineEdit>(t, "mArq2")->text(), QStringLiteral("poeira.pdf"));
        EXPECT_TRUE(acha<QCheckBox>(t, "cgArq3")->isChecked());
        EXPECT_TRUE(acha<QLineEdit>(t, "mArq4")->text().isEmpty());
        // The PGR list is apart.
        EXPECT_TRUE(TfrmAnexosPDFs(*dm, QStringLiteral("PGR")).vagas()[0].arquivo.isEmpty());
        // No bbConfirma follows, so the next window can show the shift only if the removal itself
        // was stored.
        clica(t, "bbExclui1");
    }
    TfrmAnexosPDFs t(*dm, QStringLiteral("PCMSO"));
    EXPECT_EQ(acha<QLineEdit>(t, "mArq1")->text(), QStringLiteral("poeira.pdf"));
    EXPECT_EQ(acha<QLineEdit>(t, "mArq2")->text(), QStringLiteral("calor.pdf"));
    EXPECT_TRUE(acha<QLineEdit>(t, "mArq3")->text().isEmpty());
}

TEST_F(AnexosPDFsTela, EnterAndEscWalkTheSlots)
{
    dm->cliente().seleciona(zktest::makeClient(db()));
    TfrmAnexosPDFs t(*dm, QStringLiteral("PCMSO"));
    // QDialog emits finished on both accept and reject, so a count of 0 rules out Enter confirming
    // as well as Esc closing.
    QSignalSpy fechou(&t, &QDialog::finished);
    t.show();
    t.activateWindow();
    // Keyboard focus is dependable only in an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    auto* doc1 = acha<QCheckBox>(t, "cgArq1");
    doc1->setFocus();
    QTest::keyClick(doc1, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "pasta1"));
    QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(t.focusWidget(), doc1);
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(fechou.count(), 0);
}

} // namespace
