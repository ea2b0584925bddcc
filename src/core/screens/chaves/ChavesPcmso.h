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

// How the selected client's PCMSO scope opens: on the S-2240 page of its
// last base year (the eSocial panel's way in), or on the base-year list.
struct AberturaEscopo {
    bool abaS2240 = false;
    bool operator==(const AberturaEscopo&) const = default;
};
inline const Telas::Chave<AberturaEscopo, Telas::Nada> EscopoPCMSO { "TfrmEscopoPCMSO" };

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
inline const Telas::ChaveSimples RelatorioFormatacao { "TfrmRelFormatacao" };
// The import of another client's PCMSO into the selected client.
inline const Telas::ChaveSimples ImportaPCMSO { "TfrmImportaPCMSOCliente" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples AgentesNocivosTrocar { "TfrmAgentesNocivosTrocar" };
inline const Telas::ChaveSimples AjustePCMSO { "TfrmAjustePCMSO" };
inline const Telas::ChaveSimples CompactacaoPCMSO { "TfrmCompactacaoPCMSO" };
inline const Telas::ChaveSimples EscopoGeracao { "TfrmEscopoGeracao" };
inline const Telas::ChaveSimples EscopoGeracaoMens { "TfrmEscopoGeracaoMens" };
inline const Telas::ChaveSimples PCMSOLancRiscos { "TfrmPCMSOLancRiscos" };
inline const Telas::ChaveSimples RelListagemFormatacao { "TfrmRelListagemFormatacao" };
inline const Telas::ChaveSimples RiscosPadrao { "TfrmRiscosPadrao" };
inline const Telas::ChaveSimples RiscosPadraoCategoria { "TfrmRiscosPadraoCategoria" };
inline const Telas::ChaveSimples RiscosPadraoInclusao { "TfrmRiscosPadraoInclusao" };
inline const Telas::ChaveSimples AgentesNocivosOutros { "TfrmAgentesNocivosOutros" };
inline const Telas::ChaveSimples S2240_Edita_Troca_Risco { "TfrmS2240_Edita_Troca_Risco" };

} // namespace Chaves
