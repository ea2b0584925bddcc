#pragma once
// The typed keys of the PCMSO screens (pcmso registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// Whose PCMSO formatting is shown: the employee (his own client when he
// is saved), his sector and function, in a base year.
struct InformacaoPCMSO {
    int empregado = 0;
    int setor = 0;
    int funcao = 0;
    int anoBase = 0;
    bool operator==(const InformacaoPCMSO&) const = default;
};
inline const Telas::Chave<InformacaoPCMSO, Telas::Nada> FormatacaoInformacao { "TfrmFormatacaoPCMSOInformacao" };

// A function of the selected client in a base year.
struct FuncaoNoAnoBase {
    int funcao = 0;
    int anoBase = 0;
    bool operator==(const FuncaoNoAnoBase&) const = default;
};
// The sectors whose groups of the base year link the function: the chosen
// sector's code.
inline const Telas::Chave<FuncaoNoAnoBase, int> SetoresDaFormatacao { "TfrmSetoresClienteConsFormatacao" };
// The selected client's formatting report.
inline const Telas::Chave<Telas::Nada, Telas::Nada> RelatorioFormatacao { "TfrmRelFormatacao" };
// The import of another client's PCMSO into the selected client.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ImportaPCMSO { "TfrmImportaPCMSOCliente" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::Chave<Telas::Nada, Telas::Nada> AgentesNocivosTrocar { "TfrmAgentesNocivosTrocar" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AjustePCMSO { "TfrmAjustePCMSO" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> CompactacaoPCMSO { "TfrmCompactacaoPCMSO" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> EscopoGeracao { "TfrmEscopoGeracao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> EscopoGeracaoMens { "TfrmEscopoGeracaoMens" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> PCMSOLancRiscos { "TfrmPCMSOLancRiscos" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> RelListagemFormatacao { "TfrmRelListagemFormatacao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> RiscosPadrao { "TfrmRiscosPadrao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> RiscosPadraoCategoria { "TfrmRiscosPadraoCategoria" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> RiscosPadraoInclusao { "TfrmRiscosPadraoInclusao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AgentesNocivosOutros { "TfrmAgentesNocivosOutros" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> S2240_Edita_Troca_Risco { "TfrmS2240_Edita_Troca_Risco" };

} // namespace Chaves
