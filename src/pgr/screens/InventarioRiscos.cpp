/*
 * Runs one client's risk inventory as a chain of dependent lists: revision and sector select the
 * groups, and the group selects its functions, EPIs, risks and action plans. The loading steps
 * refill a cached query result together with its table and then call the next step, so a table row
 * number is also a cache index. A revision other than the latest counts as closed: encerrada
 * detects it and aplicaEncerramento hides editing controls. escreve reports failed writes, and
 * lists are read again after changes. While m_editando is set, the user is held on the revision's
 * data page.
 */
#include "pgr/screens/InventarioRiscos.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/ModoDesenvolvedor.h"
#include "core/screens/Abas.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/screens/ImportaPCMSOTela.h"
#include "pgr/screens/ImportacaoEntreGHETela.h"
#include "pgr/screens/InputVelmora.h"
#include "pgr/screens/LancFuncoesGHE.h"
#include "pgr/screens/ListasPGR.h"
#include "pgr/screens/PGRClona.h"
#include "pgr/screens/PerigoRiscoEdicao.h"
#include "pgr/screens/PlanoAcaoEdicao.h"
#include "pgr/screens/SetorSelPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/os/IniFile.h"
#include "platform/richtext/RichTextDocument.h"
#include "registry/clients/screens/SetorFuncaoCad.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace I = InventarioPGR;
namespace Sql = zk::data::Sql;

namespace {

// These two names key the stored panel sizes, in the database and in the ini file. Saving and
// restoring share them, so a changed name loses the sizes stored so far.
const QString kModulo = QStringLiteral("PGR_INVENTARIO");
const QString kSecaoIni = QStringLiteral("STORAGE_INVENTARIO");
const QString kPaginaPGR = QStringLiteral("   PGR   ");

using ListasPGR::lista;
using ListasPGR::preenche;

// Starts hidden; aplicaEncerramento shows it when a closed revision is open.
QLabel* faixaEncerrada(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(QStringLiteral("   Revisão Encerrada"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("QLabel { background-color: #C00000; color: white; font-weight: bold; }"));
    l->hide();
    return l;
}

// Sizes a splitter was given on screen; none when one is not above zero (a
// splitter never laid out reports zeros, and zeros hide its panels).
QList<int> tamanhos(const QString& texto)
{
    QList<int> l;
    for (const QString& p : texto.split(u',', Qt::SkipEmptyParts)) {
        // Unreadable text converts to 0 and so drops the whole list too: "400,860" gives two
        // sizes, while "400,0" and "400,x" give none.
        const int n = p.toInt();
        if (n <= 0)
            return {};
        l << n;
    }
    return l;
}

// The empty list is refused separately, because all_of over no elements is true.
bool dispostos(const QList<int>& l)
{
    return !l.isEmpty() && std::all_of(l.cbegin(), l.cend(), [](int n) { return n > 0; });
}

// Writes the form that tamanhos reads back: the sizes 400 and 860 become "400,860".
QString texto(const QList<int>& l)
{
    QStringList t;
    for (int n : l)
        t << QString::number(n);
    return t.join(u',');
}

} // namespace

// The client's id is copied once, so the queries stay with the client that was selected when the
// screen was built. The function members set here wrap the dialogs the handlers need, which lets a
// handler deal with a plain answer in which 0 or nullopt means cancelled.
TfrmPGR_InventarioRiscos::TfrmPGR_InventarioRiscos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("TfrmPGR_InventarioRiscos"));
    setWindowTitle(QStringLiteral("PGR - Inventário de Riscos e Plano de Ação"));
    escolheSetor = [this] {
        TfrmEPIPlanilhaCadSelSetor d(m_dm, m_cliente, this);
        return d.exec() == QDialog::Accepted ? d.setor() : 0;
    };
    pedeRevisao = [this](const QString& ultimo) -> std::optional<CopiasPGR::DadosNovaRevisao> {
        TfrmInputVelmora d(this);
        d.Tipo = QStringLiteral("REVISAO");
        // Must be set before exec, as the confirm button checks the typed month and year against
        // it.
        d.UltimoAnoMesRevisao = ultimo;
        d.exec();
        if (d.Tag != 1)
            return std::nullopt;
        return CopiasPGR::DadosNovaRevisao { d.mes(), d.ano(), d.descricao() };
    };
    // Cancelling gives nullopt, while confirming with no group ticked gives an empty list.
    // ImportaPCMSO tells the two apart: the first ends quietly, the second with a message.
    escolheGruposPCMSO
        = [this](const QList<ImportacaoPCMSO::Grupo>& grupos) -> std::optional<QList<ImportacaoPCMSO::Grupo>> {
        TfrmImportaPCMSO d(m_dm, m_cliente, grupos, this);
        d.exec();
        if (d.Tag != 1)
            return std::nullopt;
        return d.marcados();
    };
    escolheDestino = [this](const I::LinhaRevisao& r) {
        TfrmPGRClona d(m_dm, r.inicio, r.fim, r.chave.idCliente, this);
        d.exec();
        return d.Tag == 1 ? d.IdClienteSelecionado : 0;
    };
    monta();
    Geral::CriaFundo(this);
}

void TfrmPGR_InventarioRiscos::monta()
{
    auto* v = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    v->addWidget(pcPrincipal);
    // The three pages are built before they are added, and their pointers are kept because the
    // handlers compare the current page with them.
    tsPGR = montaLista();
    tsDados = montaDados();
    tsManutencao = montaManutencao();
    pcPrincipal->addTab(tsPGR, kPaginaPGR);
    pcPrincipal->addTab(tsDados, QStringLiteral("   Dados da Revisão   "));
    pcPrincipal->addTab(tsManutencao, QStringLiteral("   Manutenção   "));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    auto* fecha = botaoBarra(this, rodape, "bbFecha", QStringLiteral("&Fecha"));
    // accept leads to done, as reject does, so an open edit can refuse the button like the other
    // ways of closing.
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    v->addLayout(rodape);
    // Connected after the pages are in place. Adding the first page already emits currentChanged,
    // which would run paginaMudou and its queries during construction.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, &TfrmPGR_InventarioRiscos::paginaMudou);
    resize(1260, 640);
}

QWidget* TfrmPGR_InventarioRiscos::montaLista()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tsPGR"));
    auto* v = new QVBoxLayout(w);
    dbgPGR = lista(w, "dbgPGR",
        { QStringLiteral("Código"), QStringLiteral("Revisão"), QStringLiteral("Descrição"), QStringLiteral("Início"),
            QStringLiteral("Fim") },
        2);
    v->addWidget(dbgPGR);
    // Selecting another revision refreshes the data page alone; its groups are read when
    // paginaMudou runs on the next page change. The bounds check drops the -1 that is reported
    // when the table loses its current cell.
    connect(dbgPGR, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha < m_revisoes.size())
            mostraDados();
    });
    auto* barra = new QHBoxLayout;
    auto* nova = botaoBarra(w, barra, "bbNovaRevisao", QStringLiteral("Criar &nova Revisão"));
    auto* clona = botaoBarra(w, barra, "bbClona", QStringLiteral("&Clona"));
    connect(nova, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::bbRevisaoClick);
    connect(clona, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::bbClonarClick);
    bbImprime = botaoBarra(w, barra, "bbImprime", QStringLiteral("Im&prime"));
    // It prints nothing yet.
    bbImprime->hide();
    barra->addStretch();
    v->addLayout(barra);
    return w;
}

QWidget* TfrmPGR_InventarioRiscos::montaDados()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tsDados"));
    auto* v = new QVBoxLayout(w);
    lEncerradaDados = faixaEncerrada(w, "lEncerradaDados");
    v->addWidget(lEncerradaDados);
    auto* area = new QWidget(w);
    v->addWidget(area);
    Formulario f(area, m_dm.dbTolvane(), 2);
    lCliente = new QLabel(area);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    f.add(lCliente, QStringLiteral("Cliente:"), 2);
    f.newRow();
    dbeDataInicio = f.date({ .name = "dbeDataInicio", .label = "Data Início" });
    dbeDataFim = f.date({ .name = "dbeDataFim", .label = "Data Fim" });
    edtMes = f.text({ .name = "edtMes", .label = "Mês", .length = 2, .digits = true });
    edtAno = f.text({ .name = "edtAno", .label = "Ano", .length = 4, .digits = true });
    dbeDescricao = f.text({ .name = "dbeDescricao", .label = "Descrição", .length = 100, .span = 2 });
    // mostraDados sets this choice by position, so the order is fixed: index 0 carries the value
    // "1" and index 1 the value "2".
    cbTipoResponsavel = f.options({ .name = "cbTipoResponsavel", .label = "Tipo de Responsável" },
        { { QStringLiteral("Consultoria de SST"), QStringLiteral("1") },
            { QStringLiteral("Empresa"), QStringLiteral("2") } });
    dbeElaboradoEm = f.date({ .name = "dbeElaboradoEm", .label = "Elaborado em:" });
    dbeResponsavel
        = f.text({ .name = "dbeResponsavel", .label = "Nome do Responsável pela Revisão", .length = 100, .span = 2 });
    dbeResponsavel->setPlaceholderText(QStringLiteral("Preenchido pelo tipo de responsável"));
    connect(cbTipoResponsavel, &QComboBox::currentIndexChanged, this, &TfrmPGR_InventarioRiscos::responsavelMudou);

    // The buttons share a panel so that aplicaEncerramento can hide them in one step.
    pBotoesDados = new QWidget(w);
    pBotoesDados->setObjectName(QStringLiteral("pBotoesDados"));
    auto* barra = new QHBoxLayout(pBotoesDados);
    barra->setContentsMargins(0, 0, 0, 0);
    bbAltera = botaoBarra(pBotoesDados, barra, "bbAltera", QStringLiteral("&Altera"));
    bbGrava = botaoBarra(pBotoesDados, barra, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botaoBarra(pBotoesDados, barra, "bbCancela", QStringLiteral("&Cancela"));
    bbElimina = botaoBarra(pBotoesDados, barra, "bbElimina", QStringLiteral("&Elimina"));
    bbImportaConclusao = botaoBarra(pBotoesDados, barra, "bbImportaConclusao", QStringLiteral("Importar Concl.Padrão"));
    bbEditaConclusaoPadrao
        = botaoBarra(pBotoesDados, barra, "bbEditaConclusaoPadrao", QStringLiteral("Editar Concl.Padrão"));
    barra->addStretch();
    v->addWidget(pBotoesDados);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::alteraDados);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::gravaDados);
    // Leaves edit mode and refills the fields from the cached row of the revision, which drops
    // whatever was typed. Nothing is written.
    connect(bbCancela, &QPushButton::clicked, this, [this] {
        editaDados(false);
        mostraDados();
    });
    connect(bbElimina, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::eliminaRevisao);
    connect(bbImportaConclusao, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::importaConclusao);
    connect(bbEditaConclusaoPadrao, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::editaConclusaoPadrao);

    auto* titulo = new QHBoxLayout;
    auto* lConclusao = new QLabel(QStringLiteral("Conclusão:"), w);
    lConclusao->setObjectName(QStringLiteral("lConclusao"));
    titulo->addWidget(lConclusao);
    titulo->addStretch();
    bbEditar = botaoBarra(w, titulo, "bbEditar", QStringLiteral("Editar"));
    connect(bbEditar, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::editaConclusao);
    v->addLayout(titulo);
    reConclusao = new QTextBrowser(w);
    reConclusao->setObjectName(QStringLiteral("reConclusao"));
    lConclusao->setBuddy(reConclusao);
    v->addWidget(reConclusao, 1);
    // Starts the page read-only. The loop over the tabs inside editaDados finds none yet, since
    // monta adds the pages later.
    editaDados(false);
    return w;
}

