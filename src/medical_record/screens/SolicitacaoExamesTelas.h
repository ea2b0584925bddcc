#pragma once
// "Solicitação de Exames": the exam catalogue of the selected company and the
// open record's requested exams; includes the highlighted catalogue exam with
// the request date and responsible, deletes one requested exam (all its
// dates) or all of them. Each action writes at once.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmSolicitacaoExames : public QDialog {
    Q_OBJECT
public:
    TfrmSolicitacaoExames(TDMBase& dm, int idFicha, QWidget* parent = nullptr);

    zk::grid::DateEdit* edSolicitacao = nullptr;
    QLineEdit* edResponsavel = nullptr;
    QTableWidget* gCadastrados = nullptr;
    QTableWidget* gSolicitados = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbEliminaTodos = nullptr;
    QPushButton* bbFecha = nullptr;

    void carrega();
    void inclui();
    void elimina();
    void eliminaTodos();

private:
    TDMBase& m_dm;
    int m_idFicha;
    int m_idCliente = 0;
    QString m_tipoExame;
};
