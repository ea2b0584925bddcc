/*
 * Shows a client's PCMSO base years and, for the selected year, its sectors, groups, functions,
 * agents and exams. Data flows down one chain: LePCMSO copies the year into m_ctx,
 * ProcessaEscopoSetores lists the sectors, ProcessaEscopo the groups and ProcessaFuncoes the
 * functions, and mostraPaginas hands the context to the three pages. HabilitaPCMSO turns the state
 * of the year into visible and enabled controls, and relies on carregaAnos having selected a row.
 * Refills of the linked lists block their signals and call the next step themselves, so a reload
 * passes through each level once. Loading starts at the first show, and closing passes through
 * done().
 */
#include "pcmso/screens/EscopoPCMSO.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/RegistroServicos.h"
#include "core/Rights.h"
#include "core/screens/Alerta.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/InputSenha.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/EscopoPCMSO.h"
#include "pcmso/screens/AnosBaseDialogos.h"
#include "pcmso/screens/EdicaoGrupo.h"
#include "pcmso/screens/PaginaExamesGrupo.h"
#include "pcmso/screens/PaginaNocivosGrupo.h"
#include "pcmso/screens/PaginaRiscosGrupo.h"
#include "platform/common/Error.h"
#include "platform/grid/Edits.h"
#include "platform/grid/GrowingColumn.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace E = EscopoPCMSO;
namespace A = AnosBase;

using ElementosTela::botao;
using ElementosTela::grade;

namespace {

int g_assistentes = 0; // print assistants open now

const QString kNaoDisponivel = QStringLiteral("Esta operação ainda não está disponível nesta versão.");

// `dado` goes into Qt::UserRole only when given. The lists put the row's id there in column 0,
// which is where dadoAtual() looks for it.
QTableWidgetItem* item(const QString& texto, const QVariant& dado = {})
{
    auto* i = new QTableWidgetItem(texto);
    if (dado.isValid())
        i->setData(Qt::UserRole, dado);
    return i;
}

// Cells without an item are skipped, so this must be called after the row's items are set.
void cores(QTableWidget* g, int linha, const QColor& texto, const QColor& fundo)
{
    for (int c = 0; c < g->columnCount(); ++c)
        if (auto* i = g->item(linha, c)) {
            i->setForeground(texto);
            i->setBackground(fundo);
        }
}

QLabel* painel(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// An invalid date becomes an empty cell; 5 March 2024 becomes "05/03/2024".
QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Returns -1 when no row is current, so callers test one value before touching the items.
int linhaAtual(const QTableWidget* g)
{
    const int r = g->currentRow();
    return r >= 0 && r < g->rowCount() ? r : -1;
}

// Returns 0 when no row is current, and the callers treat 0 as "nothing selected". The current row
// must have an item in column 0.
int dadoAtual(const QTableWidget* g)
{
    const int r = linhaAtual(g);
    return r < 0 ? 0 : g->item(r, 0)->data(Qt::UserRole).toInt();
}

} // namespace

namespace EscopoTela {
// True while imprime() is inside its call that opens the assistant; iniciaNovoAnoBase() refuses to
// run during that time.
bool assistenteAberto()
{
    return g_assistentes > 0;
}
} // namespace EscopoTela

TfrmEscopoPCMSO::TfrmEscopoPCMSO(TDMBase& dm, QWidget* parent)
    : TfrmEscopoPCMSO(dm, Chaves::AberturaEscopo {}, parent)
{
}

// Builds the widgets and the connections but leaves the lists empty; showEvent() fills them. The
// handlers that test m_aberto do nothing until then.
TfrmEscopoPCMSO::TfrmEscopoPCMSO(TDMBase& dm, const Chaves::AberturaEscopo& abertura, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_abertura(abertura)
{
    setObjectName(QStringLiteral("TfrmEscopoPCMSO"));
    setWindowTitle(QStringLiteral("Formatação (Grupos) do PCMSO (S-2220 e S-2240)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The client is fixed here. The lists and base-year operations use this copy, so a later
    // change of the data module's selection does not move the open screen to another client.
    m_ctx.idCliente = dm.cliente().id();

    auto* v = new QVBoxLayout(this);
    montaCabecalho(v);
    pcPCMSO = new QTabWidget(this);
    pcPCMSO->setObjectName(QStringLiteral("pcPCMSO"));
    pcPCMSO->addTab(montaAbaPCMSO(), QStringLiteral("PCMSO"));

    auto* formatacao = new QWidget(pcPCMSO);
    formatacao->setObjectName(QStringLiteral("tsFormatacao"));
    auto* fv = new QVBoxLayout(formatacao);
    fv->setContentsMargins(2, 2, 2, 2);
    pcEscopo = new QTabWidget(formatacao);
    pcEscopo->setObjectName(QStringLiteral("pcEscopo"));
    pcEscopo->addTab(montaApresentacao(), QStringLiteral("Apresentação"));
    pgExames = new PaginaExamesGrupo(dm, pcEscopo);
    pgRiscos = new PaginaRiscosGrupo(dm, pcEscopo);
    pgNocivos = new PaginaNocivosGrupo(dm, pcEscopo);
    // The order of these tabs is part of the logic: index 0 is the presentation and index 3 the
    // S-2240 page, and abre(), podeIrPara() and mostraFerramentas() test or set those numbers.
    pcEscopo->addTab(pgExames, QStringLiteral("Exames Complem. / Periodicidade"));
    pcEscopo->addTab(pgRiscos, QStringLiteral("Fatores de Risco Ocupacionais"));
    pcEscopo->addTab(pgNocivos, QStringLiteral("S-2240 - Cond. Amb. Trab. - Agentes Nocivos"));
    fv->addWidget(pcEscopo, 1);
    auto* ferramentas = new QHBoxLayout;
    bbRespRegistros = botao(formatacao, "bbRespRegistros", QStringLiteral("Resp. Registros"));
    ferramentas->addWidget(bbRespRegistros);
    ferramentas->addStretch();
    fv->addLayout(ferramentas);
    pcPCMSO->addTab(formatacao, QStringLiteral("Formatação"));
    v->addWidget(pcPCMSO, 1);

    // An edit made in a page refreshes just the two summary grids, which keeps the sector and the
    // group selected.
    for (PaginaEscopo* p : { pgExames, pgRiscos, pgNocivos })
        connect(p, &PaginaEscopo::grupoAlterado, this, &TfrmEscopoPCMSO::recarregaResumos);
    // Any change between the two main tabs loads the selected year again, so the formatting tab
    // follows the row chosen in the base-year list. Without a base year there is nothing to load.
    connect(pcPCMSO, &QTabWidget::currentChanged, this, [this](int) {
        if (m_aberto && m_situacao.estado != A::Estado::Nulo)
            LePCMSO();
    });
    connect(pcEscopo, &QTabWidget::currentChanged, this, &TfrmEscopoPCMSO::mudouAbaEscopo);
    connect(dbgPCMSO, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (m_aberto)
            HabilitaPCMSO();
    });
    // Moving to another column of the same row also raises this signal; comparing the rows avoids
    // reading the sector's groups again.
    connect(dbgSetores, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr)
            ProcessaEscopo();
    });
    connect(dbgManut, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr)
            ProcessaFuncoes();
    });
    // The group buttons are hidden when the year cannot be edited, but the grid is not, so the
    // double click has to test the same state itself.
    connect(dbgManut, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_situacao.pcmsoValido && linhaAtual(dbgManut) >= 0)
            operacaoGrupo(&EdicaoGrupo::altera);
    });
    connect(edtProcuraSetor, &QLineEdit::textEdited, this, &TfrmEscopoPCMSO::procuraSetor);

    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbInclui, &QPushButton::clicked, this, &TfrmEscopoPCMSO::incluiAnoBase);
    connect(bbAlteraPeriodo, &QPushButton::clicked, this, &TfrmEscopoPCMSO::alteraPeriodo);
    connect(bbAlteraTipo, &QPushButton::clicked, this, &TfrmEscopoPCMSO::alteraTipo);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmEscopoPCMSO::eliminaAnoBase);
    connect(bbNovoAnoBase, &QPushButton::clicked, this, &TfrmEscopoPCMSO::iniciaNovoAnoBase);
    connect(bbImprime, &QPushButton::clicked, this, &TfrmEscopoPCMSO::imprime);
    connect(bbImprimeGrupo, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::RelatorioFormatacao, this); });
    connect(bbIncluiGrupo, &QPushButton::clicked, this, [this] { operacaoGrupo(&EdicaoGrupo::inclui); });
    connect(bbAlteraGrupo, &QPushButton::clicked, this, [this] { operacaoGrupo(&EdicaoGrupo::altera); });
    connect(bbEliminaGrupo, &QPushButton::clicked, this, [this] { operacaoGrupo(&EdicaoGrupo::elimina); });
    connect(bbTransfereGrupo, &QPushButton::clicked, this, [this] { operacaoGrupo(&EdicaoGrupo::transfere); });
    connect(bbImportaFormatacao, &QPushButton::clicked, this, [this] { operacaoGrupo(&EdicaoGrupo::importa); });
    // An import can change more than the current group, so the whole chain is reloaded, starting
    // from the base years.
    connect(bbImportaPCMSO, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::ImportaPCMSO, this);
        atualizaAposOperacao();
    });
    connect(bbAlteraPronto, &QPushButton::clicked, this, &TfrmEscopoPCMSO::alteraProntoImpressao);
    // The register may have changed the sectors, so the sector list is read again; after the
    // functions register below, reading the current group's functions is enough.
    connect(bbSetores, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::SetoresCliente, m_ctx.idCliente, this);
        ProcessaEscopoSetores();
    });
    connect(bbFuncoes, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::FuncoesCliente, m_ctx.idCliente, this);
        ProcessaFuncoes();
    });
    connect(bbInfAdicionais, &QPushButton::clicked, this, &TfrmEscopoPCMSO::informacoesAdicionais);
    connect(bbRespRegistros, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::ResponsaveisRegAmb, this); });

    auto* atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), this);
    atalho->setContext(Qt::WindowShortcut);
    connect(atalho, &QShortcut::activated, this, &TfrmEscopoPCMSO::liberaAnoBase);
    // Kept as a replaceable callable. nullopt means that the user cancelled, which liberaAnoBase()
    // treats differently from a wrong password: it ends without a message.
    pedeSenha = [this]() -> std::optional<QString> {
        QString s;
        if (!Geral2::InputSenha(QStringLiteral("Senha: "), QStringLiteral("Digite a senha:"), s, this))
            return std::nullopt;
        return s;
    };

    resize(1340, 720);
    setWindowState(windowState() | Qt::WindowMaximized);
    Geral::CriaFundo(this);
}

