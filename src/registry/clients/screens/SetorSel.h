#pragma once
// Sector pickers of the selected client, callable from any screen:
// - TfrmSetoresClienteSel::escolhe: the sector registry as a picker
//   ("&Seleção" shown); a sector included there is handed back at once.
// - TfrmSetoresClienteCons: the read-only sector consultation list, with or
//   without "&Seleção" (the appointment agenda shows it without).
// - TfrmSelSetores: the check list of the client's active sectors.
// Each returns the choice directly and also writes the TDMBase hand-back
// fields (IdSetorClienteSel, SelTodosSetores) for callers that read them.
// Nothing is written to the database by these forms except what the
// registry itself saves; database failures are shown as "Erro" boxes.

#include "registry/clients/screens/SetorFuncaoSel.h"

class TfrmSetoresClienteSel {
public:
    // The sector registry screen as a picker for `idCliente`: the chosen
    // sector's CODIGO, the CODIGO of a sector included in it, or 0 when
    // the operator closed it without a choice. The caller checks the
    // operator's sector rights first (SetoresFuncoesRegras::podeEscolherSetor).
    static int escolhe(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    // The consultation list with "&Seleção" shown: CODIGO or 0.
    static int consulta(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    // The multi-select of active sectors.
    static SetoresFuncoesRegras::Selecao selecionaVarios(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
};

// `TfrmSetoresClienteCons` ("Consulta de Setores"): the client's sectors on
// the registry pattern without a maintenance tab.
class TfrmSetoresClienteCons : public ConsultaSetoresFuncoes {
    Q_OBJECT
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = SetoresFuncoesRegras::Tipo::Setor;
    TfrmSetoresClienteCons(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
        : ConsultaSetoresFuncoes(dm, kTipo, idCliente, parent)
    {
    }
};

// `TfrmSelSetores` ("Seleção de Setores"): ticks over the active sectors.
class TfrmSelSetores : public SelecaoSetoresFuncoes {
    Q_OBJECT
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = SetoresFuncoesRegras::Tipo::Setor;
    TfrmSelSetores(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
        : SelecaoSetoresFuncoes(dm, kTipo, idCliente, parent)
    {
    }
    QTableWidget* mdSelSetores() const { return m_grade; }
};
