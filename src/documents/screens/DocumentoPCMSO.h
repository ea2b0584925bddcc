#pragma once
// The assistant's PCMSO print bound to its document: the prepared tables
// through the PCMSO template into the shared preview, then the delivery
// protocol the data ask for. The table of contents the document shows is
// the client's stored one, read before the print; with "Gerar Sumario" this
// print records its own lines and stores them once the previews are closed,
// so the next print shows them.

#include "documents/DadosPCMSO.h"
#include "documents/VariaveisPCMSO.h"

class TfrmRelRelatorioAnualAssistentePPRA;

namespace DocumentoPCMSO {

// The installation settings of the document (default off).
bool protocoloResumido(); // ProtocoloPCMSOResumido: frxProtocoloPCMSO2
bool nomeClienteNoTimbre(); // NomeClienteNoTimbrePCMSO

// Sets the assistant's PCMSO hook to mostra().
void liga(TfrmRelRelatorioAnualAssistentePPRA& assistente);

void mostra(TfrmRelRelatorioAnualAssistentePPRA& assistente, DadosPCMSO::Dados& dados, const ModeloPCMSO::Pedido& p);

} // namespace DocumentoPCMSO
