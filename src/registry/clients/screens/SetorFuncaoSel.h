#pragma once
// The lookups shared by the client's sectors and functions, one class per
// lookup parameterised by kind (SetoresFuncoesRegras::Tipo); SetorSel.h and
// FuncaoSel.h name them for each kind:
// - ConsultaSetoresFuncoes: the read-only consultation list on the registry
//   pattern without a maintenance tab; "&Seleção" keeps the chosen code.
// - SelecaoSetoresFuncoes: the check list of the client's active rows, with
//   the "select all" button that also sets SelTodosSetores / SelTodasFuncoes.
// - SeletorSetoresFuncoes: the pickers' calls (escolhe, consulta,
//   selecionaVarios) over the screen classes of one kind.
// Database failures are shown as "Erro" boxes.

#include "core/screens/RegistryScreen.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class TDMBase;

class ConsultaSetoresFuncoes : public TelaSetoresFuncoes {
    Q_OBJECT
public:
    ConsultaSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent = nullptr);

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void duploClique() override { }
};

class SelecaoSetoresFuncoes : public QDialog {
    Q_OBJECT
public:
    SelecaoSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent = nullptr);
    // The ticked rows and whether the "select all" button was pressed.
    SetoresFuncoesRegras::Selecao selecao() const;

protected:
    QTableWidget* m_grade;

private:
    TDMBase& m_dm;
    QLineEdit* edtProcura;
    bool m_todos = false;
};

// The two classes for one kind, with the screens' constructors; each kind's
// screen derives from them and adds only its Q_OBJECT name.
template <SetoresFuncoesRegras::Tipo T> class ConsultaDoTipo : public ConsultaSetoresFuncoes {
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = T;
    ConsultaDoTipo(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
        : ConsultaSetoresFuncoes(dm, T, idCliente, parent)
    {
    }
};

template <SetoresFuncoesRegras::Tipo T> class SelecaoDoTipo : public SelecaoSetoresFuncoes {
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = T;
    SelecaoDoTipo(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
        : SelecaoSetoresFuncoes(dm, T, idCliente, parent)
    {
    }
};

// The pickers' calls over the kind's registry screen, consultation and
// multi-select; each returns the choice.
template <class Cadastro, class Consulta, class Lista> class SeletorSetoresFuncoes {
public:
    // The registry screen as a picker for `idCliente`: the chosen row's
    // CODIGO, the CODIGO of one included in it, or 0 when the operator
    // closed it without a choice. The caller checks the operator's rights
    // first (SetoresFuncoesRegras::podeEscolherSetor / podeEscolherFuncao).
    static int escolhe(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
    {
        Cadastro t(dm, idCliente, parent);
        t.usaComoSeletor();
        t.exec();
        return t.saida().value_or(0);
    }

    // The consultation list with "&Seleção" shown: CODIGO or 0.
    static int consulta(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
    {
        Consulta t(dm, idCliente, parent);
        t.mostraSelecao(true);
        t.exec();
        return t.escolhido();
    }

    // The multi-select of active rows; the "select all" flag starts cleared.
    static SetoresFuncoesRegras::Selecao selecionaVarios(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
    {
        SetoresUi::todos(dm, Lista::kTipo) = false;
        Lista t(dm, idCliente, parent);
        t.exec();
        return t.selecao();
    }
};