QWidget* TfrmPGR_InventarioRiscos::montaManutencao()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tsManutencao"));
    auto* v = new QVBoxLayout(w);
    lEncerradaManutencao = faixaEncerrada(w, "lEncerradaManutencao");
    v->addWidget(lEncerradaManutencao);
    rspPaineis = new QSplitter(Qt::Horizontal, w);
    rspPaineis->setObjectName(QStringLiteral("rspPaineis"));
    v->addWidget(rspPaineis, 1);

    // The order in which panels are created under this splitter is a contract: 0 sectors, 1 print
    // state, 2 groups, 3 functions, 4 EPIs. restauraTamanhos and guardaTamanhos address the
    // heights by these positions, so a panel inserted in between would shift the stored values.
    rspColuna = new QSplitter(Qt::Vertical, rspPaineis);
    rspColuna->setObjectName(QStringLiteral("RzSizePanel1"));
    // restauraTamanhos bounds the stored width by the same 250 and 800; change them together.
    rspColuna->setMinimumWidth(250);
    rspColuna->setMaximumWidth(800);
    // Keeps the user from dragging a panel down to nothing. A size of zero would also make
    // guardaTamanhos skip saving altogether.
    rspColuna->setChildrenCollapsible(false);

    auto* pSetores = new QWidget(rspColuna);
    pSetores->setObjectName(QStringLiteral("rspSetores"));
    pSetores->setMinimumHeight(80);
    auto* vs = new QVBoxLayout(pSetores);
    vs->setContentsMargins(0, 0, 0, 0);
    auto* procura = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Procurar Setor:"), pSetores);
    edtProcuraSetor = new QLineEdit(pSetores);
    edtProcuraSetor->setObjectName(QStringLiteral("edtProcuraSetor"));
    lProcura->setBuddy(edtProcuraSetor);
    procura->addWidget(lProcura);
    procura->addWidget(edtProcuraSetor, 1);
    vs->addLayout(procura);
    dbgSetores = lista(pSetores, "dbgSetores", { QStringLiteral("Código"), QStringLiteral("Setor") });
    vs->addWidget(dbgSetores);
    connect(edtProcuraSetor, &QLineEdit::textChanged, this, &TfrmPGR_InventarioRiscos::procuraSetor);
    // A new sector reloads the groups and everything below them, and then shows its print state.
    // With no valid row the label keeps its text here; carregaSetores clears it when the list is
    // empty.
    connect(dbgSetores, &QTableWidget::currentCellChanged, this, [this] {
        carregaGHEs();
        if (const int i = dbgSetores->currentRow(); i >= 0 && i < m_setores.size())
            lProntoImpressao->setText(m_setores.at(i).prontoTexto());
    });

    auto* pPronto = new QWidget(rspColuna);
    pPronto->setObjectName(QStringLiteral("rspProntoImpressao"));
    pPronto->setMinimumHeight(40);
    auto* hp = new QHBoxLayout(pPronto);
    hp->setContentsMargins(0, 0, 0, 0);
    auto* lTitPronto = new QLabel(QStringLiteral("Pronto para Impressão:"), pPronto);
    lProntoImpressao = new QLabel(pPronto);
    lProntoImpressao->setObjectName(QStringLiteral("lProntoImpressao"));
    lTitPronto->setBuddy(lProntoImpressao);
    hp->addWidget(lTitPronto);
    hp->addWidget(lProntoImpressao);
    bbAlteraPronto = botaoBarra(pPronto, hp, "bbAlteraPronto", QStringLiteral("Alterar"));
    hp->addStretch();
    connect(bbAlteraPronto, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::alternaPronto);

    auto* pGHE = new QWidget(rspColuna);
    pGHE->setObjectName(QStringLiteral("rspGHE"));
    pGHE->setMinimumHeight(80);
    auto* vg = new QVBoxLayout(pGHE);
    vg->setContentsMargins(0, 0, 0, 0);
    dbgGHE = lista(pGHE, "dbgGHE", { QStringLiteral("GHE"), QStringLiteral("Formatação (GHE)") });
    vg->addWidget(dbgGHE);
    pBotoesGHE = new QWidget(pGHE);
    pBotoesGHE->setObjectName(QStringLiteral("pBotoesGHE"));
    // Two rows: the group list's half of the screen is too narrow for the
    // four buttons side by side.
    auto* vb = new QVBoxLayout(pBotoesGHE);
    vb->setContentsMargins(0, 0, 0, 0);
    auto* hg = new QHBoxLayout;
    auto* hg2 = new QHBoxLayout;
    vb->addLayout(hg);
    vb->addLayout(hg2);
    bbIncluiGHE = botaoBarra(pBotoesGHE, hg, "bbIncluiGHE", QStringLiteral("&Ïnclui GHE"));
    bbEditaGHE = botaoBarra(pBotoesGHE, hg, "bbEditaGHE", QStringLiteral("Edita GHE (Funções, EPIs, etc)"));
    bbEliminaGHE = botaoBarra(pBotoesGHE, hg, "bbEliminaGHE", QStringLiteral("&Elimina GHE"));
    bbImportaPCMSO = botaoBarra(pBotoesGHE, hg2, "bbImportaPCMSO", QStringLiteral("&Importar riscos do PCMSO"));
    connect(bbImportaPCMSO, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::ImportaPCMSO);
    hg->addStretch();
    hg2->addStretch();
    vg->addWidget(pBotoesGHE);
    // Moving to another group reloads its functions, EPIs, risks and plans in one go.
    connect(dbgGHE, &QTableWidget::currentCellChanged, this, &TfrmPGR_InventarioRiscos::carregaDetalhes);
    connect(bbIncluiGHE, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::incluiGHE);
    connect(bbEliminaGHE, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::eliminaGHE);
    connect(bbEditaGHE, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::editaGHE);
    connect(dbgGHE, &QTableWidget::cellDoubleClicked, this, &TfrmPGR_InventarioRiscos::editaGHE);

    auto* pFuncoes = new QWidget(rspColuna);
    pFuncoes->setObjectName(QStringLiteral("rspFuncoes"));
    pFuncoes->setMinimumHeight(80);
    auto* vf = new QVBoxLayout(pFuncoes);
    vf->setContentsMargins(0, 0, 0, 0);
    dbgFuncoes = lista(pFuncoes, "dbgFuncoes", { QStringLiteral("Código"), QStringLiteral("Função") });
    vf->addWidget(dbgFuncoes);
    dbgEpis
        = lista(rspColuna, "dbgEpis", { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("CA") });
    dbgEpis->setMinimumHeight(80);

    pcGHE = new QTabWidget(rspPaineis);
    pcGHE->setObjectName(QStringLiteral("pcGHE"));
    auto* tsPerigos = new QWidget(pcGHE);
    tsPerigos->setObjectName(QStringLiteral("tsPerigos"));
    auto* vp = new QVBoxLayout(tsPerigos);
    // The 28 headers, 0 to 27, fix the order in which ProcessaPerigos lists a row's texts. Column
    // 0 is the tick, and columns 15 to 20 take the entries of medidas.
    dbgPerigos = lista(tsPerigos, "dbgPerigos",
        { QStringLiteral("Sel"), QStringLiteral("Cód.Perigo"), QStringLiteral("Descrição"),
            QStringLiteral("Cód.Agente"), QStringLiteral("Risco"), QStringLiteral("Mapa de Risco"),
            QStringLiteral("Agente (Fator de Risco)"), QStringLiteral("Possíveis Lesões ou Agravos à Saúde"),
            QStringLiteral("Fontes ou Circunstáncias"), QStringLiteral("LEI / NR / NBR"),
            QStringLiteral("Limite de Exposição"), QStringLiteral("Unidade de Medida"),
            QStringLiteral("Intens.Concent."), QStringLiteral("Tipo de Avaliação"), QStringLiteral("Técnica Utilizada"),
            QStringLiteral("POAD"), QStringLiteral("Eficaz"), QStringLiteral("EPC"), QStringLiteral("Eficaz"),
            QStringLiteral("EPI"), QStringLiteral("Eficaz"), QStringLiteral("Gravidade"), QStringLiteral("Exposição"),
            QStringLiteral("Severidade"), QStringLiteral("Probabilidade"), QStringLiteral("Impacto"),
            QStringLiteral("Prazo"), QStringLiteral("Critério para Monitoração da Exposição") },
        6);
    {
        const QString identificacao = QStringLiteral("IDENTIFICAÇÃO DOS PERIGOS E RISCOS");
        // A band is given by its first and last column, both included: 9 to 11 covers the legal
        // reference, the limit and the unit. The numbers follow the header list above, so a new
        // column shifts the ranges after it.
        ListasPGR::faixas(dbgPerigos,
            { { 1, 4, identificacao }, { 6, 8, identificacao }, { 9, 11, QStringLiteral("NORMATIZAÇÃO") },
                { 12, 14, QStringLiteral("PERFIL DE EXPOSIÇÃO EXISTENTE") },
                { 15, 20, QStringLiteral("MEDIDAS DE CONTROLE EXISTENTES") },
                { 21, 26, QStringLiteral("AVALIAÇÃO DE RESULTADOS") } });
    }
    dbgPerigos->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    dbgPerigos->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dbgPerigos->setWordWrap(true);
    for (int j = 0; j < dbgPerigos->columnCount(); ++j) {
        QTableWidgetItem* h = dbgPerigos->horizontalHeaderItem(j);
        // The columns can be dragged narrower than their titles, and the tooltip still gives the
        // full text.
        h->setToolTip(h->text());
        // The width is the title's own plus 24 pixels, but at least 100, or 40 for the tick
        // column. A title of 60 pixels therefore gets 100 and one of 150 gets 174.
        dbgPerigos->setColumnWidth(
            j, qMax(j == 0 ? 40 : 100, dbgPerigos->fontMetrics().horizontalAdvance(h->text()) + 24));
    }
    dbgPerigos->setColumnWidth(2, qMax(dbgPerigos->columnWidth(2), 180));
    vp->addWidget(dbgPerigos);
    auto* pBotoesPerigos = new QWidget(tsPerigos);
    auto* hpp = new QHBoxLayout(pBotoesPerigos);
    hpp->setContentsMargins(0, 0, 0, 0);
    bbIncluiPerigo = botaoBarra(pBotoesPerigos, hpp, "bbIncluiPerigo", QStringLiteral("Inclui &Perigo / Risco"));
    bbEditaPerigo = botaoBarra(pBotoesPerigos, hpp, "bbEditaPerigo", QStringLiteral("Edita &Perigos / Riscos"));
    bbEliminaPerigo = botaoBarra(pBotoesPerigos, hpp, "bbEliminaPerigo", QStringLiteral("E&limina Perigo / Risco"));
    bbAtualizaPlano = botaoBarra(pBotoesPerigos, hpp, "bbAtualizaPlano", QStringLiteral("&Adiciona Riscos ao Plano"));
    connect(bbAtualizaPlano, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::adicionaRiscosAoPlano);
    bbImportarPerigo
        = botaoBarra(pBotoesPerigos, hpp, "bbImportarPerigo", QStringLiteral("Im&portar Perigos / Riscos / EPIs"));
    connect(bbImportarPerigo, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::bbImportarPerigoClick);
    hpp->addStretch();
    vp->addWidget(pBotoesPerigos);
    connect(bbIncluiPerigo, &QPushButton::clicked, this, [this] { editaPerigoAtual(true); });
    connect(bbEditaPerigo, &QPushButton::clicked, this, [this] { editaPerigoAtual(false); });
    connect(bbEliminaPerigo, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::eliminaPerigos);
    connect(dbgPerigos, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        // Column 0 is for ticking, so a double click there must not open the editor.
        if (coluna == 0)
            return;
        if (m_perigos.isEmpty()) {
            Dialogos::erro(QStringLiteral("Tabela de Inventário vazia. Favor incluir um novo Perigo/Risco\n"
                                          "através do botão \"Inclui Perigo/Risco\""));
            return;
        }
        if (!encerrada())
            editaPerigoAtual(false);
    });
    pcGHE->addTab(tsPerigos, QStringLiteral("   Identificação de Perigos e Riscos   "));
    pcGHE->addTab(montaPlanos(), QStringLiteral("   Plano de Ação   "));
    pcGHE->addTab(montaGenericas(), QStringLiteral("Ações Genéricas"));
    // Connected once the pages exist: adding the first tab emits currentChanged, and planoMudou
    // reads tables that montaPlanos and montaGenericas create.
    connect(pcGHE, &QTabWidget::currentChanged, this, &TfrmPGR_InventarioRiscos::planoMudou);
    rspPaineis->setStretchFactor(1, 1);
    return w;
}

