#pragma once
// `TfrmRelRelatorioAnualAssistentePPRA` ("Assistente (Visualização/Impressão)
// do PCMSO, PGR, AET, etc."): the selected client's PCMSO and PGR with their
// base year, the parts of each document (per-user INI), the options (their
// remembered ticks) and the side screens. The documents read the options
// through opcoes(), never the boxes.

#include "documents/Assistente.h"
#include "documents/BandasPGR.h"
#include "documents/Contagens.h"
#include "documents/DadosPCMSO.h"
#include "documents/RelatorioAnual.h"
#include "documents/RevisoesSetores.h"
#include "documents/VariaveisPCMSO.h"
#include "documents/VariaveisPGR.h"
#include "platform/report/PreparedReport.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TfrmSelSetoresPPRA_PCMSO;
class TDMBase;
class GrupoOpcoes;

class TfrmRelRelatorioAnualAssistentePPRA : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TipoImpressao MEMBER TipoImpressao)
    Q_PROPERTY(QString TipoChamadaForm MEMBER TipoChamadaForm)
    Q_PROPERTY(bool abertoDoEscopo MEMBER abertoDoEscopo)
public:
    explicit TfrmRelRelatorioAnualAssistentePPRA(TDMBase& dm, QWidget* parent = nullptr);

    QString TipoImpressao = QStringLiteral("PCMSO");
    QString TipoChamadaForm;
    bool abertoDoEscopo = false; // the scope screen is open: no "Formatação"
    QString TipoPGR;
    QString UltimaRevisaoPCMSO;
    int _UltimoAnoBasePCMSO = 0;
    int _UltimoAnoBasePGR = 0;

    // The options and parts as the documents read them.
    const Assistente::Opcoes& opcoes() const;
    Assistente::Partes partes() const;
    GrupoOpcoes& grupos() { return *m_grupos; }
    // The head counts as shown ("Informações Básicas"), the per-sector list
    // with its edits, and whether the documents take that list
    // ("Manter a qtd. de empregados lançada").
    Contagens::Totais totais() const;
    QVector<Contagens::QtdSetor> qtdPorSetor() const;
    bool lancamentoManual() const;
    // The sectors ticked in the sector choice (mdSetoresSel).
    QVector<SetoresSel::Setor> mdSetoresSel() const;
    TfrmSelSetoresPPRA_PCMSO* selecaoSetores() const { return m_setores; }
    // The annual report of the PCMSO's item 9: its filter dates and parts.
    RelatorioAnual::Pedido pedidoRelatorioAnual() const;

    // The counting panel's actions, as its buttons run them.
    void QtdEmpregados();
    bool GravaQtdEmp_Total();
    void bbProcessaQtdSetoresClick();
    bool bbGravaQtdClick();
    void RecalculaColunas();

    // What a print stores once its checks passed: the parts in the INI file,
    // the remembered ticks and the logo parameter. The section of the other
    // document keeps what was read at opening or stored by its own last
    // print; `documento` "PCMSO" or "PGRNR1" names the printed one (empty:
    // both as shown).
    void gravaEscolhas(const QString& documento = QString());
    // Runs in place of bbPGRClick when set.
    std::function<void(TfrmRelRelatorioAnualAssistentePPRA&)> imprimePGR;
    // The PCMSO document: the print's tables and the assistant's values the
    // document prints, after the checks and the delivery record. The
    // program binds it where the assistant is created (DocumentoPCMSO.h).
    std::function<void(TfrmRelRelatorioAnualAssistentePPRA&, DadosPCMSO::Dados&, const ModeloPCMSO::Pedido&)>
        mostraPCMSO;
    TDMBase& dm() const { return m_dm; }
    // "Visualizar P&GR": the checks, the data, the pages and the preview.
    void bbPGRClick();
    // The assistant's values the PGR variables print.
    VariaveisPGR::Contexto valoresPGR() const;
    // The PCMSO and PGR delivery protocol in one sheet ("2 protocolos em 1"),
    // printed after the PCMSO with the programme period given.
    zk::report::PreparedReport protocoloPCMSOePGR(const QDate& pcmsoIni, const QDate& pcmsoFim) const;
    // The PGR table of contents as the last PGR print read or recorded it.
    QVector<Sumario::Linha> sumarioPGR;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void abertura();
    void anoBaseEscolhido();
    void abreControleRevisoes();
    void mostraPGR();
    void mostraPGRDoAno(int ano);
    void mostraPCMSODoAno(int ano);
    void documentoDosBotoes(QWidget* pagina, std::initializer_list<std::pair<const char*, const char*>> botoes);
    void imprime(const QString& tipo);
    void imprimePCMSO();
    QWidget* paginaPCMSO();
    QWidget* paginaPGR();
    QWidget* paginaBasicas();
    QWidget* paginaCadastros();
    QWidget* paginaQtdEmpregados();
    void totaisBasicos(QWidget* pagina);
    void LeQtdEmp_Total();
    void AlimentaDadosQtdEmpPorSetor();
    void mostraLista(const Contagens::ListaSetores& l);
    void mostraTotais(const Contagens::Totais& t);
    void escolheSetores(QComboBox* caixa);
    void profissionais();
    void mostraGruposAssinatura();
    void mostraDimensionamento();

    TDMBase& m_dm;
    bool m_aberto = false;
    GrupoOpcoes* m_grupos = nullptr;
    QLabel* pCliente = nullptr;
    QLabel* pCodPCMSO = nullptr;
    QLabel* pAnoBasePCMSO = nullptr;
    QLineEdit* edtDataIni = nullptr;
    QLineEdit* edtDataFim = nullptr;
    QLabel* pPeriodoPPRA_PCMSO = nullptr;
    QLabel* pCodPGR = nullptr;
    QLabel* pAnoBasePGR = nullptr;
    QLabel* pPeriodoPGR = nullptr;
    QLineEdit* edtDataIniPGR = nullptr;
    QLineEdit* edtDataFimPGR = nullptr;
    QLineEdit* edtDataUltimaVisita = nullptr;
    QLineEdit* edtDataElaboracaoPGR = nullptr;
    QComboBox* cbAnoBase = nullptr;
    QComboBox* cbSetor_PCMSO = nullptr;
    QComboBox* cbSetor_PGR = nullptr;
    QTabWidget* pcAssistente = nullptr;
    QList<QCheckBox*> cgOpcoesPCMSO;
    QList<QCheckBox*> cgOpcoesPGR;
    QPushButton* bFormatacao = nullptr;
    int m_idUltimoPGR = 0;
    int m_idPGRAno = 0; // the revision of the chosen base year (0: none)
    // The parts as the INI file holds them for this opening.
    Assistente::Partes m_partesGravadas;
    TfrmSelSetoresPPRA_PCMSO* m_setores = nullptr;
    QLineEdit* edtQtdFunc = nullptr;
    QLineEdit* edtMasc = nullptr;
    QLineEdit* edtFem = nullptr;
    QLineEdit* edtMen = nullptr;
    QCheckBox* cgCalculoManualEmp = nullptr;
    QVariantMap m_totaisCarregados;
    QTableWidget* dbgQtdEmptregados = nullptr;
    QLabel* lTotalEmp = nullptr;
    QCheckBox* cgLancManual = nullptr;
    zk::data::LoadedList m_qtdGravadas;
    QCheckBox* cgImprimirClinicos = nullptr;
    QCheckBox* cgImprimirComplementares = nullptr;
    QLineEdit* edtDataRelIni = nullptr;
    QLineEdit* edtDataRelFim = nullptr;
    QLineEdit* edtAETIni = nullptr;
    QLineEdit* edtAETFim = nullptr;
    QGroupBox* cgEngTecSeg = nullptr;
    QGroupBox* cgEngenheiroTecnicoSeg = nullptr;
    QComboBox* cbEngenheiroSeguranca = nullptr;
    QComboBox* cbTecnicoSeguranca = nullptr;
    QComboBox* cbEngenheiroTecnicoSeg = nullptr;
    bool m_assinaturaPermitida = false;
    QLabel* lDimensionamento = nullptr;
};
