/*
 * Shows the eSocial table of harmful agents on the left and the agents entered for the current
 * group on the right, and moves agents between table and group. The left list depends on the tab,
 * the search text and the search mode; the right one depends on the context passed to mostra, and
 * each has its own reload method. m_lancados mirrors the right grid row by row, so a selected row
 * leads straight to its record. The actions take the selected record, call the database functions
 * or open a window, then reload what may have changed. Column widths are recalculated after
 * reloads, resizes and a switch of layout.
 */
#include "pcmso/screens/PaginaNocivosGrupo.h"

#include "catalogues/AssociacaoNocivos.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "pcmso/screens/AgentesNocivosOutros.h"
#include "pcmso/screens/AgentesNocivosTrocar.h"
#include "pcmso/screens/CadastroAgentes.h"
#include "pcmso/screens/CoresNocivos.h"
#include "pcmso/screens/LargurasGrade.h"
#include "pcmso/screens/S2240_Edita_Troca_Risco.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The include's messages, question and picker through the dialog service
// and the page's windows.
class Conversa : public NocivosGrupo::Interlocutor {
public:
    // The parent is needed for the agent picker alone; the messages and the question go through
    // the global dialog functions.
    explicit Conversa(QWidget* pai)
        : m_pai(pai)
    {
    }
    void erro(const QString& m) override { Dialogos::erro(m); }
    void alerta(const QString& t, const QString& m) override { Geral::Alerta(t, m, true); }
    // Anything but an explicit Yes counts as a refusal, and No is preselected.
    bool pergunta(const QString& t, const QString& m) override
    {
        return Dialogos::pergunta(
                   t, m, Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            == Dialogos::Botao::Sim;
    }
    int escolheAgente(const std::vector<NocivosGrupo::AgenteAssociado>& agentes) override
    {
        TfrmAgentesNocivosOutros d(m_pai);
        d.preenche(agentes);
        // The result of exec() is not used: the choice is read from the dialog's field after it
        // closes, so that field also has to stand for closing without a choice.
        d.exec();
        return d.AgenteNocivoAssociado_a_Outros;
    }

private:
    QWidget* m_pai;
};

// Returns the panel and hands its layout back through corpo, with the title already in it; the
// caller adds its widgets below.
QWidget* painelTitulado(QWidget* pai, const QString& nome, const QString& titulo, QVBoxLayout*& corpo)
{
    auto* p = new QWidget(pai);
    p->setObjectName(nome);
    corpo = new QVBoxLayout(p);
    corpo->setContentsMargins(0, 0, 0, 0);
    auto* t = new QLabel(titulo, p);
    t->setObjectName(nome + QStringLiteral("Titulo"));
    t->setAlignment(Qt::AlignCenter);
    t->setProperty("tag", 2);
    corpo->addWidget(t);
    return p;
}

const QString kNaoDisponivel = QStringLiteral("Esta função ainda não está disponível nesta versão.");

} // namespace

