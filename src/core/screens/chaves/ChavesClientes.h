#pragma once
// The typed keys of the clients' screens (registry/clients registers them).
// Declared in core so that the administration below opens them.

#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// The cities; as a picker, the chosen city's id. The list keeps to
// TDMBase::IdEstadoPadrao while that is set.
inline const Telas::Chave<Telas::Nada, int> Cidades { "TfrmCidadesCad" };
// The eSocial client groups; opened from the client screen, a picker of
// the chosen group's id.
inline const Telas::Chave<Telas::Nada, int> GruposESocial { "TfrmGrupoeSocial" };
// The partner companies, starting on the partner given (0: none); as a
// picker, the chosen partner's id.
inline const Telas::Chave<int, int> Parceiras { "TfrmSubContratada" };
// The economic sectors; as a picker, the chosen sector's two-digit code.
inline const Telas::Chave<Telas::Nada, QString> SetoresEconomicos { "TfrmSetorEconomicoCad" };
// The sectors and the functions of a client (0: the selected one); opened
// with CadastroSetoresFuncoes::usaComoSeletor, the code chosen or included.
inline const Telas::Chave<int, int> SetoresCliente { "TfrmSetoresClienteCad" };
inline const Telas::Chave<int, int> FuncoesCliente { "TfrmFuncoesClienteCad" };

// A row chosen in a standard catalogue: its text, and its name when the
// operator took the name too.
struct TextoPadrao {
    QString texto;
    QString nome;
    bool operator==(const TextoPadrao&) const = default;
};
// The standard sectors and functions; as pickers, the row chosen.
inline const Telas::Chave<Telas::Nada, TextoPadrao> SetoresPadrao { "TfrmSetoresPadraoCad" };
inline const Telas::Chave<Telas::Nada, TextoPadrao> FuncoesPadrao { "TfrmFuncoesPadraoCad" };

// The spreadsheet of the employees of the selected client.
inline const Telas::ChaveSimples PlanilhaEmpregados { "TfrmExportaEmpregados" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples CBOCad { "TfrmCBOCad" };
inline const Telas::ChaveSimples CNAECad { "TfrmCNAECad" };
inline const Telas::ChaveSimples CentroCustosCli_Cad { "TfrmCentroCustosCli_Cad" };
inline const Telas::ChaveSimples ClienteCad { "TfrmClienteCad" };
inline const Telas::ChaveSimples ClienteDivisaoAviso { "TfrmClienteDivisaoAviso" };
inline const Telas::ChaveSimples ClienteTransfEmpAviso { "TfrmClienteTransfEmpAviso" };
inline const Telas::ChaveSimples ClientesDivisao { "TfrmClientesDivisao" };
inline const Telas::ChaveSimples ClientesTipoImp { "TfrmClientesTipoImp" };
inline const Telas::ChaveSimples ConversaoLoteClientesCoordenados { "TfrmConversaoLoteClientesCoordenados" };
inline const Telas::ChaveSimples DesativacaoMensagem { "TfrmDesativacaoMensagem" };
inline const Telas::ChaveSimples FuncoesClienteCons { "TfrmFuncoesClienteCons" };
inline const Telas::ChaveSimples HoldingsCad { "TfrmHoldingsCad" };
inline const Telas::ChaveSimples InstTrabSel { "TfrmInstTrabSel" };
inline const Telas::ChaveSimples RepresentanteCad { "TfrmRepresentanteCad" };
inline const Telas::ChaveSimples SelFuncoes { "TfrmSelFuncoes" };
inline const Telas::ChaveSimples SelSetores { "TfrmSelSetores" };
inline const Telas::ChaveSimples SetoresClienteCadImp { "TfrmSetoresClienteCadImp" };
inline const Telas::ChaveSimples SetoresClienteCadInstImp { "TfrmSetoresClienteCadInstImp" };
inline const Telas::ChaveSimples SetoresClienteCons { "TfrmSetoresClienteCons" };
inline const Telas::ChaveSimples ClienteTransferenciaEmpregado { "TfrmClienteTransferenciaEmpregado" };
inline const Telas::ChaveSimples EliminacaoClientesZerados { "TfrmEliminacaoClientesZerados" };

} // namespace Chaves
