// The record header's layout choice as a table: the blank header over every
// print type and variant, the print types with layouts of their own, the
// pre-printed form against the record drawn by the system, the variants'
// layouts in their order and the variants whose layout is always previewed.
#include "printing/EscolhaCabecalho.h"

#include "printing/ContextoImpressao.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// One table row: the inputs from emBranco to variantes, then the expected modelo and visualiza.
// Rows are filled by position, and because 0, 1, false and true convert between int and bool here,
// two swapped columns can still compile, so a new field should be added with care to all rows.
struct Caso {
    const char* oQue;
    // A count-like setting, not a flag: the rows expect the blank header for 1 and 2, and the
    // standard header for 0 and -1.
    int emBranco;
    // The preview setting fed in. It differs by one letter from visualiza, the expected answer,
    // and the two disagree in rows such as Variante10, which previews with this set to false.
    bool visualizar;
    const char* tipo;
    // 0 stands for the pre-printed form; the rows with 1 and 3 both count as the record drawn by
    // the system.
    int grafica;
    const char* variantes; // VariantesInstalacao
    // With "" the row expects no template at all, and its visualiza value is then not compared.
    const char* modelo; // "" for no header
    bool visualiza;
};

} // namespace

TEST(EscolhaCabecalho, TheLayoutAndHowItGoesOut)
{
    // Many rows carry a second input that would lead elsewhere, so they pin the precedence as well
    // as the result. For example "Variante10 Variante27" must give Variante10's layout, and type 5
    // with the system-drawn record and Variante10 must still give the type's own layout. Dropping
    // the extra input would leave the order untested.
    const Caso casos[] = {
        { "blank header", 1, false, "1", 0, "", "frRelatorioCabecalhoPadraoEmBranco", false },
        { "blank header, previewed", 2, true, "1", 0, "", "frRelatorioCabecalhoPadraoEmBranco", true },
        { "blank header over type 5", 1, false, "5", 0, "", "frRelatorioCabecalhoPadraoEmBranco", false },
        { "blank header over type 9 with its variant", 1, false, "9", 0, "Variante34",
            "frRelatorioCabecalhoPadraoEmBranco", false },
        { "blank header over an always-previewed variant", 1, false, "1", 0, "Variante10 Variante06",
            "frRelatorioCabecalhoPadraoEmBranco", false },
        { "blank header over the system-drawn record", 1, false, "1", 1, "Variante32",
            "frRelatorioCabecalhoPadraoEmBranco", false },
        { "no blank header: zero", 0, false, "", 0, "", "frRelatorioCabecalhoPadrao", false },
        { "no blank header: negative", -1, false, "1", 0, "", "frRelatorioCabecalhoPadrao", false },
        { "type 5", 0, true, "5", 1, "Variante10", "frRelatorioCabecalhoPadraoEsp", true },
        { "type 7", 0, false, "7", 1, "", "frCabecalhoEspecifico3", false },
        { "type 8", 0, false, "8", 0, "Variante06", "frCabecalhoEspecifico3", false },
        { "type 9, standard installation: none", 0, true, "9", 0, "", "", false },
        { "type 9, system-drawn record: none", 0, true, "9", 1, "Variante32", "", false },
        { "type 9 with its variant", 0, false, "9", 0, "Variante34", "frRelatorioCabecalhoVariante34", false },
        { "type 4 (dot-matrix ASO), pre-printed form", 0, false, "4", 0, "", "frRelatorioCabecalhoPadrao", false },
        { "type 4 (dot-matrix ASO), system-drawn record", 0, true, "4", 1, "", "frRelatorioCabecalhoTipoGrafica",
            true },
        { "type 1, pre-printed, previewed", 0, true, "1", 0, "", "frRelatorioCabecalhoPadrao", true },
        { "type 1, system-drawn, printed", 0, false, "1", 1, "", "frRelatorioCabecalhoTipoGrafica", false },
        { "type 6, system-drawn past 1", 0, false, "6", 3, "", "frRelatorioCabecalhoTipoGrafica", false },
        // Pre-printed form: the variants in their order.
        { "Variante10 always previews", 0, false, "1", 0, "Variante10 Variante27", "frRelatorioCabecalhoVariante10",
            true },
        { "Variante27 always previews", 0, false, "1", 0, "Variante27 Variante19", "frRelatorioCabecalhoVariante27",
            true },
        { "Variante19 by the parameter", 0, false, "1", 0, "Variante19 Variante23", "frRelatorioCabecalhoVariante11",
            false },
        { "Variante23 by the parameter", 0, true, "1", 0, "Variante23 Variante05", "frRelatorioCabecalhoVariante23A4",
            true },
        { "Variante09", 0, false, "1", 0, "Variante09", "frRelatorioCabecalhoVariante05", false },
        { "Variante05 before Variante06", 0, false, "1", 0, "Variante05 Variante06", "frRelatorioCabecalhoVariante05",
            false },
        { "Variante06 always previews", 0, false, "1", 0, "Variante06 Variante07", "frxRelatorioCabecalhoVariante06",
            true },
        { "Variante35 always previews", 0, false, "1", 0, "Variante35", "frxRelatorioCabecalhoVariante06", true },
        { "Variante07 always previews", 0, false, "", 0, "Variante07", "frxRelatorioCabecalhoVariante07", true },
        { "a variant without a header layout", 0, false, "1", 0, "Variante30", "frRelatorioCabecalhoPadrao", false },
        // System-drawn record: the pre-printed form's variants do not apply.
        { "system-drawn, Variante06 by the parameter", 0, false, "1", 1, "Variante06",
            "frRelatorioCabecalhoTipoGrafica", false },
        { "system-drawn, Variante10", 0, false, "1", 1, "Variante10", "frRelatorioCabecalhoTipoGrafica", false },
        { "system-drawn, Variante03 first", 0, false, "1", 1, "Variante03 Variante32", "frxFichaMedicaVariante03",
            false },
        { "system-drawn, Variante32", 0, true, "1", 1, "Variante32", "frRelatorioCabecalhoVariante32", true },
        { "system-drawn, Variante02", 0, false, "1", 1, "Variante02", "frRelatorioCabecalhoVariante32", false },
    };
    for (const Caso& k : casos) {
        // Built anew for each row so that no setting leaks into the next one. idCliente is not
        // set, and the rows name their variants without a client suffix such as the ":99" used in
        // the last test.
        EntradasCabecalho e;
        e.cabecalhoEmBranco = k.emBranco;
        e.visualizar = k.visualizar;
        e.tipoImpressao = QString::fromLatin1(k.tipo);
        e.fichaGraficaPeloSistema = k.grafica;
        // The row's text goes in as the second setting, the space-separated list; the first, the
        // single-variant setting, stays empty.
        e.variantes = Variantes::deTextos(QString(), QString::fromLatin1(k.variantes));
        const EscolhaCabecalho r = escolheCabecalho(e);
        // As a std::string the name is compared with the row's const char* by content and prints
        // readably on failure. EXPECT rather than ASSERT lets the remaining rows run after a
        // mismatch.
        EXPECT_EQ(r.modelo.toStdString(), k.modelo) << k.oQue;
        // Without a template there is nothing to preview. The type 9 rows without a header ask for
        // a preview and list false, and this guard leaves that pair unchecked.
        if (!r.modelo.isEmpty()) {
            EXPECT_EQ(r.visualiza, k.visualiza) << k.oQue;
        }
    }
}

