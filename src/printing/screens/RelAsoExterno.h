#pragma once
// The ASO printed ahead of the exam ("Aso Preenchido"): for the active
// employees of the selected client or of every client of a holding, or for
// one person who is not registered. Three tabs: "Dados Principais" (the mode,
// client or holding lists, the employees with ticks and "Procura:", the
// physicians, state and city, exam type and dates), "Configuração da
// Impressão" (the printout and its options) and "Dados dos Não Cadastrados".
//
// "&Confirma" runs the checks in their order (AsoExterno::valida), asks the
// confirmation listing the employees, processes the four steps in a wait
// window and prints the chosen printouts in their order
// (AsoExterno::impressoes), each previewed; the text-mode ASO goes to the
// dot-matrix printer of the settings (or its file), page by page, and Esc in
// its wait window stops it after the employee being printed. The run writes
// nothing but the unregistered person's entry. Modeless and kept for the run
// by its opener; it never changes the client selected in the data module.

#include "printing/AsoExterno.h"
#include "printing/AsoExternoVariaveis.h"
#include "printing/AsoPreenchido.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QShowEvent;
class QTabWidget;
class QWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

// The run's confirmation: the code and name of every selected employee.
class TfrmRelAsoExternoMens : public QDialog {
    Q_OBJECT
public:
    TfrmRelAsoExternoMens(const QString& titulo, const QStringList& linhas, QWidget* parent = nullptr);
};

class TfrmRelAsoExterno : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAsoExterno(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmRelAsoExterno() override;

    // Loads the employees of the client (client mode: the selected client)
    // or of every active client of the holding chosen, every one ticked.
    void carrega();
    // "Procura:": the first employee whose name begins with `inicio` (case
    // kept) becomes current; none found leaves the current one.
    void procura(const QString& inicio);
    // "&Selecionar Todos" (true) and "&Limpar Seleção" (false).
    void marcaTodos(bool marcado);
    // The run's checks; the ticked employees by name, or empty after the
    // refusal was shown.
    QVector<AsoExterno::Empregado> confirma();
    // "&Confirma": the whole run of the mode chosen.
    void executa();
    // "&Inclui": clears the unregistered person's fields after the question.
    void inclui();
    // "&Seleção": the picker of the saved entries; the chosen one fills the fields.
    void seleciona();

    // Called after each text-mode page is built (1-based), before the cancel
    // is looked at; tests press Esc in the wait window from here.
    static std::function<void(int pagina)>& aoPaginaTexto();

protected:
    void showEvent(QShowEvent* e) override;

private:
    AsoExterno::Modo modo() const;
    bool cadastrados() const;
    AsoExterno::Principal principal() const;
    void aplicaModo();
    void preencheHoldings();
    void preencheClientes();
    void preencheMedicos();
    void executaCadastrados();
    void executaNaoCadastrados();
    bool imprimeTexto(const QVector<AsoExterno::Empregado>& selecionados);
    AsoPreenchido::Registro registroNaoCadastrado() const;
    AsoExternoVariaveis::Tela telaVariaveis() const;

    TDMBase& m_dm;
    QTabWidget* m_abas = nullptr;
    QWidget* m_abaNaoCadastrados = nullptr;
    QButtonGroup* m_empregados = nullptr;
    QButtonGroup* m_modo = nullptr;
    QButtonGroup* m_tipo = nullptr;
    QButtonGroup* m_acuidade = nullptr;
    QButtonGroup* m_audiometria = nullptr;
    QList<QWidget*> m_soCadastrados;
    QList<QWidget*> m_soNaoCadastrados;
    QWidget* m_painelModo = nullptr;
    QLabel* lHolding = nullptr;
    QComboBox* cbHolding = nullptr;
    QLabel* lClienteRotulo = nullptr;
    QComboBox* cbCliente = nullptr;
    QLineEdit* edProcura = nullptr;
    QListWidget* lvEmpregados = nullptr;
    QLabel* lEncontrados = nullptr;
    QComboBox* cbMedicoCoordenador = nullptr;
    QComboBox* cbMedicoExaminador = nullptr;
    QComboBox* cbEstado = nullptr;
    QLineEdit* edCidade = nullptr;
    QLabel* lCidade = nullptr;
    QComboBox* cbTipoExame = nullptr;
    zk::grid::DateEdit* deDataExame = nullptr;
    zk::grid::DateEdit* deDataComplementar = nullptr;
    QLineEdit* edAvulso = nullptr;
    QCheckBox* ckNaoMostrarNascimento = nullptr;
    QCheckBox* ckProxPeriodico = nullptr;
    QCheckBox* ckListagemEmp = nullptr;
    QCheckBox* ckListagemExames = nullptr;
    QCheckBox* ckIgnorarPeriodicidade = nullptr;
    QCheckBox* ckIgnorarTipo = nullptr;
    QCheckBox* ckAutorizacao = nullptr;
    QWidget* pAudiometro = nullptr;
    // The unregistered person.
    QLineEdit* edEmpregado = nullptr;
    QLineEdit* edFuncao = nullptr;
    QLineEdit* edSetor = nullptr;
    QPlainTextEdit* mRiscos = nullptr;
    QPlainTextEdit* mExames = nullptr;
    QComboBox* cbCredenciado = nullptr;
    zk::grid::DateEdit* deNascimento = nullptr;
    QComboBox* cbEstadoCivil = nullptr;
    QLineEdit* edDocumento = nullptr;
    QLineEdit* edFone = nullptr;
    QLineEdit* edMensagem = nullptr;
    QPlainTextEdit* mObs = nullptr;

    QVector<AsoExterno::Empregado> m_carregados;
    bool m_codigoInexistente = false;
    int m_idMedicoCoordenador = 0;
    bool m_mostrada = false; // shown before: the next showing reloads
};