// Covers a screen destroyed without passing through done(); after done() this second call does
// nothing.
TfrmEscopoPCMSO::~TfrmEscopoPCMSO()
{
    restauraAnoBaseDoCliente();
}

void TfrmEscopoPCMSO::montaCabecalho(QVBoxLayout* v)
{
    auto* h = new QHBoxLayout;
    pDadosPCMSO = painel("pDadosPCMSO", this);
    pAnoBase = painel("pAnoBase", this);
    pAnoBase->setAlignment(Qt::AlignCenter);
    pAnoBase->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("ENCERRADO")) + 40);
    QFont f = pAnoBase->font();
    f.setBold(true);
    pAnoBase->setFont(f);
    bbFecha = botao(this, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    h->addWidget(pDadosPCMSO, 1);
    h->addWidget(pAnoBase);
    h->addWidget(bbFecha);
    v->addLayout(h);
}

QWidget* TfrmEscopoPCMSO::montaAbaPCMSO()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tsPCMSO"));
    auto* v = new QVBoxLayout(w);
    dbgPCMSO = grade(w, "dbgPCMSO",
        { QStringLiteral("PCMSO"), QStringLiteral("Ano Base"), QStringLiteral("Tipo Revisão"),
            QStringLiteral("Data Início"), QStringLiteral("Data Fim"), QStringLiteral("Cliente"),
            QStringLiteral("Razão Social") });
    zk::grid::growColumn(dbgPCMSO, 6);
    v->addWidget(dbgPCMSO, 1);
    auto* h = new QHBoxLayout;
    bbInclui = botao(w, "bbInclui", QStringLiteral("&Inclui"));
    bbImprime = botao(w, "bbImprime", QStringLiteral("Im&prime"));
    bbImprime->setToolTip(QStringLiteral("Imprime Listagem de Empregados"));
    bbNovoAnoBase = botao(w, "bbNovoAnoBase", QStringLiteral("&Iniciar novo Ano Base"));
    bbAlteraPeriodo = botao(w, "bbAlteraPeriodo", QStringLiteral("&Altera Período"));
    bbAlteraTipo = botao(w, "bbAlteraTipo", QStringLiteral("Altera &Tipo de Revisão"));
    bbElimina = botao(w, "bbElimina", QStringLiteral("&Elimina"));
    // "&Altera Período" at the middle, the others 10 px apart on either side.
    h->setSpacing(10);
    h->addStretch();
    for (QPushButton* b : { bbInclui, bbImprime, bbNovoAnoBase, bbAlteraPeriodo, bbAlteraTipo, bbElimina })
        h->addWidget(b);
    h->addStretch();
    v->addLayout(h);
    return w;
}

