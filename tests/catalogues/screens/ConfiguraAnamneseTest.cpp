// The anamnesis questions screen offscreen: a new question goes last and its
// typed order is stored whole, the hiding box is stored in ATIVADO, and the
// list page is refused while a question is edited.
#include "catalogues/screens/ConfiguraAnamnese.h"

#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace Sql = zk::data::Sql;

namespace {

// Adds nothing to the base; it gives these tests their own suite name.
class AnamneseTela : public zktest::TelaTest { };

TEST_F(AnamneseTela, NewQuestionIsStoredWithWholeOrderAndHidingFlag)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_ANAMNESE"));
    // The highest order is 5, so the screen must propose 6. The negative key stays below the
    // generated ones, so MAX(ID_QUESTAO) finds the question just saved.
    Sql::exec(db(), QStringLiteral("INSERT INTO CONFIGURA_ANAMNESE (ID_QUESTAO, ORDEM, TITULO) VALUES (-1, 5, 'A')"));
    // The cases depend on their order: the first one stores 6, which is why the second is offered
    // 7. Typing "1,9" stores 1, so the fraction is cut and not rounded to 2. ativado is the
    // reverse of the box: hidden stores 0, shown stores 1.
    const struct {
        const char* ordem; // typed; empty: as proposed
        int proposta;
        bool oculta;
        int gravada;
        int ativado;
    } casos[] = { { "", 6, true, 6, 0 }, { "1,9", 7, false, 1, 1 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        TfrmConfiguraAnamnese t(*dm);
        t.show();
        clica(t, "bbInclui");
        ASSERT_TRUE(t.editando());
        // The field may show decimals, so just the part before the comma is compared.
        EXPECT_EQ(acha<QLineEdit>(t, "dbeOrdem")->text().section(QLatin1Char(','), 0, 0), QString::number(c.proposta));
        digita(t, "dbeTitulo", QStringLiteral("fuma?"));
        if (*c.ordem)
            digita(t, "dbeOrdem", QString::fromLatin1(c.ordem));
        acha<QCheckBox>(t, "cbOcultar")->setChecked(c.oculta);
        clica(t, "bbGrava");
        ASSERT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
        const auto r = Sql::rows(db(),
            QStringLiteral("SELECT ORDEM, ATIVADO, TITULO FROM CONFIGURA_ANAMNESE "
                           "WHERE ID_QUESTAO = (SELECT MAX(ID_QUESTAO) FROM CONFIGURA_ANAMNESE)"));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].value(0).toInt(), c.gravada);
        EXPECT_EQ(r[0].value(1).toInt(), c.ativado);
        // Typed in small letters, stored in capitals.
        EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("FUMA?"));
    }
}

TEST_F(AnamneseTela, ListPageIsRefusedWhileEditing)
{
    TfrmConfiguraAnamnese t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeTitulo", QStringLiteral("PRESSAO ALTA?"));
    auto* abas = acha<QTabWidget>(t, "pcEmpresa");
    QTabBar* barra = abas->tabBar();
    // A real click on the first tab takes the operator's path, which a call to setCurrentIndex
    // would not.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    EXPECT_TRUE(t.editando());
    // The refused click leaves the editing page, index 1, in front with the typed title intact.
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeTitulo")->text(), QStringLiteral("PRESSAO ALTA?"));
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Edição pendende. Grave ou Cancele a edição") });
}

} // namespace
