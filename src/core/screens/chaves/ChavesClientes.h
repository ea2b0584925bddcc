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
inline const Telas::Chave<Telas::Nada, Telas::Nada> PlanilhaEmpregados { "TfrmExportaEmpregados" };

} // namespace Chaves
