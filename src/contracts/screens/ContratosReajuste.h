#pragma once
// `TfrmContratosReajuste` ("Rajuste de Contratos - Seleção de Clientes e
// Exames"): the clients (one tick list seen on both pages) whose contract
// prices are raised by a percentage ("Por Porcentagem") or set to typed
// prices of chosen exams ("Por Valores"); `TfrmContratosReajusteSel`
// ("Rajuste de Contratos - Lançcamento de Valores") shows the choice, takes
// the typed prices and runs the readjustment (ReajusteContratos).

#include "contracts/ReajusteContratos.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmContratosReajusteSel : public QDialog {
    Q_OBJECT
public:
    // Percentage mode when `exames` is empty.
    TfrmContratosReajusteSel(TDMBase& dm, const QList<std::pair<int, QString>>& clientes, double percentual,
        const QList<ReajusteContratos::Exame>& exames, QWidget* parent = nullptr);
    void ok();

private:
    TDMBase& m_dm;
    QList<int> m_clientes;
    double m_percentual;
    QList<ReajusteContratos::Exame> m_exames;
    QTableWidget* m_gradeExames = nullptr;
};

class TfrmContratosReajuste : public QDialog {
    Q_OBJECT
public:
    explicit TfrmContratosReajuste(TDMBase& dm, QWidget* parent = nullptr);
    void okPercentual();
    void okValores();

private:
    QList<std::pair<int, QString>> clientesMarcados() const;
    void sincroniza(QTableWidget* de, int linha);

    TDMBase& m_dm;
    QTableWidget* m_clientes[2];
    QTableWidget* m_exames;
    QList<ReajusteContratos::Exame> m_listaExames;
    QLineEdit* edtPercentual;
    QLineEdit* edtOriginal;
    QLabel* lReajuste;
    QLabel* lReajustado;
    bool m_sincronizando = false;
};
