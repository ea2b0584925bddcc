#pragma once
// The typed keys of the employee and client label screens (exam_reports
// registers them). None takes an input or gives anything back.

#include "core/screens/Telas.h"

namespace Chaves {

// The label-kind chooser ("Etiquetas de Empregados").
inline const Telas::ChaveSimples RelEtiq { "TfrmRelEtiq" };
// The dot-matrix folder labels, models 1 and 2.
inline const Telas::ChaveSimples RelEtiquetas { "TfrmRelEtiquetas" };
inline const Telas::ChaveSimples RelEtiquetas2 { "TfrmRelEtiquetas2" };
// The dot-matrix birthday and client labels.
inline const Telas::ChaveSimples RelEtiquetasAniv { "TfrmRelEtiquetasAniv" };
inline const Telas::ChaveSimples RelEtiquetasClientes { "TfrmRelEtiquetasClientes" };
// The graphic folder labels and the mail merge.
inline const Telas::ChaveSimples RelEtiquetasGraf { "TfrmRelEtiquetasGraf" };
inline const Telas::ChaveSimples RelEtiquetasGrafica { "TfrmRelEtiquetasGrafica" };

} // namespace Chaves
