#pragma once
// `TfrmAvulsoTabeladePreco`: the exam prices of one one-off client. The
// exams of the own company on the left, the client's priced exams on the
// right; an included exam starts at the company's complementary price (0
// for any other exam); "Altera Preço" opens the prices for editing (a "."
// typed is the decimal comma) until "Grava" writes them all in one
// transaction or "Cancela" reads them again.

#include "contracts/ClientesAvulsos.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

class TfrmAvulsoTabeladePreco : public QDialog {
    Q_OBJECT
public:
    TfrmAvulsoTabeladePreco(TDMBase& dm, int idCliente, QWidget* parent = nullptr);

    void incluiExame();
    void eliminaExame();
    void alteraPreco();
    void grava();
    void cancela();

    void done(int r) override;

private:
    void carregaPrecos();
    void editaPrecos(bool sim);

    TDMBase& m_dm;
    int m_idCliente = 0;
    bool m_editando = false;
    QList<ClientesAvulsos::Exame> m_exames;
    QList<ClientesAvulsos::Preco> m_precos;
    QLineEdit* edtProcura = nullptr;
    QTableWidget* dbgExames = nullptr;
    QTableWidget* dbgLancados = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
    QPushButton* bbAltera = nullptr;
};
