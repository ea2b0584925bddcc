/*
 * Runs a two-page dialog over one list, m_sequencias. Picking a row in the listing and opening the
 * maintenance page loads that sequence: its employees are ticked and the boxes are filled from
 * m_edicao. inclui or altera then switch estado to editing; a successful grava, or cancela,
 * switches it back. Two flags steer the signal handlers: m_carregando silences them while code
 * changes tabs or ticks, and m_editando keeps a tab change from reloading over unsaved entries.
 * showEvent fills the employee grid before a sequence can be opened.
 */
#include "esocial/screens/EsocialS2240Atualizacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2240.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/GrowingColumn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QColor kAmareloClaro(255, 255, 204);

// The title list alone fixes how many columns there are and the numbers the callers use for them.
// Selection is by single whole row, so atual() can work from currentRow alone.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}
} // namespace

TfrmEsocialS2240Atualizacao::TfrmEsocialS2240Atualizacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEsocialS2240Atualizacao"));
    setWindowTitle(QStringLiteral("eSocial S-2240 - Lançamento de Atualizações"));
    auto* raiz = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    auto* listagem = new QWidget(pcPrincipal);
    auto* ll = new QVBoxLayout(listagem);
    dbgSequencias = grade(listagem, "dbgSequencias",
        { QStringLiteral("Código"), QStringLiteral("Data"), QStringLiteral("Descrição"),
            QStringLiteral("Descrição Detalhada") });
    dbgSequencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zk::grid::growColumn(dbgSequencias, 3);
    ll->addWidget(dbgSequencias);
    pcPrincipal->addTab(listagem, QStringLiteral("Listagem"));

    auto* manut = new QWidget(pcPrincipal);
    auto* lm = new QVBoxLayout(manut);
    auto* topo = new QHBoxLayout;
    auto* rCodigo = new QLabel(QStringLiteral("Código:"), manut);
    lCodigo = new QLabel(manut);
    lCodigo->setObjectName(QStringLiteral("lCodigo"));
    lDescricao = new QLabel(eSocial::kAtualizacaoAmbiente, manut);
    lDescricao->setObjectName(QStringLiteral("lDescricao"));
    auto* rData = new QLabel(QStringLiteral("Data:"), manut);
    edtData = new zk::grid::DateEdit(manut);
    edtData->setObjectName(QStringLiteral("edtData"));
    rData->setBuddy(edtData);
    topo->addWidget(rCodigo);
    topo->addWidget(lCodigo);
    topo->addWidget(lDescricao, 1);
    topo->addWidget(rData);
    topo->addWidget(edtData);
    lm->addLayout(topo);
    auto* rDet = new QLabel(QStringLiteral("Descrição Detalhada:"), manut);
    mmDescricaoDetalhada = new QPlainTextEdit(manut);
    mmDescricaoDetalhada->setObjectName(QStringLiteral("mmDescricaoDetalhada"));
    mmDescricaoDetalhada->setFixedHeight(80);
    rDet->setBuddy(mmDescricaoDetalhada);
    lm->addWidget(rDet);
    lm->addWidget(mmDescricaoDetalhada);
    cbSelecionaTodos = new QCheckBox(QStringLiteral("Seleciona Todos"), manut);
    cbSelecionaTodos->setObjectName(QStringLiteral("cbSelecionaTodos"));
    lm->addWidget(cbSelecionaTodos);
    dbgEmpregados = grade(manut, "dbgEmpregados",
        { QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Função"),
            QStringLiteral("Setor") });
    dbgEmpregados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lm->addWidget(dbgEmpregados, 1);
    pcPrincipal->addTab(manut, QStringLiteral("Manutenção"));
    raiz->addWidget(pcPrincipal, 1);

    auto* botoes = new QHBoxLayout;
    bbInclui = new QPushButton(QStringLiteral("&Inclui"), this);
    bbAltera = new QPushButton(QStringLiteral("&Altera"), this);
    bbElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    // Read in step with the button list in the loop below, so both must keep the same order and
    // length: nomes[3] names bbGrava because it is the fourth button.
    const char* nomes[] = { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela", "bbFecha" };
    int i = 0;
    for (QPushButton* b : { bbInclui, bbAltera, bbElimina, bbGrava, bbCancela, bbFecha }) {
        b->setObjectName(QString::fromLatin1(nomes[i++]));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in another
        // field could then click one of them.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    resize(900, 600);

    connect(bbInclui, &QPushButton::clicked, this, &TfrmEsocialS2240Atualizacao::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmEsocialS2240Atualizacao::altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmEsocialS2240Atualizacao::elimina);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmEsocialS2240Atualizacao::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmEsocialS2240Atualizacao::cancela);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbSelecionaTodos, &QCheckBox::clicked, this, &TfrmEsocialS2240Atualizacao::selecionaTodos);
    // Loads the current sequence whether the user clicked the tab or altera moved to it. Skipped
    // while editing and while inclui changes the page, since a load would overwrite ticks and
    // boxes.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 1 && !m_editando && !m_carregando)
            abreManutencao();
    });
    // Column 0 holds the tick. Changes made by code under m_carregando are ignored, because
    // pintaMarcados itself alters items and would be called again through this same signal.
    connect(dbgEmpregados, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() == 0 && !m_carregando)
            pintaMarcados();
    });
    estado(false);
    Geral::CriaFundo(this);
}

