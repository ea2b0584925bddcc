// The binding table of the option screens: what each kind of control stores
// under its question, that a fresh screen gets it back, what a question never
// stored loads as, and that a save which fails half-way keeps nothing.
#include "core/screens/TabelaOpcoes.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Sql = zk::data::Sql;

namespace {

// The screen table, guardado() and the row count share this module name, so the count at the end
// of a test takes in just the rows written for it.
const QString kModulo = QStringLiteral("TESTE_OPCOES");

// One option screen: a tick, a number, a list and a radio group.
struct Tela {
    // Must stay the first member: the controls below are built with &w as parent, and members are
    // built in declaration order. The window owns the controls and is destroyed last, after the
    // table that points at them.
    QWidget w;
    QCheckBox* marca = new QCheckBox(QStringLiteral("Timbrado"), &w);
    QSpinBox* copias = new QSpinBox(&w);
    QComboBox* ordem = new QComboBox(&w);
    QButtonGroup* tipo = new QButtonGroup(&w);
    TabelaOpcoes opcoes;
    Tela()
    {
        copias->setRange(0, 99);
        // Starts at 1 so that a load giving 0 can be told from a control nobody touched.
        copias->setValue(1);
        ordem->addItems({ QStringLiteral("Nome"), QStringLiteral("Código"), QStringLiteral("Data") });
        // The loop counter is also the button id, and the id is what gets stored: type 1 reads
        // back as "1".
        for (int i = 0; i < 3; ++i)
            tipo->addButton(new QRadioButton(QString::number(i), &w), i);
        tipo->button(0)->setChecked(true);
        // Each row gives the key that controle() looks up, the control itself, and the question
        // name written to QUESTAO. "ordem" finds the list; its answer is stored under "cbOrdem".
        opcoes = TabelaOpcoes(kModulo,
            { { QStringLiteral("timbrado"), marca, QStringLiteral("cgTimbrado") },
                { QStringLiteral("copias"), copias, QStringLiteral("edtCopias") },
                { QStringLiteral("ordem"), ordem, QStringLiteral("cbOrdem") },
                { QStringLiteral("tipo"), tipo, QStringLiteral("rgTipo") } });
    }
};

class TabelaOpcoesTest : public zktest::DbTest {
protected:
    QString guardado(const QString& questao)
    {
        const QVariant v
            = Sql::value(db(), QStringLiteral("SELECT OPCAO FROM MEMORIZADOR WHERE MODULO = :M AND QUESTAO = :Q"),
                { { QStringLiteral("M"), kModulo }, { QStringLiteral("Q"), questao } });
        // A null value becomes a marker no control can store, so "never stored" is not confused
        // with a stored "0". Trimming drops any padding around the answer.
        return v.isNull() ? QStringLiteral("<nada>") : v.toString().trimmed();
    }
};

TEST_F(TabelaOpcoesTest, EachControlStoresItsAnswerAndAFreshScreenGetsItBack)
{
    struct Caso {
        const char* nome;
        bool marca;
        int copias, ordem, tipo;
        const char* esperados[4]; // as stored: tick, copies, order, type
    };
    // The second case runs over the rows of the first. Its unticked box must be written as "0",
    // since a skipped answer would leave the old "1" behind.
    const Caso casos[] = {
        { "tudo marcado", true, 7, 2, 1, { "1", "7", "2", "1" } },
        { "desmarcado, regravado por cima", false, 0, 0, 2, { "0", "0", "0", "2" } },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        {
            // This screen is gone before the fresh one is made, so the answers can only travel
            // through the database.
            Tela t;
            t.marca->setChecked(k.marca);
            t.copias->setValue(k.copias);
            t.ordem->setCurrentIndex(k.ordem);
            t.tipo->button(k.tipo)->setChecked(true);
            t.opcoes.grava(db());
        }
        const char* const questoes[] = { "cgTimbrado", "edtCopias", "cbOrdem", "rgTipo" };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(guardado(QString::fromLatin1(questoes[i])), QString::fromLatin1(k.esperados[i])) << questoes[i];
        // Starts unticked, with 1 copy, the first item and radio 0. The first case (ticked, 7, 2,
        // 1) differs in all four, so a load that does nothing fails.
        Tela nova;
        nova.opcoes.carrega(db());
        EXPECT_EQ(nova.marca->isChecked(), k.marca);
        EXPECT_EQ(nova.copias->value(), k.copias);
        EXPECT_EQ(nova.ordem->currentIndex(), k.ordem);
        EXPECT_EQ(nova.tipo->checkedId(), k.tipo);
        EXPECT_EQ(nova.opcoes.controle(QStringLiteral("ordem")), nova.ordem);
    }
    // Two saves of four questions would leave 8 rows if each save inserted anew.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM MEMORIZADOR WHERE MODULO = :M"),
                  { { QStringLiteral("M"), kModulo } })
                  .toInt(),
        4)
        << "one row per question, updated in place";
}