// Loads on the first show. The flag is set before abre, so a further show event can't start the
// loading again, not even while abre has a message on screen. done reads the same flag before
// saving the sizes.
void TfrmPGR_InventarioRiscos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    abre();
}

// Runs a write and turns a zk::Error into one message, the caller's text followed by the error's
// own. The false result tells the caller to stop or to keep the screen as it is; exceptions of
// other types pass through.
bool TfrmPGR_InventarioRiscos::escreve(const std::function<void()>& f, const QString& mensagem)
{
    try {
        f();
        return true;
    } catch (const zk::Error& e) {
        Dialogos::erro(mensagem + QStringLiteral("\n\n") + e.message());
        return false;
    }
}

// The order matters. Revisions are loaded before sectors, because the groups read at the end of
// carregaSetores need a selected revision, and the panel sizes and first page are set once the
// lists are filled.
void TfrmPGR_InventarioRiscos::abre()
{
    auto& c = m_dm.dbTolvane();
    Dialogos::protege([&] {
        // Later tests compare this value with "PDCA" alone, so any other value, as well as the
        // empty one left by a failed read, leads to the 5W2H form.
        m_tipoPGR = I::tipoPGR(c, m_cliente);
        Geral::AlinhaDatasPGR(c, m_cliente);
    });
    carregaRevisoes(-1);
    // The latest revision's defaults: its elaboration date and the EPIs
    // of the older per-agent list. A failure is told, not swallowed.
    if (!m_revisoes.isEmpty()) {
        // A copy, because carregaRevisoes below replaces m_revisoes while the key is still needed
        // for the EPI import.
        const PGR::Revisao ultima = m_revisoes.last().chave;
        if (escreve([&] { I::defineElaboradoEm(c, ultima); }, I::kErroTente))
            carregaRevisoes(-1);
        escreve([&] { I::importaEpisPorAgente(c, ultima); }, I::kErroTente);
    }
    carregaSetores(0);
    // Plan pages by the client's kind; the developer mode shows both.
    const bool ambos = ModoDesenvolvedor::ativo(ModoDesenvolvedor::Exige::Ambos);
    pcPlanos->setTabVisible(pcPlanos->indexOf(tsPDCA), ambos || m_tipoPGR == u"PDCA");
    pcPlanos->setTabVisible(pcPlanos->indexOf(ts5W2H), ambos || m_tipoPGR != u"PDCA");
    pcPlanos->setCurrentWidget(m_tipoPGR == u"PDCA" ? tsPDCA : ts5W2H);
    Geral::MostraAbas(pcPlanos);
    restauraTamanhos();
    pcPrincipal->setCurrentWidget(tsPGR);
    // Called by hand, since selecting a page that is already current emits no signal and the
    // controls must still be set for the revision.
    paginaMudou(pcPrincipal->currentIndex());
}

// Reads the revisions and selects row linha; a negative value selects the last one. With four
// revisions, -1 selects row 3, and with none the result is -1, no row.
void TfrmPGR_InventarioRiscos::carregaRevisoes(int linha)
{
    Dialogos::protege([&] {
        m_revisoes = I::revisoes(m_dm.dbTolvane(), m_cliente);
        // Refreshed along with the list, because encerrada compares the selected revision with it.
        m_ultimo = PGR::ultimoPGR(m_dm.dbTolvane(), m_cliente);
    });
    QList<QStringList> l;
    for (const I::LinhaRevisao& r : std::as_const(m_revisoes))
        l << QStringList { QString::number(r.chave.idCodigo), r.mesAno(), r.descricao,
            r.inicio.date().toString(QStringLiteral("dd/MM/yyyy")),
            r.fim.date().toString(QStringLiteral("dd/MM/yyyy")) };
    preenche(dbgPGR, l, linha < 0 ? int(l.size()) - 1 : linha);
    mostraPaginas();
    mostraDados();
}

// Without a revision there is nothing to show or maintain, so just the list page, where one can be
// created, stays visible.
void TfrmPGR_InventarioRiscos::mostraPaginas()
{
    const bool tem = !m_revisoes.isEmpty();
    pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsDados), tem);
    pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsManutencao), tem);
}

// With no row selected this gives a default key, which callers recognise by valida().
PGR::Revisao TfrmPGR_InventarioRiscos::revisao() const
{
    const int i = dbgPGR->currentRow();
    return i >= 0 && i < m_revisoes.size() ? m_revisoes.at(i).chave : PGR::Revisao {};
}

// Closed means that a valid revision other than m_ultimo is selected: with m_ultimo 12, revision 9
// is closed and 12 is open. No selection counts as not closed, which is why several handlers test
// valida() as well.
bool TfrmPGR_InventarioRiscos::encerrada() const
{
    const PGR::Revisao r = revisao();
    return r.valida() && r.idCodigo != m_ultimo;
}

// Besides reacting to the tab, this is where a change of revision on the first page reaches the
// maintenance page: the groups are read again for whatever revision is selected now.
void TfrmPGR_InventarioRiscos::paginaMudou(int pagina)
{
    QWidget* w = pcPrincipal->widget(pagina);
    if (m_editando && w != tsDados) {
        // Going back to the data page would emit currentChanged again and re-enter this method.
        const QSignalBlocker b(pcPrincipal);
        pcPrincipal->setCurrentWidget(tsDados);
        Dialogos::erro(QStringLiteral("Favor gravar ou cancelar a edição do PGR !!!"));
        return;
    }
    // Read again on page changes, so a newer revision created at another desk closes the one shown
    // here.
    Dialogos::protege([&] { m_ultimo = PGR::ultimoPGR(m_dm.dbTolvane(), m_cliente); });
    // Passes the current row so that the group stays selected where the list still has it.
    carregaGHEs(dbgGHE->currentRow());
    aplicaEncerramento();
    if (w == tsDados)
        mostraDados();
    else if (w == tsManutencao)
        pcGHE->setCurrentIndex(0);
}

// Must run after anything that can change the selected revision, m_ultimo or the page. It works in
// both directions: moving back to the latest revision shows the hidden controls again.
void TfrmPGR_InventarioRiscos::aplicaEncerramento()
{
    // Only the latest revision changes: an older one keeps its pages read-only.
    const bool fechada = pcPrincipal->currentWidget() != tsPGR && encerrada();
    lEncerradaDados->setVisible(fechada);
    lEncerradaManutencao->setVisible(fechada);
    pBotoesDados->setVisible(!fechada);
    // This button stands beside the conclusion title, outside pBotoesDados, and so needs its own
    // line.
    bbEditar->setVisible(!fechada);
    pBotoesGHE->setVisible(!fechada);
    // The plans of an older revision are only looked at.
    bbAtualizaPlano->setVisible(!fechada);
    pBotoesPlano->setVisible(!fechada);
    pBotoesGenericas->setVisible(!fechada);
    bbImportarPerigo->setVisible(!fechada);
}