void TfrmEsocialS2240Atualizacao::showEvent(QShowEvent* e)
{
    carregaEmpregados();
    listaSequencias();
    m_carregando = true;
    pcPrincipal->setCurrentIndex(0);
    m_carregando = false;
    QDialog::showEvent(e);
}

// The LEFT JOINs keep an employee whose function or sector code has no match; an inner join would
// drop that person from the grid and so from what can be ticked.
void TfrmEsocialS2240Atualizacao::carregaEmpregados()
{
    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    // The row count is set before the cells exist, so a repaint in between would reach null items;
    // the flag keeps the itemChanged handler out until the rows are complete.
    m_carregando = true;
    const auto rs = zk::data::Sql::rows(m_dm.dbTolvane(),
        QStringLiteral("SELECT E.CODIGO, E.NOME, F.DESCRICAO AS FUNCAO, S.DESCRICAO AS SETOR FROM EMPREGADO E "
                       "LEFT JOIN CLIENTE_FUNCAO F ON F.ID_CLIENTE = E.ID_CLIENTE AND F.CODIGO = E.CODIGO_FUNCAO "
                       "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
                       "WHERE E.ID_CLIENTE = :CLI ORDER BY E.NOME, S.DESCRICAO, E.CODIGO"),
        { { QStringLiteral("CLI"), m_dm.cliente().id() } });
    dbgEmpregados->setRowCount(int(rs.size()));
    for (int i = 0; i < int(rs.size()); ++i) {
        const QSqlRecord& r = rs[size_t(i)];
        auto* sel = new QTableWidgetItem;
        // Without ItemIsUserCheckable the box shows its state but can't be clicked; estado(true)
        // adds the flag and estado(false) takes it away.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sel->setCheckState(Qt::Unchecked);
        dbgEmpregados->setItem(i, 0, sel);
        auto* codigo = new QTableWidgetItem(QString::number(eSocial::inteiroDe(r, "CODIGO")));
        codigo->setData(Qt::UserRole, eSocial::inteiroDe(r, "CODIGO"));
        dbgEmpregados->setItem(i, 1, codigo);
        dbgEmpregados->setItem(i, 2, new QTableWidgetItem(eSocial::textoDe(r, "NOME")));
        dbgEmpregados->setItem(i, 3, new QTableWidgetItem(eSocial::textoDe(r, "FUNCAO")));
        dbgEmpregados->setItem(i, 4, new QTableWidgetItem(eSocial::textoDe(r, "SETOR")));
    }
    dbgEmpregados->resizeColumnsToContents();
    m_carregando = false;
    Geral::Aguarde(QString());
}

// Row i shows m_sequencias[i], and atual() relies on that match; letting the user sort the grid
// would break it.
void TfrmEsocialS2240Atualizacao::listaSequencias()
{
    m_sequencias = eSocial::sequenciasAtualizacao(m_dm.dbTolvane(), m_dm.cliente().id());
    dbgSequencias->setRowCount(int(m_sequencias.size()));
    for (int i = 0; i < m_sequencias.size(); ++i) {
        const auto& s = m_sequencias[i];
        dbgSequencias->setItem(i, 0, new QTableWidgetItem(QString::number(s.id)));
        dbgSequencias->setItem(i, 1, new QTableWidgetItem(s.data.toString(QStringLiteral("dd/MM/yyyy"))));
        dbgSequencias->setItem(i, 2, new QTableWidgetItem(s.descricao));
        // simplified() turns line breaks and runs of blanks into single spaces, so "Troca", a line
        // break and "de piso" read "Troca de piso" in the row. The memo gets the untouched text
        // from carregaSequencia.
        dbgSequencias->setItem(i, 3, new QTableWidgetItem(s.detalhada.simplified()));
    }
    dbgSequencias->resizeColumnsToContents();
    // The short description keeps room for a sentence; the detailed one takes the rest.
    dbgSequencias->setColumnWidth(2, qMax(dbgSequencias->columnWidth(2), 200));
    if (!m_sequencias.isEmpty())
        dbgSequencias->setCurrentCell(int(m_sequencias.size()) - 1, 0); // the last
}

