// The wait window given to the rules as their progress: the same calls the
// window received from Aguarde and AguardeProgresso, its cancel flag
// (cleared when one is taken) and the quiet unwinding once the program is
// ending; a default progress shows nothing and never cancels.
#include "core/Aguarde.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Gravador : Geral::ApresentadorEspera {
    QStringList* chamadas;
    explicit Gravador(QStringList* c)
        : chamadas(c)
    {
    }
    void mostra(const QString& texto, bool escondeProgresso) override
    {
        *chamadas << (escondeProgresso ? QStringLiteral("mostra sem barra:") : QStringLiteral("mostra:")) + texto;
    }
    void esconde() override { *chamadas << QStringLiteral("esconde"); }
    void progresso(int posicao) override { *chamadas << QStringLiteral("barra:%1").arg(posicao); }
    void processaEventos() override { *chamadas << QStringLiteral("eventos"); }
};

class EsperaTest : public ::testing::Test {
protected:
    void SetUp() override { Geral::instalaApresentadorEspera(std::make_unique<Gravador>(&chamadas)); }
    void TearDown() override
    {
        Geral::instalaApresentadorEspera(nullptr);
        Geral::SetCancelaProcesso(false);
        Geral::SetFinalizarAplicacao(false);
    }
    QStringList chamadas;
};

TEST_F(EsperaTest, AJanelaComoProgresso)
{
    Geral::SetCancelaProcesso(true); // left over from an earlier run
    const zk::Progresso p = Geral::progressoDaEspera();
    const struct {
        const char* nome;
        std::function<void()> chama;
        QStringList chamadas;
    } casos[] = {
        { "texto", [&] { p.mostra(QStringLiteral("Gravando dados...")); }, { "mostra:Gravando dados...", "eventos" } },
        { "configuração sem barra", [&] { p.mostra(QStringLiteral("Configurando...")); },
            { "mostra sem barra:Configurando...", "eventos" } },
        { "fim", [&] { p.termina(); }, { "esconde", "eventos" } },
        { "posição", [&] { p.avanca(42); }, { "barra:42", "eventos" } },
        { "posição acima de 100", [&] { p.avanca(150); }, { "barra:100", "eventos" } },
        { "posição negativa", [&] { p.avanca(-3); }, { "barra:0", "eventos" } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        chamadas.clear();
        k.chama();
        EXPECT_EQ(chamadas, k.chamadas);
    }
    EXPECT_FALSE(p.cancelou());
    Geral::SetCancelaProcesso(true);
    EXPECT_TRUE(p.cancelou());
    Geral::SetCancelaProcesso(false);
    EXPECT_FALSE(p.cancelou());

    // Once the program is ending, a text unwinds the work quietly.
    Geral::SetFinalizarAplicacao(true);
    chamadas.clear();
    EXPECT_THROW(p.mostra(QStringLiteral("Gravando dados...")), zk::AbortoSilencioso);
    EXPECT_THROW(p.termina(), zk::AbortoSilencioso);
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(EsperaTest, ProgressoPadraoEmSilencio)
{
    const zk::Progresso p;
    Geral::SetCancelaProcesso(true);
    Geral::SetFinalizarAplicacao(true);
    EXPECT_NO_THROW(p.mostra(QStringLiteral("Gravando dados...")));
    EXPECT_NO_THROW(p.termina());
    EXPECT_NO_THROW(p.avanca(50));
    EXPECT_FALSE(p.cancelou());
    EXPECT_TRUE(chamadas.isEmpty());
}

} // namespace
