// The installation variants: the one parser of the settings, read from the
// settings file the program reads (letters, codes and their client bindings,
// separators, case, blanks and junk, the on/off switches).
#include "core/Variantes.h"

#include "support/InstalacaoGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST(Variantes, TheSettingTextsAndTheClientsTheVariantsAreBoundTo)
{
    zktest::InstalacaoGuard inst;
    EXPECT_FALSE(Variantes::instalacao().ativa(V::V07)); // nothing by default
    EXPECT_FALSE(Variantes::instalacao().ativa(V::B));
    EXPECT_TRUE(Variantes::instalacao().letra().isEmpty());
    const struct {
        const char* letra; // VarianteInstalacao
        const char* lista; // VariantesInstalacao
        V variante;
        int cliente;
        bool ativa; // for any client
        bool ativaPara; // for the client
    } casos[] = {
        { "", "Variante07", V::V07, 10, true, true },
        { "", "variante07", V::V07, 10, true, true },
        { "", "Variante03;Variante07", V::V07, 10, true, true },
        { "", "Variante03 Variante07", V::V07, 10, true, true },
        { "", "Variante03 ; Variante07", V::V03, 10, true, true },
        { "", "Variante03,Variante07", V::V07, 10, true, true }, // commas, as typed by hand
        { "", " Variante03 ,\tVariante07 ", V::V07, 10, true, true },
        { "", "Variante10", V::V01, 10, false, false }, // "Variante10" is not "Variante01"
        { "", "Variante01", V::V10, 10, false, false },
        { "", "Variante7", V::V07, 10, false, false }, // codes have two digits
        { "", "Variante077", V::V07, 10, false, false },
        { "", "X07;Variante;07;VARIANTE_B", V::V07, 10, false, false }, // junk, and a letter in the list
        { "", "VARIANTE_B", V::B, 10, false, false },
        { "", "Variante14:12/40", V::V14, 40, true, true },
        { "", "Variante14:12/40", V::V14, 10, true, false },
        { "", "Variante14:12", V::V14, 120, true, false },
        { "", "Variante14:012", V::V14, 12, true, false }, // the id as typed
        { "", "Variante14: 12 / 40", V::V14, 12, true, false }, // a blank ends the entry: bound to none
        { "", "Variante14:12/x", V::V14, 12, true, true },
        { "", "Variante14:", V::V14, 10, true, false }, // bound to no client
        { "", "Variante14:/", V::V14, 10, true, false },
        { "", "Variante03;Variante14:12", V::V03, 99, true, true },
        { "", "Variante14:12;Variante14", V::V14, 99, true, false }, // the first entry decides
        { "", "Variante14;Variante14:12", V::V14, 99, true, true },
        // The letter of the licensed clinic, and the numbered variant it stands for.
        { "VARIANTE_B", "", V::B, 10, true, true },
        { " variante_b ", "", V::B, 10, true, true },
        { "VARIANTE_B", "", V::V23, 10, true, true },
        { "VARIANTE_B", "Variante23:99", V::V23, 10, true, true }, // the letter is for every client
        { "VARIANTE_B", "", V::W, 10, false, false },
        { "VARIANTE_J", "", V::V23, 10, false, false }, // a letter that stands for no number
        { "VARIANTE_Z", "", V::B, 10, false, false },
        { "Variante23", "", V::V23, 10, false, false }, // a code in the letter's setting
        { "VARIANTE_B;VARIANTE_W", "", V::B, 10, false, false }, // one letter only
        { "VARIANTE_BX", "", V::B, 10, false, false },
        // The programme documents' variants.
        { "VarianteAzul", "", V::Azul, 10, true, true },
        { " variantever de", "", V::Verde, 10, false, false },
        { " varianteverde ", "", V::Verde, 10, true, true },
        { "VarianteOcre", "", V::Ocre, 10, true, true },
        { "VarianteLilas", "", V::Lilas, 10, true, true },
        { "VarianteLilas", "", V::Azul, 10, false, false },
        { "VARIANTE_L", "", V::Lilas, 10, false, false },
        { " variante_h ", "Variante16; variante14,X99", V::V30, 1, true, true },
        { " variante_h ", "Variante16; variante14,X99", V::V14, 1, true, true },
        { " variante_h ", "Variante16; variante14,X99", V::V10, 1, false, false },
    };
    for (const auto& k : casos) {
        inst.define(QStringLiteral("VarianteInstalacao"), u(k.letra));
        inst.define(QStringLiteral("VariantesInstalacao"), u(k.lista));
        const Variantes& v = Variantes::instalacao();
        EXPECT_EQ(v.ativa(k.variante), k.ativa) << k.letra << " | " << k.lista << " " << int(k.variante);
        EXPECT_EQ(v.ativa(k.variante, k.cliente), k.ativaPara)
            << k.letra << " | " << k.lista << " " << int(k.variante) << " " << k.cliente;
    }
}

