// The developer mode: off while a setting is empty, on for either identity
// or only for both, as the screen asks.
#include "core/ModoDesenvolvedor.h"

#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

namespace {

using ModoDesenvolvedor::Exige;

TEST(ModoDesenvolvedor, EmptySettingsNeverMatchAndTheScreenChoosesEitherOrBoth)
{
    zktest::InstalacaoGuard inst;
    struct Caso {
        const char* usuario;
        const char* ip;
        bool qualquer, ambos;
    };
    // The desk is "ana" at 10.0.0.5.
    const Caso casos[] = {
        { "", "", false, false },
        { "ana", "", true, false },
        { "", "10.0.0.5", true, false },
        { "ana", "10.0.0.5", true, true },
        { " ana ", "10.0.0.6", true, false },
        { "bia", "10.0.0.6", false, false },
    };
    for (const Caso& k : casos) {
        inst.define(QStringLiteral("UsuarioDesenvolvedor"), QString::fromLatin1(k.usuario));
        inst.define(QStringLiteral("IPDesenvolvedor"), QString::fromLatin1(k.ip));
        EXPECT_EQ(
            ModoDesenvolvedor::ativo(QStringLiteral("ana"), QStringLiteral("10.0.0.5"), Exige::Qualquer), k.qualquer)
            << k.usuario << "/" << k.ip;
        EXPECT_EQ(ModoDesenvolvedor::ativo(QStringLiteral("ana"), QStringLiteral("10.0.0.5"), Exige::Ambos), k.ambos)
            << k.usuario << "/" << k.ip;
    }
    // An empty identity of the desk matches no empty setting either.
    inst.define(QStringLiteral("UsuarioDesenvolvedor"), QString());
    inst.define(QStringLiteral("IPDesenvolvedor"), QString());
    EXPECT_FALSE(ModoDesenvolvedor::ativo(QString(), QString(), Exige::Qualquer));
}

} // namespace
