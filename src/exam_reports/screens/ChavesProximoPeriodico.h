#pragma once
// Keys of the next-periodic report and the complementary-exam programming.

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::ChaveSimples RelProxPeriodico { "TfrmRelProxPeriodico" };
inline const Telas::ChaveSimples RelProgExComp { "TfrmRelProgExComp" };

} // namespace Chaves
