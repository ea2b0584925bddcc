#pragma once
// The typed keys of the employees' screens (registry/employees registers
// them). Declared in core so that any subsystem opens them.

#include "core/screens/Telas.h"

#include <QList>
#include <QString>

namespace Chaves {

// The employees of the selected client; as a picker ("&Seleção" shown),
// the chosen employee's code.
inline const Telas::Chave<Telas::Nada, int> Empregados { "TfrmEmpregadoCad" };
// The older picture of employee `codigo`, enlarged.
inline const Telas::Chave<int, Telas::Nada> FotoAmpliada { "TfrmEmpregadosCadFotoZoom" };
// The dismissal without exam of employee `codigo`; Nada once dismissed.
inline const Telas::Chave<int, Telas::Nada> DemissaoSemExame { "TfrmEmpregadosDemitirMens" };

// The listing of the selected client's employees.
inline const Telas::ChaveSimples ListagemEmpregados { "TfrmEmpregadosCadImp" };
// The dismissed and the readmitted employees of the selected client.
inline const Telas::ChaveSimples Demitidos { "TfrmEmpregadosCadDemitidos" };
inline const Telas::ChaveSimples Readmitidos { "TfrmEmpregadosCadReadmitidos" };
// The dismissal and the deletion of many employees at once.
inline const Telas::ChaveSimples DemissaoEmLote { "TfrmEmpregadosCadDemLote" };
inline const Telas::ChaveSimples EliminacaoEmLote { "TfrmEmpregadosCadDelLote" };
// One employee of a client, by the two columns of his key.
struct EmpregadoDoCliente {
    int idCliente = 0;
    int codigo = 0;
    bool operator==(const EmpregadoDoCliente&) const = default;
};
// The folder and state adjustment of these employees (the employee
// screen's list as it stands).
inline const Telas::Chave<QList<EmpregadoDoCliente>, Telas::Nada> AjustePastas { "TfrmAjustaPastasCadastro" };
// A dismissed employee of client `idCliente` (0: an inclusion under the
// selected client) edited: `codigo` 0 registers a new one under the client;
// `ficha` is the list row's record mark ("Sim"/"Não").
struct Demitido {
    int idCliente = 0;
    int codigo = 0;
    QString ficha;
    bool operator==(const Demitido&) const = default;
};
inline const Telas::Chave<Demitido, Telas::Nada> EdicaoDemitido { "TfrmEmpregadoDemAlt" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples AjustesEliminaSemFicha { "TfrmAjustesEliminaSemFicha" };
inline const Telas::ChaveSimples EmpregadosCadImpCli { "TfrmEmpregadosCadImpCli" };
inline const Telas::ChaveSimples EmpregadoCadCancelaDemissao { "TfrmEmpregadoCadCancelaDemissao" };

} // namespace Chaves
