/*
 * Moves chosen employees of one client, with their medical records, to another, and supplies the
 * parts that the transfer dialog shares: the list page, the list painting and the confirmation
 * list. In the split, carrega fills m_lista, linhaDe turns a row of it into an entry of m_selecao,
 * and processa checks that selection, has it confirmed three times and hands it to MoveEmpregados.
 * Both grids show their lists row for row, so a grid row is a list index and a changed list has to
 * be painted again at once. Client A is fixed when the dialog is built.
 */
#include "registry/clients/screens/ClientesDivisao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/ListaClientes.h"
#include "core/screens/ListaDupla.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace M = MoveEmpregados;

namespace {
QString S(const char* t)
{
    return QString::fromUtf8(t);
}

// Dismissed employees: red on light yellow, a red dark enough to read.
const QColor kFundoDemitido(255, 255, 159);
// The transfer dialog's own legend repeats both colours in a style sheet, so a change here has to
// be made there too.
const QColor kTextoDemitido(176, 0, 0);

QPushButton* botao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Comes without a parent and without a connection: the layout it is added to gives it to the
// dialog, and the dialog connects it to reject.
QToolButton* botaoFecha()
{
    auto* f = new QToolButton;
    f->setObjectName(QStringLiteral("LMDButton1"));
    f->setToolTip(QStringLiteral("Fecha"));
    f->setText(QStringLiteral("X"));
    return f;
}

QLabel* legenda()
{
    auto* l = new QLabel(QStringLiteral("* empregados demitidos"));
    l->setObjectName(QStringLiteral("lLegenda"));
    // A label does not paint its Window colour by itself; without this the palette's yellow
    // background would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kFundoDemitido);
    p.setColor(QPalette::WindowText, kTextoDemitido);
    l->setPalette(p);
    return l;
}

// Leaves other items in the grid's own colours and never sets them back, so it has to be given a
// freshly made item.
void pintaDemitido(QTableWidgetItem* i, bool demitido)
{
    if (!demitido)
        return;
    i->setForeground(kTextoDemitido);
    i->setBackground(kFundoDemitido);
}
} // namespace

// Fills in just the names and texts of the two sides. The caller adds its callbacks before handing
// the page to ListaDupla; the left grid's object name is what differs between the two dialogs.
ListaDupla::Pagina paginaEmpregados(const QString& nomeLista)
{
    ListaDupla::Pagina p;
    p.esquerda = { nomeLista, QStringLiteral("Cadastrados"), S("Dê duplo clique para incluir o agente"),
        QStringLiteral("Inclui Empregado"), QStringLiteral("bIncluiEmpregado") };
    p.direita = { QStringLiteral("dbgSelecionado"), QStringLiteral("Selecionados"),
        S("Dê duplo clique para eliminar o agente"), QStringLiteral("Elimina Empregado"),
        QStringLiteral("bEliminaEmpregado") };
    return p;
}

// Rebuilds the one name column from scratch. setItem hands each item to the grid, which deletes
// the one it replaces. A flag list shorter than the names counts as false for the rest, because
// value gives the default beyond the end. The current cell goes back to row 0 after each fill,
// whatever row was current before.
void preencheListaEmpregados(QTableWidget* g, const QStringList& nomes, const QList<bool>& demitidos)
{
    g->setRowCount(int(nomes.size()));
    for (int r = 0; r < nomes.size(); ++r) {
        auto* i = new QTableWidgetItem(nomes.at(r));
        pintaDemitido(i, demitidos.value(r));
        g->setItem(r, 0, i);
    }
    if (!nomes.isEmpty())
        g->setCurrentCell(0, 0);
}

// ---- notices ---------------------------------------------------------------

