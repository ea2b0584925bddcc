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
inline const Telas::Chave<Telas::Nada, Telas::Nada> AsoExterno { "TfrmRelAsoExterno" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AsoPreenchidoSelecao { "TfrmRelAsoPreenchidoSelecao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AsoBranco { "TfrmRelAsoBranco" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> FichaMedicaBranco { "TfrmRelFichaMedicaBranco" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AtestadoFono { "TfrmRelAtestadoFono" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Anamnese { "TfrmRelAnamnese" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> FichaMedicaPreenchida { "TfrmRelFichaMedicaPreenchida" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Encaminhamento { "TfrmRelEncameinhamento" };

} // namespace Chaves
