#pragma once
// `TfrmCidadesCad`: the cities catalogue (table CIDADES) on the
// registry-screen pattern, and the city picker of every address. The list
// is restricted to TDMBase::IdEstadoPadrao while that is not empty; the box
// "Mostrar todos estados" lifts or sets the restriction. A city that an
// employee, user, supplier, clinic, client or agenda entry uses cannot be
// deleted. No printout.
//
// Pickers call escolhe(), or open Chaves::Cidades as a picker; either gives
// the chosen id (0, or nothing, when the picker closed without a choice).

#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDMBase;

class TfrmCidadesCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCidadesCad(TDMBase& dm, QWidget* parent = nullptr);

    // Opens the picker restricted to `estado` (empty: all states).
    static int escolhe(TDMBase& dm, const QString& estado, QWidget* parent = nullptr);
    // The city chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhida; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void antesDeAbrir() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

private:
    void mostrarTodosMudou(bool todos);

    TDMBase& m_dm;
    std::optional<int> m_escolhida;
    QCheckBox* cgMostrarTodosEstados;
    QLineEdit* dbeDescricao;
    QComboBox* dbeEstado;
};
