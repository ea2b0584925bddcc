/*
 * Shows the catalogue agents of the selected letter beside the agents launched in the current
 * group, and turns clicks, keys and menu choices into reads and writes through RiscosGrupo.
 * mostra() stores the context that the later operations work under, then fills both lists. A write
 * notes the selected rows, calls RiscosGrupo, reloads the launched list, puts the selection back
 * and emits grupoAlterado(). The button, a double click, Enter and the import from the standard
 * list all end in incluiAgente(const QVariantMap&). A zk::Error from these reads and writes is
 * caught here and shown through Dialogos::erro.
 */
#include "pcmso/screens/PaginaRiscosGrupo.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "pcmso/RiscosGrupo.h"
#include "pcmso/RiscosPadrao.h"
#include "pcmso/screens/CadastroAgentes.h"
#include "pcmso/screens/CoresNocivos.h"
#include "pcmso/screens/LargurasGrade.h"
#include "pcmso/screens/PCMSOLancRiscos.h"
#include "pcmso/screens/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoInclusao.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Reads a cell as trimmed text, so a null or blank value comes back empty. The callers that take
// the first character of ID_RISCO test for that before indexing.
QString campo(const zk::grid::PagedQueryModel* m, int linha, const char* nome)
{
    return m->value(linha, QString::fromLatin1(nome)).toString().trimmed();
}

// Builds a panel with a centred title and hands its layout back through `corpo`, so the caller
// stacks its own widgets below the title. The title's object name is the panel's plus "Titulo", as
// in "pCadastradosTitulo".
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

} // namespace

