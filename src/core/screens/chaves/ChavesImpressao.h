#pragma once
// The typed keys of the printing screens (printing registers them).

#include "core/screens/Telas.h"

namespace ImpressaoFicha {
struct Contexto;
}

namespace Chaves {

// The anamnesis printout of a record list's employee `codigo`.
inline const Telas::Chave<int, Telas::Nada> AnamneseTipo { "TfrmRelAnamneseTipo" };

// The numbered forms a record's print run opens over the record it prints
// (the run's context, which outlives the screen; null: no record yet).
using FormularioDaFicha = Telas::Chave<const ImpressaoFicha::Contexto*, Telas::Nada>;
inline const FormularioDaFicha Autorizacao { "TfrmRelAutorizacao" };
inline const FormularioDaFicha AutorizacaoClinico { "TfrmRelAutorizacaoClinico" };
inline const FormularioDaFicha Acuidade { "TfrmRelAcuidade" };
inline const FormularioDaFicha PedidoExame { "TfrmRelPedidoExame" };
inline const FormularioDaFicha ExamesEntregues { "TfrmAsoExamesEntregues" };

// Screens that take nothing and give nothing back.
inline const Telas::ChaveSimples AsoExterno { "TfrmRelAsoExterno" };
inline const Telas::ChaveSimples AsoPreenchidoSelecao { "TfrmRelAsoPreenchidoSelecao" };
inline const Telas::ChaveSimples AsoBranco { "TfrmRelAsoBranco" };
inline const Telas::ChaveSimples FichaMedicaBranco { "TfrmRelFichaMedicaBranco" };
inline const Telas::ChaveSimples AtestadoFono { "TfrmRelAtestadoFono" };
inline const Telas::ChaveSimples Anamnese { "TfrmRelAnamnese" };
inline const Telas::ChaveSimples FichaMedicaPreenchida { "TfrmRelFichaMedicaPreenchida" };
inline const Telas::ChaveSimples Encaminhamento { "TfrmRelEncameinhamento" };

} // namespace Chaves
