#pragma once
// The typed keys of the eSocial screens (esocial registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The digital certificates; as a picker, the chosen certificate's id.
inline const Telas::Chave<Telas::Nada, int> Certificados { "TfrmCertificado" };
// Those responsible for the environmental records.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ResponsaveisRegistros { "TfrmRespRegAmb" };

} // namespace Chaves