// Null when no row is current, as with an empty list, where currentRow is -1. The pointer leads
// into m_sequencias and is good only until listaSequencias replaces that vector, so copy whatever
// is needed for longer.
const eSocial::Sequencia2240* TfrmEsocialS2240Atualizacao::atual() const
{
    const int i = dbgSequencias->currentRow();
    return i >= 0 && i < m_sequencias.size() ? &m_sequencias[i] : nullptr;
}

// Rereads the current sequence from the database and sets the ticks to its employees. With no
// current sequence daSequencia stays empty, so the rows end up unticked and m_carregada is blank.
void TfrmEsocialS2240Atualizacao::abreManutencao()
{
    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    m_carregando = true;
    QList<int> daSequencia;
    m_carregada = {};
    if (const auto* s = atual()) {
        // What the save checks is read first: a change in between is refused.
        m_carregada = eSocial::carregaSequencia(m_dm.dbTolvane(), s->id);
        daSequencia = eSocial::empregadosDaSequencia(m_dm.dbTolvane(), s->id);
    }
    const int n = dbgEmpregados->rowCount();
    for (int i = 0; i < n; ++i) {
        const int codigo = dbgEmpregados->item(i, 1)->data(Qt::UserRole).toInt();
        dbgEmpregados->item(i, 0)->setCheckState(daSequencia.contains(codigo) ? Qt::Checked : Qt::Unchecked);
        // Integer percentage of the rows done: with 3 employees it goes 33, 66, 100.
        if (n > 0)
            Geral::AguardeProgresso((i + 1) * 100 / n);
    }
    m_carregando = false;
    pintaMarcados();
    carregaSequencia();
    Geral::Aguarde(QString());
}

// m_edicao is a copy, so replacing m_sequencias later doesn't disturb the sequence being edited.
// With no current row the boxes are set from a blank Sequencia2240, and an id of 0 shows as an
// empty code.
void TfrmEsocialS2240Atualizacao::carregaSequencia()
{
    const auto* s = atual();
    m_edicao = s ? *s : eSocial::Sequencia2240 {};
    lCodigo->setText(m_edicao.id ? QString::number(m_edicao.id) : QString());
    edtData->setDate(m_edicao.data);
    mmDescricaoDetalhada->setPlainText(m_edicao.detalhada);
}

void TfrmEsocialS2240Atualizacao::pintaMarcados()
{
    // The former value is put back at the end, not plain false, so a call from an already guarded
    // stretch would leave the guard in place. estado does the same.
    const bool era = m_carregando;
    m_carregando = true;
    for (int i = 0; i < dbgEmpregados->rowCount(); ++i) {
        const bool marcado = dbgEmpregados->item(i, 0)->checkState() == Qt::Checked;
        for (int c = 0; c < dbgEmpregados->columnCount(); ++c)
            dbgEmpregados->item(i, c)->setBackground(marcado ? QBrush(kAmareloClaro) : QBrush());
    }
    m_carregando = era;
}

