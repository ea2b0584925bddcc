// What each numbered form prints under each installation: the variant
// table of the forms' templates, screens and preview titles; the plan of a
// run carrying those choices in the fixed order; the forms 43 and 44 with
// one preview title.
#include "printing/FormulariosNumerados.h"
#include "printing/CatalogoModelos.h"
#include "printing/DespachoImpressao.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// An installation naming `nome` in both of its variant settings: a letter
// ("VARIANTE_G") is read from VarianteInstalacao, a code ("Variante02") from
// VariantesInstalacao; each setting ignores the other's names.
Variantes porNome(const char* nome)
{
    const QString t = QString::fromLatin1(nome);
    // The same text can go to both settings because each skips names it does not know. One column
    // in the tables below is therefore enough for letters and codes, and an empty text gives the
    // standard installation.
    return Variantes::deTextos(t, t);
}

using Tipo = ImpressaoFormulario::Tipo;

// One row of the variant table: the first four fields are what the form is asked with, the last
// three what it must answer. The title stays empty for screens and for the PPP routine.
struct Caso {
    int formulario;
    const char* variante; // VarianteInstalacao's letter or a catalogue name; "" standard
    bool covid;
    int tipo2Eletro;
    Tipo tipo;
    const char* nome;
    const char* titulo;
};

} // namespace

