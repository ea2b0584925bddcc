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

} // namespace Chaves