// The settings file hands back a value with commas as a list; the parser
// sees the text as typed.
TEST(Variantes, AListTypedWithCommasInTheFile)
{
    zktest::InstalacaoGuard inst;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("Instalacao.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nVarianteInstalacao=variante_h\nVariantesInstalacao=Variante14:12/40, Variante23,X9\n");
    f.close();
    inst.usa(arquivo);
    const Variantes& v = Variantes::instalacao();
    EXPECT_EQ(v.letra(), QStringLiteral("VARIANTE_H"));
    EXPECT_TRUE(v.ativa(V::H));
    EXPECT_TRUE(v.ativa(V::V30, 5)); // VARIANTE_H stands for Variante30
    EXPECT_TRUE(v.ativa(V::V14, 40));
    EXPECT_FALSE(v.ativa(V::V14, 41));
    EXPECT_TRUE(v.ativa(V::V23, 41));
    EXPECT_FALSE(v.ativa(V::V09));
}

TEST(Variantes, EachLetterAndTheNumberedVariantItStandsFor)
{
    const struct {
        const char* letra;
        V numerada;
    } pares[] = { { "VARIANTE_G", V::V10 }, { "VARIANTE_B", V::V23 }, { "VARIANTE_I", V::V07 },
        { "VARIANTE_C", V::V33 }, { "VARIANTE_A", V::V32 }, { "VARIANTE_H", V::V30 }, { "VARIANTE_W", V::V34 },
        { "VARIANTE_D", V::V31 }, { "VARIANTE_E", V::V08 }, { "VARIANTE_N", V::V27 }, { "VARIANTE_O", V::V27 } };
    for (const auto& p : pares) {
        const Variantes v = Variantes::deTextos(u(p.letra), QString());
        EXPECT_TRUE(v.ativa(p.numerada, 77)) << p.letra;
        EXPECT_EQ(v.letra(), u(p.letra));
        EXPECT_TRUE(Variantes::deTextos(QString(), u(p.letra)).letra().isEmpty()) << p.letra;
    }
    // The letters that stand for none switch on no numbered variant.
    for (const char* l : { "VARIANTE_F", "VARIANTE_J", "VARIANTE_K", "VARIANTE_X", "VARIANTE_Y" }) {
        const Variantes v = Variantes::deTextos(u(l), QString());
        for (int n = 1; n <= 36; ++n)
            EXPECT_FALSE(v.ativa(Variantes::numerada(n))) << l << " " << n;
    }
}