QWidget* TfrmEscopoPCMSO::montaApresentacao()
{
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("tsApresentacao"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("pApresentacao"));
    rolagem->setWidget(w);
    auto* raiz = new QHBoxLayout(w);
    raiz->setContentsMargins(2, 2, 2, 2);
    // The panes are added in the order sectors, groups, risk factors. restauraTamanhos() and
    // guardaTamanhos() address them by that position, so a new or moved pane needs a change there
    // too.
    rspPaineis = new QSplitter(Qt::Horizontal, w);
    rspPaineis->setObjectName(QStringLiteral("rspPaineis"));
    rspPaineis->setChildrenCollapsible(false);
    raiz->addWidget(rspPaineis);

    // Sectors over the ASO configuration.
    rspSetores = new QSplitter(Qt::Vertical, rspPaineis);
    rspSetores->setObjectName(QStringLiteral("rspSetores"));
    rspSetores->setChildrenCollapsible(false);
    rspSetores->setMinimumWidth(200);
    auto* gSetores = new QGroupBox(QStringLiteral("SETORES"), rspSetores);
    gSetores->setObjectName(QStringLiteral("gbSetores"));
    auto* sv = new QVBoxLayout(gSetores);
    auto* procura = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Procura Setor:"), gSetores);
    edtProcuraSetor = new QLineEdit(gSetores);
    edtProcuraSetor->setObjectName(QStringLiteral("edtProcuraSetor"));
    zk::grid::upperCaseEntry(edtProcuraSetor);
    lProcura->setBuddy(edtProcuraSetor);
    procura->addWidget(lProcura);
    procura->addWidget(edtProcuraSetor, 1);
    sv->addLayout(procura);
    dbgSetores = grade(gSetores, "dbgSetores",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Pronto para Impressão") });
    sv->addWidget(dbgSetores, 1);
    auto* pronto = new QHBoxLayout;
    pronto->addWidget(new QLabel(QStringLiteral("Pronto para Impressão:"), gSetores));
    lProntoImpressao = painel("lProntoImpressao", gSetores);
    lProntoImpressao->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Não")) + 16);
    pronto->addWidget(lProntoImpressao);
    bbAlteraPronto = botao(gSetores, "bbAlteraPronto", QStringLiteral("Alterar"));
    pronto->addWidget(bbAlteraPronto);
    pronto->addStretch();
    sv->addLayout(pronto);
    auto* cadastros = new QHBoxLayout;
    bbSetores = botao(gSetores, "bbSetores", QStringLiteral("Setores"));
    bbFuncoes = botao(gSetores, "bbFuncoes", QStringLiteral("Funções"));
    cadastros->addWidget(bbSetores);
    cadastros->addWidget(bbFuncoes);
    cadastros->addStretch();
    sv->addLayout(cadastros);

    auto* gConf = new QGroupBox(QStringLiteral("CONFIGURAÇÕES"), rspSetores);
    gConf->setObjectName(QStringLiteral("gbConfiguracoes"));
    auto* cg = new QGridLayout(gConf);
    cg->setVerticalSpacing(3);
    // The position in this list is the key of each box: 0 is the periodicity, 1 the work at
    // height, and from 2 on the marks. ProcessaFuncoes() fills the boxes by the same index, so box
    // 2 shows marcas[0]. `nomes` has 11 entries, which leaves room for at most 9 labels from
    // rotulosMarcasAso().
    QStringList rotulos = { QStringLiteral("Periodicidade"), QStringLiteral("Marcar Apto para trabalhar em altura") };
    rotulos += E::rotulosMarcasAso();
    const char* nomes[] = { "pPeriodicidade", "pAltura", "pRomberg", "pMaqMoveis", "pAlimentos", "pEletricidade",
        "pVeiculo", "pMaqPesadas", "pVeicGrande", "pInaptoEletric", "pPlataforma" };
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* l = new QLabel(rotulos[i], gConf);
        l->setWordWrap(true);
        auto* caixa = painel(nomes[i], gConf);
        caixa->setWordWrap(i == 1);
        caixa->setMinimumWidth(fontMetrics().horizontalAdvance(
                                   i == 0 ? QStringLiteral(" POR FAIXA ETÁRIA") : QStringLiteral(" (NÃO DEFINIDO) "))
            + 12);
        caixa->setProperty("tag", 1);
        caixasAso << caixa;
        cg->addWidget(l, i, 0);
        cg->addWidget(caixa, i, 1);
    }
    cg->setColumnStretch(0, 1);

    // Groups and their functions.
    auto* meio = new QWidget(rspPaineis);
    meio->setObjectName(QStringLiteral("rspFormatacao"));
    meio->setMinimumWidth(200);
    auto* mv = new QVBoxLayout(meio);
    mv->setContentsMargins(0, 0, 0, 0);
    auto* gGrupos = new QGroupBox(QStringLiteral("FORMATAÇÕES (Grupos)"), meio);
    gGrupos->setObjectName(QStringLiteral("gbFormatacoes"));
    auto* gv = new QVBoxLayout(gGrupos);
    dbgManut = grade(gGrupos, "dbgManut", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    gv->addWidget(dbgManut, 1);
    // The group buttons share one parent widget so that HabilitaPCMSO() can show or hide the whole
    // block with a single call.
    pBotoesGrupo = new QWidget(gGrupos);
    pBotoesGrupo->setObjectName(QStringLiteral("pBotoesGrupo"));
    auto* bg = new QGridLayout(pBotoesGrupo);
    bg->setContentsMargins(0, 0, 0, 0);
    bbIncluiGrupo = botao(pBotoesGrupo, "bbIncluiGrupo", QStringLiteral("&Inclui"));
    bbAlteraGrupo = botao(pBotoesGrupo, "bbAlteraGrupo", QStringLiteral("&Altera"));
    bbEliminaGrupo = botao(pBotoesGrupo, "bbEliminaGrupo", QStringLiteral("&Elimina"));
    bbTransfereGrupo = botao(pBotoesGrupo, "bbTransfereGrupo", QStringLiteral("&Transfere"));
    bbImprimeGrupo = botao(pBotoesGrupo, "bbImprimeGrupo", QStringLiteral("Im&prime"));
    bbImportaPCMSO = botao(pBotoesGrupo, "bbImportaPCMSO", QStringLiteral("Imp&ortar de outro PCMSO"));
    bbImportaFormatacao = botao(pBotoesGrupo, "bbImportaFormatacao", QStringLiteral("Im&portar de outra formatação"));
    bg->addWidget(bbIncluiGrupo, 0, 0);
    bg->addWidget(bbAlteraGrupo, 0, 1);
    bg->addWidget(bbEliminaGrupo, 0, 2);
    bg->addWidget(bbTransfereGrupo, 1, 0);
    bg->addWidget(bbImprimeGrupo, 1, 1);
    bg->addWidget(bbImportaPCMSO, 2, 0, 1, 3);
    bg->addWidget(bbImportaFormatacao, 3, 0, 1, 3);
    gv->addWidget(pBotoesGrupo);
    mv->addWidget(gGrupos, 3);
    auto* gFuncoes = new QGroupBox(QStringLiteral("FUNÇÕES LIGADAS"), meio);
    gFuncoes->setObjectName(QStringLiteral("gbFuncoes"));
    auto* fv = new QVBoxLayout(gFuncoes);
    dbgFuncoes = grade(gFuncoes, "dbgFuncoes", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    fv->addWidget(dbgFuncoes, 1);
    bbInfAdicionais = botao(gFuncoes, "bbInfAdicionais", QStringLiteral("&Informações\nAdicionais"));
    fv->addWidget(bbInfAdicionais);
    mv->addWidget(gFuncoes, 2);

    // The current group's agents over its exams.
    rspFatoresDeRisco = new QSplitter(Qt::Vertical, rspPaineis);
    rspFatoresDeRisco->setObjectName(QStringLiteral("rspFatoresDeRisco"));
    rspFatoresDeRisco->setChildrenCollapsible(false);
    rspFatoresDeRisco->setMinimumWidth(200);
    auto* gFatores = new QGroupBox(QStringLiteral("FATORES DE RISCO (Agentes)"), rspFatoresDeRisco);
    gFatores->setObjectName(QStringLiteral("gbFatores"));
    auto* av = new QVBoxLayout(gFatores);
    dbgMostraFatores = grade(gFatores, "dbgMostraFatores",
        { QStringLiteral("Código"), QStringLiteral("Cód.eSocial"), QStringLiteral("Descrição"),
            QStringLiteral("Ocorr."), QStringLiteral("Grau") });
    av->addWidget(dbgMostraFatores);
    auto* gExames = new QGroupBox(QStringLiteral("EXAMES COMPLEMENTARES / PERIODICIDADE"), rspFatoresDeRisco);
    gExames->setObjectName(QStringLiteral("gbExames"));
    auto* ev = new QVBoxLayout(gExames);
    dbgMostraExames = grade(gExames, "dbgMostraExames",
        { QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Adm"), QStringLiteral("Per"),
            QStringLiteral("Mud"), QStringLiteral("Ret"), QStringLiteral("Dem"), QStringLiteral("p/ Adm."),
            QStringLiteral("Period.") });
    // grade() stretches the last column, here a short number. The spare width goes to the exam
    // name in column 1 instead.
    dbgMostraExames->horizontalHeader()->setStretchLastSection(false);
    dbgMostraExames->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ev->addWidget(dbgMostraExames);
    return rolagem;
}

// Opening ---------------------------------------------------------------------

void TfrmEscopoPCMSO::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_aberto) {
        // Set before abre(), whose tab changes depend on handlers that test this flag. It also
        // keeps a later show of the same screen from loading everything again.
        m_aberto = true;
        restauraTamanhos();
        abre();
    }
}