PaginaRiscosGrupo::PaginaRiscosGrupo(TDMBase& dm, QWidget* parent)
    : PaginaEscopo(parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("tsRiscos"));
    auto* raiz = new QVBoxLayout(this);
    // The ten pages by risk letter, in one row over both lists: standing in a
    // column they are taller than a 768-pixel screen.
    pcRiscos = new QTabBar(this);
    pcRiscos->setObjectName(QStringLiteral("pcRiscos"));
    pcRiscos->setShape(QTabBar::RoundedNorth);
    pcRiscos->setExpanding(false);
    // Tabs follow the order of RiscosGrupo::paginas(), so a tab's index is also its index there.
    // letra() and pcRiscosChange() depend on this; a tab inserted or moved on its own would pair
    // titles with the wrong letters.
    for (const auto& p : RiscosGrupo::paginas())
        pcRiscos->addTab(p.titulo);
    raiz->addWidget(pcRiscos);
    auto* linhas = new QHBoxLayout;
    raiz->addLayout(linhas, 1);

    QVBoxLayout* cad = nullptr;
    pCadastrados = painelTitulado(this, QStringLiteral("pCadastrados"), QStringLiteral("CADASTRADOS"), cad);
    auto* busca = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Texto a procurar:"), pCadastrados);
    meProcura = new QLineEdit(pCadastrados);
    meProcura->setObjectName(QStringLiteral("meProcura"));
    rotulo->setBuddy(meProcura);
    busca->addWidget(rotulo);
    busca->addWidget(meProcura, 1);
    cad->addLayout(busca);
    auto* procura = new QGroupBox(QStringLiteral("Procura por"), pCadastrados);
    procura->setObjectName(QStringLiteral("gbProcura"));
    auto* lp = new QHBoxLayout(procura);
    rgProcura = new QButtonGroup(procura);
    const QStringList modos = { QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Cód.eSocial") };
    // The button ids 0, 1 and 2 are the search modes that pesquisa() tests by number, so the order
    // of these texts and the tests there must change together.
    for (int i = 0; i < modos.size(); ++i) {
        auto* r = new QRadioButton(modos[i], procura);
        r->setObjectName(QStringLiteral("rgProcura%1").arg(i));
        rgProcura->addButton(r, i);
        lp->addWidget(r);
    }
    rgProcura->button(0)->setChecked(true);
    cad->addWidget(procura);
    cgAgentesSocial = new QCheckBox(QStringLiteral("Mostrar somente agentes do eSocial"), pCadastrados);
    cgAgentesSocial->setObjectName(QStringLiteral("cgAgentesSocial"));
    cad->addWidget(cgAgentesSocial);
    dbgAgentes = new zk::grid::DataGrid(pCadastrados);
    dbgAgentes->setObjectName(QStringLiteral("dbgAgentes"));
    m_catalogo = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    m_catalogo->setColumns(
        { { QStringLiteral("ID_AGENTE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter },
            { QStringLiteral("CODIGO_ESOCIAL"), QStringLiteral("Cód.eSocial") },
            { QStringLiteral("VERSAO_ESOCIAL"), QStringLiteral("Vs. eSocial") },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } });
    // The model is attached before modelReset is connected, because RedimensionaPaineis() also
    // touches dbgLancados, which does not exist yet at this point.
    dbgAgentes->setPagedModel(m_catalogo);
    connect(m_catalogo, &QAbstractItemModel::modelReset, this, [this] { RedimensionaPaineis(); });
    // ID_RISCO is not a shown column, yet the query must still return it, since the row's colour
    // is looked up from it. The grid is the delegate's parent because setItemDelegate() does not
    // take ownership.
    dbgAgentes->setItemDelegate(new CoresRiscos::Delegado(
        [this](int l) { return CoresRiscos::daLetra(campo(m_catalogo, l, "ID_RISCO")); }, dbgAgentes));
    // With this policy the grid emits customContextMenuRequested, which opens pMenuPCMSO further
    // down.
    dbgAgentes->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filters go in after both meProcura and dbgAgentes are set, as eventFilter() compares the
    // sender with these two pointers.
    dbgAgentes->installEventFilter(this);
    meProcura->installEventFilter(this);
    cad->addWidget(dbgAgentes, 1);
    linhas->addWidget(pCadastrados, 3);

    QVBoxLayout* lanc = nullptr;
    pLancados = painelTitulado(this, QStringLiteral("pLancados"), QStringLiteral("LANÇADOS"), lanc);
    dbgLancados = new zk::grid::DataGrid(pLancados);
    dbgLancados->setObjectName(QStringLiteral("dbgLancados"));
    m_lancados = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    m_lancados->setColumns(
        { { QStringLiteral("ID_AGENTE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter },
            { QStringLiteral("CODIGO_ESOCIAL"), QStringLiteral("Cód.eSocial") },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") },
            { QStringLiteral("INTENSIDADE"), QStringLiteral("Ocorr.") },
            { QStringLiteral("GRAU_DE_RISCO"), QStringLiteral("Grau") } });
    dbgLancados->setPagedModel(m_lancados);
    connect(m_lancados, &QAbstractItemModel::modelReset, this, [this] { RedimensionaPaineis(); });
    dbgLancados->setItemDelegate(new CoresRiscos::Delegado(
        [this](int l) { return CoresRiscos::daLetra(campo(m_lancados, l, "ID_RISCO")); }, dbgLancados));
    lanc->addWidget(dbgLancados, 1);
    // The stretch factors 3 and 5 share the width: of 800 free pixels the catalogue gets about 300
    // and this panel 500, as far as minimum widths allow. When this panel is hidden the layout
    // gives the catalogue the whole row.
    linhas->addWidget(pLancados, 5);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    bIncluiAgente = botao("bIncluiAgente", QStringLiteral("Inclui Agente"));
    bEliminaAgente = botao("bEliminaAgente", QStringLiteral("Elimina Agente"));
    bImportaRiscosPadrao = botao("bImportaRiscosPadrao", QStringLiteral("Importa dos Riscos Padrão"));
    LMDButton3 = botao("LMDButton3", QStringLiteral("Cadastro de Agentes"));
    botoes->addStretch();
    raiz->addLayout(botoes);
    auto* dica = new QLabel(QStringLiteral("Utilize o botão direito do mouse na grade para\nampliá-la ou reduzi-la, e "
                                           "também para exportar\no risco atual para a tabela de Riscos Padrão."),
        this);
    dica->setObjectName(QStringLiteral("lDica"));
    raiz->addWidget(dica);

    pMenuPCMSO = new QMenu(this);
    pMenuPCMSO->setObjectName(QStringLiteral("pMenuPCMSO"));
    // Mostrar_eSocial holds what the next click will do, not the present state. It starts true, so
    // the first click stretches the catalogue and turns the flag false, and the second click
    // passes false and brings the launched list back.
    m_acaoTamanho = pMenuPCMSO->addAction(QStringLiteral("Ampliar a grade"), this, [this] {
        MostraeSocial(Mostrar_eSocial);
        Mostrar_eSocial = !Mostrar_eSocial;
    });
    pMenuPCMSO->addAction(QStringLiteral("Exporta p/ Riscos Padrão"), this, [this] { exportaRiscoPadrao(); });

    connect(pcRiscos, &QTabBar::currentChanged, this, [this] { pcRiscosChange(); });
    connect(meProcura, &QLineEdit::textChanged, this, [this] { pesquisa(); });
    // clear() emits textChanged only when the box held text, so pesquisa() is also called
    // directly; otherwise a change of mode with an empty box would leave the old result standing.
    connect(rgProcura, &QButtonGroup::idClicked, this, [this] {
        meProcura->clear();
        pesquisa();
    });
    connect(dbgAgentes, &QAbstractItemView::doubleClicked, this, [this] {
        if (podeEditar())
            incluiAgente();
    });
    connect(dbgAgentes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The text is set at each opening, from the flag that the action itself flips.
        m_acaoTamanho->setText(Mostrar_eSocial ? QStringLiteral("Ampliar a grade") : QStringLiteral("Reduzir a grade"));
        // A scroll area reports the menu position in viewport coordinates, so it is mapped from
        // the viewport; mapping from the grid would shift the menu by the header's size.
        pMenuPCMSO->popup(dbgAgentes->viewport()->mapToGlobal(p));
    });
    connect(dbgLancados, &QAbstractItemView::doubleClicked, this, [this] { alteraAgente(); });
    connect(bIncluiAgente, &QPushButton::clicked, this, [this] { incluiAgente(); });
    connect(bEliminaAgente, &QPushButton::clicked, this, [this] { eliminaAgente(); });
    connect(LMDButton3, &QPushButton::clicked, this, [this] { cadastroAgentes(); });
    connect(bImportaRiscosPadrao, &QPushButton::clicked, this, [this] { importaRiscosPadrao(); });
    // Stays last: it ends in RedimensionaPaineis(), which needs both grids built. The launched
    // list waits for mostra(), which brings the group.
    recarregaCatalogo(false);
}

// A tab bar without a current tab reports -1; qMax turns that into the first page, so the index
// into paginas() is not negative.
QChar PaginaRiscosGrupo::letra() const
{
    const int i = qMax(0, pcRiscos->currentIndex());
    return RiscosGrupo::paginas()[size_t(i)].letra;
}

// Guards the operations that change the group. Hiding the buttons in mostra() is not enough,
// because double clicks and Enter on the lists reach the same methods.
bool PaginaRiscosGrupo::podeEditar() const
{
    return m_ctx.editavel && m_ctx.temGrupo();
}

void PaginaRiscosGrupo::mostra(const ContextoEscopo& c)
{
    // Stored before the reloads, since recarregaLancados() takes the group from m_ctx.
    m_ctx = c;
    for (QPushButton* b : { bIncluiAgente, bEliminaAgente, bImportaRiscosPadrao })
        b->setVisible(c.editavel);
    recarregaLancados();
    // A change of group lists the whole letter again.
    recarregaCatalogo(false);
}

void PaginaRiscosGrupo::pcRiscosChange()
{
    const int i = qMax(0, pcRiscos->currentIndex());
    const int modo = RiscosGrupo::paginas()[size_t(i)].modoBusca;
    if (modo >= 0)
        m_modoBusca = modo;
    recarregaLancados();
    recarregaCatalogo(cgAgentesSocial->isChecked());
}

// Lists the launched agents by group alone, whatever letter is selected. Without a group the list
// is emptied, so the rows of the group shown before do not linger. A failed query is shown and not
// passed on to the caller.
void PaginaRiscosGrupo::recarregaLancados()
{
    if (!m_ctx.temGrupo()) {
        m_lancados->clear();
        return;
    }
    const auto q = RiscosGrupo::lancados(m_ctx.idEscopo);
    try {
        m_lancados->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// The eSocial filter is an argument and not read from the check box, because mostra() and the
// constructor ask for the unfiltered list while a change of tab keeps the user's choice.
void PaginaRiscosGrupo::recarregaCatalogo(bool filtroESocial)
{
    const auto q = RiscosGrupo::catalogo(letra(), filtroESocial);
    try {
        m_catalogo->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    RedimensionaPaineis();
}

// Runs at each change of the search text and of the mode, within the current letter and the
// eSocial filter. In mode 1 the text is first cut down to its digits and written back to the box.
void PaginaRiscosGrupo::pesquisa()
{
    if (m_pesquisando)
        return;
    const int modo = rgProcura->checkedId();
    QString texto = meProcura->text();
    if (modo == 1) {
        // Only the digits of a number are searched; the box shows what is.
        QString digitos;
        for (QChar ch : texto)
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                digitos += ch;
        if (digitos != texto) {
            // setText() emits textChanged at once, which calls this method again; the flag makes
            // that inner call return. Typing "12a3" thus rewrites the box to "123" and searches
            // once, in the outer call, with "123".
            m_pesquisando = true;
            meProcura->setText(digitos);
            meProcura->setCursorPosition(int(digitos.size()));
            m_pesquisando = false;
            texto = digitos;
        }
    }
    // Mode 0, and also -1 when no button is checked, searches by description.
    const auto p = modo == 1 ? RiscosGrupo::Procura::Codigo
        : modo == 2          ? RiscosGrupo::Procura::CodigoESocial
                             : RiscosGrupo::Procura::Descricao;
    const auto q = RiscosGrupo::busca(letra(), p, texto, cgAgentesSocial->isChecked());
    try {
        m_catalogo->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Selects the given rows again after a reload; -1 means nothing was selected and leaves that list
// alone. If the row is gone, the last one is taken: with five rows and row 4 deleted,
// setCurrentRow(4) fails and row 3 is selected.
void PaginaRiscosGrupo::restauraLinhas(int catalogo, int lancado)
{
    if (catalogo >= 0 && !dbgAgentes->setCurrentRow(catalogo) && m_catalogo->rowCount() > 0)
        dbgAgentes->setCurrentRow(m_catalogo->rowCount() - 1);
    if (lancado >= 0 && !dbgLancados->setCurrentRow(lancado) && m_lancados->rowCount() > 0)
        dbgLancados->setCurrentRow(m_lancados->rowCount() - 1);
}

void PaginaRiscosGrupo::incluiAgente()
{
    const int l = dbgAgentes->currentRow();
    if (l < 0)
        return;
    // Passes on a map of the row's values, the same form importaRiscosPadrao() uses for an agent
    // that may not be in the list.
    incluiAgente(m_catalogo->rowValues(l));
}

// Refuses an agent the group already has, asks for occurrence and grade, then writes. It checks
// podeEditar() itself, because Enter and the button arrive without that test.
void PaginaRiscosGrupo::incluiAgente(const QVariantMap& agente)
{
    if (!podeEditar() || agente.isEmpty())
        return;
    const int idAgente = agente.value(QStringLiteral("ID_AGENTE")).toInt();
    const QString letraAgente = agente.value(QStringLiteral("ID_RISCO")).toString().trimmed();
    // letraAgente[0] is used below, so an empty letter has to stop here.
    if (letraAgente.isEmpty())
        return;
    // Both positions are read before the reload, which can lose the selection.
    const int linhaCat = dbgAgentes->currentRow();
    const int linhaLanc = dbgLancados->currentRow();
    try {
        // Asked before the dialog opens, so the user does not fill it in for an agent that would
        // be refused.
        if (RiscosGrupo::jaLancado(dm_.dbTolvane(), m_ctx.idEscopo, letraAgente[0], idAgente)) {
            Dialogos::erro(QStringLiteral("Agente já lançado"));
            return;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    TfrmPCMSOLancRiscos d(this);
    d.prepara(QStringLiteral("INCLUSÃO"), agente.value(QStringLiteral("DESCRICAO")).toString(), letraAgente);
    d.exec();
    if (!d.confirmado())
        return;
    try {
        RiscosGrupo::incluiAgente(dm_.dbTolvane(), dm_.sessao().IdEmpresaSel,
            { m_ctx.idEscopo, letraAgente[0], idAgente, RiscosGrupo::intensidade(d.itemOcorrencia()),
                RiscosGrupo::grau(d.itemGrau()) });
    } catch (const zk::ValidationError& e) {
        // A validation message is shown as it is; other errors get the text asking to try again.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros ao incluir o agente. Tente novamente.\n\n") + e.message());
        return;
    }
    // The list is reloaded before the signal, so a receiver finds this page already showing the
    // new row.
    recarregaLancados();
    restauraLinhas(linhaCat, linhaLanc);
    emit grupoAlterado();
}

// Opens the dialog with the row's present values and ends in one of three ways: delete, cancel or
// write. After a failed write the list is read again too, so it shows what is stored.
void PaginaRiscosGrupo::alteraAgente()
{
    const int linhaCat = dbgAgentes->currentRow();
    const int l = dbgLancados->currentRow();
    if (!podeEditar() || l < 0)
        return;
    const QString letraRow = campo(m_lancados, l, "ID_RISCO");
    TfrmPCMSOLancRiscos d(this);
    d.prepara(QStringLiteral("ALTERAÇÃO"), m_lancados->value(l, QStringLiteral("DESCRICAO")).toString(), letraRow,
        campo(m_lancados, l, "INTENSIDADE"), campo(m_lancados, l, "GRAU_DE_RISCO"));
    d.exec();
    // Tested before confirmado(), as the dialog can also ask for deletion. eliminaAgente() works
    // on the current row, still the one edited here, and emits grupoAlterado() itself, so this
    // method returns without a second signal.
    if (d.EliminarRisco) {
        eliminaAgente();
        return;
    }
    if (!d.confirmado() || letraRow.isEmpty())
        return;
    try {
        // The last argument carries the occurrence and grade as the list read them, untrimmed,
        // beside the new values. On a ConflictError the reload below gives the next attempt fresh
        // values to start from.
        RiscosGrupo::alteraAgente(dm_.dbTolvane(),
            { m_ctx.idEscopo, letraRow[0], m_lancados->value(l, QStringLiteral("ID_AGENTE")).toInt(),
                RiscosGrupo::intensidade(d.itemOcorrencia()), RiscosGrupo::grau(d.itemGrau()) },
            { { QStringLiteral("INTENSIDADE"), m_lancados->value(l, QStringLiteral("INTENSIDADE")) },
                { QStringLiteral("GRAU_DE_RISCO"), m_lancados->value(l, QStringLiteral("GRAU_DE_RISCO")) } });
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        recarregaLancados();
        restauraLinhas(linhaCat, l);
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros ao alterar o agente. Tente novamente.\n\n") + e.message());
        recarregaLancados();
        restauraLinhas(linhaCat, l);
        return;
    }
    recarregaLancados();
    restauraLinhas(linhaCat, l);
    emit grupoAlterado();
}

void PaginaRiscosGrupo::eliminaAgente()
{
    const int l = dbgLancados->currentRow();
    if (!podeEditar() || l < 0)
        return;
    const int linhaCat = dbgAgentes->currentRow();
    const QString letraRow = campo(m_lancados, l, "ID_RISCO");
    if (letraRow.isEmpty())
        return;
    // This call is paired with Aguarde(QString()) on both the success and the failure path; a new
    // exit added between them must keep the pair. On failure the pair is closed before the error
    // dialog opens.
    Geral::Aguarde(QStringLiteral("Processando..."));
    try {
        RiscosGrupo::eliminaAgente(
            dm_.dbTolvane(), m_ctx.idEscopo, letraRow[0], m_lancados->value(l, QStringLiteral("ID_AGENTE")).toInt());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros ao eliminar o agente. Tente novamente.\n\n") + e.message());
        return;
    }
    recarregaLancados();
    // Passing the old position selects the row that moved up into the deleted one's place, or the
    // new last row if the last was deleted.
    restauraLinhas(linhaCat, l);
    Geral::Aguarde(QString());
    emit grupoAlterado();
}

// Both lists are read again only when CadastroAgentes::abre() returns true, because the
// catalogue's data appears in the launched list as well.
void PaginaRiscosGrupo::cadastroAgentes()
{
    // From this tab there is no launched harmful agent to replace nor a
    // Table-24 code to link.
    if (!CadastroAgentes::abre(dm_, this, {}))
        return;
    recarregaLancados();
    recarregaCatalogo(cgAgentesSocial->isChecked());
}

// Works from the selected catalogue row and does not read m_ctx, so it needs no group. An agent
// already in the standard list is refused before the dialog opens.
void PaginaRiscosGrupo::exportaRiscoPadrao()
{
    const int l = dbgAgentes->currentRow();
    if (l < 0)
        return;
    const int idAgente = m_catalogo->value(l, QStringLiteral("ID_AGENTE")).toInt();
    try {
        if (RiscosPadrao::noPadrao(dm_.dbTolvane(), idAgente)) {
            Dialogos::erro(QStringLiteral("Fator de Risco já incluso nos Riscos Padrão"));
            return;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    TfrmRiscosPadraoInclusao d(dm_, this);
    d.defineAgente(
        idAgente, campo(m_catalogo, l, "ID_RISCO"), m_catalogo->value(l, QStringLiteral("DESCRICAO")).toString());
    d.exec();
}

// The chosen agent is read by its id and not looked up in dbgAgentes, which lists the current
// letter alone; the choice may belong to another one. The test for an agent already launched is
// left to incluiAgente().
void PaginaRiscosGrupo::importaRiscosPadrao()
{
    if (!podeEditar())
        return;
    int id = 0;
    {
        // The inner block destroys this dialog before incluiAgente() opens the next one. An empty
        // saida() becomes 0, which the test below treats as no choice.
        TfrmRiscosPadrao lista(dm_, this);
        // A double click or Enter on a row still chooses it.
        lista.bbSeleciona->setVisible(false);
        lista.exec();
        id = lista.saida().value_or(0);
    }
    if (id <= 0)
        return;
    QVariantMap agente;
    try {
        agente = RiscosGrupo::agente(dm_.dbTolvane(), id);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    incluiAgente(agente);
}

void PaginaRiscosGrupo::MostraeSocial(bool mostra)
{
    // Set first, because RedimensionaPaineis() picks the column widths by this flag.
    m_esticado = mostra;
    pLancados->setVisible(!mostra);
    RedimensionaPaineis();
    update();
}

void PaginaRiscosGrupo::RedimensionaPaineis()
{
    // Stretched, the catalogue takes the launched list's room (the layout
    // gives it); shrunk, three eighths of the page. The columns follow.
    if (m_esticado) {
        // One number for each column, in the order given to setColumns(): four here, five for
        // dbgLancados. A column added there needs its number here. The launched grid is left out,
        // being hidden while stretched.
        LargurasGrade::aplica(dbgAgentes, { 1, 1, 3, 35 }, 40);
    } else {
        LargurasGrade::aplica(dbgAgentes, { 2, 2, 3, 14 }, 20);
        LargurasGrade::aplica(dbgLancados, { 2, 3, 30, 2, 2 }, 40);
    }
}

void PaginaRiscosGrupo::resizeEvent(QResizeEvent* e)
{
    // The zero timer runs once control is back in the event loop. With `this` as its context, the
    // call is dropped if the page is destroyed first.
    PaginaEscopo::resizeEvent(e);
    // After the layout has given the grids their new widths.
    QTimer::singleShot(0, this, [this] { RedimensionaPaineis(); });
}

bool PaginaRiscosGrupo::eventFilter(QObject* o, QEvent* e)
{
    // Up, Down, Page Up and Page Down in the search box go to the agent list.
    if (o == meProcura && e->type() == QEvent::KeyPress) {
        const int k = static_cast<const QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)
            && dbgAgentes->isVisible() && dbgAgentes->isEnabled()) {
            // The key press is used up by the change of focus: the first Down leaves the search
            // box and the next one moves within the list.
            dbgAgentes->setFocus();
            return true;
        }
    }
    if (o == dbgAgentes && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Returning true keeps the key from the grid's own handling, even when incluiAgente()
            // does nothing because no row is selected or the group cannot be edited.
            incluiAgente();
            return true;
        }
    }
    return PaginaEscopo::eventFilter(o, e);
}