TfrmAvisoMovimento::TfrmAvisoMovimento(const QString& titulo, const QStringList& linhas, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(titulo);
    // The property holds the answer. It starts as false and turns true with bbAvancar alone, so
    // closing the notice in another way reads as a refusal.
    setProperty("Procede", false);
    auto* v = new QVBoxLayout(this);
    auto* t = new QLabel(titulo);
    t->setObjectName(QStringLiteral("lTitulo"));
    v->addWidget(t);
    // Each entry of linhas becomes a paragraph of its own, with a blank line between two; wrapping
    // inside a paragraph is left to the label.
    auto* texto = new QLabel(linhas.join(QStringLiteral("\n\n")));
    texto->setObjectName(QStringLiteral("pTexto"));
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto* h = new QHBoxLayout;
    auto* avanca = botao(QStringLiteral("&Avançar"), "bbAvancar");
    avanca->setDefault(true);
    auto* fecha = botaoFecha();
    h->addStretch();
    h->addWidget(avanca);
    h->addWidget(fecha);
    v->addLayout(h);
    connect(avanca, &QPushButton::clicked, this, [this] {
        setProperty("Procede", true);
        accept();
    });
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
}

TfrmClienteDivisaoAviso::TfrmClienteDivisaoAviso(TDMBase&, QWidget* parent)
    : TfrmAvisoMovimento(S("Atenção - DESMEMBRAMENTO DE CLIENTES"),
        { S("O DESMEMBRAMENTO DE CLIENTES não se encarrega de fazer a transferência do empregado. "),
            S("Ele move o empregado e todos os dados da ficha médica para um novo cliente, ou seja, todos"),
            S("os exames ADMISSIONAL, PERÍODICO,  DEMISSIONAL, etc. que forem lançados no CLIENTE "),
            S("ORIGEM seram automaticamente apagados deste e lançados no CLIENTE DESTINO."),
            S("Assim sendo, toda a movimentaçào de prontuários feitos no CLIENTE ORIGEM será ignorada, e "),
            S("este terá sua história somente no CLIENTE DESTINO."),
            S("Para CONSERVAR OS DADOS do empregado no CLIENTE ORIGEM  e  lançar somente as "),
            S("informações como nome, enderéço, setor e função no CLIENTE DESTINO deve-se proceder"),
            S("com a TRANSFERÊNCIA DO EMPREGADO (menu extras.> transferência de empregados). "),
            S("Dessa forma não se elimina a história do empregado no CLIENTE ORIGEM, e este é lançado"),
            S(" no CLIENTE DESTINO com o status TRANSFERIDO.") },
        parent)
{
}

TfrmClienteTransfEmpAviso::TfrmClienteTransfEmpAviso(TDMBase&, QWidget* parent)
    : TfrmAvisoMovimento(S("Atenção - TRANSFERÊNCIA DE EMPREGADO"),
        { S("Neste processo da TRANSFERÊNCIA DE EMPREGADOS, MANTÉM-SE  toda a história médica "),
            S("do empregado no CLIENTE ORIGEM e CADASTRA-SE o empregado no NOVO CLIENTE com o "),
            S("status de transferido sem nenhuma movimentação, ou seja, NENHUM lançamento de ficha médica "),
            S("do CLIENTE ORIGEM serão movidos para o CLIENTE DESTINO.") },
        parent)
{
}

// ---- confirmation list -------------------------------------------------------

