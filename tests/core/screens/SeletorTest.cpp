// The picker pattern's keys: what Enter, the arrows and typing do in the
// search box and on the list, and the refusal of a choice from an empty list.
#include "core/screens/Seletor.h"
#include "support/DialogosRoteiro.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SeletorTeste : public Seletor {
public:
    explicit SeletorTeste(bool moveLinha)
        : Seletor(QStringLiteral("frmTeste"), QStringLiteral("Teste"), QStringLiteral("Nome"), { QStringLiteral("Nome") })
    {
        setasMovemLinha = moveLinha;
    }
    void preenche(int linhas)
    {
        dbgManut->setRowCount(linhas);
        for (int r = 0; r < linhas; ++r)
            dbgManut->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        if (linhas > 0)
            dbgManut->selectRow(0);
    }
    void confirma() override
    {
        const int l = linhaEscolhida(dbgManut->rowCount(), QStringLiteral("Arquivo vazio."));
        if (l >= 0)
            escolhidas << l;
    }
    QList<int> escolhidas;
    QStringList digitados;

protected:
    void textoDigitado(const QString& t) override { digitados << t; }
};

TEST(SeletorTest, KeysOfTheSearchBoxAndTheList)
{
    zktest::DialogosGuard d;
    struct Caso {
        const char* nome;
        bool moveLinha;
        int linhas;
        Qt::Key tecla;
        bool listaFocada; // after the key
        int linha; // current row after the key
    };
    const Caso casos[] = {
        { "seta para baixo vai à lista e desce", true, 3, Qt::Key_Down, true, 1 },
        { "seta para cima fica na primeira", true, 3, Qt::Key_Up, true, 0 },
        { "lista vazia: a seta fica na caixa", true, 0, Qt::Key_Down, false, -1 },
        { "sem mover: só vai à lista", false, 3, Qt::Key_Down, true, 0 },
        { "sem mover, lista vazia: vai à lista", false, 0, Qt::Key_PageDown, true, -1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SeletorTeste s(c.moveLinha);
        s.preenche(c.linhas);
        s.show();
        s.activateWindow();
        s.edtPesquisa->setFocus();
        QTest::keyClick(s.edtPesquisa, c.tecla);
        EXPECT_EQ(s.focusWidget() == s.dbgManut, c.listaFocada);
        EXPECT_EQ(s.dbgManut->currentRow(), c.linha);
    }

    SeletorTeste s(true);
    s.preenche(3);
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.edtPesquisa->setFocus();
    // Typing comes in capitals, the cursor where it was.
    QTest::keyClicks(s.edtPesquisa, QStringLiteral("ab"));
    EXPECT_EQ(s.digitados, (QStringList { QStringLiteral("A"), QStringLiteral("AB") }));
    s.edtPesquisa->setCursorPosition(1);
    QTest::keyClick(s.edtPesquisa, Qt::Key_C);
    EXPECT_EQ(s.edtPesquisa->text(), QStringLiteral("ACB"));
    EXPECT_EQ(s.edtPesquisa->cursorPosition(), 2);
    // Enter in the box goes to the list without choosing (nor pressing the
    // default "&Confirma"); on the list it chooses.
    QTest::keyClick(s.edtPesquisa, Qt::Key_Return);
    EXPECT_TRUE(s.escolhidas.isEmpty());
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.focusWidget(), s.dbgManut);
    s.dbgManut->selectRow(2);
    QTest::keyClick(s.dbgManut, Qt::Key_Return);
    EXPECT_EQ(s.escolhidas, QList<int> { 2 });
    // Alt+C is "&Confirma"'s, though "&Cancela" shares the letter.
    s.edtPesquisa->setFocus();
    QTest::keyClick(&s, Qt::Key_C, Qt::AltModifier);
    // The button shows its press before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.escolhidas.size() == 2; }, 2000));
    EXPECT_EQ(s.escolhidas, (QList<int> { 2, 2 }));
    EXPECT_TRUE(s.isVisible());
    // An empty list refuses the choice; Esc closes.
    s.preenche(0);
    s.bbGrava->click();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Arquivo vazio.") });
    EXPECT_EQ(s.escolhidas, (QList<int> { 2, 2 }));
    QTest::keyClick(s.edtPesquisa, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Rejected);
}

} // namespace
