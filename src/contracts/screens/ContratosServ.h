#pragma once
// `TfrmContratosServ` ("Lançamento dos Serviços Prestados"): the services of
// one contract on the registry pattern. The listing shows each service with
// its stored price items and details; the maintenance page edits the
// service's payment plan and, for "PCMSO" and "COMPLEMENT", its item list in
// memory, which the save writes back with the service row, its receivables
// and the contract's total in one transaction (ServicosContrato::grava).

#include "contracts/ServicosContrato.h"
#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class LookupBox;
class PagedQueryModel;
}

class TfrmContratosServ : public RegistryScreen {
    Q_OBJECT
public:
    TfrmContratosServ(TDMBase& dm, int idContrato, QWidget* parent = nullptr);

    const ServicosContrato::Itens& itens() const { return m_itens; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void antesDeAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCancelar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void aposGravar() override;
    void aposEliminar() override;
    QWidget* primeiroCampo() const override;

private:
    int empresa() const;
    QDate hoje() const;
    void carregaContrato();
    void mostraCabecalho();
    void carregaItensDaLista();
    QString codigo() const;
    void codigoInformado();
    void mostraItens();
    void aplicaGrupoItens();
    void aplicaPlano(QObject* origem);
    void recalculaParcela();
    void incluiItem();
    void eliminaItem();
    void incluiExamesDoEscopo();

    TDMBase& m_dm;
    int m_idContrato;
    ServicosContrato::Contrato m_k;
    ServicosContrato::Itens m_itens;
    // The stored items as read when the service was shown.
    zk::data::LoadedList m_itensCarregados;
    // The cash-book rows the operator agreed to remove at this save.
    int m_movimentosConfirmados = 0;
    QHash<QString, QLabel*> m_cabecalho;
    zk::grid::PagedQueryModel* m_itensLista;
    QPlainTextEdit* m_detalhamentoLista;
    zk::grid::LookupBox* m_servico;
    QCheckBox* cbAvista;
    QCheckBox* cbEntrada;
    QGroupBox* gbItens;
    QTableWidget* m_gradeItens;
    QLineEdit* edtProcurar;
    QPushButton* bbIncluiItem;
    QPushButton* bbEliminaItem;
    QPushButton* bbIncluiEscopo;
};
