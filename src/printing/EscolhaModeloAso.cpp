/*
 * Decides which ASO templates go out and which of their copy pages show. entradasAso gathers the
 * parameters, editor answers and client data into EntradasAso, and escolheModeloAso hands them to
 * one of two rule sets. The A4 set yields exactly one template, the first that matches; the
 * classic set appends, so it can yield none, one or several, and the order of its blocks is the
 * print order.
 */
#include "printing/EscolhaModeloAso.h"

#include "core/Instalacao.h"
#include "printing/ContextoImpressao.h"
#include "printing/ListasAso.h"

namespace ImpressaoFicha {

namespace {

// An empty page map leaves every page as the template has it; a listed page is forced shown or
// hidden.
ImpressaoAso modelo(const char* nome, QMap<int, bool> paginas = {})
{
    ImpressaoAso i;
    i.modelo = QString::fromLatin1(nome);
    i.paginas = std::move(paginas);
    return i;
}

// The A4 model: the first rule that applies.
ImpressaoAso modeloA4(const EntradasAso& e)
{
    const Variantes& v = e.variantes;
    // Page 2 is the second copy; page 3 the third, by the copies switch.
    const QMap<int, bool> copias = { { 2, true }, { 3, e.emitirAso3Vias } };
    // Tested first and given no page map, so the copies switch has no effect on this template.
    if (v.ativa(V::V10))
        return modelo("frxAsoVariante10");
    // V23 alone is not enough: for a client with a contract and a PCMSO the search goes on to the
    // rules below.
    if (v.ativa(V::V23) && (e.clienteSemContrato || !e.clienteTemPCMSO))
        return modelo("frxAsoA4Padrao_1_Coluna_Variante23");
    if (v.ativa(V::V07))
        return modelo("frxAsoA4PadraoVariante07", copias);
    if (v.ativa(V::V33))
        return modelo("frxAsoA4PadraoVariante33", copias);
    if (v.ativa(V::V32))
        return modelo("frxAsoA4PadraoVariante32", copias);
    if (!e.asoPadraoA4NaoColunado) {
        if (e.riscosAcimaDe14) {
            // The two-column template goes together with divideRiscos, which asks for the risk
            // list to be split before printing.
            ImpressaoAso i = modelo("frxAsoA4Padrao_2_Colunas", copias);
            i.divideRiscos = true;
            return i;
        }
        return modelo("frxAsoA4Padrao_1_Coluna", copias);
    }
    return modelo("frxAsoA4Padrao", copias);
}

// The blocks below are independent, not alternatives. With aso4Vias on, an empty type, no variant
// and the copies switch off, the answer is frRelatorioAso4Vias followed by frRelatorioAso with
// page 2 hidden.
void modeloClassico(const EntradasAso& e, EscolhaAso& r)
{
    const Variantes& v = e.variantes;
    const QString& tipo = e.tipoImpressao;
    const bool tres = e.emitirAso3Vias;
    if (e.aso4Vias)
        r.impressoes << modelo("frRelatorioAso4Vias", { { 2, true } });
    if (tipo.isEmpty() || tipo == QLatin1String("1") || tipo == QLatin1String("7")) {
        // The second sheet holds the further copies: not for the walk-in
        // client, except under the variants that print it for everyone.
        const bool segunda = tres && (!e.clienteSemContrato || v.ativa(V::V08) || v.ativa(V::V31));
        // Only the last branch uses the walk-in rule in `segunda`; V30 and V10 follow the copies
        // switch alone. V32 turns the rule round: the walk-in client gets page 2 even with the
        // switch off.
        if (v.ativa(V::V30))
            r.impressoes << (e.clienteParceiraDesignados ? modelo("frRelAsoVariante14")
                                                         : modelo("frRelatorioAso2Logotipos", { { 2, tres } }));
        else if (v.ativa(V::V10))
            r.impressoes << modelo("frxAsoVariante10", { { 2, tres } });
        else if (v.ativa(V::V32))
            r.impressoes << modelo("frRelatorioAsoVariante32", { { 2, tres || e.clienteSemContrato } });
        else
            r.impressoes << modelo("frRelatorioAso", { { 2, segunda } });
    } else if (tipo == QLatin1String("5")) {
        // The client's own setting brings type 5 back to the standard template, and here no
        // variant lifts the walk-in client's exclusion from page 2.
        if (!e.imprimirAsoPadraoCliente)
            r.impressoes << modelo("frRelatorioAsoEspecifico");
        else
            r.impressoes << modelo("frRelatorioAso", { { 2, tres && !e.clienteSemContrato } });
    } else if (tipo == QLatin1String("6")) {
        r.impressoes << modelo("frRelatorioAsoEspecifico1");
    } else if (tipo == QLatin1String("8")) {
        r.impressoes << (v.ativa(V::V03) && e.asoVariante03Modelo2 ? modelo("frRelatorioAsoVariante03")
                                                                   : modelo("frRelatorioAsoEspecifico4"));
    }
    // Type 9 is handled outside the chain above, so with V34 and V23 both active each adds its own
    // template.
    const bool nove = tipo == QLatin1String("9");
    if (nove && v.ativa(V::V34))
        r.impressoes << (e.modeloCliente ? modelo("frRelatorioAsoVariante01", { { 3, tres } })
                                         : modelo("frRelatorioAsoVariante34", { { 3, tres } }));
    if (v.ativa(V::V23)) {
        // Set for every print type under V23, not only for type 9, even when this block adds no
        // template.
        r.refazListasVariante = true;
        if (nove) {
            // The client model shows page 3 whatever the copies switch says; the other two
            // templates follow the switch.
            if (e.modeloCliente)
                r.impressoes << modelo("frRelatorioAsoVariante01Variante23", { { 3, true } });
            else if (e.asoVariante23Modelo2)
                r.impressoes << modelo("frRelatorioAsoVariante23Modelo2", { { 3, tres } });
            else
                r.impressoes << modelo("frRelatorioAsoVariante23", { { 3, tres } });
        }
    }
}

} // namespace

EscolhaAso escolheModeloAso(const EntradasAso& e)
{
    EscolhaAso r;
    // Any one of the three is enough, and the classic rules are then skipped whole, the four-copy
    // template included.
    r.modeloA4 = e.gerarEventosESocial || e.asoNovoModeloA4 || e.asoEspecifico;
    if (r.modeloA4)
        r.impressoes << modeloA4(e);
    else
        modeloClassico(e, r);
    return r;
}

EntradasAso entradasAso(const Contexto& ctx, const Variantes& variantes, bool modeloCliente, int idParceira,
    bool asoVariante23Modelo2, bool asoVariante03Modelo2)
{
    const Linha& pg = ctx.parametrosGerais;
    EntradasAso e;
    e.gerarEventosESocial = ctx.editor.gerarEventosESocial;
    e.asoNovoModeloA4 = inteiro(pg, QStringLiteral("ASO_NOVO_MODELO_A4")) > 0;
    e.asoEspecifico = ctx.editor.imprimirAsoEspecifico;
    e.asoPadraoA4NaoColunado = inteiro(pg, QStringLiteral("ASO_PADRAO_A4_NAO_COLUNADO")) >= 1;
    e.tipoImpressao = texto(pg, QStringLiteral("ASO_TIPO_IMPRESSAO"));
    e.emitirAso3Vias = ctx.editor.emitirAso3Vias;
    const QString semContrato = texto(pg, QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"));
    // The emptiness test matters: with the parameter unset, a client without a company name would
    // otherwise compare equal and count as the walk-in client.
    e.clienteSemContrato = !semContrato.isEmpty() && texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL")) == semContrato;
    e.clienteTemPCMSO = ctx.editor.clienteTemPCMSO;
    // Strictly greater: a list that exactly fills the first column stays in one column.
    e.riscosAcimaDe14 = ctx.riscos.size() > kRiscosPrimeiraColuna;
    e.variantes = variantes;
    e.modeloCliente = modeloCliente;
    // The client and partner of the partner layout (0: none).
    const int clienteDesignado = Instalacao::valorInt(QStringLiteral("IdClienteModeloParceira"), 0);
    const int parceiraDesignada = Instalacao::valorInt(QStringLiteral("IdParceiraModeloParceira"), 0);
    // Both configured ids must be above 0. With client 12 and partner 0 configured, a record of
    // client 12 whose idParceira is the default 0 would otherwise match.
    e.clienteParceiraDesignados = clienteDesignado > 0 && parceiraDesignada > 0
        && inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE")) == clienteDesignado && idParceira == parceiraDesignada;
    e.aso4Vias = ctx.editor.aso4Vias;
    e.imprimirAsoPadraoCliente = inteiro(ctx.cliente, QStringLiteral("IMPRIMIR_ASO_PADRAO")) >= 1;
    e.asoVariante23Modelo2 = asoVariante23Modelo2;
    e.asoVariante03Modelo2 = asoVariante03Modelo2;
    return e;
}

} // namespace ImpressaoFicha
