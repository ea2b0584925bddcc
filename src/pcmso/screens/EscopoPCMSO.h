#pragma once
// The PCMSO scope screen `TfrmEscopoPCMSO`: the selected client's base years
// ("PCMSO" tab) and, for the base year shown, its sectors, groups,
// functions, ASO configuration and the summaries of the current group's
// agents and exams ("Formatação" > "Apresentação"), with the pages of the
// group's exams, risk agents and S-2240 harmful agents beside it.
//
// The screen keeps the base year shown and its state (the last year is
// editable, an older one closed unless the supervisor unlocked it with
// Ctrl+F12 and the installation's unlock password) and hands what its pages
// and dialogs work on to them as a ContextoEscopo. It keeps its own PCMSO
// context (pcmso(): the year selected, the current base year, whether it
// may be edited) and the data module's IdEscopo while it is open, so an
// unlocked older year never outlives the screen. Every change is written
// at once by the rules it calls (AnosBase, EscopoPCMSO, EdicaoGrupo).

#include "core/GeralPCMSO.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/AnosBase.h"
#include "pcmso/ContextoEscopo.h"

#include <QDialog>

#include <functional>
#include <optional>

class TDMBase;
class PaginaEscopo;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QWidget;

class TfrmEscopoPCMSO : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEscopoPCMSO(TDMBase& dm, QWidget* parent = nullptr);
    TfrmEscopoPCMSO(TDMBase& dm, const Chaves::AberturaEscopo& abertura, QWidget* parent = nullptr);
    ~TfrmEscopoPCMSO() override;

    // What the pages and dialogs work on now.
    ContextoEscopo contexto() const { return m_ctx; }
    AnosBase::Estado estado() const { return m_situacao.estado; }
    // The screen's PCMSO context: the PCMSO of the year selected, the
    // current base year (the client's last one, or the older one unlocked)
    // and whether the year selected may be edited.
    struct PCMSOAtual {
        int idPCMSO = 0;
        int anoBase = 0;
        bool valido = false;
    };
    const PCMSOAtual& pcmso() const { return m_pcmso; }
    bool liberado() const { return m_liberado; }

    // Re-evaluates the state of the base year selected in the list.
    void HabilitaPCMSO();
    // Loads the selected base year into "Formatação".
    void LePCMSO();
    // Supervisor unlock (Ctrl+F12).
    void liberaAnoBase();

    // The password prompt of the unlock (tests replace it); nothing when
    // cancelled.
    std::function<std::optional<QString>()> pedeSenha;

    // Header and tabs.
    QLabel* pDadosPCMSO;
    QLabel* pAnoBase;
    QPushButton* bbFecha;
    QTabWidget* pcPCMSO;
    QTabWidget* pcEscopo;
    // "PCMSO".
    QTableWidget* dbgPCMSO;
    QPushButton* bbInclui;
    QPushButton* bbImprime;
    QPushButton* bbNovoAnoBase;
    QPushButton* bbAlteraPeriodo;
    QPushButton* bbAlteraTipo;
    QPushButton* bbElimina;
    // "Apresentação".
    QLineEdit* edtProcuraSetor;
    QTableWidget* dbgSetores;
    QLabel* lProntoImpressao;
    QPushButton* bbAlteraPronto;
    QPushButton* bbSetores;
    QPushButton* bbFuncoes;
    QTableWidget* dbgManut;
    QWidget* pBotoesGrupo;
    QPushButton* bbIncluiGrupo;
    QPushButton* bbAlteraGrupo;
    QPushButton* bbEliminaGrupo;
    QPushButton* bbTransfereGrupo;
    QPushButton* bbImprimeGrupo;
    QPushButton* bbImportaPCMSO;
    QPushButton* bbImportaFormatacao;
    QTableWidget* dbgFuncoes;
    QPushButton* bbInfAdicionais;
    QList<QLabel*> caixasAso; // periodicity, height, then the nine marks
    QTableWidget* dbgMostraFatores;
    QTableWidget* dbgMostraExames;
    // Tools of the other tabs of "Formatação".
    QPushButton* bbRespRegistros;
    // The pages.
    PaginaEscopo* pgExames;
    PaginaEscopo* pgRiscos;
    PaginaEscopo* pgNocivos;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void montaCabecalho(class QVBoxLayout* v);
    QWidget* montaAbaPCMSO();
    QWidget* montaApresentacao();
    void abre();
    Geral2::UltimoAnoBase contextoDoCliente();
    void carregaAnos(std::optional<int> idSelecionado);
    std::optional<AnosBase::AnoBase> anoSelecionado() const;
    void atualizaAposOperacao();
    void ProcessaEscopoSetores();
    void ProcessaEscopo();
    void ProcessaFuncoes();
    void recarregaResumos();
    void mostraPaginas();
    void mostraFerramentas();
    void mudouAbaEscopo(int indice);
    bool podeIrPara(int indice);
    void guardaAnoBaseDoCliente();
    void procuraSetor(const QString& texto);
    void operacaoGrupo(bool (*op)(TDMBase&, const ContextoEscopo&, QWidget*));
    // Base-year buttons.
    void incluiAnoBase();
    void alteraPeriodo();
    void alteraTipo();
    void eliminaAnoBase();
    void iniciaNovoAnoBase();
    // Tools.
    void imprime();
    void informacoesAdicionais();
    void alteraProntoImpressao();
    QString arquivoIni() const;
    void restauraTamanhos();
    void guardaTamanhos();
    void restauraAnoBaseDoCliente();

    TDMBase& m_dm;
    ContextoEscopo m_ctx;
    Chaves::AberturaEscopo m_abertura;
    AnosBase::Situacao m_situacao;
    PCMSOAtual m_pcmso;
    QVector<AnosBase::AnoBase> m_anos;
    QString m_razao; // the client's company name
    bool m_liberado = false;
    bool m_aberto = false;
    bool m_fechado = false;
    bool m_vencido = false;
    bool m_mudandoAba = false;
    int m_abaEscopo = 0;
    QSplitter* rspPaineis = nullptr;
    QSplitter* rspSetores = nullptr;
    QSplitter* rspFatoresDeRisco = nullptr;
};

namespace EscopoTela {
// True while the programme document's print assistant is open (from this
// screen or with this screen opened from it): a new base year is refused then.
bool assistenteAberto();
} // namespace EscopoTela
