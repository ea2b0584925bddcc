// The ASO template choice as one table over the inputs: the A4 model by
// eSocial, the parameter or the specific ASO whatever the print type; one or
// two risk columns at the 14th risk; the A4 variants in their order; the
// classic second sheet by the copies, the walk-in client and the variants
// that print it anyway; the print types with and without a template; the
// variants of print type "9". Every name answered is a template of the
// catalogue. Also the two installation settings read as one set of variants.
#include "core/Variantes.h"
#include "printing/EscolhaModeloAso.h"
#include "printing/CatalogoModelos.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// "A4:" or "" + each printout as name{page:shown,...}, "/2col" for the split.
QString descreve(const EscolhaAso& e)
{
    // Flattens a whole choice into one string, so that a single comparison covers the A4 flag, the
    // printouts and their order, the page switches and the risk split.
    QStringList partes;
    for (const ImpressaoAso& i : e.impressoes) {
        QStringList p;
        // Pages come out in the container's iteration order, and the expected strings list the
        // lower page first. A page set to hidden shows as 0, which differs from a page that was
        // not set at all.
        for (auto it = i.paginas.cbegin(); it != i.paginas.cend(); ++it)
            p << QStringLiteral("%1:%2").arg(it.key()).arg(it.value() ? 1 : 0);
        QString s = i.modelo;
        // No braces means the choice sets no page, as in "frRelAsoVariante14";
        // "frRelatorioAso{2:0}" means page 2 is explicitly hidden.
        if (!p.isEmpty())
            s += QLatin1Char('{') + p.join(QLatin1Char(',')) + QLatin1Char('}');
        // The suffix comes after the braces, giving for instance
        // "frxAsoA4Padrao_2_Colunas{2:1,3:0}/2col".
        if (i.divideRiscos)
            s += QStringLiteral("/2col");
        partes << s;
    }
    // The prefix appears once for the whole choice, not per printout. An empty list outside the A4
    // model gives "", which is how the rows for types without a template are written.
    return (e.modeloA4 ? QStringLiteral("A4:") : QString()) + partes.join(QLatin1Char(';'));
}

using Ajuste = std::function<void(EntradasAso&)>;

// The unnamed namespace keeps this type apart from the differently shaped Caso in the header test,
// so both can be linked into one program.
struct Caso {
    const char* nome;
    // Changes a default EntradasAso, so a row states just what differs from the defaults. A
    // changed default can therefore alter the meaning of many rows.
    Ajuste ajuste;
    // Written in the notation of descreve; a change there must be carried over to these strings.
    const char* esperado;
};

const Ajuste classico1 = [](EntradasAso& e) { e.tipoImpressao = QStringLiteral("1"); };

void tipo(EntradasAso& e, const char* t)
{
    e.tipoImpressao = QString::fromLatin1(t);
}

} // namespace

