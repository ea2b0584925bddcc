#pragma once
// The ticking of the clients a run by selection bills, over the program's
// one selection (billing/SelecaoClientes.h): every client of the program's
// client list is offered, new ones unticked, and the ticks stay for the
// whole run of the program. Closing writes the ticks back; the close
// button first shows the review of the ticked clients (TfrmSelCliFatMens).

#include "billing/SelecaoClientes.h"

#include <QDialog>

class QTableWidget;
class TDMBase;

class TfrmSelCliFat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelCliFat(TDMBase& dm, QWidget* parent = nullptr);
    // The selection edited (the program's one by default; tests give theirs).
    TfrmSelCliFat(TDMBase& dm, Faturamento::SelecaoClientes& selecao, QWidget* parent = nullptr);
    void done(int resultado) override;

private:
    void guardaMarcas();

    Faturamento::SelecaoClientes& m_selecao;
    QTableWidget* m_grade = nullptr;
};

class TfrmSelCliFatMens : public QDialog {
    Q_OBJECT
public:
    TfrmSelCliFatMens(const QList<Faturamento::ClienteSelecao>& marcados, QWidget* parent = nullptr);
};
