#pragma once
// The "Exames Padrão" page of the parameters screen: the company's exams
// ("Cadastrados") with "Procura Exame:", the standard exams ("Exames
// Padrao"), "Inclui Exame" / "Elimina Exame" (or a double click on either
// list) and "&Cadastro de Exames". Each change is stored at once
// (ExamesPadrao) and the lists are read again; a failed inclusion says so.
//
// The exam to include is the one chosen in the "Cadastrados" list
// (exameEscolhido()): the one place to change when the exam catalogue's own
// picker takes over.

#include "admin/ExamesPadrao.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

class ExamesPadraoPagina : public QWidget {
    Q_OBJECT
public:
    explicit ExamesPadraoPagina(TDMBase& dm, QWidget* parent = nullptr);

    // Reads both lists again; a failure is shown and leaves them empty.
    void carrega();
    void incluiExame();
    void eliminaExame();
    void cadastroExames();

    QLineEdit* edtProcuraExame;
    QTableWidget* dbgCadastrados;
    QTableWidget* dbgPadrao;
    QPushButton* bbIncluiExame;
    QPushButton* bbEliminaExame;
    QPushButton* bbCadastroExames;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The exam to include, or none.
    const ExamesPadrao::Exame* exameEscolhido() const;
    void procura(const QString& texto);

    TDMBase& m_dm;
    QList<ExamesPadrao::Exame> m_cadastrados;
    QList<ExamesPadrao::Exame> m_padrao;
};
