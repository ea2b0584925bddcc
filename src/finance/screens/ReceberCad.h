#pragma once
// TfrmReceberCad, "Contas a Receber": the receivable instalments of the
// selected company, marked by colour, one of them on the view page, with
// the legend (TfrmReceberLegenda) and the print dialog (TfrmReceberCadImp).
// It only reads.
#include "finance/ListaReceber.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmReceberCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReceberCad(TDMBase& dm, QWidget* parent = nullptr);
    const QList<ListaReceber::Linha>& linhas() const { return m_linhas; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();
    void mostraAtual();

    TDMBase& m_dm;
    QList<ListaReceber::Linha> m_linhas;
    bool m_carregado = false;
    QTabWidget* pcReceber = nullptr;
    QTableWidget* grid = nullptr;
    QPushButton* bbMaximiza = nullptr;
    QPushButton* bbRestaura = nullptr;
    QLabel *lContrato = nullptr, *lServico = nullptr, *lParcela = nullptr, *lCliente = nullptr, *lValor = nullptr,
           *lVencimento = nullptr, *lCentroCusto = nullptr, *lObs = nullptr;
};

class TfrmReceberLegenda : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReceberLegenda(QWidget* parent = nullptr);
};

class TfrmReceberCadImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReceberCadImp(TDMBase& dm, QWidget* parent = nullptr);

private:
    bool saiDaData(bool inicial);
    void confirma();

    TDMBase& m_dm;
    zk::grid::DateEdit* edtDataIni = nullptr;
    zk::grid::DateEdit* edtDataFim = nullptr;
    QList<QRadioButton*> m_por;
};