// Fills the fields from the cached row, except for the conclusion, which is read from the database
// so that a text just changed in the editor or by an import shows up.
void TfrmPGR_InventarioRiscos::mostraDados()
{
    const int i = dbgPGR->currentRow();
    if (i < 0 || i >= m_revisoes.size()) {
        reConclusao->clear();
        return;
    }
    const I::LinhaRevisao& r = m_revisoes.at(i);
    lCliente->setText(QString::number(m_cliente) + QStringLiteral(" - ") + m_dm.cliente().razaoSocial());
    dbeDataInicio->setDate(r.inicio.date());
    dbeDataFim->setDate(r.fim.date());
    // The stored form is year then month in six characters: "202403" gives month "03" and year
    // "2024".
    edtMes->setText(r.revisao.mid(4, 2));
    edtAno->setText(r.revisao.left(4));
    dbeDescricao->setText(r.descricao);
    {
        // Showing the stored type must not pass for a choice by the user, as responsavelMudou may
        // overwrite the responsible person's name.
        const QSignalBlocker b(cbTipoResponsavel);
        // Any value other than "1" or "2" gives -1, which leaves the box without a choice.
        cbTipoResponsavel->setCurrentIndex(r.responsavelTipo == u"2" ? 1 : r.responsavelTipo == u"1" ? 0 : -1);
    }
    dbeResponsavel->setText(r.responsavelNome);
    dbeElaboradoEm->setDate(r.elaboradoEm.date());
    Dialogos::protege([&] {
        const QByteArray rtf = Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT REVISAO_DESC_DETALHADA FROM PGR WHERE ID_CODIGO = :R"),
            { { QStringLiteral("R"), r.chave.idCodigo } })
                                   .toByteArray();
        // Cleared first, so a revision without a conclusion shows an empty box and not the
        // previous revision's text.
        reConclusao->clear();
        if (!rtf.isEmpty())
            zk::richtext::loadDocument(reConclusao->document(), rtf);
    });
    aplicaEncerramento();
}

// The one place that switches the data page between reading and editing. Grava and Cancela are
// enabled in the opposite mode to the other buttons handled here, so an edit can be ended but not
// mixed with a deletion or an import.
void TfrmPGR_InventarioRiscos::editaDados(bool editando)
{
    m_editando = editando;
    // Shown read-only, readable, outside the edit.
    for (QLineEdit* e : std::initializer_list<QLineEdit*> {
             dbeDataInicio, dbeDataFim, edtMes, edtAno, dbeDescricao, dbeResponsavel, dbeElaboradoEm })
        e->setReadOnly(!editando);
    cbTipoResponsavel->setEnabled(editando);
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    bbAltera->setEnabled(!editando);
    bbElimina->setEnabled(!editando);
    bbImportaConclusao->setEnabled(!editando);
    bbEditar->setEnabled(!editando);
    // The revision's page stays in front until the edit is saved or cancelled.
    for (int i = 0; i < pcPrincipal->count(); ++i)
        pcPrincipal->setTabEnabled(i, !editando || pcPrincipal->widget(i) == tsDados);
}

// Edit mode starts after the revision has been read afresh. That state stays in m_carregada, and
// gravaDados passes it on together with the new values; if the read fails, the page remains
// read-only.
void TfrmPGR_InventarioRiscos::alteraDados()
{
    const PGR::Revisao r = revisao();
    if (!r.valida() || encerrada())
        return;
    if (!Dialogos::protege([&] { m_carregada = I::carregaRevisao(m_dm.dbTolvane(), r); }))
        return;
    editaDados(true);
    edtMes->setFocus();
}

// Proposes a name for the chosen type: "1" gives the session's company and "2" the client. The
// field stays editable, and with no choice it is left alone. Outside an edit nothing happens.
void TfrmPGR_InventarioRiscos::responsavelMudou()
{
    if (!m_editando)
        return;
    const QString tipo = cbTipoResponsavel->currentData().toString();
    if (tipo == u"1")
        dbeResponsavel->setText(m_dm.sessao().RazaoSocialEmpresa);
    else if (tipo == u"2")
        dbeResponsavel->setText(m_dm.cliente().razaoSocial());
}

// Collects the fields, validates them and then writes. A refusal or a failed write leaves edit
// mode on, so the typed values are kept for another try.
void TfrmPGR_InventarioRiscos::gravaDados()
{
    if (!m_editando)
        return;
    I::DadosRevisao d;
    // An invalid or empty date goes on as a null QDateTime, and a valid one gets midnight as its
    // time.
    d.inicio = dbeDataInicio->date().isValid() ? QDateTime(dbeDataInicio->date(), QTime(0, 0)) : QDateTime();
    d.fim = dbeDataFim->date().isValid() ? QDateTime(dbeDataFim->date(), QTime(0, 0)) : QDateTime();
    d.elaboradoEm = dbeElaboradoEm->date().isValid() ? QDateTime(dbeElaboradoEm->date(), QTime(0, 0)) : QDateTime();
    // Empty text converts to 0, both here and for the year.
    d.mes = edtMes->text().toInt();
    d.ano = edtAno->text().toInt();
    d.descricao = dbeDescricao->text();
    d.responsavelTipo = cbTipoResponsavel->currentData().toString();
    d.responsavelNome = dbeResponsavel->text();
    try {
        I::validaRevisao(d);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // The focus follows the field the error names; anything other than month or year leads to
        // the description.
        QWidget* campo = e.field() == u"MES" ? static_cast<QWidget*>(edtMes)
            : e.field() == u"ANO"            ? static_cast<QWidget*>(edtAno)
                                             : static_cast<QWidget*>(dbeDescricao);
        campo->setFocus();
        return;
    }
    // Remembered before the reload, so that the same revision is selected afterwards.
    const int linha = dbgPGR->currentRow();
    if (!escreve([&] { I::gravaRevisao(m_dm.dbTolvane(), revisao(), d, m_carregada); }, I::kErroTente))
        return;
    // Edit mode must end before the reload, whose last step refills the fields from the newly read
    // row.
    editaDados(false);
    carregaRevisoes(linha);
}

// Asks first, with No as the default answer. A failed deletion ends here without a reload, while
// declining still refreshes the lists.
void TfrmPGR_InventarioRiscos::eliminaRevisao()
{
    const PGR::Revisao r = revisao();
    if (!r.valida() || encerrada())
        return;
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), I::kPerguntaEliminaRevisao, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim) {
        if (!escreve([&] { I::eliminaRevisao(m_dm.dbTolvane(), r); }, I::kErroTente))
            return;
        // Returns to the list page before the reload, because mostraPaginas hides the data page if
        // the deleted revision was the client's last.
        pcPrincipal->setCurrentWidget(tsPGR);
    }
    carregaRevisoes(-1);
    carregaGHEs();
}

// Asks for the new revision's data, creates it and reloads. An empty ultimo means the client has
// no revision yet; dados then stays nullopt, and that is what criaRevisao receives.
void TfrmPGR_InventarioRiscos::bbRevisaoClick()
{
    auto& c = m_dm.dbTolvane();
    QString ultimo;
    if (!Dialogos::protege([&] { ultimo = CopiasPGR::ultimoAnoMes(c, m_cliente); }))
        return;
    // The first revision asks nothing.
    std::optional<CopiasPGR::DadosNovaRevisao> dados;
    if (!ultimo.isEmpty()) {
        dados = pedeRevisao(ultimo);
        // A cancelled dialog creates nothing, but the list is still read again.
        if (!dados) {
            carregaRevisoes(-1);
            return;
        }
    }
    Geral::Aguarde(CopiasPGR::kCriandoRevisao);
    const bool feito = escreve(
        [&] { CopiasPGR::criaRevisao(c, m_cliente, m_dm.sessao().RazaoSocialEmpresa, dados, QDate::currentDate()); },
        I::kErroTente);
    // escreve turns a zk::Error into a return value, so this line is reached after a failure too
    // and the waiting text is taken back either way.
    Geral::Aguarde(QString());
    carregaRevisoes(-1);
    if (feito)
        carregaSetores(0);
}

// Copies the selected revision to the client chosen in escolheDestino, where 0 means that the user
// cancelled.
void TfrmPGR_InventarioRiscos::bbClonarClick()
{
    const int i = dbgPGR->currentRow();
    if (i < 0 || i >= m_revisoes.size()) {
        Dialogos::erro(CopiasPGR::kVazioClonagem);
        return;
    }
    // Held by value, so the source stays the same while the dialogs run their own event loops.
    const I::LinhaRevisao origem = m_revisoes.at(i);
    const int destino = escolheDestino(origem);
    if (destino <= 0)
        return;
    Geral::Aguarde(CopiasPGR::kClonando);
    try {
        CopiasPGR::clona(m_dm.dbTolvane(), origem.chave, destino);
        // The waiting text is taken back before a message box opens, here and in both error
        // branches.
        Geral::Aguarde(QString());
        Dialogos::mensagem(QStringLiteral("Atenção"), CopiasPGR::kClonagemEfetuada, Dialogos::Icone::Informacao);
    } catch (const zk::ValidationError& e) {
        Geral::Aguarde(QString());
        // A validation refusal brings two messages, first the reason and then the general notice
        // that the cloning failed.
        Dialogos::erro(e.message());
        Dialogos::erro(CopiasPGR::kErroClonagem);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(CopiasPGR::kErroClonagem + QStringLiteral("\n\n") + e.message());
    }
    // Reads the list again after success as well as failure, keeping the source row selected.
    carregaRevisoes(i);
}

// Opens the risk import with the selected group as the target. The result of exec isn't looked at,
// because reading the details again after a cancel is harmless.
void TfrmPGR_InventarioRiscos::bbImportarPerigoClick()
{
    const I::LinhaGHE* g = gheAtual();
    if (!g) {
        Dialogos::erro(ImportacaoEntreGHE::kSemGHE);
        return;
    }
    {
        // The inner block destroys the dialog before the details are reloaded. g points into
        // m_ghes, which is not refilled while the dialog is open.
        TfrmInventarioImportacaoRiscos d(m_dm, g->chave, this);
        d.exec();
    }
    carregaDetalhes();
}

