#pragma once
// The typed keys of the employees' screens (registry/employees registers
// them). Declared in core so that any subsystem opens them.

#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// The employees of the selected client; as a picker ("&Seleção" shown),
// the chosen employee's code.
inline const Telas::Chave<Telas::Nada, int> Empregados { "TfrmEmpregadoCad" };
// The older picture of employee `codigo`, enlarged.
inline const Telas::Chave<int, Telas::Nada> FotoAmpliada { "TfrmEmpregadosCadFotoZoom" };
// The dismissal without exam of employee `codigo`; Nada once dismissed.
inline const Telas::Chave<int, Telas::Nada> DemissaoSemExame { "TfrmEmpregadosDemitirMens" };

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

} // namespace Chaves
