// The client's annex choice offscreen: ticks and orders typed in the grid
// stored on "&Confirma" and found back in custom order; "Mostrar somente
// selecionados" keeping the PCMSO ticks and dropping the PPRA ones; the
// library needing the annex right.
#include "documents/screens/AnexosSelecao.h"
#include "documents/Conteudos.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class AnexosSelecaoTela : public zktest::TelaTest {
protected:
    static int linha(QTableWidget* g, const QString& descricao)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1)->text() == descricao)
                return r;
        return -1;
    }
    static void marca(QTableWidget* g, const QString& descricao, int ordem)
    {
        const int r = linha(g, descricao);
        ASSERT_GE(r, 0) << descricao.toStdString();
        g->item(r, 0)->setCheckState(Qt::Checked);
        g->item(r, 2)->setText(QString::number(ordem));
    }
};

TEST_F(AnexosSelecaoTela, TheCustomOrderIsStoredAndFoundBack)
{
    dm->cliente().seleciona(zktest::makeClient(db()));
    Anexos::grava(db(), 1, 0, QStringLiteral("AAA PRIMEIRO"));
    Anexos::grava(db(), 1, 0, QStringLiteral("ZZZ ULTIMO"));
    {
        TfrmInfAdicionaisSelPCMSO t(*dm, true);
        t.processa();
        auto* g = acha<QTableWidget>(t, "dbgInfAdicionais");
        marca(g, QStringLiteral("AAA PRIMEIRO"), 2);
        marca(g, QStringLiteral("ZZZ ULTIMO"), 1);
        // The PCMSO list stores the ticks before showing only the ticked.
        acha<QCheckBox>(t, "cbSomenteSelecionados")->setChecked(true);
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("ZZZ ULTIMO"));
        clica(t, "bbConfirma");
    }
    TfrmInfAdicionaisSelPCMSO t(*dm, true);
    t.processa();
    const auto sel = AnexosSel::somenteSelecionados(t.itens(), AnexosSel::Lista::PCMSO);
    ASSERT_EQ(sel.size(), 2);
    EXPECT_EQ(sel[0].descricao, QStringLiteral("ZZZ ULTIMO"));
    EXPECT_EQ(sel[1].ordem, 2);

    // The PPRA list drops ticks not confirmed.
    TfrmInfAdicionaisSel p(*dm);
    p.processa();
    auto* g = acha<QTableWidget>(p, "dbgInfAdicionais");
    marca(g, QStringLiteral("AAA PRIMEIRO"), 1);
    acha<QCheckBox>(p, "cbSomenteSelecionados")->setChecked(true);
    EXPECT_EQ(g->rowCount(), 0);
}

TEST_F(AnexosSelecaoTela, TheLibraryNeedsTheAnnexRight)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifInfAdicionais = false; });
    TfrmInfAdicionaisSel t(*dm);
    clica(t, "bbCadastro");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso negado.")));
}

} // namespace