TEST(Variantes, TheOnOffSwitches)
{
    zktest::InstalacaoGuard inst;
    const struct {
        const char* chave;
        V v;
    } chaves[] = { { "VARIANTE_CORTESIA", V::Cortesia }, { "VARIANTE_FATURAR_GUIA", V::FaturarGuia },
        { "VARIANTE_FATURAR_EXCETO", V::FaturarExceto }, { "VARIANTE_FAT_ESPECIFICO", V::FatEspecifico },
        { "VarianteDataF4", V::DataF4 }, { "VarianteCabecalhoSemSetor", V::CabecalhoSemSetor },
        { "VarianteCabecalhoComAdmissao", V::CabecalhoComAdmissao },
        { "VarianteEmpregadoDoClienteSelecionado", V::EmpregadoDoClienteSelecionado },
        { "VariantePesquisaQualquerParte", V::PesquisaQualquerParte },
        { "VarianteOpcoesExamesCliente", V::OpcoesExamesCliente },
        { "VarianteOcultaContatoCliente", V::OcultaContatoCliente },
        { "VarianteMostrarSetorNoAso", V::MostrarSetorNoAso },
        { "VarianteSemMedicoExaminador", V::SemMedicoExaminador }, { "VarianteOperadoresPadrao", V::OperadoresPadrao },
        { "GrupoAcidenteSemMecanico", V::GrupoAcidenteSemMecanico },
        { "BuscaClienteQualquerParte", V::BuscaClienteQualquerParte } };
    const struct {
        const char* texto;
        bool ligada;
    } textos[] = { { "1", true }, { "S", true }, { " sim ", true }, { "TRUE", true }, { "s", true }, { "0", false },
        { "N", false }, { "", false }, { "2", false }, { "yes", false } };
    for (const auto& c : chaves) {
        for (const auto& t : textos) {
            inst.define(u(c.chave), u(t.texto));
            EXPECT_EQ(Variantes::instalacao().ativa(c.v), t.ligada) << c.chave << " = '" << t.texto << "'";
            EXPECT_EQ(Variantes::instalacao().ativa(c.v, 5), t.ligada) << c.chave;
            for (const auto& outra : chaves)
                if (outra.v != c.v) {
                    EXPECT_FALSE(Variantes::instalacao().ativa(outra.v)) << c.chave << " " << outra.chave;
                }
        }
        inst.remove(u(c.chave));
    }
    EXPECT_FALSE(Variantes::instalacao().ativa(V::Cortesia));
}

// The settings that go with a variant, read from the file by the same parser:
// their defaults, numbers typed with blanks, junk, and a list typed with commas.
TEST(Variantes, TheSettingsThatGoWithAVariant)
{
    zktest::InstalacaoGuard inst;
    {
        const Variantes& v = Variantes::instalacao();
        EXPECT_EQ(v.agenteErgonomicoVarianteX(), 29);
        EXPECT_EQ(v.clienteVarianteFaturamento(), 0);
        EXPECT_EQ(v.idClienteOcultoSeletor(), 0);
        EXPECT_TRUE(v.clientesExameBetaHCG().isEmpty());
        EXPECT_TRUE(v.locaisVariante15().isEmpty());
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("Instalacao.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nAgenteErgonomicoVarianteX= 31 \nClienteVarianteFaturamento=x7\nIdClienteOcultoSeletor=2\n"
            "ClientesExameBetaHCG=12, 40,abc,-3\nVariante15Locais=UNIDADE CENTRO: RUA 1|UNIDADE SUL: AV. 2\n");
    f.close();
    inst.usa(arquivo);
    const Variantes& v = Variantes::instalacao();
    EXPECT_EQ(v.agenteErgonomicoVarianteX(), 31);
    EXPECT_EQ(v.clienteVarianteFaturamento(), 0); // not a number: the default
    EXPECT_EQ(v.idClienteOcultoSeletor(), 2);
    EXPECT_EQ(v.clientesExameBetaHCG(), (QList<int> { 12, 40 }));
    EXPECT_EQ(v.locaisVariante15(), QStringLiteral("UNIDADE CENTRO: RUA 1\nUNIDADE SUL: AV. 2"));
    // None of them switches a variant on.
    for (int n = 1; n <= 36; ++n)
        EXPECT_FALSE(v.ativa(Variantes::numerada(n))) << n;
    EXPECT_TRUE(v.letra().isEmpty());
}

// The guard of one test puts back the variants of the file in use before.
TEST(Variantes, TheGuardRestoresThePreviousVariants)
{
    zktest::InstalacaoGuard fora;
    fora.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
    {
        zktest::InstalacaoGuard dentro;
        EXPECT_FALSE(Variantes::instalacao().ativa(V::D));
        dentro.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante05"));
        EXPECT_TRUE(Variantes::instalacao().ativa(V::V05));
    }
    EXPECT_TRUE(Variantes::instalacao().ativa(V::D));
    EXPECT_FALSE(Variantes::instalacao().ativa(V::V05));
}