Geral2::UltimoAnoBase TfrmEscopoPCMSO::contextoDoCliente()
{
    auto& c = m_dm.dbTolvane();
    try {
        return Geral2::ContextoPCMSO(c, m_ctx.idCliente);
    } catch (const zk::DbError&) {
        // The first base year could not be made (rolled back): the screen
        // shows "NENHUM PCMSO CADASTRADO" and "&Inclui" makes it.
        return Geral2::UltimoAnoBase_PCMSO(c, m_ctx.idCliente);
    }
}

// First load, in a fixed order: the client's name and the overdue flag are needed by
// carregaAnos(), which selects a row; HabilitaPCMSO() judges that row; LePCMSO() then loads it. A
// client left without a base year stops after the second step, with the formatting tab disabled.
void TfrmEscopoPCMSO::abre()
{
    auto& c = m_dm.dbTolvane();
    m_razao = Geral::RetornaRazaoCliente(c, m_ctx.idCliente).texto().trimmed();
    // Creates the first base year of a client without any (its delivery month's period).
    const Geral2::UltimoAnoBase u = contextoDoCliente();
    m_pcmso.idPCMSO = u.idPCMSO;
    m_pcmso.anoBase = u.anoBase;
    m_vencido = Geral::ChecaPCMSOVencido(c, m_ctx.idCliente, QDateTime::currentDateTime());
    carregaAnos(std::nullopt);
    HabilitaPCMSO();
    pcPCMSO->setCurrentIndex(0);
    if (m_situacao.estado == A::Estado::Nulo)
        return;
    LePCMSO();
    // Switching to tab 1 fires the handler that runs LePCMSO(), and that puts the inner tabs back
    // on page 0. Page 3 must therefore be chosen afterwards. The choice still goes through
    // mudouAbaEscopo(), which returns to page 0 if the page is refused.
    if (m_abertura.abaS2240) {
        pcPCMSO->setCurrentIndex(1);
        pcEscopo->setCurrentIndex(3);
    }
}

void TfrmEscopoPCMSO::carregaAnos(std::optional<int> idSelecionado)
{
    auto& c = m_dm.dbTolvane();
    m_anos = A::anosBase(c, m_ctx.idCliente);
    const QString razao = m_razao;
    const A::Destaques d = A::destaques(c);
    // Filling the grid and setting the current cell would otherwise run HabilitaPCMSO() on a
    // half-filled list. The callers run it themselves once this returns.
    const QSignalBlocker b(dbgPCMSO);
    dbgPCMSO->setRowCount(int(m_anos.size()));
    // The last row is the default selection: three years select row 2, and an empty list gives -1,
    // which selects nothing. A matching `idSelecionado` replaces the default.
    int alvo = int(m_anos.size()) - 1;
    const int ultimo = m_anos.isEmpty() ? 0 : m_anos.last().anoBase;
    for (int i = 0; i < m_anos.size(); ++i) {
        const A::AnoBase& a = m_anos[i];
        dbgPCMSO->setItem(i, 0, item(QString::number(a.idPCMSO), a.idPCMSO));
        dbgPCMSO->setItem(i, 1, item(QString::number(a.anoBase)));
        dbgPCMSO->setItem(i, 2, item(E::textoTipoRevisao(a.tipo)));
        dbgPCMSO->setItem(i, 3, item(textoData(a.inicio)));
        dbgPCMSO->setItem(i, 4, item(textoData(a.fim)));
        dbgPCMSO->setItem(i, 5, item(QString::number(a.idCliente)));
        dbgPCMSO->setItem(i, 6, item(razao));
        // The overdue flag belongs to the client, so when that highlight is on it paints each row
        // and wins over the grey. Grey marks an earlier year without groups: with 2022, 2023 and
        // 2024 all at 0 groups, 2022 and 2023 turn grey, while 2024, the last one, keeps its
        // normal colours.
        if (d.vencidoEmVermelho && m_vencido)
            cores(dbgPCMSO, i, Qt::white, QColor(255, 0, 0));
        else if (d.cinzaSemGrupos && a.anoBase < ultimo && a.grupos == 0)
            cores(dbgPCMSO, i, QColor(0x40, 0x40, 0x40), QColor(192, 192, 192));
        if (idSelecionado && a.idPCMSO == *idSelecionado)
            alvo = i;
    }
    dbgPCMSO->resizeColumnsToContents();
    if (alvo >= 0)
        dbgPCMSO->setCurrentCell(alvo, 0);
}

// Finds the year by the id kept in the row and not by the row number. With no current row the id
// is 0, which normally matches nothing and gives nullopt. The result is a copy, so it stays usable
// when m_anos is replaced.
std::optional<AnosBase::AnoBase> TfrmEscopoPCMSO::anoSelecionado() const
{
    const int id = dadoAtual(dbgPCMSO);
    for (const A::AnoBase& a : m_anos)
        if (a.idPCMSO == id)
            return a;
    return std::nullopt;
}

// State ---------------------------------------------------------------------

void TfrmEscopoPCMSO::HabilitaPCMSO()
{
    auto& c = m_dm.dbTolvane();
    // The selection has to be resolved before the next line replaces m_anos, because the lookup
    // searches that list.
    const std::optional<A::AnoBase> sel = anoSelecionado();
    m_anos = A::anosBase(c, m_ctx.idCliente);
    // The controls below depend on this one result. It combines the years just read, the selected
    // id and the unlock flag, so a change to any of them must be followed by another run of this
    // method.
    m_situacao = A::situacao(m_anos, sel ? std::optional<int>(sel->idPCMSO) : std::nullopt, m_liberado, m_razao);
    pDadosPCMSO->setText(m_situacao.dados);
    pAnoBase->setText(m_situacao.painel);
    // Green stands for the two states that allow editing, by right or by unlock; the others show
    // red.
    const QColor fundo = m_situacao.estado == A::Estado::Editavel || m_situacao.estado == A::Estado::Liberado
        ? QColor(0, 128, 64)
        : QColor(215, 0, 0);
    pAnoBase->setAutoFillBackground(true);
    pAnoBase->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; }")
                                .arg(Geral::FundoLegivel(fundo, Qt::white).name()));
    m_pcmso.idPCMSO = m_situacao.idPCMSOSel;
    m_pcmso.valido = m_situacao.pcmsoValido;
    const bool edita = m_situacao.pcmsoValido;
    pBotoesGrupo->setVisible(edita);
    bbAlteraPronto->setVisible(edita);
    bbInfAdicionais->setVisible(m_situacao.informacoesAdicionais);
    for (QPushButton* b : { bbAlteraPeriodo, bbAlteraTipo, bbElimina, bbNovoAnoBase, bbImprime })
        b->setEnabled(m_situacao.estado != A::Estado::Nulo);
    // A second first year is never made: later years come from "Iniciar novo Ano Base".
    bbInclui->setEnabled(m_situacao.estado == A::Estado::Nulo);
    mostraFerramentas();
    pcPCMSO->setTabEnabled(1, m_situacao.estado != A::Estado::Nulo);
    // Hiding the buttons is only the visible half. The operations in EdicaoGrupo test this flag
    // again and refuse to write when it is false.
    m_ctx.editavel = edita;
    m_ctx.liberado = m_situacao.estado == A::Estado::Liberado;
    // On the base-year tab the pages wait for the year to be loaded (LePCMSO).
    if (pcPCMSO->currentIndex() == 1)
        mostraPaginas();
}

