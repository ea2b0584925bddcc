#pragma once
// "Solicitação de Exames": the exam catalogue of the selected company and the
// open record's requested exams; includes the highlighted catalogue exam with
// the request date and responsible, deletes one requested exam (all its
// dates) or all of them. Each action writes at once. The search box moves
// the catalogue to the first exam whose description (or code) begins with
// what is typed; a key typed in the catalogue includes its highlighted exam.

#include <QDialog>
#include <QStringList>

class CampoResponsavel;
class QComboBox;
class QLineEdit;
class QRadioButton;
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
    CampoResponsavel* responsavel = nullptr;
    QLineEdit* edResponsavel = nullptr; // responsavel's
    QLineEdit* edPesquisa = nullptr;
    QComboBox* cbPesquisa = nullptr; // "Pelo Nome", "Pelo Código"
    QTableWidget* gCadastrados = nullptr;
    QTableWidget* gSolicitados = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbEliminaTodos = nullptr;
    QPushButton* bbCadastroExames = nullptr;
    QPushButton* bbFecha = nullptr;

    void carregaCatalogo();
    void carrega();
    void procura(const QString& texto);
    void cadastroExames();
    // The row dialog of a requested exam (double click).
    void alteraLinha();
    void inclui();
    void elimina();
    void eliminaTodos();

    // Set by the row dialog: delete the highlighted requested exam.
    bool EliminaExame = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TDMBase& m_dm;
    int m_idFicha;
    int m_idCliente = 0;
    QString m_tipoExame;
};

// "Altera / Resultado / Elimina Exame": what to do with the highlighted
// requested exam.
class TfrmSolicitacaoExamesAltera : public QDialog {
    Q_OBJECT
public:
    enum class Escolha { AlteraResultado, EliminaAtual, EliminaTodos };
    explicit TfrmSolicitacaoExamesAltera(QWidget* parent = nullptr);

    QRadioButton* rbAltera = nullptr;
    QRadioButton* rbEliminaAtual = nullptr;
    QRadioButton* rbEliminaTodos = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancela = nullptr;

    Escolha escolha() const;
};