PaginaNocivosGrupo::PaginaNocivosGrupo(TDMBase& dm, QWidget* parent)
    : PaginaEscopo(parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("ts2240"));
    auto* raiz = new QVBoxLayout(this);
    auto* linhas = new QHBoxLayout;
    raiz->addLayout(linhas, 1);

    pcRiscosNocivo = new QTabBar(this);
    pcRiscosNocivo->setObjectName(QStringLiteral("pcRiscosNocivo"));
    pcRiscosNocivo->setShape(QTabBar::RoundedWest);
    pcRiscosNocivo->setExpanding(false);
    // Tabs are added in the order of paginas(), because ProcessaTabelaNocivos uses the tab index
    // to look up the page's group. Line breaks in a title become spaces.
    for (const auto& p : NocivosGrupo::paginas())
        pcRiscosNocivo->addTab(QString(p.titulo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    pcRiscosNocivo->setUsesScrollButtons(true);
    // The height hint is ignored so that a long column of tabs does not force the page to be as
    // tall as all of them; the scroll buttons reach the tabs that do not fit.
    pcRiscosNocivo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    linhas->addWidget(pcRiscosNocivo);

    QVBoxLayout* cad = nullptr;
    pCadastrados = painelTitulado(
        this, QStringLiteral("pNocivosCadastrados"), QStringLiteral("AGENTES NOCIVOS CADASTRADOS (TABELA 24)"), cad);
    auto* busca = new QWidget(pCadastrados);
    zk::grid::FormBuilder fb(busca);
    meProcuraTabelaRiscoNocivo = fb.text({ .name = "meProcuraTabelaRiscoNocivo",
        .label = "Texto a procurar:",
        .length = 60,
        .letters = zk::grid::Case::Upper });
    cad->addWidget(busca);
    auto* procura = new QGroupBox(QStringLiteral("Procura por"), pCadastrados);
    procura->setObjectName(QStringLiteral("gbProcuraNocivo"));
    auto* lp = new QHBoxLayout(procura);
    rgProcuraTabelaRiscoNocivo = new QButtonGroup(procura);
    const QStringList modos = { QStringLiteral("Descrição"), QStringLiteral("Cód.eSocial") };
    // The ids are the positions in modos: 0 searches the description and 1 the eSocial code, which
    // is the value ProcessaTabelaNocivos tests for.
    for (int i = 0; i < modos.size(); ++i) {
        auto* r = new QRadioButton(modos[i], procura);
        r->setObjectName(QStringLiteral("rgProcuraTabelaRiscoNocivo%1").arg(i));
        rgProcuraTabelaRiscoNocivo->addButton(r, i);
        lp->addWidget(r);
    }
    rgProcuraTabelaRiscoNocivo->button(0)->setChecked(true);
    cad->addWidget(procura);
    dbgAgentesNocivosCadastrados = new zk::grid::DataGrid(pCadastrados);
    dbgAgentesNocivosCadastrados->setObjectName(QStringLiteral("dbgAgentesNocivosCadastrados"));
    m_tabela = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    m_tabela->setColumns({ { QStringLiteral("COD_ESOCIAL"), QStringLiteral("Código eSocial") },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } });
    dbgAgentesNocivosCadastrados->setPagedModel(m_tabela);
    // New rows can need other widths, so they are worked out again after each model reset. The
    // handler also touches the grid of entered agents, which is created further down, so no query
    // may be set before that grid exists.
    connect(m_tabela, &QAbstractItemModel::modelReset, this, [this] { RedimensionaPaineisNocivo(); });
    // The row colour comes from the group description in the query's data, which is not among the
    // visible columns. The query must therefore keep supplying DESCRICAO_GRUPO.
    dbgAgentesNocivosCadastrados->setItemDelegate(new CoresRiscos::Delegado(
        [this](
            int l) { return CoresRiscos::doGrupo(m_tabela->value(l, QStringLiteral("DESCRICAO_GRUPO")).toString()); },
        dbgAgentesNocivosCadastrados));
    dbgAgentesNocivosCadastrados->setContextMenuPolicy(Qt::CustomContextMenu);
    cad->addWidget(dbgAgentesNocivosCadastrados, 1);
    linhas->addWidget(pCadastrados, 2);

    QVBoxLayout* lanc = nullptr;
    pLancados = painelTitulado(
        this, QStringLiteral("pNocivosLancados"), QStringLiteral("AGENTES NOCIVOS LANÇADOS (EVENTO S-2240)"), lanc);
    dbgAgentesNocivosLancados = new QTableWidget(0, 4, pLancados);
    dbgAgentesNocivosLancados->setObjectName(QStringLiteral("dbgAgentesNocivosLancados"));
    dbgAgentesNocivosLancados->setHorizontalHeaderLabels({ QStringLiteral("Código"),
        QStringLiteral("Agente Nocivo (S1)"), QStringLiteral("Descrição"), QStringLiteral("Grupo") });
    dbgAgentesNocivosLancados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgAgentesNocivosLancados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgAgentesNocivosLancados->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgAgentesNocivosLancados->verticalHeader()->setVisible(false);
    dbgAgentesNocivosLancados->horizontalHeader()->setStretchLastSection(true);
    dbgAgentesNocivosLancados->setWordWrap(false);
    lanc->addWidget(dbgAgentesNocivosLancados, 1);
    linhas->addWidget(pLancados, 4);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    bbIncluiAgenteNocivo = botao("bbIncluiAgenteNocivo", QStringLiteral("Inclui Agente Nocivo"));
    bbEliminaAgenteNocivo = botao("bbEliminaAgenteNocivo", QStringLiteral("Elimina Agente Nocivo"));
    bbAgentes = botao("bbAgentes", QStringLiteral("Agentes"));
    bbGerarEventos = botao("bbGerarEventos", QStringLiteral("Gerar eventos S-2240"));
    botoes->addStretch();
    raiz->addLayout(botoes);

    pMenuNocivos = new QMenu(this);
    pMenuNocivos->setObjectName(QStringLiteral("pMenuNocivos"));
    // The flag tells what the next click will do, not the current layout. When it is true the menu
    // offers to enlarge; the click stretches the table and sets it to false, and the next menu
    // offers to reduce.
    m_acaoTamanho = pMenuNocivos->addAction(QStringLiteral("Ampliar a grade"), this, [this] {
        MostraeSocialNocivo(Mostrar_eSocialNocivo);
        Mostrar_eSocialNocivo = !Mostrar_eSocialNocivo;
    });

    // Connected after the tabs were added, since adding the first tab already changes the current
    // index and would start a query on a half-built page.
    connect(pcRiscosNocivo, &QTabBar::currentChanged, this, [this] { ProcessaTabelaNocivos(); });
    connect(meProcuraTabelaRiscoNocivo, &QLineEdit::textChanged, this, [this] { ProcessaTabelaNocivos(); });
    connect(rgProcuraTabelaRiscoNocivo, &QButtonGroup::idClicked, this, [this] { ProcessaTabelaNocivos(); });
    connect(dbgAgentesNocivosCadastrados, &QAbstractItemView::doubleClicked, this, [this] { incluiAgenteNocivo(); });
    connect(dbgAgentesNocivosCadastrados, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_acaoTamanho->setText(
            Mostrar_eSocialNocivo ? QStringLiteral("Ampliar a grade") : QStringLiteral("Reduzir a grade"));
        pMenuNocivos->popup(dbgAgentesNocivosCadastrados->viewport()->mapToGlobal(p));
    });
    connect(dbgAgentesNocivosLancados, &QTableWidget::cellDoubleClicked, this, [this] { editaOuSubstitui(); });
    connect(bbIncluiAgenteNocivo, &QPushButton::clicked, this, [this] { incluiAgenteNocivo(); });
    connect(bbEliminaAgenteNocivo, &QPushButton::clicked, this, [this] { eliminaAgenteNocivo(); });
    connect(bbAgentes, &QPushButton::clicked, this, [this] { agentes(); });
    connect(bbGerarEventos, &QPushButton::clicked, this, [this] { geraEventos(); });
    // The first query runs once everything it reads and resizes has been built. mostra does not
    // repeat it, because the table does not depend on the group.
    ProcessaTabelaNocivos();
}

