#pragma once
// `TfrmCentroCustosCli_Cad` ("Cadastro de Centro de Custos do Cliente"):
// the cost centres of one client (CENTRO_CUSTOS_CLIENTE) on the registry
// pattern, guarded by the cost-centre right. The employee registry opens it
// as a picker through escolhe(). A cost centre any employee uses cannot be
// deleted; database failures are shown and leave the row as it was.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmCentroCustosCli_Cad : public RegistryScreen {
    Q_OBJECT
public:
    TfrmCentroCustosCli_Cad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmCentroCustosCli_Cad(TDMBase& dm, QWidget* parent = nullptr);
    // As a picker: the chosen CODIGO, or 0 when closed without a choice.
    static int escolhe(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    int escolhido() const { return m_escolhido; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void showEvent(QShowEvent* e) override;
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    int m_idCliente;
    int m_escolhido = 0;
    bool m_mostrada = false;
    QLineEdit* dbeDescricao;
};