TEST_F(TabelaOpcoesTest, NeverStoredLoadsAsTheFirstChoiceAndABadNumberIsRefused)
{
    Tela t;
    // Every control is first moved off its first choice, so the load has to reset it rather than
    // just leave it alone.
    t.marca->setChecked(true);
    t.copias->setValue(5);
    t.ordem->setCurrentIndex(2);
    t.tipo->button(2)->setChecked(true);
    t.opcoes.carrega(db());
    EXPECT_FALSE(t.marca->isChecked());
    // The answer is 0, not the 1 that the constructor put in the box.
    EXPECT_EQ(t.copias->value(), 0);
    EXPECT_EQ(t.ordem->currentIndex(), 0);
    EXPECT_EQ(t.tipo->checkedId(), 0);

    // A stored index past the list stops at its last item.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO MEMORIZADOR (ID_CODIGO, MODULO, QUESTAO, OPCAO) "
                       "VALUES (NEXT VALUE FOR CODIGO_MEMORIZADOR, :M, 'cbOrdem', '9')"),
        { { QStringLiteral("M"), kModulo } });
    t.opcoes.carrega(db());
    // The list has indexes 0 to 2, so the stored 9 becomes 2.
    EXPECT_EQ(t.ordem->currentIndex(), 2);

    Sql::exec(db(),
        QStringLiteral("INSERT INTO MEMORIZADOR (ID_CODIGO, MODULO, QUESTAO, OPCAO) "
                       "VALUES (NEXT VALUE FOR CODIGO_MEMORIZADOR, :M, 'edtCopias', 'X')"),
        { { QStringLiteral("M"), kModulo } });
    // Unlike an index that is too high, text that is no number is not corrected: the load throws.
    EXPECT_THROW(t.opcoes.carrega(db()), zk::Error);
}

TEST_F(TabelaOpcoesTest, ASaveThatFailsHalfWayKeepsNothing)
{
    // The third question cannot be written.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TESTE_OPCOES_FALHA FOR MEMORIZADOR BEFORE INSERT OR UPDATE AS "
                       "DECLARE X INTEGER; BEGIN IF (NEW.QUESTAO = 'cbOrdem') THEN X = 1 / 0; END"));
    Tela t;
    t.marca->setChecked(true);
    t.copias->setValue(3);
    // The table lists the tick and the copies before the list, and the trigger fails only on
    // 'cbOrdem', so the save breaks after answers that could be written.
    EXPECT_THROW(t.opcoes.grava(db()), zk::Error);
    // The marker shows that the rows before the failure were undone too.
    EXPECT_EQ(guardado(QStringLiteral("cgTimbrado")), QStringLiteral("<nada>"));
    EXPECT_EQ(guardado(QStringLiteral("edtCopias")), QStringLiteral("<nada>"));
}

} // namespace
