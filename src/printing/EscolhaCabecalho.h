#pragma once
// The choice of the record header's layout: one pure decision from the
// operator's blank-header and preview parameters, the ASO print type, the
// system-drawn record switch and the installation variants to the template
// to print (a catalogue name; empty: no header for these inputs), how it
// goes out (previewed or straight to the printer) and the objects a layout
// shows or hides. The report host prints what it answers.

#include "core/Variantes.h"
#include <QSet>
#include <QString>
#include <QStringList>

namespace ImpressaoFicha {

struct Contexto;

struct EntradasCabecalho {
    int cabecalhoEmBranco = 0; // PARAMETROS.CABECALHO_EM_BRANCO (null: 0)
    bool visualizar = false; // PARAMETROS.VISUALIZAR_FICHA_MEDICA_GRAFICA = 1
    QString tipoImpressao; // PARAMETROS_GERAIS.ASO_TIPO_IMPRESSAO (empty: not set)
    int fichaGraficaPeloSistema = 0; // PARAMETROS_GERAIS.FICHA_GRAFICA_PELO_SISTEMA (null: 0)
    Variantes variantes; // the installation's
    int idCliente = 0; // the record's client, for the variants bound to clients
};

struct EscolhaCabecalho {
    QString modelo; // empty: no header
    bool visualiza = false; // previewed; otherwise straight to the printer
    QString titulo; // the preview's title
    QString nomeRelatorio; // the print job's name
    QStringList ocultos, mostrados; // objects of the layout hidden and shown before it prints
    bool operator==(const EscolhaCabecalho& o) const
    {
        return modelo == o.modelo && visualiza == o.visualiza && titulo == o.titulo && nomeRelatorio == o.nomeRelatorio
            && ocultos == o.ocultos && mostrados == o.mostrados;
    }
};

inline const QString kTituloCabecalho = QStringLiteral("Ficha Médica - Cabeçalho");
inline const QString kNomeRelatorioCabecalho = QStringLiteral("Cabeçalho da Ficha Médica");

EscolhaCabecalho escolheCabecalho(const EntradasCabecalho& e);

// The inputs read from a print context (its parameter rows) and the
// installation variants in use for the record's client.
EntradasCabecalho entradasCabecalho(const Contexto& ctx);

} // namespace ImpressaoFicha
