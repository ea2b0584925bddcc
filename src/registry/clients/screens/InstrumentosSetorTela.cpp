/*
 * Maintains the work instruments of one client's sector: a tab lists them and removes single ones,
 * one dialog edits the whole list against the catalogue, and another imports ticked instruments
 * from a chosen sector. The tab asks its callback for the current sector at each action, opens the
 * dialog for it and reads the list again afterwards. The selection dialog changes a list in memory
 * that reaches the database through grava(); the import dialog fills its boxes in a chain, from
 * client to sector to instruments.
 */
#include "registry/clients/screens/InstrumentosSetorTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace I = InstrumentosSetor;

namespace {
// Builds a read-only grid whose number of columns follows the titles. Cell editing is switched
// off, which leaves the double click free for including and excluding rows. The grid is created
// without a parent; the layout it is added to gives it one, and with it an owner.
QTableWidget* grade(const QString& nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()));
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// Expects a grid with code and description as its first two columns. Row i shows l[i], and the
// callers rely on that to turn a row back into a list entry. The table owns the items and deletes
// those it replaces.
void preenche(QTableWidget* g, const QList<I::Instrumento>& l)
{
    g->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(QString::number(l[i].id)));
        g->setItem(i, 1, new QTableWidgetItem(l[i].descricao));
    }
    // Puts the cursor back on the first row after each refill, so a row is current without a
    // click. An empty list has no cell to select.
    if (!l.isEmpty())
        g->setCurrentCell(0, 1);
}

} // namespace

// Selection ------------------------------------------------------------------

TfrmInstTrabSel::TfrmInstTrabSel(TDMBase& dm, int idCliente, int codigoSetor, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
    , m_codigoSetor(codigoSetor)
{
    setObjectName(QStringLiteral("TfrmInstTrabSel"));
    setWindowTitle(QStringLiteral("Instrumentos de Trabalho - Seleção"));
    resize(900, 560);
    auto* raiz = new QVBoxLayout(this);
    auto* grades = new QHBoxLayout;
    auto* gL = new QGroupBox(QStringLiteral("LANÇADOS"));
    auto* lL = new QVBoxLayout(gL);
    vdbGrid = grade(QStringLiteral("vdbGrid"), { QStringLiteral("Código"), QStringLiteral("Descrição") });
    vdbGrid->setToolTip(QStringLiteral("Dê duplo click para excluir Inst.Trab."));
    lL->addWidget(vdbGrid);
    auto* gC = new QGroupBox(QStringLiteral("CADASTRADOS"));
    auto* lC = new QVBoxLayout(gC);
    VolgaDBGrid1 = grade(QStringLiteral("VolgaDBGrid1"), { QStringLiteral("Código"), QStringLiteral("Descrição") });
    VolgaDBGrid1->setToolTip(QStringLiteral("Dê duplo click para incluir Inst.Trab."));
    lC->addWidget(VolgaDBGrid1);
    auto* busca = new QHBoxLayout;
    auto* lP = new QLabel(QStringLiteral("Procura Inst. Trab. Cad.:"));
    mePesquisa = new QLineEdit;
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    lP->setBuddy(mePesquisa);
    busca->addWidget(lP);
    busca->addWidget(mePesquisa, 1);
    lC->addLayout(busca);
    grades->addWidget(gL, 1);
    grades->addWidget(gC, 1);
    raiz->addLayout(grades, 1);
    auto* botoes = new QHBoxLayout;
    auto* bInformacao = new QPushButton(QStringLiteral("Cadastro"));
    bInformacao->setObjectName(QStringLiteral("bInformacao"));
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"));
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter would then
    // press one of them while the user is still typing in the search field.
    bbConfirma->setAutoDefault(false);
    bInformacao->setAutoDefault(false);
    botoes->addWidget(bInformacao);
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"));
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setAutoDefault(false);
    botoes->addWidget(bbFecha);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    raiz->addLayout(botoes);

    // Each change of the text is put in upper case and searched at once. Without the blocker
    // setText() would emit textChanged again and repeat the search: typing "m" after "A" gives
    // "AM" and one query.
    connect(mePesquisa, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QSignalBlocker b(mePesquisa);
        mePesquisa->setText(t.toUpper());
        pesquisa();
    });
    connect(VolgaDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r) { incluiDoCatalogo(r); });
    connect(vdbGrid, &QTableWidget::cellDoubleClicked, this, [this](int r) { exclui(r); });
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        if (grava())
            accept();
    });
    connect(bInformacao, &QPushButton::clicked, this, &TfrmInstTrabSel::cadastro);
    NavegacaoTeclas::instala(this, NavegacaoTeclas::Botoes::Movem);

    carregaLancados();
    pesquisa();
}

