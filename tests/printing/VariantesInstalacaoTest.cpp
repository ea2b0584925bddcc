// The installation variants the printouts follow: the list of codes, their
// separators and case, and the variants bound to clients.
#include "printing/VariantesInstalacao.h"

#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

TEST(VariantesInstalacao, TheListOfCodesAndTheClientsTheyAreBoundTo)
{
    zktest::InstalacaoGuard inst;
    EXPECT_FALSE(VariantesInstalacao::ativa(7)); // nothing by default
    const struct {
        const char* lista;
        int variante;
        int cliente;
        bool ativa; // for any client
        bool ativaPara; // for the client
    } casos[] = {
        { "Variante07", 7, 10, true, true },
        { "variante07", 7, 10, true, true },
        { "Variante03;Variante07", 7, 10, true, true },
        { "Variante03 Variante07", 7, 10, true, true },
        { "Variante03 ; Variante07", 3, 10, true, true },
        { "Variante10", 1, 10, false, false }, // "Variante10" is not "Variante01"
        { "Variante01", 10, 10, false, false },
        { "Variante7", 7, 10, false, false }, // codes have two digits
        { "Variante14:12/40", 14, 40, true, true },
        { "Variante14:12/40", 14, 10, true, false },
        { "Variante14:12", 14, 120, true, false },
        { "Variante14:", 14, 10, true, false },
        { "Variante03;Variante14:12", 3, 99, true, true },
    };
    for (const auto& k : casos) {
        inst.define(QStringLiteral("VariantesInstalacao"), QString::fromLatin1(k.lista));
        EXPECT_EQ(VariantesInstalacao::ativa(k.variante), k.ativa) << k.lista << " " << k.variante;
        EXPECT_EQ(VariantesInstalacao::ativaPara(k.variante, k.cliente), k.ativaPara)
            << k.lista << " " << k.variante << " " << k.cliente;
    }
}