TfrmClientesDivisaoMens::TfrmClientesDivisaoMens(Tipo tipo, const M::Selecao& s, const QString& origem,
    const QString& destino, const QString& resumo, const QList<int>& situacoes, QWidget* parent)
    : QDialog(parent)
{
    // One dialog serves both operations, and this flag picks the object name, the texts and
    // whether there is a fifth column.
    const bool transf = tipo == Tipo::Transferencia;
    setObjectName(transf ? QStringLiteral("frmClientesTransfMens") : QStringLiteral("frmClientesDivisaoMens"));
    setWindowTitle(transf ? S("Transferência de Empregados") : S("Desmembramento de Clientes"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(transf
            ? S("Os empregados abaixo foram selecionados do Cliente A para serem cadastrados no Cliente B")
            : S("Os empregados abaixo foram selecionados do Cliente A para serem migrados para o Cliente B")));
    auto* g = new QGridLayout;
    auto* a = new QLabel(origem);
    a->setObjectName(QStringLiteral("pClienteA"));
    auto* b = new QLabel(destino);
    b->setObjectName(QStringLiteral("pClienteB"));
    g->addWidget(new QLabel(QStringLiteral("Origem:")), 0, 0);
    g->addWidget(a, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Destino:")), 1, 0);
    g->addWidget(b, 1, 1);
    v->addLayout(g);
    // The column count is taken from these titles. The extra title and the extra cell in the loop
    // below hang on the same flag and have to stay together, or a cell would fall outside the
    // grid.
    QStringList titulos { S("Código"), QStringLiteral("Nome"), S("Função"), QStringLiteral("Setor") };
    if (transf)
        titulos << S("No Cliente B");
    m_grade = new QTableWidget(int(s.size()), int(titulos.size()));
    m_grade->setObjectName(QStringLiteral("dbgSelecionado"));
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < s.size(); ++r) {
        const M::Selecionado& l = s.at(r);
        // situacoes runs parallel to s: a value of 42 reads as an update of registration 42, and 0
        // or a missing entry as new. The split passes an empty list, since it has no such column.
        QStringList c { QString::number(l.idEmpregado), l.nome, l.nomeFuncao, l.nomeSetor };
        if (transf)
            c << (situacoes.value(r) > 0 ? S("Atualiza o cadastro %1").arg(situacoes.value(r)) : S("Novo"));
        for (int k = 0; k < c.size(); ++k) {
            auto* i = new QTableWidgetItem(c.at(k));
            pintaDemitido(i, l.demitido);
            m_grade->setItem(r, k, i);
        }
    }
    v->addWidget(m_grade);
    auto* r = new QLabel(resumo);
    r->setObjectName(QStringLiteral("lResumo"));
    v->addWidget(r);
    v->addWidget(legenda());
    auto* h = new QHBoxLayout;
    auto* confirma = botao(QStringLiteral("C&onfirma"), "bbConfirma");
    confirma->setDefault(true);
    auto* cancela = botao(QStringLiteral("&Cancela"), "bbCancela");
    auto* fecha = botaoFecha();
    h->addStretch();
    h->addWidget(confirma);
    h->addWidget(cancela);
    h->addWidget(fecha);
    v->addLayout(h);
    // The caller reads the tag after exec. Cancelling and closing go through reject and do not
    // touch it.
    connect(confirma, &QPushButton::clicked, this, [this] {
        m_tag = 1;
        accept();
    });
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
}

// ---- the split ---------------------------------------------------------------

TfrmClientesDivisao::TfrmClientesDivisao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmClientesDivisao"));
    setWindowTitle(QStringLiteral("Desmembramento de Clientes"));
    auto& c = m_dm.dbTolvane();
    // Read once and kept, so the employees, the label and the final move refer to the same client
    // for as long as the dialog is open.
    m_clienteA = m_dm.cliente().id();
    const int idAvulso = M::idAvulsoParticular(c, m_dm.Cliente_Avulso_Particular);
    // An id of 0 means that there is no one-off client. Without the first test, a client A of 0
    // would match it and open the one-off choices.
    m_aEhAvulso = idAvulso != 0 && idAvulso == m_clienteA;

    auto* v = new QVBoxLayout(this);
    ListaDupla::Pagina pagina = paginaEmpregados(QStringLiteral("dbgEmpregados"));
    // These callbacks use the grids and the search box, which are assigned only after ListaDupla
    // exists, so they may not run while it is being built.
    pagina.inclui = [this] { incluiEmpregado(); };
    pagina.elimina = [this] { eliminaEmpregado(); };
    pagina.todos = [this] { selecionaTodos(); };
    pagina.limpa = [this] {
        m_selecao.clear();
        atualizaSelecao();
    };
    pagina.busca = [this] { busca(); };
    // Typing does not search; the operator starts that. Only an emptied text, or one of blanks,
    // reloads the list straight away.
    pagina.textoMudou = [this](const QString& t) {
        if (t.trimmed().isEmpty())
            busca();
    };
    m_listas = new ListaDupla(this, std::move(pagina));
    m_dbgEmpregados = m_listas->lista();
    m_dbgSelecionado = m_listas->selecao();
    m_mePesquisa = m_listas->pesquisa();
    // Client A.
    QVBoxLayout* esq = m_listas->topoEsquerda();
    esq->addWidget(new QLabel(QStringLiteral("Cliente A")));
    m_pClienteA = new QLabel(QStringLiteral("%1 - %2").arg(m_clienteA).arg(m_dm.cliente().razaoSocial()));
    m_pClienteA->setObjectName(QStringLiteral("pClienteA"));
    esq->addWidget(m_pClienteA);
    m_cgSelClienteAvulso = new QCheckBox(QStringLiteral("Selecionar Cliente Tipo Avulso"));
    m_cgSelClienteAvulso->setObjectName(QStringLiteral("cgSelClienteAvulso"));
    // Offered only when client A is the one-off client. The panel with the second box stays hidden
    // until habilitaClienteAvulso has something to show in it.
    m_cgSelClienteAvulso->setVisible(m_aEhAvulso);
    esq->addWidget(m_cgSelClienteAvulso);
    m_painelAvulso = new QWidget;
    m_painelAvulso->setObjectName(QStringLiteral("Panel6"));
    auto* pa = new QHBoxLayout(m_painelAvulso);
    pa->setContentsMargins(0, 0, 0, 0);
    m_cbAvulso = new QComboBox;
    m_cbAvulso->setObjectName(QStringLiteral("cbAvulso"));
    pa->addWidget(m_cbAvulso);
    m_painelAvulso->setVisible(false);
    esq->addWidget(m_painelAvulso);
    // Client B.
    QVBoxLayout* dir = m_listas->topoDireita();
    auto* tb = new QHBoxLayout;
    auto* rotuloB = new QLabel(QStringLiteral("Cliente B"));
    tb->addWidget(rotuloB);
    m_labelCodCliB = new QLabel;
    m_labelCodCliB->setObjectName(QStringLiteral("LabelCodCliB"));
    tb->addWidget(m_labelCodCliB);
    dir->addLayout(tb);
    m_dblcbClientesB = new QComboBox;
    m_dblcbClientesB->setObjectName(QStringLiteral("dblcbClientesB"));
    rotuloB->setBuddy(m_dblcbClientesB);
    dir->addWidget(m_dblcbClientesB);
    v->addLayout(m_listas->metades());
    auto* base = new QHBoxLayout;
    base->addWidget(legenda());
    base->addStretch();
    auto* processa = botao(QStringLiteral("&Processa"), "bbConfirma");
    base->addWidget(processa);
    auto* fecha = botaoFecha();
    base->addWidget(fecha);
    v->addLayout(base);

    Geral::Aguarde(QStringLiteral("Processando clientes e empregados..."));
    // The program's client list narrows to client A while the split is open;
    // its opener fills it again with every active client afterwards.
    {
        // Stays empty when client A is not among the active clients, and the shared list is then
        // emptied as well.
        QList<ListaClientes::Cliente> soA;
        for (const ListaClientes::Cliente& x : Geral::ClientesAtivos(c))
            if (x.idCliente == m_clienteA)
                soA << x;
        m_dm.mdClientes().substitui(soA, false);
    }
    for (const M::Opcao& o : M::clientesAtivos(c, m_clienteA))
        m_dblcbClientesB->addItem(o.nome, o.id);
    // The box is not connected yet, so the first code is written by hand. With no client to choose
    // the label stays blank instead of showing 0.
    if (m_dblcbClientesB->count() > 0)
        m_labelCodCliB->setText(QString::number(idClienteB()));
    Geral::Aguarde(QString());

    // Connected after the filling, so the items added above have set off no handler. From here on
    // the label follows the box.
    connect(m_dblcbClientesB, &QComboBox::currentIndexChanged, this,
        [this] { m_labelCodCliB->setText(QString::number(idClienteB())); });
    connect(m_cgSelClienteAvulso, &QCheckBox::toggled, this, &TfrmClientesDivisao::habilitaClienteAvulso);
    connect(m_cbAvulso, &QComboBox::currentIndexChanged, this, &TfrmClientesDivisao::processaEmpregados);
    connect(processa, &QPushButton::clicked, this, &TfrmClientesDivisao::processa);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
    // The first load goes through the search with an empty text and so asks for at most 50
    // employees.
    busca();
}

