// The record filter dialog offscreen: the summary and the condition set it
// hands over follow every box, "&Limpar Filtro" empties them, and the boxes
// come back the next time it opens.
#include "medical_record/screens/FiltroFichaDialogo.h"

#include "support/screens/TelaTest.h"

#include <QPlainTextEdit>

namespace {

class FiltroFichaTela : public zktest::TelaTest { };

CondicoesFicha::Conjunto condicoes(const QWidget& w)
{
    return w.property("condicoes").value<CondicoesFicha::Conjunto>();
}

} // namespace

TEST_F(FiltroFichaTela, ResumoCondicoesELimpar)
{
    {
        TfrmFiltroFicha tela(*dm);
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Filtrar registros de empregados por dados da Ficha Médica"));
        tela.limpa();
        acha<QPlainTextEdit>(tela, "mCampo01")->setPlainText(QStringLiteral("dor"));
        acha<QPlainTextEdit>(tela, "mGlobal")->setPlainText(QStringLiteral(" hérnia "));
        EXPECT_EQ(tela.mFiltro->toPlainText(),
            QStringLiteral("Queixa Ocupacional contenha \"dor\"\nQualquer campo contenha \"hérnia\""));
        EXPECT_EQ(tela.property("resumo").toString(), tela.mFiltro->toPlainText());
        ASSERT_EQ(condicoes(tela).size(), 2);
        EXPECT_EQ(condicoes(tela)[1].campo, 0);
    }
    // Offered again; "&Limpar Filtro" leaves an empty set.
    TfrmFiltroFicha tela(*dm);
    EXPECT_EQ(condicoes(tela).size(), 2);
    EXPECT_EQ(acha<QPlainTextEdit>(tela, "mCampo01")->toPlainText(), QStringLiteral("dor"));
    clica(tela, "bbLimpar");
    EXPECT_TRUE(condicoes(tela).isEmpty());
    EXPECT_TRUE(tela.mFiltro->toPlainText().isEmpty());
    EXPECT_TRUE(acha<QPlainTextEdit>(tela, "mGlobal")->toPlainText().isEmpty());
}
