#pragma once
// "Agendamento" (TfrmAgendamento): the day agenda of one professional. It
// lists the slots of the chosen date from the professional's turn and
// interval with the appointments booked in them (every appointment of a
// shared slot on its own row), and books, edits and deletes the chosen
// appointment only. Modeless and kept for the run: every showing runs the
// show step again; choosing a professional makes it the current one
// (TDMBase::IdMedicoSel); closing puts the selected client back.

#include "scheduling/Agendamentos.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmAgendamento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAgendamento(TDMBase& dm, QWidget* parent = nullptr);

    // The show step (at creation and at every opening): the professionals,
    // today, the grid.
    void preparaExibicao();
    // The grid again for the professional and date shown.
    void ProcessaGrid();
    // "&Edita": books the selected free slot or edits the selected appointment.
    void edita();
    // "&Elimina": deletes the selected appointment after the question.
    void elimina();
    void abreProfissionais();

    int medicoSelecionado() const;
    QDate dataAtual() const;
    bool atende() const { return m_atende; }
    // The grid's rows, as shown.
    const QVector<Agendamentos::LinhaGrade>& linhas() const { return m_linhas; }
    // The appointment of the selected row; none for a free slot.
    std::optional<Agendamentos::Agendamento> agendamentoSelecionado() const;

    QComboBox* cbMedicoAtual = nullptr;
    zk::grid::DateEdit* edtDataAtual = nullptr;
    QLabel* lDataExtenso = nullptr;
    QLabel* pnlGrade = nullptr;
    QTableWidget* dgbHorarios = nullptr;
    QPlainTextEdit* mAtendimento = nullptr;
    QPlainTextEdit* mObsProfissional = nullptr;
    QPlainTextEdit* mObsExame = nullptr;
    QPushButton* bbProfissionais = nullptr;
    QPushButton* bbConsulta = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbImprime = nullptr;
    QPushButton* bbMinimiza = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void preencheGrade();
    void mostraObs(int linha);
    void atualizaDiaSemana();

    TDMBase& m_dm;
    std::optional<Agenda::Profissional> m_profissional;
    QVector<Agendamentos::LinhaGrade> m_linhas;
    bool m_atende = false;
    bool m_preparando = false;
    int m_clienteAnterior = 0;
};
