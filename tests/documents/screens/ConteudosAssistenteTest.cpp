// The assistant's content choices offscreen: a standard text chosen on the
// picker stored as the client's; a picker closed without choosing changes
// nothing; the schedule choice refused without the schedule right; in the
// assistant, the chosen text shown while its print is ticked and the basic
// tab's schedule summary with "&Configura".
#include "documents/screens/ConteudosAssistente.h"
#include "AssistenteFixture.h"
#include "documents/Conteudos.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/TextosCad.h"
#include "platform/grid/DataGrid.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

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

using Assistente = TfrmRelRelatorioAnualAssistentePPRA;

class ConteudosNoAssistente : public zktest::AssistenteTelaTest {
protected:
    template <class W> static W* w(Assistente& t, const char* nome) { return t.findChild<W*>(QLatin1String(nome)); }
    static void vaiPara(Assistente& t, const QString& aba)
    {
        auto* abas = w<QTabWidget>(t, "pcAssistente");
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == aba)
                abas->setCurrentIndex(i);
    }
};

// The client's standard text shows by code and description, for the PCMSO
// and the PGR alike, only while "Imprimir Texto Padrao Cadastrado" is ticked.
TEST_F(ConteudosNoAssistente, TheChosenTextShowsWhileItsPrintIsTicked)
{
    const int cli = cliente(QStringLiteral("ALFA"));
    dm->cliente().seleciona(cli);
    const struct {
        const char *tipo, *aba, *caixa, *codigo, *descricao;
    } casos[] = { { "PCMSO", "PCMSO", "cgImprimirCadastradoPCMSO", "lCodTextoPadraoPCMSO", "lTextoPadraoPCMSO" },
        { "PGR", "PGR", "cgImprimirCadastradoPGR", "lCodTextoPadraoPGR", "lTextoPadraoPGR" } };
    for (const auto& k : casos) {
        const QString tipo = QString::fromLatin1(k.tipo);
        const int texto = TextosPadrao::grava(db(), tipo, 0, QStringLiteral("TEXTO DO ") + tipo);
        TextosPadrao::escolhe(db(), cli, tipo, texto);
        Assistente t(*dm);
        t.show();
        vaiPara(t, QString::fromLatin1(k.aba));
        auto* caixa = w<QCheckBox>(t, k.caixa);
        ASSERT_TRUE(caixa) << k.tipo;
        caixa->setChecked(false);
        EXPECT_TRUE(w<QLabel>(t, k.descricao)->isHidden()) << k.tipo;
        caixa->setChecked(true);
        EXPECT_FALSE(w<QLabel>(t, k.descricao)->isHidden()) << k.tipo;
        EXPECT_EQ(w<QLabel>(t, k.codigo)->text(), QString::number(texto)) << k.tipo;
        EXPECT_EQ(w<QLabel>(t, k.descricao)->text(), QStringLiteral("TEXTO DO ") + tipo) << k.tipo;
    }
}

// The basic tab's summary shows while the PCMSO is the document printed;
// "&Configura" brings the PCMSO page forward and runs its schedule choice.
TEST_F(ConteudosNoAssistente, TheBasicTabsScheduleSummaryAndConfigura)
{
    dm->cliente().seleciona(cliente(QStringLiteral("ALFA")));
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifCronograma = false; });
    Assistente t(*dm);
    t.show();
    auto* configura = w<QPushButton>(t, "bbCronoPCMSO");
    ASSERT_TRUE(configura);
    EXPECT_FALSE(configura->isHidden());
    EXPECT_EQ(w<QLabel>(t, "lIniCronoPCMSOBase")->text(), QStringLiteral("0"));
    configura->click();
    auto* abas = w<QTabWidget>(t, "pcAssistente");
    EXPECT_EQ(abas->tabText(abas->currentIndex()), QStringLiteral("PCMSO"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso negado.")));

    vaiPara(t, QStringLiteral("PGR"));
    abas->setCurrentIndex(0);
    EXPECT_TRUE(configura->isHidden());
    EXPECT_TRUE(w<QLabel>(t, "LabelCronoPCMSO")->isHidden());
}

} // namespace
