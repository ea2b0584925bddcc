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

#include "core/screens/RegistryScreen.h"
#include "registry/clients/SetoresFuncoesRegras.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableWidget;
class TDMBase;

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
class TfrmSetoresClienteCons : public RegistryScreen {
    Q_OBJECT
public:
    TfrmSetoresClienteCons(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    int escolhido() const { return m_escolhido; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void duploClique() override { }

private:
    TDMBase& m_dm;
    int m_idCliente;
    int m_escolhido = 0;
};

// `TfrmSelSetores` ("Seleção de Setores"): ticks over the active sectors.
class TfrmSelSetores : public QDialog {
    Q_OBJECT
public:
    TfrmSelSetores(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    // The ticked rows and whether "&Selecionar Todos" was pressed.
    SetoresFuncoesRegras::Selecao selecao() const;
    QTableWidget* mdSelSetores() const { return m_grade; }

private:
    void procura(const QString& texto);
    void limpa();

    TDMBase& m_dm;
    QTableWidget* m_grade;
    QLineEdit* edtProcura;
    bool m_todos = false;
};