TEST(FormulariosNumerados, EachFormsTemplateOrScreenAndTitleByTheInstallation)
{
    // Rows sharing a form number differ in one input, which shows what that input changes. For
    // form 7, tipo2Eletro 1 turns frEletro into frEletro2, and VARIANTE_H gives frEletro3. For
    // form 5 the COVID choice changes the template but keeps the title. For form 8 the
    // installation can change template and title, or replace the template by a screen.
    const Caso casos[] = {
        { 1, "", false, 0, Tipo::PPP, "PPP.ProcessarPPP", "" },
        { 2, "", false, 0, Tipo::Tela, "TfrmRelatorioFICHAEPI", "" },
        { 3, "", false, 0, Tipo::Tela, "TfrmRelatorioOrdemServico", "" },
        { 5, "", false, 0, Tipo::Modelo, "frEspirometria", "Espirometria Ocupacional" },
        { 5, "", true, 0, Tipo::Modelo, "frEspirometriaEspecialCOVID", "Espirometria Ocupacional" },
        { 7, "", false, 0, Tipo::Modelo, "frEletro", "Ficha de Eletroencefalograma" },
        { 7, "", false, 1, Tipo::Modelo, "frEletro2", "Ficha de Eletroencefalograma" },
        { 7, "VARIANTE_H", false, 0, Tipo::Modelo, "frEletro3", "Ficha de Eletroencefalograma" },
        { 8, "", false, 0, Tipo::Modelo, "frxAcuidadeEso", "Laudo de Acuidade Visual" },
        { 8, "VARIANTE_A", false, 0, Tipo::Modelo, "frAcuidadeVisual", "Ficha de Acuidade Visual" },
        { 8, "Variante02", false, 0, Tipo::Modelo, "frAcuidadeVisual", "Ficha de Acuidade Visual" },
        { 8, "VARIANTE_E", false, 0, Tipo::Modelo, "frAcuidade3", "Ficha de Acuidade Visual" },
        { 8, "VARIANTE_G", false, 0, Tipo::Modelo, "frxTesteAcuidadeVariante10", "Ficha de Acuidade Visual" },
        { 8, "VARIANTE_D", false, 0, Tipo::Modelo, "frAcuidadeVariante31", "Laudo de Acuidade Visual" },
        { 8, "VARIANTE_H", false, 0, Tipo::Tela, "TfrmRelAcuidade", "" },
        { 10, "", false, 0, Tipo::Tela, "TfrmRelRecibo", "" },
        { 11, "", false, 0, Tipo::Modelo, "frDelcaracaoComparecimento", "Declaração de Comparecimento" },
        { 12, "", false, 0, Tipo::Modelo, "frAtestadoAptidao", "Atestado de Aptidão Física" },
        { 12, "VARIANTE_H", false, 0, Tipo::Modelo, "frAtestadoAptidaoVariante30", "Atestado de Aptidão Física" },
        { 13, "", false, 0, Tipo::Modelo, "frxPNE_PCD", "PCD (PNE)" },
        { 13, "VARIANTE_H", false, 0, Tipo::Modelo, "frxPNE_PCD_Variante30", "PCD (PNE)" },
        { 17, "", false, 0, Tipo::Modelo, "frrelProtocoloRealizacao", "Protocolo de realização de exames" },
        { 17, "VARIANTE_C", false, 0, Tipo::Modelo, "frProtocolo", "Protocolo de Atendimento" },
        { 18, "", false, 0, Tipo::Modelo, "frTesteEquilibrio", "Teste do Equilíbrio" },
        { 18, "VARIANTE_G", false, 0, Tipo::Modelo, "frxTesteEquilibrioVariante10", "Teste do Equilíbrio" },
        { 24, "VARIANTE_G", false, 0, Tipo::Modelo, "frxFichaExameAudiometriaVariante10",
            "Ficha de Exame de Audiometria." },
        { 25, "", false, 0, Tipo::Modelo, "frxAvaliacaoPsicossocial", "Ficha de Avaliação Psicossocial" },
        { 25, "Variante09", false, 0, Tipo::Modelo, "frxAvaliacaoPsicossocial_Variante09",
            "Ficha de Avaliação Psicossocial" },
        { 25, "Variante05", false, 0, Tipo::Modelo, "frxAvaliacaoPsicossocial_Variante09",
            "Ficha de Avaliação Psicossocial" },
        { 36, "", false, 0, Tipo::Modelo, "frxAvaliacaoClinicaCursoReciclagem", "Ficha de Avaliação Curso Reciclagem" },
        { 46, "", false, 0, Tipo::Modelo, "frxAvaliacaoPsicossocial_3",
            " Ficha de Avaliação Psicossocial - Modelo 3 (SQR 20)" },
    };
    for (const Caso& c : casos) {
        // Adds the form number and installation to any failure in this pass; without it, a
        // mismatch in this long table would not say which row it came from.
        SCOPED_TRACE(std::to_string(c.formulario) + " " + c.variante);
        // Created anew for each row so that the COVID choice of one does not reach the next.
        SelecaoImpressao s;
        s.espiroCOVID19 = c.covid;
        const Variantes v = porNome(c.variante);
        const ImpressaoFormulario f = impressaoFormulario(c.formulario, v, s, c.tipo2Eletro);
        EXPECT_EQ(f.tipo, c.tipo);
        EXPECT_EQ(f.nome, QString::fromLatin1(c.nome));
        // Titles carry accents and are decoded as UTF-8, while the names above are plain ASCII.
        // The comparison is exact, including the leading space of form 46 and the final full stop
        // of form 24.
        EXPECT_EQ(f.titulo, QString::fromUtf8(c.titulo));
    }
}

TEST(FormulariosNumerados, EveryTemplateAFormChoosesIsACatalogueTemplateInUse)
{
    // The standard installation and each variant named in the table of the previous test. A new
    // variant has to be added here too, or its templates are not checked against the catalogue.
    const char* instalacoes[] = { "", "VARIANTE_A", "VARIANTE_C", "VARIANTE_D", "VARIANTE_E", "VARIANTE_G",
        "VARIANTE_H", "Variante02", "Variante05", "Variante09" };
    for (const char* i : instalacoes)
        for (const bool covid : { false, true })
            for (int n = 1; n <= kFormularios; ++n) {
                SelecaoImpressao s;
                s.espiroCOVID19 = covid;
                // The last argument alternates with the form number, so form 7 is asked with 7 % 2
                // = 1.
                const ImpressaoFormulario f = impressaoFormulario(n, porNome(i), s, n % 2);
                // Screens and the PPP routine are not templates, so there is nothing to look up in
                // the catalogue.
                if (f.tipo != Tipo::Modelo)
                    continue;
                const auto m = modeloCatalogo(f.nome);
                // Fatal because the result is dereferenced on the next line; a template name
                // missing from the catalogue ends the test here.
                ASSERT_TRUE(m) << n << " " << i << " " << f.nome.toStdString();
                EXPECT_FALSE(m->semUso) << f.nome.toStdString();
                EXPECT_FALSE(f.titulo.isEmpty()) << n;
            }
}

