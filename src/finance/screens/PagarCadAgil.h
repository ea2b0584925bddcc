#pragma once
// TfrmPagarCadAgil, "Contas a Pagar - Agilizando Lançamentos": one bill typed
// once and split into one payable per cost centre, saved together and, with
// a payment date, settled at once (paid must equal due).
#include "finance/Pagar.h"

#include <QDialog>

class CaixaMoeda;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmPagarCadAgil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPagarCadAgil(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmPagarCadAgil() override;
    const QList<Pagar::Item>& itens() const { return m_itens; }
    // Leaving the payment date: the header accepted opens the items.
    void aceitaCabecalho();

private:
    Pagar::Cabecalho cabecalho() const;
    void habilitaCabecalho(bool sim);
    void confirmaItem();
    void eliminaItem();
    void cancela();
    void grava();
    void calculaPago();
    void mostraItens();

    TDMBase& m_dm;
    QList<Pagar::Item> m_itens;
    zk::grid::LookupBox* edtConta = nullptr;
    zk::grid::LookupBox* edtFornecedor = nullptr;
    zk::grid::LookupBox* edtHistorico = nullptr;
    QLineEdit* edtDocumento = nullptr;
    zk::grid::DateEdit* dtVencimento = nullptr;
    zk::grid::DateEdit* dtPagamento = nullptr;
    QGroupBox* gbItens = nullptr;
    zk::grid::LookupBox* edtCentro = nullptr;
    CaixaMoeda* edtValor = nullptr;
    CaixaMoeda* edtMulta = nullptr;
    CaixaMoeda* edtJuros = nullptr;
    CaixaMoeda* edtDesconto = nullptr;
    CaixaMoeda* edtOutros = nullptr;
    CaixaMoeda* edtPago = nullptr;
    QTableWidget* dbgItens = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
};
