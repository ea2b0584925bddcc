#pragma once
// The typed keys of the eSocial screens (esocial registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The digital certificates; as a picker, the chosen certificate's id.
inline const Telas::Chave<Telas::Nada, int> Certificados { "TfrmCertificado" };
// The environmental-records responsibles (of the selected client).
inline const Telas::ChaveSimples ResponsaveisRegAmb { "TfrmRespRegAmb" };
// The S-2240 launch of the environment updates (of the selected client).
inline const Telas::ChaveSimples AtualizacaoS2240 { "TfrmEsocialS2240Atualizacao" };
// The eSocial procedure alert with its title and message.
struct AlertaESocial {
    QString titulo;
    QString mensagem;
    bool operator==(const AlertaESocial&) const = default;
};
inline const Telas::Chave<AlertaESocial, Telas::Nada> AlertaProcedimento { "TfrmeSocialMens" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples EPILancamentoESOCIAL { "TfrmEPILancamentoESOCIAL" };
inline const Telas::ChaveSimples ESocial { "TfrmeSocial" };

} // namespace Chaves