TEST(FormulariosNumerados, TheCaptionsTableNamesTheStandardInstallationsPrintout)
{
    // The PPP's caption names its screen; the run asks for the PPP's routine.
    for (const Formulario& f : formularios()) {
        if (f.numero == 1)
            continue;
        // Default variants, an empty selection and 0 stand for the standard installation. The
        // caption table repeats the name that the function chooses, so changing one without the
        // other fails here.
        EXPECT_EQ(f.impressao, impressaoFormulario(f.numero, Variantes {}, SelecaoImpressao {}, 0).nome) << f.numero;
    }
}

TEST(FormulariosNumerados, ThePlanCarriesTheChoicesInTheRunOrder)
{
    EntradasDespacho e;
    e.tipoExame = QStringLiteral("1");
    // Among the forms ticked below this installation changes only 24, which gets its Variante10
    // template; 25 keeps the standard one. The plan must apply the variant form by form.
    e.variantes = porNome("VARIANTE_G");
    SelecaoImpressao s;
    // Forms are numbered from 1 and the array from 0, so form 5 is at index 4. It is ticked last
    // yet must print first: the plan follows neither the order of ticking nor the numbers, as 26
    // comes before 24 and 36 before 35.
    for (int n : { 24, 25, 26, 35, 36, 43, 44, 5 })
        s.formularios[n - 1] = true;
    s.espiroCOVID19 = true;
    // Assigned after the last change to s, because the assignment takes the values as they are at
    // this point.
    e.selecao = s;
    QStringList passos;
    for (const PassoImpressao& p : planoImpressao(e))
        passos << QStringLiteral("%1:%2").arg(p.formulario).arg(p.impressao);
    EXPECT_EQ(passos,
        (QStringList { QStringLiteral("5:frEspirometriaEspecialCOVID"), QStringLiteral("26:frxTesteDinamometria"),
            QStringLiteral("24:frxFichaExameAudiometriaVariante10"), QStringLiteral("25:frxAvaliacaoPsicossocial"),
            QStringLiteral("36:frxAvaliacaoClinicaCursoReciclagem"), QStringLiteral("35:frxAvaliacaoPsicologica"),
            QStringLiteral("43:frxPedicoExameOutros"), QStringLiteral("44:frxPedicoExameOutrosA5") }));
    // The A4 and the half-sheet request share their preview title, each its own template.
    const auto plano = planoImpressao(e);
    // Relies on the order checked above, where 43 and 44 close the plan. A new form placed after
    // them would shift both positions.
    const PassoImpressao& a4 = plano.at(plano.size() - 2);
    const PassoImpressao& a5 = plano.last();
    EXPECT_EQ(a4.titulo, QStringLiteral("Pedido de Exames, Receituario, outros."));
    EXPECT_EQ(a4.titulo, a5.titulo);
    EXPECT_NE(a4.impressao, a5.impressao);
    // The PNE's disability declaration without a selection follows the installation too.
    EntradasDespacho pne;
    // No selection is set here, so the single step comes from exam type "9" alone. It still has to
    // go through the variant choice: VARIANTE_H gives the Variante30 template, not frxPNE_PCD.
    pne.tipoExame = QStringLiteral("9");
    pne.variantes = porNome("VARIANTE_H");
    const auto p = planoImpressao(pne);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().impressao, QStringLiteral("frxPNE_PCD_Variante30"));
    EXPECT_EQ(p.first().titulo, QStringLiteral("PCD (PNE)"));
}
