#pragma once
// `TfrmFuncoesClienteCad` ("Cadastro de Funções"): the functions of one
// client (CLIENTE_FUNCAO), the function kind of CadastroSetoresFuncoes: the
// CBO box and its consultation, the activities text with its eSocial
// counter filled from the standard functions, and the move dialog
// TfrmEmpregadoTrocaFuncao for a function that employees hold.

#include "registry/clients/screens/SetorFuncaoCad.h"

class TfrmFuncoesClienteCad : public CadastroSetoresFuncoes {
    Q_OBJECT
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = SetoresFuncoesRegras::Tipo::Funcao;
    TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFuncoesClienteCad() override;

    // Origin of the function being deleted, as the move dialog reads it.
    int& Fcliente_origem = clienteOrigem;
    int& Ffuncao_origem = codigoOrigem;
    QString& FFuncao_desc_origem = descricaoOrigem;

protected:
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void valida() override;
    QStringList colunasImpressao() const override;
    QStringList linhaImpressao(int linha, int codigo) override;

private:
    void calcCaracteres();
    void preencheAtividadesPadrao();
    void funcoesPadrao();

    QLineEdit* dbeCBO;
    QPushButton* bbConsultaCBO;
    QPushButton* bbFuncoesPadrao;
};
