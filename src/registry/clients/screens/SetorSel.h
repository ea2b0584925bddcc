#pragma once
// Sector pickers of the selected client, callable from any screen:
// - TfrmSetoresClienteSel::escolhe: the sector registry as a picker
//   ("&Seleção" shown); a sector included there is handed back at once.
// - TfrmSetoresClienteCons: the read-only sector consultation list, with or
//   without "&Seleção" (the appointment agenda shows it without).
// - TfrmSelSetores: the check list of the client's active sectors.
// Each returns the choice directly (the check list also sets
// SelTodosSetores).
// Nothing is written to the database by these forms except what the
// registry itself saves; database failures are shown as "Erro" boxes.

#include "registry/clients/screens/SetorFuncaoSel.h"
#include "registry/clients/screens/SetoresClienteCad.h"

// `TfrmSetoresClienteCons` ("Consulta de Setores"): the client's sectors on
// the registry pattern without a maintenance tab.
class TfrmSetoresClienteCons : public ConsultaDoTipo<SetoresFuncoesRegras::Tipo::Setor> {
    Q_OBJECT
public:
    using ConsultaDoTipo::ConsultaDoTipo;
};

// `TfrmSelSetores` ("Seleção de Setores"): ticks over the active sectors.
class TfrmSelSetores : public SelecaoDoTipo<SetoresFuncoesRegras::Tipo::Setor> {
    Q_OBJECT
public:
    using SelecaoDoTipo::SelecaoDoTipo;
    QTableWidget* mdSelSetores() const { return m_grade; }
};

using TfrmSetoresClienteSel = SeletorSetoresFuncoes<TfrmSetoresClienteCad, TfrmSetoresClienteCons, TfrmSelSetores>;
