// The assistant's content choices offscreen: a standard text chosen on the
// picker stored as the client's; a picker closed without choosing changes
// nothing; the schedule choice refused without the schedule right.
#include "documents/screens/ConteudosAssistente.h"
#include "documents/Conteudos.h"
#include "documents/screens/TextosCad.h"
#include "platform/grid/DataGrid.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <gtest/gtest.h>

namespace {

class ConteudosAssistenteTela : public zktest::TelaTest { };

TEST_F(ConteudosAssistenteTela, AChosenStandardTextIsStoredAsTheClients)
{
    const int cli = zktest::makeClient(db());
    dm->cliente().seleciona(cli);
    const int texto = TextosPadrao::grava(db(), QStringLiteral("PCMSO"), 0, QStringLiteral("PADRÃO CLÍNICA"));

    quandoAbrir<TfrmTextoPadraoCad>([](TfrmTextoPadraoCad& t) { t.reject(); });
    EXPECT_EQ(ConteudosAssistente::textoPadrao(*dm, QStringLiteral("PCMSO"), nullptr), 0);
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PCMSO")), 0);

    quandoAbrir<TfrmTextoPadraoCad>([](TfrmTextoPadraoCad& t) {
        t.grade()->setCurrentRow(0);
        t.seleciona();
    });
    EXPECT_EQ(ConteudosAssistente::textoPadrao(*dm, QStringLiteral("PCMSO"), nullptr), texto);
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PCMSO")), texto);
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PGR")), 0);
}

TEST_F(ConteudosAssistenteTela, TheScheduleChoiceNeedsTheScheduleRight)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifCronograma = false; });
    ConteudosAssistente::cronogramaPCMSO(*dm, nullptr);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso negado.")));
}

} // namespace
