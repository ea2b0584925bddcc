#include "core/RegistroServicos.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistroServicos, AchaPeloNomeEAssinaturaENaoPorOutra)
{
    Servicos::remove();
    EXPECT_FALSE(Servicos::servico<bool(int)>("Teste.Checa"));

    Servicos::registra<bool(int)>("Teste.Checa", [](int id) { return id == 7; });
    auto checa = Servicos::servico<bool(int)>("Teste.Checa");
    ASSERT_TRUE(checa);
    EXPECT_TRUE(checa(7));
    EXPECT_FALSE(checa(8));
    // Asked with another signature, the routine is not there: the caller
    // takes its own road instead of calling something of the wrong shape.
    EXPECT_FALSE(Servicos::servico<bool(qint64)>("Teste.Checa"));
    EXPECT_TRUE(Servicos::registrado("Teste.Checa"));

    // A second registration replaces the first.
    Servicos::registra<bool(int)>("Teste.Checa", [](int) { return true; });
    EXPECT_TRUE(Servicos::servico<bool(int)>("Teste.Checa")(8));

    Servicos::remove("Teste.Checa");
    EXPECT_FALSE(Servicos::registrado("Teste.Checa"));
    EXPECT_FALSE(Servicos::servico<bool(int)>("Teste.Checa"));
}

} // namespace
