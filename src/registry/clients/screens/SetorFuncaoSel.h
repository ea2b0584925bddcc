#pragma once
// The lookups shared by the client's sectors and functions, one class per
// lookup parameterised by kind (SetoresFuncoesRegras::Tipo); SetorSel.h and
// FuncaoSel.h name them for each kind:
// - ConsultaSetoresFuncoes: the read-only consultation list on the registry
//   pattern without a maintenance tab; "&Seleção" hands the code to the
//   kind's TDMBase selection field.
// - SelecaoSetoresFuncoes: the check list of the client's active rows, with
//   the "select all" button that also sets SelTodosSetores / SelTodasFuncoes.
// - SetorFuncaoSel::escolhe / consulta / selecionaVarios: the pickers'
//   calls, over the screen class that names the kind (its kTipo).
// Database failures are shown as "Erro" boxes.

#include "core/screens/RegistryScreen.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class TDMBase;

class ConsultaSetoresFuncoes : public RegistryScreen {
    Q_OBJECT
public:
    ConsultaSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent = nullptr);
    int escolhido() const { return m_escolhido; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void duploClique() override { }

private:
    TDMBase& m_dm;
    SetoresFuncoesRegras::Tipo m_tipo;
    int m_idCliente;
    int m_escolhido = 0;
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

namespace SetorFuncaoSel {

// The registry screen `Cadastro` (the kind's class) as a picker: the chosen
// row's CODIGO, the CODIGO of one included in it, or 0; a code is also
// written to the kind's selection field.
template <class Cadastro> int escolhe(TDMBase& dm, int idCliente, QWidget* parent)
{
    Cadastro t(dm, idCliente, parent);
    t.usaComoSeletor();
    t.exec();
    const int codigo = t.incluido() > 0 ? t.incluido() : t.escolhido();
    if (codigo > 0)
        SetoresUi::escolhido(dm, Cadastro::kTipo) = codigo;
    return codigo;
}

// The consultation `Consulta` with "&Seleção" shown: CODIGO or 0.
template <class Consulta> int consulta(TDMBase& dm, int idCliente, QWidget* parent)
{
    Consulta t(dm, idCliente, parent);
    t.mostraSelecao(true);
    t.exec();
    return t.escolhido();
}

// The multi-select `Lista`; the kind's "select all" flag starts cleared.
template <class Lista> SetoresFuncoesRegras::Selecao selecionaVarios(TDMBase& dm, int idCliente, QWidget* parent)
{
    SetoresUi::todos(dm, Lista::kTipo) = false;
    Lista t(dm, idCliente, parent);
    t.exec();
    return t.selecao();
}

} // namespace SetorFuncaoSel
