#pragma once
// The choice of the ASO's template: one pure decision from the parameters,
// the editor's answers, the client and the installation variants to the
// templates to print (catalogue names, in print order) with the copy pages
// each shows. The report host prints what it answers and chooses nothing of
// its own. An empty answer means no ASO for these inputs (print type "4",
// type "9" outside Variante34 and Variante23, a type without a template).

#include "core/Variantes.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace ImpressaoFicha {

struct Contexto;

struct EntradasAso {
    bool gerarEventosESocial = false; // the client's eSocial events are on
    bool asoNovoModeloA4 = false; // PARAMETROS_GERAIS.ASO_NOVO_MODELO_A4 > 0
    bool asoEspecifico = false; // "Imprimir o Aso Específico" ticked in the print selection
    bool asoPadraoA4NaoColunado = false; // PARAMETROS_GERAIS.ASO_PADRAO_A4_NAO_COLUNADO >= 1
    QString tipoImpressao; // PARAMETROS_GERAIS.ASO_TIPO_IMPRESSAO (empty: not set)
    bool emitirAso3Vias = false; // the copies switch
    bool clienteSemContrato = false; // the client is the walk-in client of the parameters
    bool clienteTemPCMSO = true;
    bool riscosAcimaDe14 = false; // more than 14 risk rows
    Variantes variantes;
    bool modeloCliente = false; // the editor's client-model tick
    bool clienteParceiraDesignados = false; // the record's client and partner are the partner layout's
    bool aso4Vias = false; // four copies asked for in the print selection
    bool imprimirAsoPadraoCliente = false; // CLIENTE.IMPRIMIR_ASO_PADRAO >= 1
    bool asoVariante23Modelo2 = false;
    bool asoVariante03Modelo2 = false;
};

struct ImpressaoAso {
    QString modelo;
    QMap<int, bool> paginas; // report page number (1-based) -> shown; pages not listed keep the template's
    bool divideRiscos = false; // the risk list split into its two columns first
    bool operator==(const ImpressaoAso& o) const
    {
        return modelo == o.modelo && paginas == o.paginas && divideRiscos == o.divideRiscos;
    }
};

struct EscolhaAso {
    bool modeloA4 = false; // the A4 model was used (the editor's EmitirAso_TipoA4_eSocial)
    bool refazListasVariante = false; // Variante23's client-model lists are filled again
    QVector<ImpressaoAso> impressoes;
};

EscolhaAso escolheModeloAso(const EntradasAso& e);

// The inputs read from a print context (its parameters, client and editor
// answers) and the installation variants; the partner firm is the record's
// partner-client id.
EntradasAso entradasAso(const Contexto& ctx, const Variantes& variantes, bool modeloCliente = false, int idParceira = 0,
    bool asoVariante23Modelo2 = false, bool asoVariante03Modelo2 = false);

} // namespace ImpressaoFicha