// Works like the risk import but brings plan items. carregaDetalhes ends in ProcessaPlanos, so the
// new items appear in the plan lists.
void TfrmPGR_InventarioRiscos::bbImportaPlanoAcaoClick()
{
    const I::LinhaGHE* g = gheAtual();
    if (!g) {
        Dialogos::erro(ImportacaoEntreGHE::kSemGHE);
        return;
    }
    {
        TfrmInventarioImportacaoPlanoAcao d(m_dm, g->chave, this);
        d.exec();
    }
    carregaDetalhes();
}

// Imports into the whole selected revision, not just the current group. The user picks groups,
// confirms the question, and then an empty selection is refused before anything is written.
void TfrmPGR_InventarioRiscos::ImportaPCMSO()
{
    namespace P = ImportacaoPCMSO;
    auto& c = m_dm.dbTolvane();
    const PGR::Revisao r = revisao();
    QList<P::Grupo> grupos;
    if (!r.valida() || !Dialogos::protege([&] { grupos = P::grupos(c, m_cliente); }))
        return;
    const std::optional<QList<P::Grupo>> marcados = escolheGruposPCMSO(grupos);
    // The pointer-like test asks whether the picker was confirmed; whether the list is empty is
    // checked after the question.
    if (!marcados || !Dialogos::confirma(P::kPergunta))
        return;
    if (marcados->isEmpty()) {
        Dialogos::erro(P::kNenhumGrupo);
        return;
    }
    Geral::Aguarde(P::kImportando);
    try {
        // The callback passes the progress count on to the waiting notice while the import runs.
        P::importa(c, r, *marcados, [](int feito) { Geral::AguardeProgresso(feito); });
    } catch (const zk::ValidationError& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(P::kErro + QStringLiteral("\n\n") + e.message());
        return;
    }
    Geral::Aguarde(QString());
    // Reads the group list and everything below it again. The error branches return earlier, so
    // the screen keeps its state after a failure.
    carregaGHEs();
}

// Looks for the standard conclusion before asking, so the user isn't asked to confirm an import
// that has no source. padrao is used for this test only; importaConclusaoPadrao gets just the
// revision.
void TfrmPGR_InventarioRiscos::importaConclusao()
{
    const PGR::Revisao r = revisao();
    if (!r.valida() || encerrada())
        return;
    auto& c = m_dm.dbTolvane();
    std::optional<int> padrao;
    if (!Dialogos::protege([&] { padrao = I::conclusaoPadrao(c); }))
        return;
    if (!padrao) {
        Dialogos::erro(I::kSemConclusaoPadrao);
        return;
    }
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), I::kPerguntaConclusao, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    if (escreve([&] { I::importaConclusaoPadrao(c, r); }, I::kErroTente))
        mostraDados();
}

void TfrmPGR_InventarioRiscos::editaConclusao()
{
    const PGR::Revisao r = revisao();
    if (!r.valida() || encerrada())
        return;
    DocumentosTexto::Contexto ctx;
    // Tells the text editor which PGR row to work on, by column name and value.
    ctx.linha = { { QStringLiteral("ID_CODIGO"), r.idCodigo } };
    Geral::EditorDeTextos(m_dm.dbTolvane(), QStringLiteral("CONCLUSAO_PGR"), QStringLiteral("0"), m_cliente, 0, ctx);
    // Reads the conclusion back, as the editor may have changed it; after a cancel the same text
    // appears again.
    mostraDados();
}

// Obtaining the standard text's id is treated as a write and goes through escreve. The screen
// isn't refreshed afterwards, because it doesn't show the standard text.
void TfrmPGR_InventarioRiscos::editaConclusaoPadrao()
{
    auto& c = m_dm.dbTolvane();
    int id = 0;
    if (!escreve([&] { id = I::garanteConclusaoPadrao(c); }, I::kErroTente))
        return;
    DocumentosTexto::Contexto ctx;
    ctx.linha = { { QStringLiteral("ID_CODIGO"), id } };
    Geral::EditorDeTextos(c, QStringLiteral("PGR_CONCLUSAO_PADRAO"), QStringLiteral("0"), m_cliente, 0, ctx);
}

// Reads the sectors, selects row linha and continues down to the groups. Callers pass 0 for a
// fresh start or the current row to stay in place.
void TfrmPGR_InventarioRiscos::carregaSetores(int linha)
{
    Dialogos::protege([&] { m_setores = I::setores(m_dm.dbTolvane(), m_cliente); });
    QList<QStringList> l;
    // The colouring loop below relies on an item in every cell, so a row brings a text for both
    // columns.
    for (const I::Setor& s : std::as_const(m_setores))
        l << QStringList { QString::number(s.codigo), s.descricao };
    preenche(dbgSetores, l, linha);
    // Sectors not ready for printing stand out in red.
    for (int i = 0; i < m_setores.size(); ++i)
        for (int j = 0; j < dbgSetores->columnCount(); ++j)
            dbgSetores->item(i, j)->setForeground(m_setores.at(i).pronto() ? QColor(Qt::black) : QColor(192, 0, 0));
    const int i = dbgSetores->currentRow();
    // Set here as well as in the row handler, so the label is right even if the current row didn't
    // change, and empty when there is no sector.
    lProntoImpressao->setText(i >= 0 && i < m_setores.size() ? m_setores.at(i).prontoTexto() : QString());
    bbAlteraPronto->setEnabled(!m_setores.isEmpty());
    carregaGHEs();
}

// Runs on each change of the search text. When nothing matches, the selection stays where it was;
// a match in another row moves the current cell and so reloads that sector's groups.
void TfrmPGR_InventarioRiscos::procuraSetor(const QString& texto)
{
    const int i = I::localizaSetor(m_setores, texto);
    if (i >= 0)
        dbgSetores->setCurrentCell(i, 0);
}

// Gives 0 when no sector is selected, which callers treat as a reason to stop or to show no
// groups.
int TfrmPGR_InventarioRiscos::setorAtual() const
{
    const int i = dbgSetores->currentRow();
    return i >= 0 && i < m_setores.size() ? m_setores.at(i).codigo : 0;
}

void TfrmPGR_InventarioRiscos::alternaPronto()
{
    const int setor = setorAtual();
    if (setor <= 0)
        return;
    // setorAtual returned a code above zero, so this row is known to lie within m_setores.
    const int linha = dbgSetores->currentRow();
    const bool pronto = m_setores.at(linha).pronto();
    try {
        // The state shown on screen goes along with the request. After a conflict the method
        // carries on to the reload, whereas other errors return and leave the list as it is.
        I::alternaProntoImpressao(m_dm.dbTolvane(), m_cliente, setor, pronto);
    } catch (const zk::ConflictError& e) {
        // Another desk toggled it first: its state stays and is shown.
        Dialogos::erro(e.message());
    } catch (const zk::Error& e) {
        Dialogos::erro(I::kErroTente + QStringLiteral("\n\n") + e.message());
        return;
    }
    carregaSetores(linha);
}

// Needs both a valid revision and a sector. The cache is cleared first, so a missing selection or
// a failed read leaves an empty list, which then empties the details too.
void TfrmPGR_InventarioRiscos::carregaGHEs(int linha)
{
    const PGR::Revisao r = revisao();
    const int setor = setorAtual();
    m_ghes.clear();
    if (r.valida() && setor > 0)
        Dialogos::protege([&] { m_ghes = I::ghes(m_dm.dbTolvane(), r, setor); });
    QList<QStringList> l;
    // Group numbers are padded to three digits: 7 is shown as "007".
    for (const I::LinhaGHE& g : std::as_const(m_ghes))
        l << QStringList { Geral::StrZero(g.chave.idGhe, 3), g.descricao };
    preenche(dbgGHE, l, linha);
    bbEliminaGHE->setEnabled(!m_ghes.isEmpty());
    carregaDetalhes();
}

// The pointer leads into m_ghes and is valid until carregaGHEs refills that list. Handlers that
// reload the groups must copy what they need before doing so.
const I::LinhaGHE* TfrmPGR_InventarioRiscos::gheAtual() const
{
    const int i = dbgGHE->currentRow();
    return i >= 0 && i < m_ghes.size() ? &m_ghes.at(i) : nullptr;
}

// Loads what depends on the selected group and hands over to the risk grid and the plans. The
// reads share one guarded block: if the EPIs fail, the functions already read are shown, while
// EPIs and risks stay empty.
void TfrmPGR_InventarioRiscos::carregaDetalhes()
{
    QList<QStringList> funcoes, epis;
    m_perigos.clear();
    if (const I::LinhaGHE* g = gheAtual()) {
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            for (const I::Item& f : I::funcoes(c, g->chave))
                funcoes << QStringList { QString::number(f.codigo), f.descricao };
            for (const I::Item& e : I::epis(c, g->chave))
                epis << QStringList { QString::number(e.codigo), e.descricao, e.ca };
            m_perigos = I::perigos(c, g->chave);
        });
    }
    preenche(dbgFuncoes, funcoes);
    preenche(dbgEpis, epis);
    ProcessaPerigos();
    ProcessaPlanos();
}

