#pragma once
// The annex library `TfrmInformacoesAdicionaisCad` ("Cadastro de Anexos",
// INFORMACOES_ADICIONAIS) of the selected company, and its clone dialog
// `TfrmAnexosClona` ("Anexos - Clonagem"). The three reserved rows belong to
// the system: they are neither altered, deleted nor edited here.

#include "core/screens/RegistryScreen.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TDMBase;

class TfrmInformacoesAdicionaisCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmInformacoesAdicionaisCad(TDMBase& dm, QWidget* parent = nullptr);

    // "&Edita": the reserved rows' refusal, else the rich-text editor.
    void edita();
    // "&Clona" on the current annex.
    void clona();

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    QWidget* primeiroCampo() const override;
    QString verificaEliminacao() override;
    void aoAlterar() override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;

private:
    void alteraGuardado();
    QString descricaoAtual() const;
    int idAtual() const;

    TDMBase& m_dm;
    QVariantMap m_carregada;
    QLineEdit* dbeDescricao = nullptr;
    QPushButton* bbEdita = nullptr;
    QPushButton* bbClona = nullptr;
};

class TfrmAnexosClona : public QDialog {
    Q_OBJECT
public:
    TfrmAnexosClona(zk::data::Connection& c, int idOrigem, QWidget* parent = nullptr);
    // The new annex's id; 0 until a clone succeeded.
    int clonado() const { return m_clonado; }
    void confirma();

private:
    zk::data::Connection& m_c;
    int m_origem;
    int m_clonado = 0;
    QLineEdit* edtDestino = nullptr;
};
