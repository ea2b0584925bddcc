#pragma once
// `TfrmContratoCad` ("Cadastro de Contratos"): the contracts of the selected
// company's active clients, one per client, on the registry pattern with a
// third page of the contract's services. "Grava/Serviços" saves through
// Contratos::grava (checks, row, per-employee-month purge in one
// transaction); "Elimina" removes the contract with its services, items and receivables.

#include "contracts/Contratos.h"
#include "core/screens/RegistryScreen.h"

class QLabel;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DataGrid;
class LookupBox;
class PagedQueryModel;
}

class TfrmContratoCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmContratoCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void aposAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoMudarEstado(bool editando) override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void aposGravar() override;
    QWidget* primeiroCampo() const override;

private:
    int empresa() const;
    void mostraCliente();
    QString escolheCliente();
    // The services question for the listed contract; true when answered Yes
    // (the screen is then on "Manutenção", ready to alter).
    bool perguntaServicos();
    void carregaServicos();
    void clona();
    void reajusta();
    void imprimeContrato();

    TDMBase& m_dm;
    int ContratoChecaAlteracao = 0;
    Contratos::TrocaCliente m_troca; // the last save's move of receivables
    zk::grid::LookupBox* m_cliente;
    QLabel* lQtdEmp;
    zk::grid::DataGrid* m_gradeServicos;
    zk::grid::PagedQueryModel* m_servicos;
    QPushButton* bbReajustes;
    QPushButton* bbImprimeContrato;
};