// Discards the list in memory and starts again from the database, so unsaved additions and
// removals are lost; cadastro() saves before it comes here for that reason. m_gravados keeps what
// was stored at loading time and goes back to I::grava() together with the edited list.
void TfrmInstTrabSel::carregaLancados()
{
    Geral::Aguarde(QStringLiteral("Processando Instrumentos de Trabalho..."));
    m_lancados.clear();
    m_gravados = {};
    try {
        m_gravados = I::gravados(m_dm.dbTolvane(), m_idCliente, m_codigoSetor);
        for (const auto& i : I::doSetor(m_dm.dbTolvane(), m_idCliente, m_codigoSetor))
            m_lancados.append({ i, true });
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    mostraLancados();
}

// A failed search empties the catalogue as well as the grid. Both have to change together, since
// incluiDoCatalogo() uses the grid row as an index into m_catalogo.
void TfrmInstTrabSel::pesquisa()
{
    try {
        m_catalogo = I::catalogo(m_dm.dbTolvane(), mePesquisa->text());
    } catch (const zk::Error& e) {
        m_catalogo.clear();
        Dialogos::erro(e.message());
    }
    preenche(VolgaDBGrid1, m_catalogo);
}

// Sorts m_lancados itself, not a copy, so that a grid row is also the index exclui() needs. With A
// and C stored and B just added, the rows become B, A, C, and a double click on row 0 removes B.
void TfrmInstTrabSel::mostraLancados()
{
    // Added instruments first, then the stored ones, each by description.
    std::stable_sort(m_lancados.begin(), m_lancados.end(), [](const Linha& a, const Linha& b) {
        if (a.cadastrado != b.cadastrado)
            return !a.cadastrado;
        return QString::localeAwareCompare(a.instrumento.descricao, b.instrumento.descricao) < 0;
    });
    QList<I::Instrumento> l;
    for (const Linha& x : std::as_const(m_lancados))
        l << x.instrumento;
    preenche(vdbGrid, l);
    // The colours mark the additions not yet saved. They are set after preenche(), which creates
    // new items and would wipe out earlier colouring.
    for (int r = 0; r < m_lancados.size(); ++r)
        if (!m_lancados[r].cadastrado)
            for (int c = 0; c < 2; ++c) {
                vdbGrid->item(r, c)->setForeground(QColor(Qt::darkGreen));
                vdbGrid->item(r, c)->setBackground(QColor(Qt::white));
            }
}

void TfrmInstTrabSel::incluiDoCatalogo(int linha)
{
    if (linha < 0 || linha >= m_catalogo.size())
        return;
    const I::Instrumento& i = m_catalogo[linha];
    // An instrument already in the list, compared by id, is not added twice. A stored one that was
    // excluded and is then included again comes back as an addition, with cadastrado false, and so
    // sorts to the top in green.
    if (std::none_of(m_lancados.cbegin(), m_lancados.cend(), [&](const Linha& x) { return x.instrumento.id == i.id; }))
        m_lancados.append({ i, false });
    mostraLancados();
}

// Takes the row out of the list in memory only; the database keeps the instrument until grava()
// runs, so closing the dialog without saving leaves it stored.
void TfrmInstTrabSel::exclui(int linha)
{
    if (linha < 0 || linha >= m_lancados.size())
        return;
    m_lancados.removeAt(linha);
    mostraLancados();
}

bool TfrmInstTrabSel::grava()
{
    Geral::Aguarde(QStringLiteral("Gravando instrumentos selecionados..."));
    // ids is the complete list wanted for the sector, stored and added instruments alike, not just
    // the differences.
    QList<int> ids;
    for (const Linha& x : std::as_const(m_lancados))
        ids << x.instrumento.id;
    try {
        I::grava(m_dm.dbTolvane(), m_idCliente, m_codigoSetor, ids, m_gravados);
    } catch (const zk::ConflictError& e) {
        // A conflict shows its own message, while other errors get a general one; its handler
        // therefore comes first. Either way the result is false, which keeps the dialog open with
        // the user's list intact.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente"));
        return false;
    }
    Geral::Aguarde(QString());
    return true;
}

// Saves before opening the instrument registry, because the reload afterwards replaces the list in
// memory. If saving fails, the registry is not opened and nothing is lost. Once saved, closing the
// dialog with "Fecha" does not undo it.
void TfrmInstTrabSel::cadastro()
{
    if (!grava())
        return;
    Telas::abre(Chaves::InstrumentosTrabalho, this);
    carregaLancados();
    pesquisa();
}

// Import ---------------------------------------------------------------------

TfrmSetoresClienteCadInstImp::TfrmSetoresClienteCadInstImp(
    TDMBase& dm, int idCliente, int codigoSetor, const QString& nomeSetor, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
    , m_codigoSetor(codigoSetor)
    , m_nomeSetor(nomeSetor)
{
    setObjectName(QStringLiteral("TfrmSetoresClienteCadInstImp"));
    setWindowTitle(QStringLiteral("Importação de Instrumentos de trabalho"));
    resize(720, 520);
    auto* raiz = new QVBoxLayout(this);
    auto* pSetor = new QLabel(nomeSetor);
    pSetor->setObjectName(QStringLiteral("pSetor"));
    raiz->addWidget(pSetor);
    auto* rgMostrar = new QGroupBox(QStringLiteral("Cliente"));
    rgMostrar->setObjectName(QStringLiteral("rgMostrar"));
    auto* lr = new QHBoxLayout(rgMostrar);
    rbAtual = new QRadioButton(QStringLiteral("Atual"));
    rbAtual->setObjectName(QStringLiteral("rbAtual"));
    rbOutro = new QRadioButton(QStringLiteral("Outro"));
    rbOutro->setObjectName(QStringLiteral("rbOutro"));
    // Checked before the signals are connected, so the first fill happens once, through the
    // mostraCliente() call at the end of the constructor.
    rbAtual->setChecked(true);
    lr->addWidget(rbAtual);
    lr->addWidget(rbOutro);
    lr->addStretch();
    raiz->addWidget(rgMostrar);
    auto* lc = new QHBoxLayout;
    lCliente = new QLabel(QStringLiteral("Cliente:"));
    cbCliente = new QComboBox;
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    lCliente->setBuddy(cbCliente);
    lc->addWidget(lCliente);
    lc->addWidget(cbCliente, 1);
    raiz->addLayout(lc);
    auto* ls = new QHBoxLayout;
    auto* lSetor = new QLabel(QStringLiteral("Setor a Importar"));
    cbSetor = new QComboBox;
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    lSetor->setBuddy(cbSetor);
    ls->addWidget(lSetor);
    // As wide as the sectors' names; the row's end stays empty.
    cbSetor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ls->addWidget(cbSetor);
    ls->addStretch(1);
    raiz->addLayout(ls);
    auto* lI = new QLabel(QStringLiteral("Instrumentos de Trabalho"));
    dbgFuncoes = grade(QStringLiteral("dbgFuncoes"),
        { QStringLiteral("Seleção"), QStringLiteral("Código"), QStringLiteral("Descrição") });
    lI->setBuddy(dbgFuncoes);
    raiz->addWidget(lI);
    raiz->addWidget(dbgFuncoes, 1);
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"));
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setAutoDefault(false);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(bbConfirma);
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"));
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setAutoDefault(false);
    lb->addWidget(bbFecha);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    raiz->addLayout(lb);

    // The two radio buttons exclude each other, so rbOutro toggles on a change in either direction
    // and one connection is enough.
    connect(rbOutro, &QRadioButton::toggled, this, [this] { mostraCliente(); });
    connect(cbCliente, &QComboBox::currentIndexChanged, this, [this] { processaSetores(); });
    connect(cbSetor, &QComboBox::currentIndexChanged, this, [this] { processaInst(); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmSetoresClienteCadInstImp::confirma);
    NavegacaoTeclas::instala(this, NavegacaoTeclas::Botoes::Movem);
    mostraCliente();
}

// Client from which sectors and instruments are read, not the one that receives them. With "Outro"
// chosen and no client in the box, currentData() is invalid and toInt() gives 0; processaSetores()
// checks the count before it asks.
int TfrmSetoresClienteCadInstImp::clienteOrigem() const
{
    return rbOutro->isChecked() ? cbCliente->currentData().toInt() : m_idCliente;
}

void TfrmSetoresClienteCadInstImp::mostraCliente()
{
    const bool outro = rbOutro->isChecked();
    lCliente->setVisible(outro);
    cbCliente->setVisible(outro);
    if (outro) {
        // Adding the first entry to an empty combo box makes it current and emits
        // currentIndexChanged. The blocker holds that back while the list is filled, and
        // processaSetores() is then called once below.
        const QSignalBlocker b(cbCliente);
        cbCliente->clear();
        Geral::Aguarde(QStringLiteral("Processando Clientes..."));
        try {
            for (const auto& c : I::clientesOrigem(m_dm.dbTolvane(), m_idCliente))
                cbCliente->addItem(c.razaoSocial, c.id);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        Geral::Aguarde(QString());
    }
    processaSetores();
}

void TfrmSetoresClienteCadInstImp::processaSetores()
{
    {
        // Same pattern as for the clients: the sectors are filled silently and the instruments are
        // read once after the block. That call is also needed when no sector was found, since it
        // then empties the grid.
        const QSignalBlocker b(cbSetor);
        cbSetor->clear();
        Geral::Aguarde(QStringLiteral("Processando setores..."));
        try {
            if (!rbOutro->isChecked() || cbCliente->count() > 0)
                for (const auto& s : I::setoresOrigem(m_dm.dbTolvane(), clienteOrigem(), m_nomeSetor))
                    cbSetor->addItem(s.descricao, s.codigo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        Geral::Aguarde(QString());
    }
    processaInst();
}

// Starts from an empty list, so both a missing sector (index -1) and a failed query clear the grid
// instead of leaving the instruments of the previous sector on show.
void TfrmSetoresClienteCadInstImp::processaInst()
{
    QList<I::Instrumento> l;
    if (cbSetor->currentIndex() >= 0) {
        try {
            l = I::doSetor(m_dm.dbTolvane(), clienteOrigem(), cbSetor->currentData().toInt());
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    dbgFuncoes->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        auto* sel = new QTableWidgetItem;
        // The flags allow ticking but not editing. The id is kept in the item's user data, where
        // confirma() reads it without parsing the code column. Each reload creates unticked items,
        // so ticks do not survive a change of sector.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(Qt::Unchecked);
        sel->setData(Qt::UserRole, l[i].id);
        dbgFuncoes->setItem(i, 0, sel);
        dbgFuncoes->setItem(i, 1, new QTableWidgetItem(QString::number(l[i].id)));
        dbgFuncoes->setItem(i, 2, new QTableWidgetItem(l[i].descricao));
    }
}

void TfrmSetoresClienteCadInstImp::confirma()
{
    if (Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Confirma a Importação dos Instrumentos de Trabalho\ndo setor selecionado?"),
            Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        != Dialogos::Botao::Sim)
        return;
    // Only the ticked rows count; the row selection of the grid plays no part. The target is the
    // client and sector given to the constructor, whichever source is chosen in the boxes.
    QList<int> ids;
    for (int r = 0; r < dbgFuncoes->rowCount(); ++r)
        if (dbgFuncoes->item(r, 0)->checkState() == Qt::Checked)
            ids << dbgFuncoes->item(r, 0)->data(Qt::UserRole).toInt();
    Geral::Aguarde(QStringLiteral("Importando Instrumentos de Trabalho..."));
    try {
        I::importa(m_dm.dbTolvane(), m_idCliente, m_codigoSetor, ids);
    } catch (const zk::Error&) {
        // After a failure the dialog stays open with its ticks, so the user can try again straight
        // away.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamento"));
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(QString(), QStringLiteral("Sucesso na importação"));
    accept();
}

// The tab ---------------------------------------------------------------------

AbaInstrumentos::AbaInstrumentos(
    TDMBase& dm, int idCliente, std::function<Setor()> setor, std::function<void()> aposImportar, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
    , m_setor(std::move(setor))
    , m_aposImportar(std::move(aposImportar))
{
    setObjectName(QStringLiteral("tsInstrumentos"));
    auto* v = new QVBoxLayout(this);
    pSetor = new QLabel;
    pSetor->setObjectName(QStringLiteral("pSetor"));
    v->addWidget(pSetor);
    DBGrid1 = grade(QStringLiteral("DBGrid1"), { QStringLiteral("Código"), QStringLiteral("Descrição") });
    v->addWidget(DBGrid1, 1);
    auto* b = new QHBoxLayout;
    auto* bbSelecionar = new QPushButton(QStringLiteral("&Inclui/Manutenção"));
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    auto* bbLimpar = new QPushButton(QStringLiteral("&Elimina"));
    bbLimpar->setObjectName(QStringLiteral("bbLimpar"));
    auto* LMDButton2 = new QPushButton(QStringLiteral("&Importar"));
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    b->addWidget(bbSelecionar);
    b->addWidget(bbLimpar);
    b->addWidget(LMDButton2);
    b->addStretch();
    v->addLayout(b);
    connect(bbSelecionar, &QPushButton::clicked, this, &AbaInstrumentos::seleciona);
    connect(bbLimpar, &QPushButton::clicked, this, &AbaInstrumentos::elimina);
    connect(LMDButton2, &QPushButton::clicked, this, &AbaInstrumentos::importa);
}

// A code of 0 or less stands for "no sector": the name is still shown, but the list is emptied
// without a query. m_lista and the grid are refilled together because elimina() uses the grid row
// as an index into m_lista.
void AbaInstrumentos::recarrega()
{
    const Setor s = m_setor();
    pSetor->setText(s.nome);
    m_lista.clear();
    if (s.codigo > 0) {
        try {
            m_lista = I::doSetor(m_dm.dbTolvane(), m_idCliente, s.codigo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    preenche(DBGrid1, m_lista);
}

void AbaInstrumentos::elimina()
{
    const int r = DBGrid1->currentRow();
    const Setor s = m_setor();
    // An empty grid has -1 as its current row, so this check also covers a click with nothing to
    // remove.
    if (r < 0 || r >= m_lista.size() || s.codigo <= 0)
        return;
    try {
        I::elimina(m_dm.dbTolvane(), m_idCliente, s.codigo, m_lista[r].id);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Eliminação gerou erro"));
    }
    // Reads the list again even after a failure, so the grid shows what the database really holds.
    recarrega();
}

void AbaInstrumentos::seleciona()
{
    const Setor s = m_setor();
    if (s.codigo <= 0)
        return;
    TfrmInstTrabSel d(m_dm, m_idCliente, s.codigo, this);
    d.exec();
    // The dialog's result is not consulted: cadastro() may already have saved the list before the
    // user closed the dialog without confirming.
    recarrega();
}

void AbaInstrumentos::importa()
{
    const Setor s = m_setor();
    if (s.codigo <= 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Importação impossível"));
        return;
    }
    TfrmSetoresClienteCadInstImp d(m_dm, m_idCliente, s.codigo, s.nome, this);
    // The callback and the reload run after a cancelled import too. The callback goes first, so
    // recarrega() asks for the sector after the callback has done its work.
    d.exec();
    if (m_aposImportar)
        m_aposImportar();
    recarrega();
}
