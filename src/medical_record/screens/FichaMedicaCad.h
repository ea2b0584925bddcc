#pragma once
// "Ficha Médica (A.S.O.)" (TfrmFichaMedicaCad): the record editor, where the
// physician completes one medical record: identification, anamnesis with
// the vital signs and the body-mass index, conclusion with the fitness
// choice and the examiner, risks, exams, remarks and certificate options,
// the partner firm and, for a homologation, its partner.
//
// Opened through its key (Chaves::EditaFicha) by its four openers: the
// new-record dialog hands its request (abreNova: the record is created in one
// transaction before the editor is used), the record list's "&Altera" and
// the call list the stored record, the header-change dialog the record with
// its request (abreExistente); built without either (the gallery) it loads
// the record in TDMBase::IdFichaMedica at the first show. Every opening
// builds a fresh editor over a fresh OpenRecord; opening an existing record
// writes nothing. The pages follow the record's exam type (EditorFicha). Closing asks
// "Edíção pendente. Deseja gravar?"; "Sim" saves and prints as
// "&Grava / Imprime" does (GravacaoFicha).

#include "medical_record/OpenRecord.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmFichaMedicaCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFichaMedicaCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFichaMedicaCad() override;

    // The openers. Both throw zk::Error (nothing created) on failure.
    void abreNova(
        const NovaFicha::Contexto& ctx, const NovaFicha::Pedido& pedido, const OpenRecord::Ganchos& ganchos = {});
    void abreExistente(int idFicha, std::optional<PedidoCabecalho> cabecalho = std::nullopt);
    // The open record; null before an opening.
    OpenRecord* ficha() { return m_ficha.get(); }
    // The PCMSO coordinator the opening screen chose, for the save.
    void defineCoordenador(int idMedico) { m_coordenador = idMedico; }

    // What the controls hold, into the open record.
    void colhe();
    // "&Grava / Imprime": the save with what the record holds.
    bool grava();
    // "&Grava / Imprime": the save, then the print run; the editor closes
    // unless the print selection was cancelled.
    void gravaEImprime();
    // "Baixa automática": the one-step closing or reopening of the record,
    // then the save and print.
    void baixaAutomatica();
    // "Alterar Valores": the billing screen's price override of the
    // record's exams; the clinical value comes back into the record.
    void alteraValores();
    // "Faturamento" changed by the operator.
    void faturamentoMudou();
    // The editor's values the printouts read, under the editor's names.
    QVariantMap valoresImpressao() const;

    // The clinical page.
    void CalculaIMC();
    void Liga(int classe);
    int classeLigada() const; // -1 when none is on
    void AlimentaComboBoxMedico();
    bool MostraParceira();
    bool MostraParceiraHomologacao();
    void escolhaAptoMudou();
    void dataConclusaoSaiu();
    void pnePedido(); // the disabled-person report ticked
    void equilibrioMudou(); // Romberg or the fixed height box changed
    void buscaParceira();
    void buscaParceiraHomologacao();
    void eliminaCid();
    void incluiCid(const QString& codigo); // the code the ICD catalogue chose
    void buscaCid();
    void incluiAgente();
    void eliminaAgente();
    void atualizaCatalogo();
    void importaDoPCMSO();

    // The gates' visibility side and the pages.
    void aplicaAptidoes();
    void ProcessaPaginasVisiveis();
    // The next periodic date (the editor's variant of the rule) and the tips beside it.
    void recalculaProximoPeriodico();
    void ProcessaImgDicas();
    // A height or confined-space message chosen (VARIANTE_X adds its exams).
    void mensagemAlturaMudou(int escolha);
    // VARIANTE_H: the height-work message by the exams the record has.
    void ChecaExamesTotal_AptoAltura();
    // The risks page: the catalogue across the page (stretch) or beside the record's agents.
    void MostraeSocial(bool esticar);

    // Identification panel.
    QLabel* pnlTipoExame = nullptr;
    QLabel* pnlDataExame = nullptr;
    QLabel* pnlCliente = nullptr;
    QLabel* lCliente = nullptr;
    QLabel* lFicha = nullptr;
    QLabel* lCodigoEspecial = nullptr;
    QLabel* lEmpregado = nullptr;
    QLabel* lNascimento = nullptr;
    QLabel* lCPF = nullptr;
    QLabel* lNIS = nullptr;
    QLabel* lDataExame = nullptr;
    QLabel* lSexo = nullptr;
    QLabel* lIdade = nullptr;
    QLabel* lFuncao = nullptr;
    QLabel* lSetor = nullptr;

    QTabWidget* pcPrincipal = nullptr; // Dados Gerais, Anamnese, Finalização, Homologação
    QTabWidget* pcAnamnese = nullptr; // Prontuário
    QTabWidget* pcConclusaoDetalhe = nullptr; // Conclusão, Riscos, Exames, Observações, Parceira

    // Dados Gerais.
    QLineEdit* dbeLocal = nullptr;
    zk::grid::DateEdit* dbeDataRetorno = nullptr;
    QLabel* lPeriodicidade = nullptr;
    QPushButton* bbDica = nullptr; // "&Dica para cálculo"
    QLabel* imgDicaSeisMeses = nullptr;
    QLabel* imgDicaPCMSO = nullptr;
    QGroupBox* gbConvenio = nullptr; // agreement billing
    QLabel* lConvenio = nullptr;
    QLabel* lQtdExamesGuia = nullptr;
    QLabel* lNumeroGuia = nullptr;
    QComboBox* cbFaturar = nullptr; // VARIANTE_D: "Faturar" / "Não Faturar"
    QTableWidget* grdExamesAnamnese = nullptr; // read-only list of the exams

    // Anamnese.
    QScrollArea* sbAnamnese = nullptr;
    QLineEdit* dbePeso = nullptr;
    QLineEdit* dbeAltura = nullptr;
    QLineEdit* dbePressaoX = nullptr;
    QLineEdit* dbePressaoY = nullptr;
    QLineEdit* dbeFrequencia = nullptr;
    QLabel* lIMC = nullptr;
    std::array<QLabel*, 8> ledIMC {};
    std::array<QPlainTextEdit*, 14> dbmMemo {};

    // Conclusão.
    QGroupBox* rgApto = nullptr;
    QRadioButton* rbApto = nullptr;
    QRadioButton* rbInapto = nullptr;
    QRadioButton* rbAguardando = nullptr;
    QGroupBox* rgStatusAtendimento = nullptr; // STATUS_ATENDIDO "N", "L", "S"
    QRadioButton* rbPorAtender = nullptr;
    QRadioButton* rbALiberarAso = nullptr;
    QRadioButton* rbAtendido = nullptr;
    zk::grid::DateEdit* dbeDataConclusao = nullptr;
    QComboBox* cbMedicoAtual = nullptr;
    QCheckBox* cgAsoModeloCliente = nullptr;
    QCheckBox* cgImprimirAptoASO = nullptr; // "Imprimir APTO no ASO."
    // VARIANTE_H, walk-in client: the coordinator printed on the certificate.
    QCheckBox* cgMedCoordenadorAsoAvulso = nullptr;
    QComboBox* cbMedCoordAvulso = nullptr;
    QLabel* lTituloRiscos = nullptr;
    QLabel* lRiscos = nullptr;

    QLabel* lExames = nullptr; // the exams' summary line
    QLabel* lEmDia = nullptr; // the up-to-date notice

    // Riscos: the catalogue by group letter and the record's agents.
    class QTabBar* pcRiscos = nullptr;
    QLineEdit* edtAgente = nullptr;
    QCheckBox* cgAgentesSocial = nullptr;
    QTableWidget* dbgRiscosCadastrados = nullptr;
    QTableWidget* grdRiscos = nullptr; // "LANÇADOS"
    QPushButton* bIncluiAgente = nullptr;
    QPushButton* bEliminaAgente = nullptr;
    QPushButton* bCadastroAgentes = nullptr;

    // Exames.
    QTableWidget* grdExames = nullptr;
    QPushButton* bImportaPCMSO = nullptr;
    QPushButton* bbAlterarValores = nullptr;
    QWidget* pnlTotais = nullptr;
    QGroupBox* gbLancados = nullptr;
    QLabel* lTotalTitulo = nullptr;
    QLabel* lValorClinico = nullptr;
    QLabel* lValorComplementar = nullptr;
    QLabel* lValorTotal = nullptr;

    // Observações.
    QLabel* lObservacaoAso = nullptr;
    QPlainTextEdit* dbmObservacaoAso = nullptr;
    QLabel* lObservacoes = nullptr;
    QPlainTextEdit* dbmObservacoes = nullptr;
    QLabel* lParecer = nullptr;
    QTableWidget* grdCid = nullptr;
    QPushButton* bbIncluiCid = nullptr;
    QPushButton* bbLimpar = nullptr;
    QGroupBox* rgMensagem = nullptr;
    std::array<QRadioButton*, 5> rbMensagem {};
    QGroupBox* gbAptidoes = nullptr;
    std::array<QCheckBox*, 12> cgAptidao {}; // the statements, in the packed order
    QCheckBox* cgEquilibrio = nullptr; // = cgAptidao[0]
    QCheckBox* cgPNE = nullptr; // = cgAptidao[3]
    QCheckBox* cgAptoTrabalhoAlturaFIXO = nullptr;

    // Parceira.
    QLineEdit* dbeParceira = nullptr;
    QPushButton* bCliente = nullptr;
    QLabel* lDescParceira = nullptr;

    // Homologação.
    QCheckBox* cgHomologacaoParceria = nullptr;
    QGroupBox* gbParceiraHomologacao = nullptr;
    QLineEdit* edtParceiraHomologacao = nullptr;
    QPushButton* bParceiraHomologacao = nullptr;
    QLabel* lDescClienteHomologacao = nullptr;

    // Button bar.
    QPushButton* bbCadastroExames = nullptr;
    QPushButton* bbProfissionais = nullptr;
    QPushButton* bPCMSO = nullptr;
    QPushButton* bbBaixaAutomatica = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public slots:
    void done(int r) override;

private:
    void monta();
    // The pages, each declared through the form builder.
    QWidget* montaIdentificacao();
    void montaDadosGerais();
    void montaAnamnese();
    void montaConclusao();
    void montaRiscos();
    void montaExames();
    void marcaPendentesExternos();
    void montaObservacoes();
    void montaParceira();
    void montaHomologacao();
    QWidget* montaBarra();
    void mostraFicha(); // the record into the controls (the show sequence's screen side)
    void preencheGrades();
    // Before a screen over the record's exams (request, results, prices):
    // the held exam rows are written, so that screen sees them; false (with
    // the message shown) when they could not be.
    bool guardaExamesRetidos();
    void rotuloRiscos();
    QString situacaoEscolhida() const;
    void defineSituacao(const QString& s);
    QString statusEscolhido() const;
    void defineStatus(const QString& s);
    bool mostraParceiraDe(QLineEdit* edit, QLabel* rotulo, const QString& naoAchou);
    TDMBase& m_dm;
    std::unique_ptr<OpenRecord> m_ficha;
    int m_coordenador = 0;
    bool m_carregando = false;
    bool m_fechando = false;
};
