#pragma once
// `TfrmFuncoesClienteCad` ("Cadastro de Funções"): the functions of one
// client (CLIENTE_FUNCAO), the function kind of CadastroSetoresFuncoes: the
// CBO box and its consultation, the activities text with its eSocial
// counter filled from the standard functions, and the move dialog
// TfrmEmpregadoTrocaFuncao for a function that employees hold.

#include "registry/clients/screens/SetorFuncaoCad.h"

class TfrmFuncoesClienteCad : public CadastroDoTipo<SetoresFuncoesRegras::Tipo::Funcao> {
    Q_OBJECT
public:
    TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void valida() override;
    QStringList colunasImpressao() const override;
    QStringList linhaImpressao(int linha, int codigo) override;

private:
    void preencheAtividadesPadrao();
    void funcoesPadrao();

    QLineEdit* dbeCBO;
};