// Rebuilds the grid from m_perigos, one row per entry in the same order. Rebuilding also removes
// the ticks.
void TfrmPGR_InventarioRiscos::ProcessaPerigos()
{
    const QSignalBlocker b(dbgPerigos);
    dbgPerigos->setRowCount(int(m_perigos.size()));
    int atual = 0;
    for (int i = 0; i < m_perigos.size(); ++i) {
        const I::LinhaPerigo& p = m_perigos.at(i);
        // IdRiscoPDCA holds the agent last edited or saved, and its row becomes the current one.
        // If no row has that agent, atual stays 0, the first row.
        if (p.idAgente == IdRiscoPDCA)
            atual = i;
        // Numbers are shown in the Brazilian form, so 0.5 appears as "0,5".
        const auto num = [](double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v); };
        // These fifteen texts fill columns 0 to 14; the empty first one stands for the tick
        // column.
        QStringList c { QString(), QString::number(p.idPerigo), p.perigo, QString::number(p.idAgente), p.tipoRisco,
            p.mapa, p.agente, p.efeitos, p.fontes, p.normatizacao, num(p.limite), p.unidade, num(p.intensidade),
            p.tipoAvaliacao, p.tecnica };
        // medidas starts at column 15. The seven texts after it line up with columns 21 to 27 when
        // it brings six entries, so its length is part of the grid's layout.
        c << p.medidas;
        c << p.gravidade << p.exposicao << p.severidade << p.probabilidade << p.risco << p.prazo << p.criterio;
        const auto [fundo, fonte] = PerigosRiscos::coresGrupo(p.tipoRisco);
        // Bounded by the texts as well as by the columns, so a shorter or longer row doesn't run
        // past either.
        for (int j = 0; j < c.size() && j < dbgPerigos->columnCount(); ++j) {
            auto* it = new QTableWidgetItem(c.at(j));
            if (j == 0) {
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                it->setCheckState(Qt::Unchecked);
            } else if (j <= 5) {
                // Columns 1 to 5 take the colours of the risk group; the longer texts to the right
                // keep the normal ones.
                it->setBackground(fundo);
                it->setForeground(fonte);
            }
            dbgPerigos->setItem(i, j, it);
        }
    }
    if (!m_perigos.isEmpty())
        dbgPerigos->setCurrentCell(atual, 1);
    bbEditaPerigo->setEnabled(!m_perigos.isEmpty());
}

// Returns agent ids, not row numbers, so the result remains usable once the grid has been rebuilt.
// Rows of m_perigos and of the grid correspond one to one.
QList<int> TfrmPGR_InventarioRiscos::perigosMarcados() const
{
    QList<int> l;
    for (int i = 0; i < m_perigos.size(); ++i)
        if (dbgPerigos->item(i, 0) && dbgPerigos->item(i, 0)->checkState() == Qt::Checked)
            l << m_perigos.at(i).idAgente;
    return l;
}

// Opens the editor for a new risk or for the current row; agent 0 stands for a new one. Afterwards
// the details are reloaded whether or not something was saved.
void TfrmPGR_InventarioRiscos::editaPerigoAtual(bool inclusao)
{
    const I::LinhaGHE* g = gheAtual();
    if (!g) {
        Dialogos::erro(PerigosRiscos::kSemGHE);
        return;
    }
    if (encerrada())
        return;
    int agente = 0;
    if (!inclusao) {
        const int i = dbgPerigos->currentRow();
        if (i < 0 || i >= m_perigos.size())
            return;
        agente = m_perigos.at(i).idAgente;
    }
    const PGR::GHE chave = g->chave;
    int salvo = 0;
    // When the function member editaPerigo is set, it takes the place of the dialog. It receives
    // the group and the agent and returns the saved agent, or 0 if nothing was saved.
    if (editaPerigo) {
        salvo = editaPerigo(chave, agente);
    } else {
        TfrmPGR_InventarioRiscos_Edicao e(m_dm, chave, agente, this);
        if (e.exec() == QDialog::Accepted)
            salvo = e.idRiscoPDCA();
    }
    // Tells ProcessaPerigos which row to return to. Editing agent 15 and cancelling keeps 15; a
    // new risk saved as 42 gives 42.
    IdRiscoPDCA = salvo > 0 ? salvo : agente;
    carregaDetalhes();
}

void TfrmPGR_InventarioRiscos::editaGHE()
{
    const I::LinhaGHE* g = gheAtual();
    if (!g) {
        Dialogos::erro(PerigosRiscos::kSemGHE);
        return;
    }
    if (encerrada())
        return;
    // Taken before the reload, so the list comes back to the same row after editing.
    const int linha = dbgGHE->currentRow();
    TfrmPgr_LancFuncoes e(m_dm, g->chave, g->setor, this);
    e.exec();
    carregaGHEs(linha);
}

// Deletes the ticked risks, not the current row. The checks run from the broadest to the
// narrowest: no risks at all, none ticked, then the question with No as its default.
void TfrmPGR_InventarioRiscos::eliminaPerigos()
{
    const I::LinhaGHE* g = gheAtual();
    if (m_perigos.isEmpty() || !g) {
        Dialogos::erro(PerigosRiscos::kSemPerigos);
        return;
    }
    const QList<int> marcados = perigosMarcados();
    if (marcados.isEmpty()) {
        Dialogos::erro(PerigosRiscos::kSelecionePerigo);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), PerigosRiscos::kPerguntaElimina, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    const PGR::GHE chave = g->chave;
    // The result is ignored on purpose of the reload that follows: after a failure the grid again
    // shows what the database holds.
    escreve([&] { PerigosRiscos::elimina(m_dm.dbTolvane(), chave, marcados); }, I::kErroTente);
    carregaDetalhes();
}

// Creates a group in the sector the user picks, then moves both lists to it. No function set in
// escolheSetor and a cancelled choice both give 0 and end here.
void TfrmPGR_InventarioRiscos::incluiGHE()
{
    const PGR::Revisao r = revisao();
    if (!r.valida()) {
        Dialogos::erro(QStringLiteral("Não há nenhum PGR cadastrado !!!"));
        return;
    }
    if (encerrada())
        return;
    const int setor = escolheSetor ? escolheSetor() : 0;
    if (setor <= 0)
        return;
    PGR::GHE novo;
    if (!escreve([&] { novo = I::incluiGHE(m_dm.dbTolvane(), r, setor); },
            QStringLiteral("OCORRERAM ERROS NA INCLUSÃO.\nTente novamente, persistindo o erro consulte o administrador "
                           "do sistema.")))
        return;
    // The list follows the sector of the new group.
    for (int i = 0; i < m_setores.size(); ++i)
        if (m_setores.at(i).codigo == setor)
            dbgSetores->setCurrentCell(i, 0);
    // Called explicitly, because setCurrentCell above emits nothing if the sector was already the
    // current one, and the new group would then be missing from the list.
    carregaGHEs();
    // The new group is found by its key, since its position depends on the order of the query.
    for (int i = 0; i < m_ghes.size(); ++i)
        if (m_ghes.at(i).chave == novo)
            dbgGHE->setCurrentCell(i, 0);
}

void TfrmPGR_InventarioRiscos::eliminaGHE()
{
    const I::LinhaGHE* g = gheAtual();
    if (!g || encerrada())
        return;
    // Copied before the question opens, so the deletion works on the group that was selected when
    // the button was pressed.
    const PGR::GHE chave = g->chave;
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), I::kPerguntaEliminaGHE, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    if (escreve([&] { I::eliminaGHE(m_dm.dbTolvane(), chave); }, I::kErroTente))
        carregaGHEs();
}

// Picks the folder of the ini file: the session's documents folder if set, else the user folder
// from the options. With both empty, the call without a folder decides.
QString TfrmPGR_InventarioRiscos::arquivoIni() const
{
    const QString pasta = !m_dm.sessao().DirMeusDocumentosVelmorawork.isEmpty()
        ? m_dm.sessao().DirMeusDocumentosVelmorawork
        : m_dm.opcoes().pastaUsuario;
    return pasta.isEmpty() ? Geral::ArquivoIniUsuario() : Geral::ArquivoIniUsuario(pasta);
}

// Applies the sizes from the ini file first and then those from the database, so a stored database
// value wins where both exist. Values that are missing or unusable leave the layout as it is.
void TfrmPGR_InventarioRiscos::restauraTamanhos()
{
    const QString ini = arquivoIni();
    // The number of sizes must match the number of panels, otherwise the stored text belongs to a
    // different layout and is ignored.
    if (const QList<int> l = tamanhos(zk::os::readIniValue(ini, kSecaoIni, QStringLiteral("rspPaineis")));
        l.size() == 2)
        rspPaineis->setSizes(l);
    if (const QList<int> l = tamanhos(zk::os::readIniValue(ini, kSecaoIni, QStringLiteral("RzSizePanel1")));
        l.size() == rspColuna->count())
        rspColuna->setSizes(l);
    auto& c = m_dm.dbTolvane();
    // A failed read or a value that isn't a number gives 0, which the code below takes as not
    // stored.
    const auto le = [&](const char* chave) {
        int n = 0;
        Dialogos::protege([&] {
            n = Geral::Le_memorizador(c, kModulo, QString::fromLatin1(chave), QStringLiteral("INTEGER")).toInt();
        });
        return n;
    };
    // Splits the full width between the column and the details. With 1260 pixels in all, a stored
    // 300 gives 300 and 960, while a stored 1000 is cut to 800 and leaves 460; the right side gets
    // at least 200.
    if (const int w = le("RzSizePanel1_Width"); w > 0)
        rspPaineis->setSizes({ qBound(250, w, 800), qMax(200, rspPaineis->width() - w) });
    // Starts from the present heights, so a panel without a stored value keeps its own.
    QList<int> alturas = rspColuna->sizes();
    // The position in this array is the panel's index in the splitter. The null entry skips the
    // group panel at index 2, and the EPI list at index 4 lies beyond the array.
    const char* chaves[] = { "rspSetores_Height", "rspProntoImpressao_Height", nullptr, "rspFuncoes_Height" };
    bool mudou = false;
    for (int i = 0; i < 4 && i < alturas.size(); ++i)
        if (chaves[i])
            if (const int h = le(chaves[i]); h > 0) {
                // The same minimum heights as in montaManutencao: 40 for the print state at index
                // 1 and 80 for the others.
                alturas[i] = qMax(i == 1 ? 40 : 80, h);
                mudou = true;
            }
    if (mudou)
        rspColuna->setSizes(alturas);
}