// Covers the parts of the answer that the table leaves out. The same e is changed step by step, so
// the order of the steps matters.
TEST(EscolhaCabecalho, TitlesNamesAndTheObjectsALayoutSwitches)
{
    EntradasCabecalho e;
    e.tipoImpressao = QStringLiteral("1");
    EscolhaCabecalho r = escolheCabecalho(e);
    EXPECT_EQ(r.titulo, QStringLiteral("Ficha Médica - Cabeçalho"));
    EXPECT_EQ(r.nomeRelatorio, QStringLiteral("Cabeçalho da Ficha Médica"));
    // The standard layout switches no objects, which gives the baseline for the Variante06 step
    // below.
    EXPECT_TRUE(r.ocultos.isEmpty() && r.mostrados.isEmpty());
    // Type "1" is still set from above, so this reaches Variante06's layout on the pre-printed
    // form.
    e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante06"));
    r = escolheCabecalho(e);
    // Whole lists are compared, so an additional hidden or shown object would fail here too.
    EXPECT_EQ(r.ocultos, QStringList { QStringLiteral("PaginaExames") });
    EXPECT_EQ(r.mostrados, QStringList { QStringLiteral("ReportSummary2") });
    // Variante03's layout is chosen in the system-drawn branch, hence the switch to 1 before the
    // variant is replaced.
    e.fichaGraficaPeloSistema = 1;
    e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante03"));
    r = escolheCabecalho(e);
    // Requires a report name different from the standard one and leaves its exact wording open.
    EXPECT_NE(r.nomeRelatorio, QStringLiteral("Cabeçalho da Ficha Médica"));
}

TEST(EscolhaCabecalho, TheInputsOfAPrintContext)
{
    // Both installation settings must be defined before entradasCabecalho runs, since the context
    // passed to it does not carry them.
    zktest::InstalacaoGuard inst;
    // A variant bound to another client does not count; the letter of the
    // licensed clinic stands for its numbered variant.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante19:99;Variante32"));
    // The letter G is expected to switch on Variante10, which the list setting above does not
    // name.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_G"));
    Contexto c;
    // The client the variants are tested for; with 10 here, the entry bound to 99 must stay off.
    c.ficha.insert(QStringLiteral("ID_CLIENTE"), 10);
    // The key is present but holds a null value, which must read as 0, meaning no blank header.
    c.parametros.insert(QStringLiteral("CABECALHO_EM_BRANCO"), QVariant());
    c.parametros.insert(QStringLiteral("VISUALIZAR_FICHA_MEDICA_GRAFICA"), 1);
    // The print type and the system-drawn setting come from parametrosGerais, while the blank
    // header and the preview come from parametros. Putting a key in the other map would not
    // exercise the same lookup.
    c.parametrosGerais.insert(QStringLiteral("ASO_TIPO_IMPRESSAO"), QStringLiteral("4"));
    c.parametrosGerais.insert(QStringLiteral("FICHA_GRAFICA_PELO_SISTEMA"), 1);
    const EntradasCabecalho e = entradasCabecalho(c);
    EXPECT_EQ(e.cabecalhoEmBranco, 0);
    EXPECT_TRUE(e.visualizar);
    EXPECT_EQ(e.tipoImpressao, QStringLiteral("4"));
    EXPECT_EQ(e.fichaGraficaPeloSistema, 1);
    EXPECT_EQ(e.idCliente, 10);
    // Of the variants the choice asks, Variante10 (the letter's) and Variante32 are on for the client.
    for (int n : { 2, 3, 5, 6, 7, 9, 10, 19, 23, 27, 32, 34, 35 })
        EXPECT_EQ(e.variantes.ativa(Variantes::numerada(n), e.idCliente), n == 10 || n == 32) << n;
}
