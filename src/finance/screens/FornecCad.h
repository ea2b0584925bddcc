#pragma once
// `TfrmFornecCad` ("Cadastro de Fornecedores"): the own company's suppliers
// (FORNECEDORES) on the registry pattern, a picker of ID_FORNEC (saida()).
// A supplier in use is not deleted: the screen offers the substitution
// dialog `TfrmFornecCadSubstituicao`, which moves every use to another
// supplier in one transaction, after which a new "&Elimina" deletes it.
// "Mostrar" (active, inactive, all) filters the list and so its printout.

#include "core/screens/RegistryScreen.h"
#include "finance/Fornecedores.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TDMBase;

class TfrmFornecCadSubstituicao : public QDialog {
    Q_OBJECT
public:
    TfrmFornecCadSubstituicao(TDMBase& dm, int origem, const QString& nomeOrigem, QWidget* parent = nullptr);
    // The destination confirmed with "&Ok"; nothing when closed otherwise.
    std::optional<int> destino() const { return m_confirmado; }
    QString nomeDestino() const { return m_nomeDestino; }
    void pesquisa();

private:
    void defineDestino(int linha);
    void confirma();

    TDMBase& m_dm;
    int m_origem;
    QList<Fornecedores::Candidato> m_lista;
    int m_destino = 0;
    QString m_nomeDestino;
    std::optional<int> m_confirmado;
    QComboBox* cbPesquisa;
    QLineEdit* mePesquisa;
    QTableWidget* dbgFornecedores;
    QLabel* lCodigoDestino;
    QLabel* lNomeDestino;
};

class TfrmFornecCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmFornecCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }
    Fornecedores::Mostrar mostrar() const;

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void aoMudarEstado(bool editando) override;
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;

private:
    int empresa() const;
    void verificaDocumento();
    void eliminaFornecedor();
    void substitui(int origem, const QString& nomeOrigem);
    void mudaMostrar();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeRazaoSocial;
    QLineEdit* dbeCNPJ;
    QWidget* rgMostrar;
    QRadioButton* rbAtivos;
    QRadioButton* rbInativos;
};