// Stores the sizes in both places that restauraTamanhos reads, under the same names.
void TfrmPGR_InventarioRiscos::guardaTamanhos()
{
    // Only sizes the panels had on screen: the maintenance page may never
    // have been shown.
    if (!dispostos(rspPaineis->sizes()) || !dispostos(rspColuna->sizes()))
        return;
    const QString ini = arquivoIni();
    zk::os::writeIniValue(ini, kSecaoIni, QStringLiteral("rspPaineis"), texto(rspPaineis->sizes()));
    zk::os::writeIniValue(ini, kSecaoIni, QStringLiteral("RzSizePanel1"), texto(rspColuna->sizes()));
    const QList<int> alturas = rspColuna->sizes();
    try {
        auto& c = m_dm.dbTolvane();
        // value(0) gives 0 for a missing position instead of failing, and a stored 0 is ignored on
        // restoring.
        Geral::Grava_memorizador_prog(
            c, kModulo, QStringLiteral("RzSizePanel1_Width"), QString::number(rspPaineis->sizes().value(0)));
        Geral::Grava_memorizador_prog(
            c, kModulo, QStringLiteral("rspSetores_Height"), QString::number(alturas.value(0)));
        Geral::Grava_memorizador_prog(
            c, kModulo, QStringLiteral("rspProntoImpressao_Height"), QString::number(alturas.value(1)));
        // Index 3 is the function panel; the group panel at index 2 is passed over, as on
        // restoring.
        Geral::Grava_memorizador_prog(
            c, kModulo, QStringLiteral("rspFuncoes_Height"), QString::number(alturas.value(3)));
    } catch (const zk::Error&) {
        // Sizes are a convenience: a failed write keeps the old ones.
    }
}

// accept, reject and closing the window end up here, which makes it the place to stop them.
// Returning without calling the base keeps the dialog open while an edit is unfinished.
void TfrmPGR_InventarioRiscos::done(int r)
{
    if (m_editando) {
        pcPrincipal->setCurrentWidget(tsDados);
        Dialogos::erro(QStringLiteral("Favor gravar ou cancelar a edição do PGR !!!"));
        return;
    }
    // Skipped if the screen was never shown, since the stored sizes have not been applied then.
    if (m_aberta)
        guardaTamanhos();
    QDialog::done(r);
}

// Action plans -------------------------------------------------------------

namespace {

namespace PA = PlanoAcao;

// Makes one of the plan tables. Columns are as wide as their title plus 24 pixels, with a minimum
// of 90, and can be dragged.
QTableWidget* listaPlano(QWidget* pai, const char* nome, const QStringList& titulos)
{
    QTableWidget* t = lista(pai, nome, titulos, 0);
    // Rows grow to show their whole texts.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setWordWrap(true);
    for (int j = 0; j < t->columnCount(); ++j)
        t->setColumnWidth(j, qMax(90, t->fontMetrics().horizontalAdvance(titulos.at(j)) + 24));
    return t;
}

// Fills a plan list and colours its first five columns by risk group. tiposRisco runs parallel to
// linhas, so it needs an entry for every row; atual is the row to select again.
void preencheColorido(QTableWidget* t, const QList<QStringList>& linhas, const QStringList& tiposRisco, int atual)
{
    preenche(t, linhas, atual);
    for (int i = 0; i < linhas.size(); ++i) {
        const auto [fundo, fonte] = PerigosRiscos::coresGrupo(tiposRisco.at(i));
        for (int j = 0; j < 5 && j < t->columnCount(); ++j)
            if (QTableWidgetItem* it = t->item(i, j)) {
                it->setBackground(fundo);
                it->setForeground(fonte);
            }
    }
}

// Dates that aren't set are shown as an empty cell.
QString dataCelula(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Builds the plan tab with one page per form, PDCA and 5W2H. Both are built for every client, and
// abre later hides the page that doesn't apply.
QWidget* TfrmPGR_InventarioRiscos::montaPlanos()
{
    tsPlano = new QWidget(pcGHE);
    tsPlano->setObjectName(QStringLiteral("tsPlano"));
    auto* vpl = new QVBoxLayout(tsPlano);
    pcPlanos = new QTabWidget(tsPlano);
    pcPlanos->setObjectName(QStringLiteral("pcPlanos"));
    // grade is a reference to the member pointer, so the call creates the page and also stores its
    // table in dbgPDCA or dbg5W2H.
    const auto pagina
        = [this](const char* nome, QTableWidget*& grade, const char* nomeGrade, const QStringList& titulos) {
              auto* p = new QWidget(pcPlanos);
              p->setObjectName(QString::fromLatin1(nome));
              auto* vv = new QVBoxLayout(p);
              grade = listaPlano(p, nomeGrade, titulos);
              vv->addWidget(grade);
              return p;
          };
    // The titles here and for the 5W2H page must keep the order in which ProcessaPlanos lists the
    // texts. The first five columns of both pages are the ones that get coloured.
    tsPDCA = pagina("tsPDCA", dbgPDCA, "dbgPDCA",
        { QStringLiteral("Risco"), QStringLiteral("Cód.Agente"), QStringLiteral("Descrição"),
            QStringLiteral("Cód.Ação"), QStringLiteral("Descrição"), QStringLiteral("Objetivo"),
            QStringLiteral("Observações"), QStringLiteral("Prazo de Conclusão") });
    ts5W2H = pagina("ts5W2H", dbg5W2H, "dbg5W2H",
        { QStringLiteral("Risco"), QStringLiteral("Cód.Agente"), QStringLiteral("Descrição"),
            QStringLiteral("Cód.Ação"), QStringLiteral("O Quê ? (Ação)"), QStringLiteral("Por Quê ? (Objetivo)"),
            QStringLiteral("Onde ? (Setor)"), QStringLiteral("Quem ? (Responsável)"), QStringLiteral("Como ?"),
            QStringLiteral("Quanto ? (R$)"), QStringLiteral("Quando ? (Início)"), QStringLiteral("Quando ? (Fim)"),
            QStringLiteral("Quando ? (Novo Prazo)"), QStringLiteral("Quando ? (Implementado)"),
            QStringLiteral("Status"), QStringLiteral("Observações") });
    for (QTableWidget* t : { dbgPDCA, dbg5W2H })
        t->setColumnWidth(2, 180);
    dbgPDCA->setColumnWidth(4, 220);
    pcPlanos->addTab(tsPDCA, QStringLiteral("Plano de Ação (PDCA)"));
    pcPlanos->addTab(ts5W2H, QStringLiteral("     Plano de Ação (5W2H)     "));
    vpl->addWidget(pcPlanos);
    pBotoesPlano = new QWidget(tsPlano);
    pBotoesPlano->setObjectName(QStringLiteral("pBotoesPlano"));
    auto* h = new QHBoxLayout(pBotoesPlano);
    h->setContentsMargins(0, 0, 0, 0);
    auto* inclui = botaoBarra(pBotoesPlano, h, "bbIncluiAcao", QStringLiteral("&Inclui Ação"));
    auto* edita = botaoBarra(pBotoesPlano, h, "bbEditaAcao", QStringLiteral("Edita &Ação"));
    auto* elimina = botaoBarra(pBotoesPlano, h, "bbEliminaAcao", QStringLiteral("E&limina Ação"));
    bbImportaPlanoAcao = botaoBarra(pBotoesPlano, h, "bbImportaPlanoAcao", QStringLiteral("Imp&ortar Plano de Ação"));
    connect(bbImportaPlanoAcao, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::bbImportaPlanoAcaoClick);
    h->addStretch();
    vpl->addWidget(pBotoesPlano);
    connect(inclui, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::incluiAcao);
    connect(edita, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::editaAcao);
    connect(elimina, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::eliminaAcao);
    // Both lists open the editor only on the latest revision.
    for (QTableWidget* t : { dbgPDCA, dbg5W2H })
        connect(t, &QTableWidget::cellDoubleClicked, this, [this] {
            if (!encerrada())
                editaAcao();
        });
    return tsPlano;
}

// Generic actions belong to the revision and not to a group's risk, so this list has no risk or
// agent columns and keeps its own buttons.
QWidget* TfrmPGR_InventarioRiscos::montaGenericas()
{
    tsAcoesGenericas = new QWidget(pcGHE);
    tsAcoesGenericas->setObjectName(QStringLiteral("tsAcoesGenericas"));
    auto* v = new QVBoxLayout(tsAcoesGenericas);
    dbgPDCAAcoesGenericas = listaPlano(tsAcoesGenericas, "dbgPDCAAcoesGenericas",
        { QStringLiteral("Cód.Ação"), QStringLiteral("Descrição"), QStringLiteral("Objetivo"),
            QStringLiteral("Observações"), QStringLiteral("Prazo de Conclusão") });
    dbgPDCAAcoesGenericas->setColumnWidth(1, 260);
    dbgPDCAAcoesGenericas->setColumnWidth(2, 220);
    dbgPDCAAcoesGenericas->setColumnWidth(3, 220);
    v->addWidget(dbgPDCAAcoesGenericas);
    pBotoesGenericas = new QWidget(tsAcoesGenericas);
    pBotoesGenericas->setObjectName(QStringLiteral("pBotoesGenericas"));
    auto* h = new QHBoxLayout(pBotoesGenericas);
    h->setContentsMargins(0, 0, 0, 0);
    auto* inclui = botaoBarra(pBotoesGenericas, h, "bbIncluiGenerica", QStringLiteral("&Inclui Ação"));
    auto* altera = botaoBarra(pBotoesGenericas, h, "bbAlteraGenerica", QStringLiteral("Edita &Ação"));
    auto* elimina = botaoBarra(pBotoesGenericas, h, "bbEliminaGenerica", QStringLiteral("E&limina Ação"));
    h->addStretch();
    v->addWidget(pBotoesGenericas);
    connect(inclui, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::incluiGenerica);
    connect(altera, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::editaGenerica);
    connect(elimina, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos::eliminaGenerica);
    connect(dbgPDCAAcoesGenericas, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!encerrada())
            editaGenerica();
    });
    return tsAcoesGenericas;
}

// Runs on each change between the tabs of the group and reads the plans again, so changes made
// elsewhere on the screen are visible.
void TfrmPGR_InventarioRiscos::planoMudou()
{
    // Entering the plan shows the page of the client's form.
    if (pcGHE->currentWidget() == tsPlano)
        pcPlanos->setCurrentWidget(m_tipoPGR == u"PDCA" ? tsPDCA : ts5W2H);
    ProcessaPlanos();
}