// Common reload after an operation that may have added, removed or replaced base years. The
// selection goes to the last year, the controls are judged again, and that year is loaded if there
// is one.
void TfrmEscopoPCMSO::atualizaAposOperacao()
{
    auto& c = m_dm.dbTolvane();
    const Geral2::UltimoAnoBase u = contextoDoCliente();
    m_pcmso.idPCMSO = u.idPCMSO;
    // While a year is unlocked, m_pcmso keeps the year that liberaAnoBase() stored: with 2022
    // unlocked and 2024 the newest, anoBase stays 2022.
    if (!m_liberado)
        m_pcmso.anoBase = u.anoBase;
    m_vencido = Geral::ChecaPCMSOVencido(c, m_ctx.idCliente, QDateTime::currentDateTime());
    carregaAnos(std::nullopt);
    HabilitaPCMSO();
    if (m_situacao.estado != A::Estado::Nulo)
        LePCMSO();
}

// Loading a base year --------------------------------------------------------------

void TfrmEscopoPCMSO::LePCMSO()
{
    const std::optional<A::AnoBase> a = anoSelecionado();
    if (!a)
        return;
    Geral::Aguarde(QStringLiteral("Processando..."));
    // The context must hold the new year before ProcessaEscopoSetores() runs, since its query uses
    // the year and the start date from here.
    m_ctx.idPCMSO = a->idPCMSO;
    m_ctx.anoBase = a->anoBase;
    m_ctx.dataInicio = a->inicio;
    m_ctx.dataFim = a->fim;
    // Drops the group of the year shown before; ProcessaFuncoes() stores the new one at the end of
    // the chain.
    m_dm.IdEscopo = 0;
    try {
        ProcessaEscopoSetores();
    } catch (...) {
        // The wait display must come down on this path too, or it would stay up after the
        // exception leaves the method.
        Geral::Aguarde(QString());
        throw;
    }
    {
        // With signals blocked, mudouAbaEscopo() does not run and cannot refuse the return to the
        // first page. Its bookkeeping is done by hand instead: m_abaEscopo here, the tools row
        // just after the block.
        const QSignalBlocker b(pcEscopo);
        pcEscopo->setCurrentIndex(0);
        m_abaEscopo = 0;
    }
    mostraFerramentas();
    Geral::Aguarde(QString());
    edtProcuraSetor->setFocus();
}