// The one place that switches between viewing and editing. During an edit the listing grid and its
// tab are locked, so the user can't move the current row, and with it atual(), under the open
// edit.
void TfrmEsocialS2240Atualizacao::estado(bool editando)
{
    m_editando = editando;
    bbInclui->setEnabled(!editando);
    bbAltera->setEnabled(!editando);
    bbElimina->setEnabled(!editando);
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    edtData->setReadOnly(!editando);
    mmDescricaoDetalhada->setReadOnly(!editando);
    cbSelecionaTodos->setEnabled(editando);
    const bool era = m_carregando;
    m_carregando = true;
    for (int i = 0; i < dbgEmpregados->rowCount(); ++i) {
        auto* it = dbgEmpregados->item(i, 0);
        it->setFlags(editando ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable)
                              : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    m_carregando = era;
    dbgSequencias->setEnabled(!editando);
    pcPrincipal->setTabEnabled(0, !editando);
}

void TfrmEsocialS2240Atualizacao::inclui()
{
    if (pcPrincipal->currentIndex() != 1) {
        // With the flag set, the tab change doesn't run abreManutencao, which would replace the
        // ticks shown with those of the current sequence.
        m_carregando = true;
        pcPrincipal->setCurrentIndex(1);
        m_carregando = false;
    }
    // The ticks shown stay.
    m_edicao = {};
    m_edicao.data = QDate::currentDate();
    m_edicao.descricao = eSocial::kAtualizacaoAmbiente;
    lCodigo->clear();
    edtData->setDate(m_edicao.data);
    mmDescricaoDetalhada->clear();
    estado(true);
}

void TfrmEsocialS2240Atualizacao::altera()
{
    if (!atual()) {
        Dialogos::erro(QStringLiteral("Não existe atualização lançada. Alteração Impossível !!!"));
        return;
    }
    if (pcPrincipal->currentIndex() != 1)
        pcPrincipal->setCurrentIndex(1); // loads the sequence and its ticks
    else
        abreManutencao(); // again: the ticks shown are what the save replaces
    // Has to follow the load: with m_editando already true the tab handler would skip
    // abreManutencao, and the save would start from ticks left over from before.
    estado(true);
}

QList<int> TfrmEsocialS2240Atualizacao::marcados() const
{
    QList<int> lista;
    for (int i = 0; i < dbgEmpregados->rowCount(); ++i)
        if (dbgEmpregados->item(i, 0)->checkState() == Qt::Checked)
            lista << dbgEmpregados->item(i, 1)->data(Qt::UserRole).toInt();
    return lista;
}

// Works on a copy of m_edicao: date and detailed text come from the boxes, the rest from the copy.
// The handled errors return with the edit still open and the entries in place, so the user can
// correct them and save again.
void TfrmEsocialS2240Atualizacao::grava()
{
    if (!m_editando)
        return;
    eSocial::Sequencia2240 s = m_edicao;
    s.data = edtData->isBlank() ? QDate() : edtData->date();
    s.detalhada = mmDescricaoDetalhada->toPlainText();
    int id = 0;
    try {
        id = eSocial::gravaSequencia(m_dm.dbTolvane(), m_dm.cliente().id(), s, marcados(), m_carregada);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        if (e.field() == u"DESCRICAO_DETALHADA")
            mmDescricaoDetalhada->setFocus();
        else if (e.field() == u"DATA")
            edtData->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente a gravação"));
        return;
    }
    (void)id;
    estado(false);
    listaSequencias();
    carregaSequencia();
}

// Puts no old values back itself: once m_editando is false, the next visit to the maintenance page
// by its tab or by altera reads the sequence again. estado(false) also re-enables the listing tab
// before the switch to it.
void TfrmEsocialS2240Atualizacao::cancela()
{
    estado(false);
    pcPrincipal->setCurrentIndex(0);
}

void TfrmEsocialS2240Atualizacao::elimina()
{
    const auto* s = atual();
    if (!s) {
        Dialogos::erro(QStringLiteral("Não existe atualização lançada. Eliminação impossível !!!"));
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Deseja eliminar a atualização selecionada ?\rTodos os eventos S-22240, não autorizados,  "
                           "serão eliminados do eSocial.\rConfirma a eliminação ?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    // Copied out because s points into m_sequencias, which listaSequencias replaces below; s must
    // not be used after that call.
    const int id = s->id;
    Dialogos::protege([&] { eSocial::eliminaSequencia(m_dm.dbTolvane(), m_dm.cliente().id(), id); });
    listaSequencias();
    pcPrincipal->setCurrentIndex(0);
}

void TfrmEsocialS2240Atualizacao::selecionaTodos(bool marca)
{
    if (!m_editando)
        return;
    // Without the flag each changed tick would repaint the whole grid through itemChanged: ticking
    // 200 employees would mean up to 200 passes over 200 rows. One pintaMarcados at the end does
    // it instead.
    m_carregando = true;
    for (int i = 0; i < dbgEmpregados->rowCount(); ++i)
        dbgEmpregados->item(i, 0)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    m_carregando = false;
    pintaMarcados();
}