// Reads the plan items of the selected group and the generic actions of the revision, then fills
// the three lists. The generic actions need no group, so they are shown for a revision without
// any.
void TfrmPGR_InventarioRiscos::ProcessaPlanos()
{
    // The current rows are noted before the refill and handed back to it, so the user stays on the
    // same line after a change.
    const int atualPDCA = dbgPDCA->currentRow(), atual5W2H = dbg5W2H->currentRow();
    const int atualGenerica = dbgPDCAAcoesGenericas->currentRow();
    m_pdca.clear();
    m_5w2h.clear();
    m_genericas.clear();
    const I::LinhaGHE* g = gheAtual();
    const PGR::Revisao r = revisao();
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        if (g) {
            PA::Listas l = PA::carrega(c, g->chave, g->descricao);
            m_pdca = std::move(l.pdca);
            m_5w2h = std::move(l.w5h);
        }
        if (r.valida())
            m_genericas = PA::genericas(c, r);
    });
    // An item without an action is shown with code "0", whatever non-positive number it carries.
    const auto codigo = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("0"); };
    QList<QStringList> pdca, w5h, gen;
    // One list of risk types colours both plan tables. It is built from the PDCA items, so the
    // 5W2H items must match them in number and order.
    QStringList tipos;
    for (const PA::LinhaPDCA& p : std::as_const(m_pdca)) {
        pdca << QStringList { p.tipoRisco, QString::number(p.chave.idAgente), p.descAgente, codigo(p.idAcao),
            p.descAcao, p.meta, p.obs, p.prazo };
        tipos << p.tipoRisco;
    }
    // Amounts get two decimals in the Brazilian form: 1234.5 is shown as "1.234,50".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const PA::Linha5W2H& w : std::as_const(m_5w2h))
        w5h << QStringList { w.tipoRisco, QString::number(w.chave.idAgente), w.descAgente, codigo(w.idAcao), w.oQue,
            w.porQue, w.onde, w.quem, w.como, br.toString(w.quanto, 'f', 2), dataCelula(w.quandoInicio),
            dataCelula(w.quandoFim), dataCelula(w.quandoNovoPrazo), dataCelula(w.quandoImplementado), w.status, w.obs };
    for (const PA::LinhaPDCA& p : std::as_const(m_genericas))
        gen << QStringList { codigo(p.idAcao), p.descAcao, p.meta, p.obs, p.prazo };
    preencheColorido(dbgPDCA, pdca, tipos, atualPDCA);
    preencheColorido(dbg5W2H, w5h, tipos, atual5W2H);
    preenche(dbgPDCAAcoesGenericas, gen, atualGenerica);
    // Odd records white, even ones in the button face.
    for (int i = 0; i < gen.size(); ++i)
        for (int j = 0; j < dbgPDCAAcoesGenericas->columnCount(); ++j)
            if (QTableWidgetItem* it = dbgPDCAAcoesGenericas->item(i, j)) {
                it->setBackground(i % 2 == 0 ? QColor(Qt::white) : palette().color(QPalette::Button));
                it->setForeground(QColor(Qt::black));
            }
}

// Goes by the page in front and not by the client's form, as both pages can be visible in
// developer mode.
bool TfrmPGR_InventarioRiscos::planoW5H() const
{
    return pcPlanos->currentWidget() == ts5W2H;
}

// Returns the index into m_pdca for either list. With items but no current row it falls back to 0,
// the first item; -1 means there is nothing to work on.
int TfrmPGR_InventarioRiscos::linhaPlano() const
{
    // Both lists hold the same items in the same order.
    const int i = (planoW5H() ? dbg5W2H : dbgPDCA)->currentRow();
    return i >= 0 && i < m_pdca.size() ? i : (m_pdca.isEmpty() ? -1 : 0);
}

// Common path into the plan editor for group items and generic actions. linha supplies the
// descriptions and may be null, as for a new generic action; lista and linhaLista say which row to
// select again afterwards.
void TfrmPGR_InventarioRiscos::abreEditorPlano(const PA::Chave& k, bool inclusao, bool w5h, int idAcao,
    const PA::LinhaPDCA* linha, QTableWidget* lista, int linhaLista)
{
    TfrmPGR_PlanoDeAcao_Edicao::Abertura a;
    a.inclusao = inclusao;
    a.w5h = w5h;
    a.chave = k;
    a.idAcao = idAcao;
    // Without a line the month and year come from the revision inside the key.
    a.mesAnoRevisao = PA::mesAnoMaiusculo(linha ? linha->revisao : k.revisao.anoMes);
    // Sector, group and agent exist for group items only, so a generic action leaves these fields
    // at their defaults.
    if (linha && !k.generica()) {
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            a.descSetor = Geral::RetornaDescSetor(c, m_cliente, k.idSetor);
            a.respSetor = Geral::RetornaRespSetor(c, m_cliente, k.idSetor);
        });
        a.descGHE = linha->descGHE;
        a.descAgente = linha->descAgente;
        a.tipoRisco = linha->tipoRisco;
    }
    // A new action starts with an empty description even when it is created from an existing line.
    if (linha && !inclusao)
        a.descAcao = linha->descAcao;
    {
        TfrmPGR_PlanoDeAcao_Edicao e(m_dm, a, this);
        e.exec();
    }
    ProcessaPlanos();
    // The row may be gone after the reload, and -1 stands for no row, so both ends are checked.
    if (linhaLista >= 0 && linhaLista < lista->rowCount())
        lista->setCurrentCell(linhaLista, 0);
}

void TfrmPGR_InventarioRiscos::editaAcao()
{
    const int i = linhaPlano();
    if (i < 0) {
        Dialogos::erro(PA::kSemAcao);
        return;
    }
    if (encerrada())
        return;
    // Copied because abreEditorPlano reloads the plans, which clears m_pdca while the address of
    // this line is still in use.
    const PA::LinhaPDCA l = m_pdca.at(i);
    abreEditorPlano(l.chave, false, planoW5H(), l.idAcaoItem, &l, planoW5H() ? dbg5W2H : dbgPDCA, i);
}

// A new action is attached to the risk of the current line and takes over its key, so the plan
// must already hold an item. Action id 0 goes with the inclusion.
void TfrmPGR_InventarioRiscos::incluiAcao()
{
    const int i = linhaPlano();
    if (i < 0) {
        Dialogos::erro(PA::kSemAcaoInclui);
        return;
    }
    if (encerrada())
        return;
    const PA::LinhaPDCA l = m_pdca.at(i);
    abreEditorPlano(l.chave, true, planoW5H(), 0, &l, planoW5H() ? dbg5W2H : dbgPDCA, i);
}

// Deletes the item under the current line, identified by its key and item id. The lists are read
// again after a refusal or a failure too.
void TfrmPGR_InventarioRiscos::eliminaAcao()
{
    const int i = linhaPlano();
    if (i < 0) {
        Dialogos::erro(PA::kSemAcaoElimina);
        return;
    }
    if (encerrada())
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), PA::kPerguntaElimina, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        == Dialogos::Botao::Sim) {
        const PA::LinhaPDCA l = m_pdca.at(i);
        escreve([&] { PA::elimina(m_dm.dbTolvane(), l.chave, l.idAcaoItem); }, I::kErroTente);
    }
    ProcessaPlanos();
}

// Puts the ticked risks into the action plan and moves on to the plan page. Nothing ticked and a
// closed revision both end before the write.
void TfrmPGR_InventarioRiscos::adicionaRiscosAoPlano()
{
    const I::LinhaGHE* g = gheAtual();
    if (m_perigos.isEmpty() || !g) {
        Dialogos::erro(PerigosRiscos::kSemPerigos);
        return;
    }
    QList<PA::RiscoMarcado> marcados;
    // The plan needs the hazard as well as the agent, so each ticked agent id is looked up in
    // m_perigos: agent 15 listed under hazard 3 gives the pair 15 and 3.
    for (int agente : perigosMarcados())
        for (const I::LinhaPerigo& p : std::as_const(m_perigos))
            if (p.idAgente == agente)
                marcados << PA::RiscoMarcado { agente, p.idPerigo };
    if (marcados.isEmpty()) {
        Dialogos::erro(PA::kSelecioneRisco);
        return;
    }
    if (encerrada())
        return;
    const PGR::GHE chave = g->chave;
    if (!escreve([&] { PA::adicionaRiscos(m_dm.dbTolvane(), chave, marcados, QDate::currentDate()); }, I::kErroTente))
        return;
    // Takes the user to the page of the client's form, where the items just added are read back.
    pcGHE->setCurrentWidget(tsPlano);
    pcPlanos->setCurrentWidget(m_tipoPGR == u"PDCA" ? tsPDCA : ts5W2H);
    ProcessaPlanos();
}

// The key is made from the revision alone, and no line is passed because there is nothing to copy
// from. The form follows the client's kind, since this list has no pages to choose between.
void TfrmPGR_InventarioRiscos::incluiGenerica()
{
    const PGR::Revisao r = revisao();
    if (!r.valida() || encerrada())
        return;
    abreEditorPlano(PA::generica(r), true, m_tipoPGR != u"PDCA", 0, nullptr, dbgPDCAAcoesGenericas,
        dbgPDCAAcoesGenericas->currentRow());
}

void TfrmPGR_InventarioRiscos::editaGenerica()
{
    const int i = dbgPDCAAcoesGenericas->currentRow();
    if (m_genericas.isEmpty()) {
        Dialogos::erro(PA::kSemAcao);
        return;
    }
    if (encerrada())
        return;
    // Without a current row i is -1 and the first action is taken; with three actions the index is
    // held between 0 and 2. The copy outlives the reload done by abreEditorPlano.
    const PA::LinhaPDCA l = m_genericas.at(qBound(0, i, int(m_genericas.size()) - 1));
    // The unbounded i goes along as the row to select, so with -1 no row is forced afterwards.
    abreEditorPlano(l.chave, false, m_tipoPGR != u"PDCA", l.idAcaoItem, &l, dbgPDCAAcoesGenericas, i);
}

void TfrmPGR_InventarioRiscos::eliminaGenerica()
{
    if (m_genericas.isEmpty()) {
        Dialogos::erro(PA::kSemAcaoElimina);
        return;
    }
    if (encerrada())
        return;
    // Fixed before the question is asked, and bounded in the same way as for editing, so a list
    // without a current row offers its first action.
    const int i = qBound(0, dbgPDCAAcoesGenericas->currentRow(), int(m_genericas.size()) - 1);
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), PA::kPerguntaElimina, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        == Dialogos::Botao::Sim) {
        const PA::LinhaPDCA l = m_genericas.at(i);
        escreve([&] { PA::elimina(m_dm.dbTolvane(), l.chave, l.idAcaoItem); }, I::kErroTente);
    }
    // Read again whatever the answer, so the list shows the stored state.
    ProcessaPlanos();
}
