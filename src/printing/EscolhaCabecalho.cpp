#include "printing/EscolhaCabecalho.h"

#include "printing/ContextoImpressao.h"
#include "core/Variantes.h"

namespace ImpressaoFicha {

namespace {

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
    const auto v = [&](int n) { return e.variantes.contains(n); };
    const bool porParametro = e.visualizar;
    // The blank header wins over every print type and variant.
    if (e.cabecalhoEmBranco > 0)
        return cabecalho("frRelatorioCabecalhoPadraoEmBranco", porParametro);
    const QString& tipo = e.tipoImpressao;
    if (tipo == QLatin1String("5"))
        return cabecalho("frRelatorioCabecalhoPadraoEsp", porParametro);
    if (tipo == QLatin1String("7") || tipo == QLatin1String("8"))
        return cabecalho("frCabecalhoEspecifico3", porParametro);
    if (tipo == QLatin1String("9"))
        return v(34) ? cabecalho("frRelatorioCabecalhoVariante34", porParametro) : EscolhaCabecalho();
    if (e.fichaGraficaPeloSistema < 1) {
        // The pre-printed form. Some variants' layouts are always previewed.
        if (v(10))
            return cabecalho("frRelatorioCabecalhoVariante10", true);
        if (v(27))
            return cabecalho("frRelatorioCabecalhoVariante27", true);
        if (v(19))
            return cabecalho("frRelatorioCabecalhoVariante11", porParametro);
        if (v(23))
            return cabecalho("frRelatorioCabecalhoVariante23A4", porParametro);
        if (v(9) || v(5))
            return cabecalho("frRelatorioCabecalhoVariante05", porParametro);
        if (v(35) || v(6)) {
            EscolhaCabecalho c = cabecalho("frxRelatorioCabecalhoVariante06", true);
            c.ocultos << QStringLiteral("PaginaExames");
            c.mostrados << QStringLiteral("ReportSummary2");
            return c;
        }
        if (v(7))
            return cabecalho("frxRelatorioCabecalhoVariante07", true);
        return cabecalho("frRelatorioCabecalhoPadrao", porParametro);
    }
    // The record drawn by the system.
    if (v(3)) {
        EscolhaCabecalho c = cabecalho("frxFichaMedicaVariante03", porParametro);
        c.titulo = c.nomeRelatorio = QStringLiteral("Prontuário Clínico Individual");
        return c;
    }
    if (v(32) || v(2))
        return cabecalho("frRelatorioCabecalhoVariante32", porParametro);
    return cabecalho("frRelatorioCabecalhoTipoGrafica", porParametro);
}

const QList<int>& variantesCabecalho()
{
    static const QList<int> n = { 2, 3, 5, 6, 7, 9, 10, 19, 23, 27, 32, 34, 35 };
    return n;
}

EntradasCabecalho entradasCabecalho(const Contexto& ctx)
{
    EntradasCabecalho e;
    e.cabecalhoEmBranco = inteiro(ctx.parametros, QStringLiteral("CABECALHO_EM_BRANCO"));
    e.visualizar = inteiro(ctx.parametros, QStringLiteral("VISUALIZAR_FICHA_MEDICA_GRAFICA")) == 1;
    e.tipoImpressao = texto(ctx.parametrosGerais, QStringLiteral("ASO_TIPO_IMPRESSAO"));
    e.fichaGraficaPeloSistema = inteiro(ctx.parametrosGerais, QStringLiteral("FICHA_GRAFICA_PELO_SISTEMA"));
    const int cliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    for (int n : variantesCabecalho())
        if (Variantes::instalacao().ativa(Variantes::numerada(n), cliente))
            e.variantes.insert(n);
    return e;
}

} // namespace ImpressaoFicha
