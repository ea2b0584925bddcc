#pragma once
// The typed keys of the PGR screens (pgr registers them).

#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// The selected client's inventory: revisions, sectors and exposure groups.
inline const Telas::ChaveSimples InventarioPGR { "TfrmPGR_InventarioRiscos" };
// The selected client's declaration of absence of risk.
inline const Telas::ChaveSimples DeclaracaoAusenciaRisco { "TfrmPGR_DeclaracaoAusenciaRisco" };
// The selected client's revision control list of the PGR document.
inline const Telas::ChaveSimples ControleRevisoesPGR { "TfrmPGRControleRevisoes" };
// The action catalogue: the chosen action's ID_ACAO.
inline const Telas::Chave<Telas::Nada, int> AcoesPGR { "TfrmPGR_AcoesCad" };
// The hazard catalogue: the chosen hazard's ID_CODIGO.
inline const Telas::Chave<Telas::Nada, int> PerigosPGR { "TfrmPGR_Tab_Perigos" };
// The criteria texts of a kind ("MONITORACAO" when empty): the chosen text.
inline const Telas::Chave<QString, QString> CriteriosPGR { "TfrmPGR_Tab_Criterios" };

} // namespace Chaves