TEST(EscolhaModeloAsoTest, OneTemplateAndItsCopyPagesPerInputs)
{
    const Caso casos[] = {
        // The A4 model whatever the print type.
        { "esocial, tipo 4",
            [](EntradasAso& e) {
                // eSocial alone is enough for the A4 model, even with type 4, which has no
                // template of its own on the classic path.
                e.gerarEventosESocial = true;
                tipo(e, "4");
            },
            "A4:frxAsoA4Padrao_1_Coluna{2:1,3:0}" },
        { "esocial, tipo 9",
            [](EntradasAso& e) {
                e.gerarEventosESocial = true;
                tipo(e, "9");
            },
            "A4:frxAsoA4Padrao_1_Coluna{2:1,3:0}" },
        { "novo A4, 3 vias",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // On the A4 model the three-copy setting moves page 3 from 0 to 1; page 2 is shown
                // either way.
                e.emitirAso3Vias = true;
            },
            "A4:frxAsoA4Padrao_1_Coluna{2:1,3:1}" },
        { "novo A4, 15 riscos",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // The input is a ready-made flag, not a count: 15 risks is the first number above
                // 14, and the code that fills the inputs has to make that comparison.
                e.riscosAcimaDe14 = true;
            },
            "A4:frxAsoA4Padrao_2_Colunas{2:1,3:0}/2col" },
        { "novo A4, não colunado, 15 riscos",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // The non-columned setting beats the risk flag, so the split is expected to stay
                // off even with more than 14 risks.
                e.asoPadraoA4NaoColunado = true;
                e.riscosAcimaDe14 = true;
            },
            "A4:frxAsoA4Padrao{2:1,3:0}" },
        { "aso específico (D), tipo 1",
            [](EntradasAso& e) {
                // Variante31 is paired with asoEspecifico here. Without that flag, as in the later
                // V31 row, the variant stays on the classic model.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante31"));
                e.asoEspecifico = true;
                tipo(e, "1");
            },
            "A4:frxAsoA4Padrao_1_Coluna{2:1,3:0}" },
        // The A4 variants, first rule wins.
        { "A4 V10",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // Variante10 wins over Variante07, and its A4 template gets no page switches,
                // whereas the same template on the classic path gets {2:0}.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante10 Variante07"));
            },
            "A4:frxAsoVariante10" },
        { "A4 V23 avulso",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
                // Variante23 has its own A4 template for a walk-in client or, in the next row, for
                // a client without PCMSO; either condition is enough.
                e.clienteSemContrato = true;
            },
            "A4:frxAsoA4Padrao_1_Coluna_Variante23" },
        { "A4 V23 sem PCMSO",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
                e.clienteTemPCMSO = false;
            },
            "A4:frxAsoA4Padrao_1_Coluna_Variante23" },
        { "A4 V23 cliente com PCMSO",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // Neither condition is set, so the standard A4 template comes back. This relies on
                // clienteTemPCMSO defaulting to true.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
            },
            "A4:frxAsoA4Padrao_1_Coluna{2:1,3:0}" },
        { "A4 V07 antes de V33",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                e.emitirAso3Vias = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante07 Variante33"));
            },
            "A4:frxAsoA4PadraoVariante07{2:1,3:1}" },
        { "A4 V33",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                // Variante33 is tried before Variante32, so with both on the latter has no effect.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante33 Variante32"));
            },
            "A4:frxAsoA4PadraoVariante33{2:1,3:0}" },
        { "A4 V32",
            [](EntradasAso& e) {
                e.asoNovoModeloA4 = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante32"));
            },
            "A4:frxAsoA4PadraoVariante32{2:1,3:0}" },
        // The classic model: the second sheet.
        { "clássico, sem vias", classico1, "frRelatorioAso{2:0}" },
        { "clássico, tipo vazio", [](EntradasAso&) {}, "frRelatorioAso{2:0}" },
        { "clássico, tipo 7, 3 vias",
            [](EntradasAso& e) {
                tipo(e, "7");
                e.emitirAso3Vias = true;
            },
            "frRelatorioAso{2:1}" },
        { "clássico, 3 vias, avulso",
            [](EntradasAso& e) {
                e.emitirAso3Vias = true;
                // A walk-in client loses the second sheet even though three copies were asked for:
                // {2:1} in the row above becomes {2:0}.
                e.clienteSemContrato = true;
            },
            "frRelatorioAso{2:0}" },
        { "clássico, 3 vias, avulso, V08",
            [](EntradasAso& e) {
                e.emitirAso3Vias = true;
                e.clienteSemContrato = true;
                // Variante08 gives the walk-in client the second sheet back, and Variante31 does
                // the same in the next row.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante08"));
            },
            "frRelatorioAso{2:1}" },
        { "clássico, 3 vias, avulso, V31",
            [](EntradasAso& e) {
                e.emitirAso3Vias = true;
                e.clienteSemContrato = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante31"));
            },
            "frRelatorioAso{2:1}" },
        { "clássico, avulso, V08 sem vias",
            [](EntradasAso& e) {
                e.clienteSemContrato = true;
                // The variant lifts the walk-in restriction but does not ask for copies, so
                // without the three-copy setting page 2 stays hidden.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante08"));
            },
            "frRelatorioAso{2:0}" },
        { "quatro vias", [](EntradasAso& e) { e.aso4Vias = true; }, "frRelatorioAso4Vias{2:1};frRelatorioAso{2:0}" },
        // The classic variants.
        { "V30",
            [](EntradasAso& e) {
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante30"));
                e.emitirAso3Vias = true;
            },
            "frRelatorioAso2Logotipos{2:1}" },
        { "V30 cliente e parceira designados",
            [](EntradasAso& e) {
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante30"));
                // Replaces Variante30's two-logo template with another one that has no page
                // switches.
                e.clienteParceiraDesignados = true;
            },
            "frRelAsoVariante14" },
        { "V10 clássico",
            [](EntradasAso& e) { e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante10")); },
            "frxAsoVariante10{2:0}" },
        { "V32 avulso sem vias",
            [](EntradasAso& e) {
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante32"));
                // Here being a walk-in client turns page 2 on without three copies being asked
                // for, the reverse of the standard classic template. The next row drops the flag
                // and expects {2:0}.
                e.clienteSemContrato = true;
            },
            "frRelatorioAsoVariante32{2:1}" },
        { "V32 sem vias",
            [](EntradasAso& e) { e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante32")); },
            "frRelatorioAsoVariante32{2:0}" },
        // The print types.
        { "tipo 5, cliente sem ASO padrão", [](EntradasAso& e) { tipo(e, "5"); }, "frRelatorioAsoEspecifico" },
        { "tipo 5, ASO padrão, 3 vias",
            [](EntradasAso& e) {
                tipo(e, "5");
                // Brings type 5 back to the standard template, whose second sheet then follows the
                // copies.
                e.imprimirAsoPadraoCliente = true;
                e.emitirAso3Vias = true;
            },
            "frRelatorioAso{2:1}" },
        { "tipo 5, ASO padrão, 3 vias, avulso",
            [](EntradasAso& e) {
                tipo(e, "5");
                e.imprimirAsoPadraoCliente = true;
                e.emitirAso3Vias = true;
                e.clienteSemContrato = true;
                // Under type 5 Variante08 does not give the walk-in client the second sheet,
                // unlike the same inputs with an empty print type, which expect {2:1}.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante08"));
            },
            "frRelatorioAso{2:0}" },
        { "tipo 6", [](EntradasAso& e) { tipo(e, "6"); }, "frRelatorioAsoEspecifico1" },
        { "tipo 8", [](EntradasAso& e) { tipo(e, "8"); }, "frRelatorioAsoEspecifico4" },
        { "tipo 8, V03 modelo 2",
            [](EntradasAso& e) {
                tipo(e, "8");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante03"));
                // The second model needs both this flag and Variante03; the next row sets the flag
                // alone and must get the ordinary type 8 template.
                e.asoVariante03Modelo2 = true;
            },
            "frRelatorioAsoVariante03" },
        { "tipo 8, modelo 2 fora de V03",
            [](EntradasAso& e) {
                tipo(e, "8");
                e.asoVariante03Modelo2 = true;
            },
            "frRelatorioAsoEspecifico4" },
        { "tipo 9, instalação padrão", [](EntradasAso& e) { tipo(e, "9"); }, "" },
        { "tipo 4", [](EntradasAso& e) { tipo(e, "4"); }, "" },
        { "tipo 4 com quatro vias",
            [](EntradasAso& e) {
                tipo(e, "4");
                // The four-copy printout does not depend on the type having a template. Type 4
                // yields that printout alone, while the empty type adds frRelatorioAso after it.
                e.aso4Vias = true;
            },
            "frRelatorioAso4Vias{2:1}" },
        { "tipo 9, V34",
            [](EntradasAso& e) {
                tipo(e, "9");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante34"));
                // The type 9 templates switch page 3 instead of page 2, and for Variante34 it
                // follows the three-copy setting.
                e.emitirAso3Vias = true;
            },
            "frRelatorioAsoVariante34{3:1}" },
        { "tipo 9, V34, modelo do cliente",
            [](EntradasAso& e) {
                tipo(e, "9");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante34"));
                // The client's model replaces Variante34's template; with no three copies asked
                // for, page 3 stays hidden.
                e.modeloCliente = true;
            },
            "frRelatorioAsoVariante01{3:0}" },
        { "tipo 9, V23",
            [](EntradasAso& e) {
                tipo(e, "9");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
            },
            "frRelatorioAsoVariante23{3:0}" },
        { "tipo 9, V23, modelo 2",
            [](EntradasAso& e) {
                tipo(e, "9");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
                // Selects Variante23's second template, while page 3 still follows the three-copy
                // setting.
                e.asoVariante23Modelo2 = true;
                e.emitirAso3Vias = true;
            },
            "frRelatorioAsoVariante23Modelo2{3:1}" },
        { "tipo 9, V23, modelo do cliente",
            [](EntradasAso& e) {
                tipo(e, "9");
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
                e.modeloCliente = true;
                // The client's model wins over the second model. Page 3 is shown here without
                // three copies being asked for, unlike the client's model under Variante34.
                e.asoVariante23Modelo2 = true;
            },
            "frRelatorioAsoVariante01Variante23{3:1}" },
        { "tipo 1, V23",
            [](EntradasAso& e) {
                tipo(e, "1");
                // Variante23's own templates belong to type 9 or the A4 model, so type 1 keeps the
                // standard one.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
            },
            "frRelatorioAso{2:0}" },
    };
    for (const Caso& c : casos) {
        EntradasAso e;
        // Applied to a fresh, default-built EntradasAso, so rows do not depend on their order.
        c.ajuste(e);
        const EscolhaAso r = escolheModeloAso(e);
        EXPECT_EQ(descreve(r), QString::fromUtf8(c.esperado)) << c.nome;
        // A row that expects no template passes through without entering this loop.
        for (const ImpressaoAso& i : r.impressoes) {
            const auto m = modeloCatalogo(i.modelo);
            // The test on m comes first because the name may be absent from the catalogue, and
            // only then is semUso read. An entry marked semUso fails as well, so a retired
            // template cannot be chosen.
            EXPECT_TRUE(m && !m->semUso) << c.nome << ": " << i.modelo.toStdString() << " is no catalogue template";
        }
    }
}

// Checks refazListasVariante separately, because descreve leaves it out of the string the table
// compares.
TEST(EscolhaModeloAsoTest, Variante23RefillsItsListsWhateverThePrintType)
{
    // Type 4 yields no printout and type 1 gives Variante23 no template of its own, yet both must
    // still ask for the refill.
    for (const char* t : { "1", "5", "9", "4" }) {
        EntradasAso e;
        tipo(e, t);
        // Checked before the variant is set, to show that the print type by itself does not raise
        // the flag.
        EXPECT_FALSE(escolheModeloAso(e).refazListasVariante) << t;
        e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
        EXPECT_TRUE(escolheModeloAso(e).refazListasVariante) << t;
    }
    // The A4 model is the exception: the same variant must not ask for the refill there. The
    // client is left at the defaults, so this is the case that gets the standard A4 template.
    EntradasAso a4;
    a4.asoNovoModeloA4 = true;
    a4.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante23"));
    EXPECT_FALSE(escolheModeloAso(a4).refazListasVariante);
}
