/*
 * Settles the record header in two steps: entradasCabecalho flattens the parameter rows and the
 * installation's variants into plain values, and escolheCabecalho runs those through a chain of
 * early returns. The first match wins, so the order of the tests is itself the rule: blank header,
 * print type, then the pre-printed or the system-drawn branch with its variants. The second step
 * reads nothing but its argument.
 */
#include "printing/EscolhaCabecalho.h"

#include "printing/ContextoImpressao.h"

namespace ImpressaoFicha {

namespace {

// Presets the standard title and job name, so a branch that needs others has to overwrite them
// after the call.
EscolhaCabecalho cabecalho(const char* modelo, bool visualiza)
{
    EscolhaCabecalho c;
    c.modelo = QString::fromLatin1(modelo);
    c.visualiza = visualiza;
    c.titulo = kTituloCabecalho;
    c.nomeRelatorio = kNomeRelatorioCabecalho;
    return c;
}

} // namespace

EscolhaCabecalho escolheCabecalho(const EntradasCabecalho& e)
{
    // Each variant is asked for together with the record's client, so a variant bound to clients
    // can be on for one record and off for the next.
    const auto v = [&](V x) { return e.variantes.ativa(x, e.idCliente); };
    const bool porParametro = e.visualizar;
    // The blank header wins over every print type and variant.
    if (e.cabecalhoEmBranco > 0)
        return cabecalho("frRelatorioCabecalhoPadraoEmBranco", porParametro);
    const QString& tipo = e.tipoImpressao;
    if (tipo == QLatin1String("5"))
        return cabecalho("frRelatorioCabecalhoPadraoEsp", porParametro);
    if (tipo == QLatin1String("7") || tipo == QLatin1String("8"))
        return cabecalho("frCabecalhoEspecifico3", porParametro);
    // Type 9 ends here either way: without V34 the empty choice is returned and no later variant
    // is tried.
    if (tipo == QLatin1String("9"))
        return v(V::V34) ? cabecalho("frRelatorioCabecalhoVariante34", porParametro) : EscolhaCabecalho();
    // A null switch reads 0 and takes this branch; 1 or more goes on to the system-drawn record.
    if (e.fichaGraficaPeloSistema < 1) {
        // The pre-printed form. Some variants' layouts are always previewed.
        if (v(V::V10))
            return cabecalho("frRelatorioCabecalhoVariante10", true);
        if (v(V::V27))
            return cabecalho("frRelatorioCabecalhoVariante27", true);
        if (v(V::V19))
            return cabecalho("frRelatorioCabecalhoVariante11", porParametro);
        if (v(V::V23))
            return cabecalho("frRelatorioCabecalhoVariante23A4", porParametro);
        if (v(V::V09) || v(V::V05))
            return cabecalho("frRelatorioCabecalhoVariante05", porParametro);
        if (v(V::V35) || v(V::V06)) {
            EscolhaCabecalho c = cabecalho("frxRelatorioCabecalhoVariante06", true);
            c.ocultos << QStringLiteral("PaginaExames");
            c.mostrados << QStringLiteral("ReportSummary2");
            return c;
        }
        if (v(V::V07))
            return cabecalho("frxRelatorioCabecalhoVariante07", true);
        return cabecalho("frRelatorioCabecalhoPadrao", porParametro);
    }
    // The record drawn by the system.
    if (v(V::V03)) {
        // Only the two names differ from the standard ones; the preview still follows the
        // parameter.
        EscolhaCabecalho c = cabecalho("frxFichaMedicaVariante03", porParametro);
        c.titulo = c.nomeRelatorio = QStringLiteral("Prontuário Clínico Individual");
        return c;
    }
    if (v(V::V32) || v(V::V02))
        return cabecalho("frRelatorioCabecalhoVariante32", porParametro);
    return cabecalho("frRelatorioCabecalhoTipoGrafica", porParametro);
}

EntradasCabecalho entradasCabecalho(const Contexto& ctx)
{
    EntradasCabecalho e;
    e.cabecalhoEmBranco = inteiro(ctx.parametros, QStringLiteral("CABECALHO_EM_BRANCO"));
    // Only the exact value 1 turns the preview on, while the blank header accepts anything above
    // 0.
    e.visualizar = inteiro(ctx.parametros, QStringLiteral("VISUALIZAR_FICHA_MEDICA_GRAFICA")) == 1;
    e.tipoImpressao = texto(ctx.parametrosGerais, QStringLiteral("ASO_TIPO_IMPRESSAO"));
    e.fichaGraficaPeloSistema = inteiro(ctx.parametrosGerais, QStringLiteral("FICHA_GRAFICA_PELO_SISTEMA"));
    e.variantes = Variantes::instalacao();
    e.idCliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    return e;
}

} // namespace ImpressaoFicha
