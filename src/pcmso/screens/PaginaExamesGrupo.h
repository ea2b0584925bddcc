#pragma once
// The scope screen's page "Exames Complem. / Periodicidade": the current
// group's exam lines, the exams it may take with their search, and the
// buttons that open the exam-line dialog TfrmEscopoLancExames ("&Inclui" on
// an exam the group holds alters its line) or delete a line. Maintenance only
// while the context's base year is editable; a failed write is shown and
// nothing of it remains.

#include "pcmso/screens/PaginaEscopo.h"

#include "pcmso/ExamesGrupo.h"

#include <QDialog>

class TDMBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class PaginaExamesGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaExamesGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

    QLabel* lSetor;
    QLabel* lGrupo;
    QTabWidget* pcExames;
    QTableWidget* dbgExamesGrupo; // the group's lines
    QTableWidget* dbgExames; // the exams available
    QLineEdit* edtExame;
    QPushButton* bIncluiExame;
    QPushButton* bbAlteraExame;
    QPushButton* bEliminaExame;
    QPushButton* bCadastroExames;

    void incluiExame();
    void alteraExame();
    void eliminaExame();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carregaLinhas();
    void carregaDisponiveis();
    // Opens the dialog on `exame`; true when it wrote.
    bool abreDialogo(const QString& exame, const QString& descricao);

    TDMBase& m_dm;
    ContextoEscopo m_ctx;
};

// "Lançamento de Exames Complementares": the kinds and the two month
// choices of one exam line. An inclusion proposes the choices of the last
// confirmation of the run; "&Confirma" checks, asks about the audiometry on
// admission at six months, remembers the choices and writes the line.
class TfrmEscopoLancExames : public QDialog {
    Q_OBJECT
public:
    // `linha`: the group's line to alter; none: a new line of `exame`.
    TfrmEscopoLancExames(TDMBase& dm, int idEscopo, const QString& exame, const QString& descricao,
        std::optional<ExamesGrupo::Linha> linha, QWidget* parent = nullptr);

    QLabel* lExame;
    QList<QCheckBox*> cgTipoExame;
    QComboBox* rgAposAdmissao;
    QComboBox* rgPeriodicidade;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    void confirma();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TDMBase& m_dm;
    int m_idEscopo;
    QString m_exame;
    QVariantMap m_carregado; // the line as loaded (empty: a new line)
};
