#pragma once
// `TfrmSetoresClienteCad` ("Cadastro de Setores"): the sectors of one client
// (CLIENTE_SETOR), the sector kind of CadastroSetoresFuncoes: the work
// environment's text with its eSocial counter, the deactivation date, the
// environment's place and registration (filled from the client's CNPJ), the
// person in charge, the weekly hours of the absenteeism tab, the summary
// tab, the standard-sector fill, and the delete refused while the rules unit
// names a reason; a sector with employees goes to TfrmEmpregadoTrocaSetor.

#include "registry/clients/screens/SetorFuncaoCad.h"

class AbaInstrumentos;
class QButtonGroup;
class QSpinBox;
class QTabWidget;

namespace zk::grid {
class DateEdit;
}

class TfrmSetoresClienteCad : public CadastroDoTipo<SetoresFuncoesRegras::Tipo::Setor> {
    Q_OBJECT
public:
    TfrmSetoresClienteCad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmSetoresClienteCad(TDMBase& dm, QWidget* parent = nullptr);

    // Origin of the sector being deleted, as the move dialog reads it.
    int& FCliente_origem = clienteOrigem;
    int& FSetor_origem = codigoOrigem;
    QString& FSetor_desc_origem = descricaoOrigem;

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    void valida() override;
    QWidget* campoDoErro(const QString& campo) const override;
    QString recusaEliminacao(int codigo, const SetoresFuncoesRegras::Resumo& r) override;
    QStringList colunasImpressao() const override;
    QStringList linhaImpressao(int linha, int codigo) override;
    void imprimeDoTipo() override;

private:
    void constroiManutencao();
    void mostraCamposManuais();
    void habilitaDataDesativacao();
    void prefillInscricao();
    void lancaResponsavel();
    void selecaoPadrao();
    void dicasESocial();
    QStringList linhaDoSetor(int codigo, const QString& nome, const QString& detalhada);

    bool m_carregando = false;
    bool m_soAtivosUmaVez = false; // the list's reload after an import

    QTabWidget* pcManut;
    zk::grid::DateEdit* dbeDataDesativacao;
    QLabel* lDataDesativacao;
    QButtonGroup* rgLocalAmb;
    QButtonGroup* rgTipoInscricao;
    QLineEdit* dbeCNPJ;
    QLineEdit* dbeResponsavel;
    QSpinBox* dbeHorasSemanais;
    QLabel* lSetor;
    QPlainTextEdit* mSumario;
    AbaInstrumentos* m_instrumentos;
};
