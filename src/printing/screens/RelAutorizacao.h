#pragma once
// The referral and authorisation guide of a saved record: the exam grid
// (dbgItens: "Sel.", "Descrição", "Encaminhamento" with a drop-down of the
// clinic's destinations per row), the letterhead and simplified options
// remembered between openings, the copies, the observations. "&Confirma"
// previews one page per destination with its exams; "&Formulário em Branco"
// the blank form; "C&onvenios" the destination registry (with its right).
// Copies start at 1, at 2 under Variante04.

#include "platform/report/PreparedReport.h"
#include "printing/AutorizacaoExames.h"
#include "printing/screens/TelaImpressaoFicha.h"

#include "core/screens/TabelaOpcoes.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TfrmRelAutorizacao : public TelaImpressaoFicha {
    Q_OBJECT
public:
    explicit TfrmRelAutorizacao(TDMBase& dm, QWidget* parent = nullptr);

    // The grid as it stands (ticks and destinations).
    const QVector<ImpressaoFicha::ExameEncaminhado>& exames() const { return m_exames; }
    // Ticks or unticks row `linha`.
    void marca(int linha, bool marcado);
    // Sends the exam of row `linha` to destination `idConvenio` (0: none).
    void defineDestino(int linha, int idConvenio);
    // "&Seleciona exames laboratoriais".
    void selecionaLaboratoriais();
    // The guide over the grid and the options; throws zk::ValidationError
    // when no exam is ticked.
    zk::report::PreparedReport monta() const;
    zk::report::PreparedReport montaBranco() const;
    // "&Confirma": remembers the options, checks, previews; false when nothing printed.
    bool confirma();

    QTableWidget* dbgItens = nullptr;
    QCheckBox* cgImprimirTimbrado = nullptr;
    QCheckBox* cgSimplificado = nullptr;
    QCheckBox* cgSelecionarTodos = nullptr;
    QCheckBox* cgLimparTodos = nullptr;
    QSpinBox* edtQtdCopias = nullptr;
    QPlainTextEdit* mObs = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbConvenios = nullptr;
    QPushButton* bbFormulario = nullptr;
    QPushButton* bbLaboratoriais = nullptr;
    QPushButton* bbFechar = nullptr;

protected:
    void aoDefinirContexto() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void carregaConvenios();
    void mostraGrade();

    QVector<ImpressaoFicha::ExameEncaminhado> m_exames;
    QVector<ImpressaoFicha::Convenio> m_convenios;
    bool m_mostrando = false;
    TabelaOpcoes m_opcoes; // the remembered options
};