// The agent catalogue and event buttons stay visible whatever the year; only inclusion and
// deletion follow it.
void PaginaNocivosGrupo::mostra(const ContextoEscopo& c)
{
    m_ctx = c;
    for (QPushButton* b : { bbIncluiAgenteNocivo, bbEliminaAgenteNocivo })
        b->setVisible(c.editavel);
    ProcessaNocivosLancados();
}

// Runs on each tab change, search mode click and edit of the search text, replacing the query from
// the current state of all three.
void PaginaNocivosGrupo::ProcessaTabelaNocivos()
{
    // A tab bar without a current tab answers -1, which is raised to the first page so that the
    // index below stays valid.
    const int i = qMax(0, pcRiscosNocivo->currentIndex());
    const auto q = NocivosGrupo::tabela24(NocivosGrupo::paginas()[size_t(i)].grupo,
        rgProcuraTabelaRiscoNocivo->checkedId() == 1 ? NocivosGrupo::Procura::CodigoESocial
                                                     : NocivosGrupo::Procura::Descricao,
        meProcuraTabelaRiscoNocivo->text());
    try {
        m_tabela->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void PaginaNocivosGrupo::ProcessaNocivosLancados()
{
    // The selection is kept by row number and must be read before the grid is refilled.
    const int linha = dbgAgentesNocivosLancados->currentRow();
    // Cleared before the read, so without a group, or after a failed read, the list and the grid
    // both end up empty instead of showing another group's agents.
    m_lancados.clear();
    if (m_ctx.temGrupo()) {
        try {
            m_lancados = NocivosGrupo::lancados(dm_.dbTolvane(), m_ctx.idEscopo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    auto* g = dbgAgentesNocivosLancados;
    g->setRowCount(int(m_lancados.size()));
    for (int i = 0; i < int(m_lancados.size()); ++i) {
        const auto& l = m_lancados[size_t(i)];
        const QStringList t = { QString::number(l.idCodigo), l.codigo, l.descricaoOrdenada, l.grupo };
        // A group without a colour leaves the cells in the grid's normal colours.
        const auto cor = CoresRiscos::doGrupo(l.grupo, l.codigo);
        for (int c = 0; c < t.size(); ++c) {
            auto* item = new QTableWidgetItem(t[c]);
            if (cor) {
                item->setBackground(cor->fundo);
                item->setForeground(cor->texto);
            }
            g->setItem(i, c, item);
        }
    }
    RedimensionaPaineisNocivo();
    // The old row number is brought into the new range. Deleting the last of three rows gives row
    // 2 with two left, so row 1 is selected; with no earlier selection, -1 becomes 0.
    if (!m_lancados.empty())
        g->selectRow(qBound(0, linha, int(m_lancados.size()) - 1));
}

// The pointer leads into m_lancados and is valid until the next ProcessaNocivosLancados, which
// refills that list. Callers that reload or open dialogs in between need a copy. Null means no
// selected row.
const NocivosGrupo::Lancado* PaginaNocivosGrupo::lancadoAtual() const
{
    const int l = dbgAgentesNocivosLancados->currentRow();
    return l >= 0 && l < int(m_lancados.size()) ? &m_lancados[size_t(l)] : nullptr;
}

void PaginaNocivosGrupo::incluiAgenteNocivo()
{
    if (!m_ctx.editavel || !m_ctx.temGrupo())
        return;
    const int l = dbgAgentesNocivosCadastrados->currentRow();
    if (l < 0)
        return;
    // Gives the database function a way to show messages and ask questions in the middle of the
    // inclusion, with windows that belong to this page.
    Conversa conversa(this);
    try {
        // A false answer means that nothing was included, so there is nothing to reload or signal.
        if (!NocivosGrupo::incluiNocivo(dm_.dbTolvane(), m_ctx.idEscopo,
                m_tabela->value(l, QStringLiteral("COD_ESOCIAL")).toString(), conversa))
            return;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente.\n\n") + e.message());
        return;
    }
    ProcessaNocivosLancados();
    emit grupoAlterado();
}

void PaginaNocivosGrupo::eliminaAgenteNocivo()
{
    if (!m_ctx.editavel || !m_ctx.temGrupo())
        return;
    const NocivosGrupo::Lancado* l = lancadoAtual();
    // Without a usable selection the list is read again, which also selects a row if there is one.
    if (!l) {
        ProcessaNocivosLancados();
        return;
    }
    try {
        // The key comes from the record itself. The pointer is used before the reload below, which
        // would invalidate it.
        NocivosGrupo::eliminaNocivo(dm_.dbTolvane(), l->idEscopo, l->idCodigo);
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros ao efetuar a exclusao. Tente novamente.\n\n") + e.message());
        return;
    }
    ProcessaNocivosLancados();
    emit grupoAlterado();
}

void PaginaNocivosGrupo::editaOuSubstitui()
{
    const NocivosGrupo::Lancado* atual = lancadoAtual();
    if (!atual)
        return;
    // A copy, because the dialogs below run their own event loops and the reloads refill the list
    // behind the pointer. substitui also receives this copy and still uses it late in its work.
    const NocivosGrupo::Lancado l = *atual;
    // The code for the absence of harmful agents stands for no real agent, so there is nothing to
    // edit or replace.
    if (l.codigo == AssociacaoNocivos::kAusencia) {
        Dialogos::erro(QStringLiteral("Risco Nocivo inexistente. Edição impossível."));
        return;
    }
    TfrmS2240_Edita_Troca_Risco escolha(this);
    escolha.prepara(l.descricaoOrdenada, l.codigo, l.grupo);
    escolha.exec();
    // A tag of 1 is what lets the choice go on. Item 1 then means replacement, and any other item
    // opens the editor.
    if (escolha.tag() != 1)
        return;
    if (escolha.item() == 1) {
        substitui(l);
        return;
    }
    // The eSocial agent editor, over the row; on a closed year it only shows.
    Telas::Abertura a;
    const bool somenteLeitura = !m_ctx.editavel;
    // The editor is opened by name, so the row reaches it through dynamic properties; their names
    // are a contract with that window. The record and the flag are captured by value.
    a.prepara = [l, somenteLeitura](QWidget* w) {
        w->setProperty("idEscopo", l.idEscopo);
        w->setProperty("idCodigo", l.idCodigo);
        w->setProperty("codigoESocial", l.codigo);
        w->setProperty("descricaoOrdenada", l.descricaoOrdenada);
        w->setProperty("somenteLeitura", somenteLeitura);
    };
    if (Telas::abre(QStringLiteral("TfrmES1_S2240_EPIs"), this, a) < 0)
        return;
    ProcessaNocivosLancados();
    emit grupoAlterado();
}

// The right and the year are checked here because editaOuSubstitui can be reached by a double
// click on a closed year too, where editing is still allowed for viewing.
void PaginaNocivosGrupo::substitui(const NocivosGrupo::Lancado& l)
{
    if (!dm_.sessao().Direitos.VerifAgentes) {
        Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
        return;
    }
    // A closed base year is never rewritten.
    if (!m_ctx.editavel) {
        Dialogos::erro(QStringLiteral("O ano base mostrado está encerrado.\nA substituição do risco não é permitida."));
        return;
    }
    // The picker receives only the data module, so the agent to be replaced is handed over in
    // these shared fields, which must be set before the picker is created.
    dm_.RiscoCompostoATrocar_codigo = l.idCodigo;
    dm_.RiscoCompostoATrocar_codigo_esocial = l.codigo;
    dm_.RiscoCompostoATrocar_descricao = l.descricao;
    dm_.RiscoCompostoATrocar_grupo = l.grupo;
    TfrmAgentesNocivosTrocar picker(dm_, this);
    picker.exec();
    if (picker.tag() != 1)
        return;
    // The wait notice goes up only after the picker has been confirmed. Success and both error
    // handlers call Aguarde again before any message appears, and a new way out must do the same.
    Geral::Aguarde(QStringLiteral("Efetuando substituição..."));
    try {
        NocivosGrupo::trocaRiscoNocivo(dm_.dbTolvane(), m_ctx.idCliente, m_ctx.anoBase, l.idEscopo, l.idCodigo,
            picker.codigo(), l.codigo, Geral::progressoDaEspera());
    } catch (const zk::ValidationError& e) {
        // A validation message is meant for the user and appears alone; other errors get an
        // introduction saying that the replacement failed.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Erro ao efetuar a substituição do risco informado.\n\n") + e.message());
        return;
    }
    Geral::Aguarde(QString());
    ProcessaNocivosLancados();
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Substituição efetuada com sucesso"), Dialogos::Icone::Informacao);
    emit grupoAlterado();
}

// Collects up to two independent selections for the agents window: the entered agent that may be
// replaced and the table row that may be associated. A missing selection leaves its fields at
// their defaults.
void PaginaNocivosGrupo::agentes()
{
    CadastroAgentes::Entrega e;
    if (const NocivosGrupo::Lancado* l = lancadoAtual()) {
        e.trocarCodigo = l->idCodigo;
        e.trocarCodigoESocial = l->codigo;
        e.trocarDescricao = l->descricao;
        e.trocarGrupo = l->grupo;
    }
    const int t = dbgAgentesNocivosCadastrados->currentRow();
    if (t >= 0) {
        // Trimmed before the test, so padding around the stored code does not matter. Only codes
        // that codigoAssociacao accepts are passed on for association.
        const QString codigo = m_tabela->value(t, QStringLiteral("COD_ESOCIAL")).toString().trimmed();
        if (AssociacaoNocivos::codigoAssociacao(codigo)) {
            e.associarCodigo = codigo;
            e.associarDescricao = m_tabela->value(t, QStringLiteral("DESCRICAO_ORDENADA")).toString();
            e.associarGrupo = m_tabela->value(t, QStringLiteral("DESCRICAO_GRUPO")).toString();
        }
    }
    if (!CadastroAgentes::abre(dm_, this, e))
        return;
    // Both lists are read again, since work in the agents window can affect either of them.
    ProcessaNocivosLancados();
    ProcessaTabelaNocivos();
}

void PaginaNocivosGrupo::geraEventos()
{
    // The event generator is found by its registered name at run time, so this page has no direct
    // dependency on it. The name and the signature must match the registration; without one the
    // user is told that the function is unavailable.
    const auto lanca = Servicos::servico<void(zk::data::Connection&, int, const QString&)>(
        QStringLiteral("Esocial.LancaEventosS2240"));
    if (!lanca) {
        Dialogos::informacao(kNaoDisponivel);
        return;
    }
    lanca(dm_.dbTolvane(), m_ctx.idCliente, QStringLiteral("INICIAL"));
    ProcessaTabelaNocivos();
    ProcessaNocivosLancados();
    pcRiscosNocivo->setCurrentIndex(0);
}

void PaginaNocivosGrupo::MostraeSocialNocivo(bool mostra)
{
    // Set before the widths are calculated, because it decides which shares
    // RedimensionaPaineisNocivo applies.
    m_esticado = mostra;
    pLancados->setVisible(!mostra);
    RedimensionaPaineisNocivo();
    update();
}

// The shares are parts of the given total. In the stretched layout an 800-pixel view gives 60 and
// 700 pixels (3/40 and 35/40), leaving 40 free; in the normal layout 600 pixels split into 100 and
// 500. The entered agents are skipped while stretched, as their panel is hidden then.
void PaginaNocivosGrupo::RedimensionaPaineisNocivo()
{
    if (m_esticado) {
        LargurasGrade::aplica(dbgAgentesNocivosCadastrados, { 3, 35 }, 40);
    } else {
        LargurasGrade::aplica(dbgAgentesNocivosCadastrados, { 2, 10 }, 12);
        LargurasGrade::aplica(dbgAgentesNocivosLancados, { 1, 2, 8, 2 }, 12);
    }
}

// The page is also the timer's context object, so a pending call is dropped if the page is
// destroyed first.
void PaginaNocivosGrupo::resizeEvent(QResizeEvent* e)
{
    PaginaEscopo::resizeEvent(e);
    // After the layout has given the grids their new widths.
    QTimer::singleShot(0, this, [this] { RedimensionaPaineisNocivo(); });
}
