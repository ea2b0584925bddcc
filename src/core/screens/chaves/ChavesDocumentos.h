#pragma once
// The typed keys of the programme documents' screens (documents registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The action catalogues of the PCMSO and of the PPRA; as pickers, the
// chosen entry's code.
inline const Telas::Chave<Telas::Nada, int> AtividadesPCMSO { "TfrmAtividadesCad" };
inline const Telas::Chave<Telas::Nada, int> AtividadesPPRA { "TfrmAtividadesPPRACad" };
// The PCMSO action schedules; as a picker, the chosen schedule's code.
inline const Telas::Chave<Telas::Nada, int> Cronogramas { "TfrmCronogramaCad" };
// The listing of the PCMSO and PPRA schedules across clients.
inline const Telas::ChaveSimples RelCronograma { "TfrmRelCronograma" };
// The document assistant of the selected client's PCMSO and PGR.
inline const Telas::ChaveSimples AssistenteDocumentos { "TfrmRelRelatorioAnualAssistentePPRA" };
// The assistant's PCMSO revision log of the selected client.
inline const Telas::ChaveSimples RevisaoPCMSO { "TfrmRevisaoPCMSO" };
// The PCMSO annual report (QUADRO III) of the selected client.
inline const Telas::ChaveSimples RelatorioAnual { "TfrmRelRelatorioAnual" };
// The annex library of the selected company.
inline const Telas::ChaveSimples Anexos { "TfrmInformacoesAdicionaisCad" };

} // namespace Chaves