void TfrmEscopoPCMSO::ProcessaEscopoSetores()
{
    // Read before the refill replaces the items. A reload can then return to the same sector; if
    // that sector is gone, or on the first load, the first row is taken.
    const int anterior = dadoAtual(dbgSetores);
    const auto setores = E::setoresDoAnoBase(m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.anoBase, m_ctx.dataInicio);
    {
        // Blocked so that the intermediate changes of the current cell do not each load a sector;
        // the call after the block does it once.
        const QSignalBlocker b(dbgSetores);
        dbgSetores->setRowCount(int(setores.size()));
        int alvo = setores.isEmpty() ? -1 : 0;
        for (int i = 0; i < setores.size(); ++i) {
            const E::SetorEscopo& s = setores[i];
            dbgSetores->setItem(i, 0, item(QString::number(s.codigo), s.codigo));
            dbgSetores->setItem(i, 1, item(s.setor));
            dbgSetores->setItem(
                i, 2, item(s.prontoImpressao == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não")));
            // A sector deactivated in the period gets the dark red background even if it is also
            // not ready to print; the red text is for sectors that are just not ready.
            if (s.desativadoNoPeriodo)
                cores(dbgSetores, i, Qt::white, QColor(128, 0, 0));
            else if (s.prontoImpressao != QLatin1String("S"))
                cores(dbgSetores, i, QColor(200, 0, 0), Qt::white);
            if (s.codigo == anterior)
                alvo = i;
        }
        dbgSetores->resizeColumnsToContents();
        // For an empty list both arguments are -1, which leaves no current cell, and the next step
        // then clears the sector from the context.
        dbgSetores->setCurrentCell(alvo, alvo < 0 ? -1 : 0);
    }
    ProcessaEscopo();
}

// Moves the current sector into m_ctx and lists its groups. With no current sector the id becomes
// 0 and the query is skipped, so the levels below are emptied instead of keeping old data.
void TfrmEscopoPCMSO::ProcessaEscopo()
{
    const int r = linhaAtual(dbgSetores);
    m_ctx.idSetor = r < 0 ? 0 : dadoAtual(dbgSetores);
    m_ctx.setor = r < 0 ? QString() : dbgSetores->item(r, 1)->text();
    // The state is taken from the text "Sim" or "Não" written by ProcessaEscopoSetores(). The test
    // for an initial "S" here and in alteraProntoImpressao() depends on those words.
    const QString pronto = r < 0 ? QString() : dbgSetores->item(r, 2)->text();
    lProntoImpressao->setText(pronto);
    // As in the sector list: a sector not ready to print reads red on white.
    lProntoImpressao->setStyleSheet(pronto.startsWith(u'S')
            ? QStringLiteral("QLabel { background: white; color: black; }")
            : QStringLiteral("QLabel { background: white; color: rgb(192, 0, 0); }"));
    bbAlteraPronto->setEnabled(r >= 0);
    const auto grupos = m_ctx.idSetor
        ? E::gruposDoSetor(m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.idSetor, m_ctx.anoBase)
        : QVector<E::GrupoDoSetor>();
    {
        const QSignalBlocker b(dbgManut);
        // Keeps the group selected when the same sector is reloaded. After a move to another
        // sector the old id is not expected in the new list, and the first group is chosen.
        const int anterior = dadoAtual(dbgManut);
        dbgManut->setRowCount(int(grupos.size()));
        int alvo = grupos.isEmpty() ? -1 : 0;
        for (int i = 0; i < grupos.size(); ++i) {
            dbgManut->setItem(i, 0, item(QString::number(grupos[i].idEscopo), grupos[i].idEscopo));
            dbgManut->setItem(i, 1, item(grupos[i].descricao));
            if (!grupos[i].prontoImpressao || grupos[i].setorDesativado)
                cores(dbgManut, i, QColor(200, 0, 0), Qt::white);
            if (grupos[i].idEscopo == anterior)
                alvo = i;
        }
        dbgManut->resizeColumnsToContents();
        dbgManut->setCurrentCell(alvo, alvo < 0 ? -1 : 0);
    }
    ProcessaFuncoes();
}

// Last step of the chain: publishes the current group in m_ctx and the data module, fills its
// functions and ASO boxes, and refreshes the summaries and pages. Without a current group the id
// is 0, and each part is emptied or disabled.
void TfrmEscopoPCMSO::ProcessaFuncoes()
{
    auto& c = m_dm.dbTolvane();
    const int r = linhaAtual(dbgManut);
    m_ctx.idEscopo = r < 0 ? 0 : dadoAtual(dbgManut);
    m_ctx.grupo = r < 0 ? QString() : dbgManut->item(r, 1)->text();
    // The data module carries the same id as the context while the screen is open; LePCMSO() and
    // the closing set it back to 0.
    m_dm.IdEscopo = m_ctx.idEscopo;
    // These buttons act on an existing group. bbIncluiGrupo is not among them, because a sector
    // without groups must still accept its first one.
    for (QPushButton* b : { bbAlteraGrupo, bbImprimeGrupo, bbEliminaGrupo, bbTransfereGrupo, bbImportaFormatacao })
        b->setEnabled(r >= 0);
    const auto funcoes = m_ctx.idEscopo ? E::funcoesDoGrupo(c, m_ctx.idCliente, m_ctx.idEscopo) : QVector<E::Item>();
    dbgFuncoes->setRowCount(int(funcoes.size()));
    for (int i = 0; i < funcoes.size(); ++i) {
        dbgFuncoes->setItem(i, 0, item(QString::number(funcoes[i].codigo), funcoes[i].codigo));
        dbgFuncoes->setItem(i, 1, item(funcoes[i].descricao));
    }
    dbgFuncoes->resizeColumnsToContents();
    const auto cfg = m_ctx.idEscopo ? E::configuracaoAso(c, m_ctx.idEscopo) : std::nullopt;
    // Follows the index order set in montaApresentacao(): box 0 gets the periodicity, 1 the height
    // text, and box 5 marcas[3]. Without a configuration `t` stays empty, which wipes the previous
    // group's values; value() also gives an empty text for a mark that is absent.
    for (int i = 0; i < caixasAso.size(); ++i) {
        QString t;
        if (cfg)
            t = i == 0 ? cfg->periodicidade : i == 1 ? cfg->altura : cfg->marcas.value(i - 2);
        caixasAso[i]->setText(t);
    }
    bbInfAdicionais->setText(cfg ? QStringLiteral("Informações Adicionais (p/Setor): \n") + cfg->setor
                                 : QStringLiteral("&Informações\nAdicionais"));
    bbInfAdicionais->setEnabled(m_ctx.idEscopo > 0);
    recarregaResumos();
    mostraPaginas();
}

// Refills the agent and exam grids from m_ctx.idEscopo alone, so it can run after an edit in any
// page without touching the selections. With id 0 both grids end up empty.
void TfrmEscopoPCMSO::recarregaResumos()
{
    auto& c = m_dm.dbTolvane();
    const auto agentes = m_ctx.idEscopo ? E::agentesDoGrupo(c, m_ctx.idEscopo) : QVector<E::AgenteDoGrupo>();
    dbgMostraFatores->setRowCount(int(agentes.size()));
    for (int i = 0; i < agentes.size(); ++i) {
        const E::AgenteDoGrupo& a = agentes[i];
        dbgMostraFatores->setItem(i, 0, item(QString::number(a.idAgente), a.idAgente));
        dbgMostraFatores->setItem(i, 1, item(a.codigoESocial));
        dbgMostraFatores->setItem(i, 2, item(a.descricao));
        dbgMostraFatores->setItem(i, 3, item(a.ocorrencia));
        dbgMostraFatores->setItem(i, 4, item(a.grau));
        struct Cor {
            const char* letra;
            QColor texto, fundo;
        } const corDe[] = { { "F", Qt::white, QColor(0, 66, 0) }, { "Q", Qt::white, QColor(166, 0, 0) },
            { "B", Qt::white, QColor(81, 0, 0) }, { "E", Qt::yellow, Qt::black },
            { "X", Qt::white, QColor(0, 0, 79) } };
        // At most one entry matches, as the letters differ: an agent with "E" is painted yellow on
        // black, and a letter outside the table keeps the default colours.
        for (const Cor& k : corDe)
            if (a.risco == QLatin1String(k.letra))
                cores(dbgMostraFatores, i, k.texto, k.fundo);
    }
    dbgMostraFatores->resizeColumnsToContents();
    const auto exames = m_ctx.idEscopo ? E::examesDoGrupo(c, m_ctx.idEscopo) : QVector<E::ExameDoGrupo>();
    dbgMostraExames->setRowCount(int(exames.size()));
    for (int i = 0; i < exames.size(); ++i) {
        const E::ExameDoGrupo& x = exames[i];
        dbgMostraExames->setItem(i, 0, item(x.codigo, x.codigo));
        dbgMostraExames->setItem(i, 1, item(x.exame));
        dbgMostraExames->setItem(i, 2, item(sn(x.adm)));
        dbgMostraExames->setItem(i, 3, item(sn(x.per)));
        dbgMostraExames->setItem(i, 4, item(sn(x.mud)));
        dbgMostraExames->setItem(i, 5, item(sn(x.ret)));
        dbgMostraExames->setItem(i, 6, item(sn(x.dem)));
        dbgMostraExames->setItem(i, 7, item(QString::number(x.mesesAposAdmissao)));
        dbgMostraExames->setItem(i, 8, item(QString::number(x.mesesPeriodicidade)));
    }
    dbgMostraExames->resizeColumnsToContents();
}

// The three pages receive the context even while hidden, so none of them keeps a previous group
// when its tab is opened.
void TfrmEscopoPCMSO::mostraPaginas()
{
    for (PaginaEscopo* p : { pgExames, pgRiscos, pgNocivos })
        p->mostra(m_ctx);
}

// Tabs --------------------------------------------------------------------

void TfrmEscopoPCMSO::guardaAnoBaseDoCliente()
{
    const QVector<A::AnoBase> anos = A::anosBase(m_dm.dbTolvane(), m_ctx.idCliente);
    // This is the client's last base year, which may differ from the one selected on the screen; 0
    // means that there is none.
    m_dm.Ano_Base_PCMSO = anos.isEmpty() ? 0 : anos.last().anoBase;
}

// Decides whether an inner tab may be shown. A current group is required, and the data module's
// base year is refreshed along the way. Page 3 also needs the S-2240 settings to be in place.
bool TfrmEscopoPCMSO::podeIrPara(int indice)
{
    if (!m_ctx.temGrupo())
        return false;
    guardaAnoBaseDoCliente();
    if (indice != 3)
        return true;
    const auto checa
        = Servicos::servico<bool(zk::data::Connection&, int)>(QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes"));
    // When no such service is registered the callable is empty, and the page opens without the
    // check.
    if (!checa || checa(m_dm.dbTolvane(), m_ctx.idCliente))
        return true;
    const bool sim
        = Dialogos::pergunta(QStringLiteral("Atenção"),
              QStringLiteral("As configurações para a manutenção e geração\ne manutenção "
                             "dos eventos S-2240 não foram\nrealizadas ou totalmente "
                             "configurados.\n\nVocê deve realizar essas configurações "
                             "para\nter acesso aos eventos S-2240\n\nDeseja fazê-lo agora ?"),
              Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        == Dialogos::Botao::Sim;
    if (!sim)
        return false;
    Telas::abre(Chaves::ResponsaveisRegAmb, this);
    // Asked again after the settings screen closes, because the user may have left it without
    // completing them.
    return checa(m_dm.dbTolvane(), m_ctx.idCliente);
}

void TfrmEscopoPCMSO::mudouAbaEscopo(int indice)
{
    // setCurrentIndex() below raises the same signal again; the flag makes that inner call return
    // at once, so going back is not itself checked or refused.
    if (m_mudandoAba)
        return;
    if (!podeIrPara(indice)) {
        m_mudandoAba = true;
        // The signal arrives when the tab has already changed, so refusing means returning to the
        // last accepted page.
        pcEscopo->setCurrentIndex(m_abaEscopo);
        m_mudandoAba = false;
        return;
    }
    m_abaEscopo = indice;
    recarregaResumos();
    mostraPaginas();
    mostraFerramentas();
}

void TfrmEscopoPCMSO::mostraFerramentas()
{
    const int indice = pcEscopo->currentIndex();
    bbRespRegistros->setVisible(indice == 3);
}

// Selects the first sector whose name starts with the typed text, ignoring case: "sol" finds
// "SOLDAGEM" but not "PARASOL". Blank text or no match leaves the selection alone. A new row loads
// its groups through the grid's own signal.
void TfrmEscopoPCMSO::procuraSetor(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return;
    for (int i = 0; i < dbgSetores->rowCount(); ++i)
        if (dbgSetores->item(i, 1)->text().startsWith(t, Qt::CaseInsensitive)) {
            dbgSetores->setCurrentCell(i, 1);
            return;
        }
}

// Takes any of the EdicaoGrupo functions, which share this signature. The lists are read again
// only when the operation returns true, and the reload finds the same sector and group by their
// ids.
void TfrmEscopoPCMSO::operacaoGrupo(bool (*op)(TDMBase&, const ContextoEscopo&, QWidget*))
{
    if (op(m_dm, m_ctx, this)) {
        ProcessaEscopoSetores();
    }
}

// Base years ------------------------------------------------------------------

void TfrmEscopoPCMSO::incluiAnoBase()
{
    auto& c = m_dm.dbTolvane();
    // Read from the database again instead of relying on the button's state, which dates from the
    // last HabilitaPCMSO() and may be older than a year created elsewhere.
    if (!A::anosBase(c, m_ctx.idCliente).isEmpty()) {
        Dialogos::erro(A::kJaTemAnoBase);
        return;
    }
    TfrmFormatacaoPCMSOManut d(c, m_ctx.idCliente, m_razao, this);
    d.exec();
    atualizaAposOperacao();
}

void TfrmEscopoPCMSO::alteraPeriodo()
{
    const auto a = anoSelecionado();
    if (!a)
        return;
    try {
        // The check comes before the dialog opens, so the user does not fill in a period that
        // would be refused. A ValidationError carries the text to show.
        A::exigeUltimo(m_dm.dbTolvane(), m_ctx.idCliente, a->anoBase);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    TfrmEscopoPcmsoDataFinal d(m_dm.dbTolvane(), *a, this);
    d.exec();
    // The list is rebuilt whether the dialog was accepted or not, and the selection goes to the
    // last year.
    carregaAnos(std::nullopt);
    HabilitaPCMSO();
}

// Unlike alteraPeriodo(), this makes no last-year test before opening the dialog for the selected
// year.
void TfrmEscopoPCMSO::alteraTipo()
{
    const auto a = anoSelecionado();
    if (!a)
        return;
    TfrmEscopoPcmsoTipo d(m_dm.dbTolvane(), *a, this);
    d.exec();
    carregaAnos(std::nullopt);
    HabilitaPCMSO();
}

void TfrmEscopoPCMSO::eliminaAnoBase()
{
    auto& c = m_dm.dbTolvane();
    const auto a = anoSelecionado();
    try {
        // Runs ahead of the question so that the user is not asked to confirm a deletion that the
        // rules refuse. No selection is passed on as id 0.
        A::verificaEliminacao(c, m_ctx.idCliente, a ? a->idPCMSO : 0);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), A::kPerguntaEliminacao, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        == Dialogos::Botao::Sim) {
        try {
            // The rules can still refuse at this point, which is why a ValidationError shows its
            // own text while other errors get the general message.
            A::eliminaAnoBase(c, m_ctx.idCliente, a->idPCMSO);
        } catch (const zk::ValidationError& e) {
            Dialogos::erro(e.message());
        } catch (const zk::Error&) {
            Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente\nPersistindo o erro consulte o "
                                          "administrador do sistema"));
        }
    }
    // Runs after a failure as well, so the screen shows what the database holds and not what the
    // operation intended.
    atualizaAposOperacao();
    // With an unlocked year the screen closes here, and done() then drops the unlock.
    if (m_liberado)
        reject();
}

void TfrmEscopoPCMSO::iniciaNovoAnoBase()
{
    // Two signs of an open print assistant are tested: the counter kept by imprime() and a
    // property set on this screen.
    if (EscopoTela::assistenteAberto() || property("abertoDoAssistente").toBool()) {
        Dialogos::erro(QStringLiteral("Você está executando a formatação do PCMSO de dentro do formulário de "
                                      "\"Assistente (Visualização/Impressão)\".\nSaia do formulário de impressão do "
                                      "PCMSO para processar um novo ano base"));
        return;
    }
    auto& c = m_dm.dbTolvane();
    const auto a = anoSelecionado();
    A::AnoBase ultimo;
    try {
        ultimo = A::verificaNovoAnoBase(c, m_ctx.idCliente, a ? a->anoBase : 0);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    m_pcmso.idPCMSO = ultimo.idPCMSO;
    m_pcmso.anoBase = ultimo.anoBase;
    const int n = a->anoBase;
    const QString razao = m_razao;
    // Two separate confirmations stand before the run, the alert and then a question whose default
    // is "Não". Stopping at either one starts no new year.
    if (!Geral::Alerta(
            QStringLiteral("Início de novo Ano Base"), A::textoAlertaNovoAnoBase(ultimo.idPCMSO, n, razao), false))
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), A::perguntaNovoAnoBase(ultimo.idPCMSO, n, razao),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Gerando novo Ano Base para o PCMSO..."));
    try {
        // The first callback interrupts the wait display to show an error and puts it back,
        // because the call is still in progress at that moment. The second passes the progress on
        // to the display.
        A::iniciaNovoAnoBase(
            c, m_ctx.idCliente, n, QDate::currentDate().year(),
            [](const QString&) {
                Geral::Aguarde(QString());
                Dialogos::erro(A::kErroNovoAnoBase);
                Geral::Aguarde(QStringLiteral("Gerando novo Ano Base para o PCMSO..."));
            },
            [](int p) { Geral::AguardeProgresso(p); });
    } catch (const zk::ValidationError& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    // An unlock granted for the earlier year must not carry over; the reload below then judges the
    // state without it.
    m_liberado = false;
    atualizaAposOperacao();
}

// Tools ---------------------------------------------------------------------

void TfrmEscopoPCMSO::imprime()
{
    if (!m_dm.sessao().Direitos.VerifMed_PlanoAnualPCMSO) {
        Dialogos::erro(QStringLiteral("Acesso negado."));
        return;
    }
    if (property("abertoDoAssistente").toBool()) {
        Dialogos::erro(QStringLiteral("O Assistente (Visualização/Impressão) do PCMSO já está aberto."));
        return;
    }
    A::Impressao i;
    try {
        // Gathers the two ids that the assistant needs before anything opens, so a ValidationError
        // ends here with a message and no counter or client to restore.
        i = A::preparaImpressao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().RazaoSocialEmpresa);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    // The assistant takes the information and the schedule it prints.
    Telas::Abertura assistente;
    // `i` is captured by value, so the hook holds its own copy of the ids and does not depend on
    // this local variable.
    assistente.prepara = [i](QWidget* w) {
        w->setProperty("IdInfAdicional", i.idInformacoes);
        w->setProperty("IdCronogramaPCMSO", i.idCronograma);
    };
    // Remembered because the assistant may leave another client selected; it is selected again on
    // both the normal and the exception path.
    const int cliente = m_dm.cliente().id();
    // Raised just before the assistant opens and lowered on both ways out. A missed decrement
    // would make iniciaNovoAnoBase() refuse for the rest of the program's run. A count, unlike a
    // flag, also stands up to nested openings.
    ++g_assistentes;
    try {
        Telas::abre(QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA"), this, assistente);
    } catch (...) {
        --g_assistentes;
        Dialogos::protege([&] { m_dm.cliente().seleciona(cliente); });
        throw;
    }
    --g_assistentes;
    Dialogos::protege([&] { m_dm.cliente().seleciona(cliente); });
}

void TfrmEscopoPCMSO::informacoesAdicionais()
{
    if (!m_ctx.temGrupo() || m_ctx.idSetor == 0)
        return;
    auto& c = m_dm.dbTolvane();
    try {
        // Makes sure that the sector's row exists before the editor opens on it. A database error
        // here does not stop the editor.
        EscopoPCMSO::garanteInformacoesSetor(c, m_ctx.idCliente, m_ctx.idSetor);
    } catch (const zk::DbError&) {
        // Rolled back; the editor creates the row when the text is saved.
    }
    DocumentosTexto::Contexto ctx;
    ctx.idSetor = m_ctx.idSetor;
    Geral::EditorDeTextos(c, QStringLiteral("INF_SETOR_PCMSO"), QStringLiteral("0"), m_ctx.idCliente, 0, ctx);
}

void TfrmEscopoPCMSO::alteraProntoImpressao()
{
    if (m_ctx.idSetor == 0)
        return;
    // From the state the label shows: another desk's switch is never undone
    // by this click.
    try {
        E::alternaProntoImpressao(
            m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.idSetor, lProntoImpressao->text().startsWith(u'S'));
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
    }
    // Also runs after a conflict, so that the label and the list show the stored state and the
    // next click starts from it.
    ProcessaEscopoSetores();
}

// Unlock ------------------------------------------------------------------

void TfrmEscopoPCMSO::liberaAnoBase()
{
    if (!Geral::UsuarioSupervisor(m_dm.sessao()))
        return;
    // Without a configured password the unlock is turned off, and the user is told so before being
    // asked to type anything.
    if (A::SenhaLiberacaoAnoBase().isEmpty()) {
        Dialogos::aviso(QStringLiteral("A liberação de Ano Base não está configurada nesta instalação."));
        return;
    }
    const std::optional<QString> senha = pedeSenha ? pedeSenha() : std::nullopt;
    if (!senha)
        return;
    if (!A::senhaLiberacaoConfere(*senha)) {
        Dialogos::erro(QStringLiteral("Senha inválida"));
        return;
    }
    // The flag changes nothing by itself; HabilitaPCMSO() passes it to A::situacao(), and the
    // resulting state opens the controls.
    m_liberado = true;
    if (const auto a = anoSelecionado())
        m_pcmso.anoBase = a->anoBase;
    HabilitaPCMSO();
    // The visible lists are loaded again with the new rights. On the base-year tab this can wait,
    // since switching tabs loads the year anyway.
    if (pcPCMSO->currentIndex() == 1)
        LePCMSO();
}

// Closing -------------------------------------------------------------------

void TfrmEscopoPCMSO::restauraAnoBaseDoCliente()
{
    // Both done() and the destructor come here. The guard makes the reset happen once, so a late
    // destruction cannot clear an IdEscopo set by another screen in the meantime.
    if (m_fechado)
        return;
    m_fechado = true;
    m_liberado = false;
    m_dm.IdEscopo = 0;
}

// accept(), reject() and the window's close button all end here in a QDialog. Sizes are saved
// first, and only if the screen was opened, so that one never shown does not overwrite them with
// sizes from before its layout.
void TfrmEscopoPCMSO::done(int r)
{
    if (m_aberto)
        guardaTamanhos();
    restauraAnoBaseDoCliente();
    QDialog::done(r);
}

namespace {
const QString kGrupoIni = QStringLiteral("STORAGE_PCMSO");
}

QString TfrmEscopoPCMSO::arquivoIni() const
{
    // The data module's per-user folder (the one it was opened with).
    const QString pasta = !m_dm.sessao().DirMeusDocumentosVelmorawork.isEmpty()
        ? m_dm.sessao().DirMeusDocumentosVelmorawork
        : m_dm.opcoes().pastaUsuario;
    return pasta.isEmpty() ? Geral::ArquivoIniUsuario() : Geral::ArquivoIniUsuario(pasta);
}

void TfrmEscopoPCMSO::restauraTamanhos()
{
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.beginGroup(kGrupoIni);
    // Widths below 200 are raised to the panes' minimum: a stored 120 becomes 200, and a missing
    // entry gives the default 424.
    const int setores = qMax(200, ini.value(QStringLiteral("rspSetores_Width"), 424).toInt());
    const int formatacao = qMax(200, ini.value(QStringLiteral("rspFormatacao_Width"), 400).toInt());
    const int fatores = qMax(200, ini.value(QStringLiteral("rspFatoresDeRisco_Width"), 500).toInt());
    rspPaineis->setSizes({ setores, formatacao, fatores });
    auto& c = m_dm.dbTolvane();
    // The heights come from the database and not from the ini file. A missing or non-numeric value
    // converts to 0, and the splitter then keeps its own division.
    const int hSetores = Geral::Le_memorizador(
        c, QStringLiteral("PCMSO"), QStringLiteral("rspsetores_Height"), QStringLiteral("INTEGER"))
                             .toInt();
    const int hFatores = Geral::Le_memorizador(
        c, QStringLiteral("PCMSO"), QStringLiteral("rspFatoresDeRisco_Height"), QStringLiteral("INTEGER"))
                             .toInt();
    // The lower part takes what is left, but at least 100: a stored 300 in a splitter 700 high
    // gives 300 and 400, and in one 350 high it asks for 300 and 100.
    if (hSetores > 0)
        rspSetores->setSizes({ hSetores, qMax(100, rspSetores->height() - hSetores) });
    if (hFatores > 0)
        rspFatoresDeRisco->setSizes({ hFatores, qMax(100, rspFatoresDeRisco->height() - hFatores) });
}

void TfrmEscopoPCMSO::guardaTamanhos()
{
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.beginGroup(kGrupoIni);
    const QList<int> l = rspPaineis->sizes();
    // value() gives 0 instead of reading past the end of the list, and restauraTamanhos() raises
    // such a width to 200.
    ini.setValue(QStringLiteral("rspSetores_Width"), l.value(0));
    ini.setValue(QStringLiteral("rspFormatacao_Width"), l.value(1));
    ini.setValue(QStringLiteral("rspFatoresDeRisco_Width"), l.value(2));
    // The widths are handed to the ini settings before this block, so a database error affects
    // just the heights and does not stop the screen from closing.
    try {
        auto& c = m_dm.dbTolvane();
        Geral::Grava_memorizador_prog(c, QStringLiteral("PCMSO"), QStringLiteral("rspsetores_Height"),
            QString::number(rspSetores->sizes().value(0)));
        Geral::Grava_memorizador_prog(c, QStringLiteral("PCMSO"), QStringLiteral("rspFatoresDeRisco_Height"),
            QString::number(rspFatoresDeRisco->sizes().value(0)));
    } catch (const zk::Error&) {
        // Sizes are a convenience: a failed write leaves the old ones.
    }
}