TfrmClientesDivisao::~TfrmClientesDivisao() = default;

// An empty box has no data, which converts to 0.
int TfrmClientesDivisao::idClienteB() const
{
    return m_dblcbClientesB->currentData().toInt();
}

// True only while a one-off client is really chosen; ticking the box is not enough when the list
// is empty. carrega and linhaDe each ask this anew, so m_lista has to be reloaded whenever the
// answer changes. The check box and m_cbAvulso both do that through processaEmpregados, and a row
// is then turned into an entry in the same mode in which it was loaded.
bool TfrmClientesDivisao::modoAvulso() const
{
    return m_aEhAvulso && m_cgSelClienteAvulso->isChecked() && m_cbAvulso->currentIndex() >= 0;
}

void TfrmClientesDivisao::habilitaClienteAvulso()
{
    auto& c = m_dm.dbTolvane();
    // The option also needs avulsoCadastrado to be above 0; otherwise the panel stays hidden and
    // the employees are loaded as for an ordinary client.
    const bool mostra = m_aEhAvulso && m_cgSelClienteAvulso->isChecked() && M::avulsoCadastrado(c) > 0;
    {
        // Clearing the box and adding its first item both change the current index. Unblocked,
        // each would load the employees, the first time with a half-filled box; the single load
        // comes at the end of the method.
        const QSignalBlocker b(m_cbAvulso);
        m_cbAvulso->clear();
        if (mostra) {
            Geral::Aguarde(QStringLiteral("Processando clientes avulso..."));
            for (const M::Opcao& o : M::clientesAvulsos(c))
                m_cbAvulso->addItem(o.nome, o.id);
            Geral::Aguarde(QString());
        }
    }
    m_painelAvulso->setVisible(mostra);
    processaEmpregados();
}

