#pragma once
// `TfrmClienteAvulsoCad`: the one-off (walk-in and private) clients on the
// registry-screen pattern, shared by every own company. As a picker it gives
// the chosen client back (saida(), and TDMBase::IdClienteAvulso for the
// record screens). The save goes through ClientesAvulsos::salva (the client
// and its agenda entry in one transaction), after asking when an active
// client of the client registry has the same document.

#include "core/screens/RegistryScreen.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmClienteAvulsoCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmClienteAvulsoCad(TDMBase& dm, QWidget* parent = nullptr);
    // The client chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;
    ListaImpressao montaImpressao() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void carregaMedicos();
    void abreTabelaPrecos();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QString CNPJChecaAlteracao;
    QString NomeChecaAlteracao;
    QLineEdit* dbeRazaoSocial = nullptr;
    QLineEdit* dbeCNPJ = nullptr;
    QComboBox* cbMedico = nullptr;
    zk::grid::LookupBox* m_cidade = nullptr;
    zk::grid::LookupBox* m_representante = nullptr;
    QPushButton* bbTabelaPreco = nullptr;
    QPushButton* bbProfissionais = nullptr;
};
