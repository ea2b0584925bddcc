/*
 * Holds the template catalogue and the alias list as constant tables, each built on its first call
 * and then shared by reference. Lookup by name scans the catalogue and does not follow aliases, so
 * a caller that wants the target's layout must consult the alias list itself.
 */
#include "printing/CatalogoModelos.h"

namespace ImpressaoFicha {

const QVector<ModeloCatalogo>& catalogoModelos()
{
    // The included file is pasted inside the braces, so it may contain only comma-separated
    // ModeloCatalogo initialisers.
    static const QVector<ModeloCatalogo> c = {
#include "printing/CatalogoModelosDados.inc"
    };
    return c;
}

// The match is exact and case-sensitive, the first entry wins, and the caller gets its own copy.
std::optional<ModeloCatalogo> modeloCatalogo(const QString& nome)
{
    for (const ModeloCatalogo& m : catalogoModelos())
        if (m.nome == nome)
            return m;
    return std::nullopt;
}

const QVector<AliasModelo>& aliasesModelos()
{
    // No target is itself listed as a variant, so one step resolves a name; keep it so when adding
    // pairs. Targets cannot be derived by dropping a suffix: "frAcuidade3" prints from
    // "frAcuidadeVisual".
    static const QVector<AliasModelo> a = {
        { QStringLiteral("frRelatorioAso4Vias"), QStringLiteral("frRelatorioAso") },
        { QStringLiteral("frRelatorioAsoVariante01Variante23"), QStringLiteral("frRelatorioAsoVariante01") },
        { QStringLiteral("frxAsoA4PadraoVariante07"), QStringLiteral("frxAsoA4Padrao") },
        { QStringLiteral("frxAsoA4PadraoVariante32"), QStringLiteral("frxAsoA4Padrao") },
        { QStringLiteral("frxAsoA4PadraoVariante33"), QStringLiteral("frxAsoA4Padrao") },
        { QStringLiteral("frxAsoA4Padrao_1_Coluna_Variante23"), QStringLiteral("frxAsoA4Padrao_1_Coluna") },
        { QStringLiteral("frRelatorioCabecalhoVariante27"), QStringLiteral("frRelatorioCabecalhoVariante11") },
        { QStringLiteral("frAvaliacaoAudiologicaGraficoVariante06"), QStringLiteral("frAvaliacaoAudiologicaGrafico") },
        { QStringLiteral("frAvaliacaoAudiologicaGraficoVariante31"), QStringLiteral("frAvaliacaoAudiologicaGrafico") },
        { QStringLiteral("frAtestadoAptidaoVariante30"), QStringLiteral("frAtestadoAptidao") },
        { QStringLiteral("frRelatorioAtestadoAptidaoVariante30"),
            QStringLiteral("frRelatorioAtestadoAptidaoVariante27") },
        { QStringLiteral("frRelatorioAtestHomoVariante27"), QStringLiteral("frRelatorioAtestHomo") },
        { QStringLiteral("frxPNE_PCD_Variante30"), QStringLiteral("frxPNE_PCD") },
        { QStringLiteral("frxFichaExameAudiometriaVariante10"), QStringLiteral("frxFichaExameAudiometria") },
        { QStringLiteral("frAcuidade3"), QStringLiteral("frAcuidadeVisual") },
        { QStringLiteral("frAcuidadeVariante31"), QStringLiteral("frxAcuidadeEso") },
        { QStringLiteral("frEletro2"), QStringLiteral("frEletro") },
        { QStringLiteral("frEletro3"), QStringLiteral("frEletro") },
    };
    return a;
}

} // namespace ImpressaoFicha