void TfrmClientesDivisao::busca()
{
    carrega(true);
}

// Loads the list of the chosen client without regard to the search box, even when text is left in
// it.
void TfrmClientesDivisao::processaEmpregados()
{
    carrega(false);
}

// Both loads end here. A search takes the text and a limit of 50, while a plain load passes an
// empty text and 0. modoAvulso decides which of the two queries is asked.
void TfrmClientesDivisao::carrega(bool pesquisa)
{
    auto& c = m_dm.dbTolvane();
    const QString texto = pesquisa ? m_mePesquisa->text() : QString();
    Geral::Aguarde(
        pesquisa ? QStringLiteral("Buscando o texto: '%1'.").arg(texto) : QStringLiteral("Processando empregados..."));
    // m_lista is assigned only once the query has returned. If it throws, list and grid both keep
    // their former rows and still match, and the wait notice is ended before the exception goes
    // on.
    try {
        // The one-off client's own list shows each employee once; its search
        // shows one row per record.
        m_lista = modoAvulso()
            ? M::empregadosDoAvulso(c, m_clienteA, m_cbAvulso->currentData().toInt(), texto, pesquisa)
            : M::empregadosDoCliente(c, m_clienteA, texto, M::Busca::Contem, pesquisa ? 50 : 0);
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    QStringList nomes;
    QList<bool> dem;
    for (const M::EmpregadoLista& e : m_lista) {
        nomes << e.nome;
        dem << e.demitido;
    }
    preencheListaEmpregados(m_dbgEmpregados, nomes, dem);
    m_mePesquisa->setFocus();
}

// Builds the selection entry for one row of m_lista. A one-off employee is identified by the
// one-off client's id as well, so that mode needs a call of its own. Either way client A's name
// goes in as the origin.
M::Selecionado TfrmClientesDivisao::linhaDe(const M::EmpregadoLista& e)
{
    auto& c = m_dm.dbTolvane();
    if (modoAvulso())
        return M::incluiEmpregadoAvulso(c, e.idCliente, e.idClienteAvulso, e.codigo, m_dm.cliente().razaoSocial());
    return M::incluiEmpregado(c, e.idCliente, e.codigo, m_dm.cliente().razaoSocial());
}

// The row is checked against m_lista and the employee against the selection before the wait notice
// opens, so these early returns have no notice to end.
void TfrmClientesDivisao::incluiEmpregado()
{
    const int r = m_dbgEmpregados->currentRow();
    if (r < 0 || r >= m_lista.size())
        return;
    const M::EmpregadoLista& e = m_lista.at(r);
    if (M::jaSelecionado(m_selecao, e.codigo, e.nome)) {
        Dialogos::erro(S("Empregado já lançado"));
        return;
    }
    Geral::Aguarde(QStringLiteral("Incluindo empregado..."));
    // Declared outside the try block so that it can be appended after the notice has ended; a
    // failed read leaves the selection unchanged.
    M::Selecionado l;
    try {
        l = linhaDe(e);
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    m_selecao.append(l);
    M::ordena(m_selecao);
    atualizaSelecao();
}

// Removes by position, which holds because m_selecao is painted again after each sort. After the
// repaint row 0 is current: taking out row 2 of 4 leaves three rows with the first one marked, so
// a second click removes that one.
void TfrmClientesDivisao::eliminaEmpregado()
{
    const int r = m_dbgSelecionado->currentRow();
    if (r < 0 || r >= m_selecao.size())
        return;
    m_selecao.removeAt(r);
    atualizaSelecao();
}

// Replaces the whole selection with the rows now listed, and an empty list therefore clears it.
// The local list is assigned only at the end, so an exception keeps the former selection.
void TfrmClientesDivisao::selecionaTodos()
{
    Geral::Aguarde(QStringLiteral("Processando.. registros"));
    M::Selecao s;
    try {
        // The duplicate test looks at the new list s, not at m_selecao, which is about to be
        // replaced. Rows with code 7 ANA, 7 ANA and 9 RUI give two entries. Skipped rows still
        // advance the progress, and with no rows the division by the size is never reached.
        for (int i = 0; i < m_lista.size(); ++i) {
            // A list with one row per record names an employee more than once.
            if (!M::jaSelecionado(s, m_lista.at(i).codigo, m_lista.at(i).nome))
                s.append(linhaDe(m_lista.at(i)));
            Geral::AguardeProgresso(int((i + 1) * 100 / m_lista.size()));
        }
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    M::ordena(s);
    m_selecao = s;
    atualizaSelecao();
    if (m_dbgEmpregados->rowCount() > 0)
        m_dbgEmpregados->setCurrentCell(0, 0);
}

void TfrmClientesDivisao::atualizaSelecao()
{
    QStringList nomes;
    QList<bool> dem;
    for (const M::Selecionado& l : m_selecao) {
        nomes << l.nome;
        dem << l.demitido;
    }
    preencheListaEmpregados(m_dbgSelecionado, nomes, dem);
}

// Nothing is moved until the refusal check, the confirmation list and two questions have been
// passed, in that order; a return at any of them leaves the dialog open with its selection.
void TfrmClientesDivisao::processa()
{
    auto& c = m_dm.dbTolvane();
    // Gathered once, so that the check and the move work on the same pair of clients and the same
    // one-off settings.
    const M::Desmembramento d { m_clienteA, idClienteB(), m_dm.Cliente_Avulso_Particular, M::avulsoCadastrado(c) };
    // An empty text means that the split may go on; otherwise the text is itself the message for
    // the operator.
    const QString recusa = M::recusaDesmembramento(c, d, m_selecao);
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    // Puts the grid, the confirmation list and the move in the same order.
    M::ordena(m_selecao);
    atualizaSelecao();
    const QString nomeB = m_dblcbClientesB->currentText();
    // These counts serve the summary line alone; the move does not use them.
    const M::Resumo r = M::resumo(c, m_selecao);
    TfrmClientesDivisaoMens lista(TfrmClientesDivisaoMens::Tipo::Desmembramento, m_selecao, m_pClienteA->text(),
        QStringLiteral("%1 - %2").arg(d.clienteB).arg(nomeB),
        S("Serão migrados %1 empregado(s), %2 ficha(s) médica(s) e %3 agendamento(s).")
            .arg(r.empregados)
            .arg(r.fichas)
            .arg(r.agendamentos),
        {}, this);
    lista.exec();
    // Decided by the tag, which bbConfirma sets to 1, and not by the result of exec.
    if (lista.tag() != 1)
        return;
    using Dialogos::Botao;
    const QString q1 = S("Será desmembrado o cliente A:\n") + m_pClienteA->text() + S("\npara um segundo cliente B:\n")
        + nomeB
        + S(", ou seja\ntodos os empregados do Cliente A que foram\nselecionados serão migrados para o Cliente B.\n\n"
            "Confirma o desmembramento?");
    if (Dialogos::pergunta(
            QStringLiteral("Cuidado"), q1, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    // Asked only after the first question was answered with yes, because the move cannot be
    // undone. Any answer other than Sim to either one stops the run.
    const QString q2 = S("QUE FIQUE BEM CLARO...\n\nEste processo é IRREVERSÍVEL.\n\nOu seja, uma vez efetuado a "
                         "migração você não mais \npoderá efetuar uma nova migração para o cliente destino.\nAssim "
                         "sendo, tenha certeza de que os devidos funcionários\nestão sendo migrados corretamente.\n\n"
                         "Posso concluir o processo?");
    if (Dialogos::pergunta(
            QStringLiteral("Cuidado"), q2, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    M::Execucao e;
    // The move reports two steps, each with a progress of its own, so the bar goes back to 0
    // whenever a step begins.
    e.passo = [](int passo) {
        Geral::Aguarde(passo == 1 ? QStringLiteral("Processando desmembramento...PASSO 1 de 2")
                                  : QStringLiteral("Processando desmembramento...PASSO 2 de 2"));
        Geral::AguardeProgresso(0);
    };
    // A step with nothing to count has a total of 0, which qMax turns into 1, so the bar shows 0
    // instead of dividing by zero.
    e.progresso = [](int feitos, int total) { Geral::AguardeProgresso(feitos * 100 / qMax(total, 1)); };
    try {
        M::desmembra(c, d, m_selecao, e);
    } catch (const std::exception&) {
        Geral::Aguarde(QString());
        Dialogos::mensagem(QStringLiteral("Erro"),
            S("Ocorreram erros\nO desmembramento não teve sucesso.\nRepita o processo persistindo o "
              "erro consulte\no administrador do sistema"),
            Dialogos::Icone::Erro);
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(S("Atenção"), QStringLiteral("Desmembramento COM SUCESSO"), Dialogos::Icone::Informacao);
    // Reached only after a finished move, so an accepted dialog tells the opener that the
    // employees have changed client.
    accept();
}
