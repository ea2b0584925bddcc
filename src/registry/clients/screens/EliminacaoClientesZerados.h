#pragma once
// Two batch screens of the client registry over LimpezaClientes:
// - TfrmEliminacaoClientesZerados: the clean-up of clients without lives.
//   "&Confirma" runs only while the walk-in client is selected; it lists
//   what will be deleted, moved and kept (with the reason), asks, and runs
//   the whole clean-up in one transaction.
// - TfrmConversaoLoteClientesCoordenados: the active coordinated clients;
//   the ones marked "Não Coordenar" become not coordinated in one
//   transaction after a question with their count.

#include <QDialog>

class QTableWidget;
class TDMBase;

class TfrmEliminacaoClientesZerados : public QDialog {
    Q_OBJECT
public:
    TfrmEliminacaoClientesZerados(TDMBase& dm, QWidget* parent = nullptr);
    QTableWidget* plano() const { return m_plano; }
    void confirma(); // "&Confirma"

private:
    TDMBase& m_dm;
    QTableWidget* m_plano;
};

class TfrmConversaoLoteClientesCoordenados : public QDialog {
    Q_OBJECT
public:
    TfrmConversaoLoteClientesCoordenados(TDMBase& dm, QWidget* parent = nullptr);
    QTableWidget* dbgItens() const { return m_grade; }
    void marca(int linha, bool naoCoordenar);
    void grava(); // "C&onfirma"

private:
    TDMBase& m_dm;
    QTableWidget* m_grade;
};
