/*
 * Shows the AMB92 procedures in a dialog with two tabs: a list searched as the user types, and the
 * physician stored for the selected procedure. The state both share is m_linhas, which mostraLista
 * fills together with the table, so the table's current row is also the index of its line.
 * Choosing, maintenance and the physician page reach their procedure through atual(), while
 * printing takes the whole list. Every new search replaces m_linhas, so methods that search again
 * keep the id first and reselect by it afterwards. Choosing stores the result in m_escolhido and
 * accepts the dialog.
 */
#include "contracts/screens/AMB92Sel.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = Convenios;

TfrmAMB92Sel::TfrmAMB92Sel(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmAMB92Sel"));
    setWindowTitle(QStringLiteral("Tabela de procedimentos da AMB92"));
    auto* v = new QVBoxLayout(this);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    v->addWidget(pcPaginas);

    // Created without a parent: addTab below gives the page to the tab widget, which then owns it
    // and what its layout holds.
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("tsListagem"));
    auto* lv = new QVBoxLayout(lista);
    auto* topo = new QHBoxLayout;
    auto* rProcura = new QLabel(QStringLiteral("Procura por:"));
    cbProcura = new QComboBox;
    cbProcura->setObjectName(QStringLiteral("cbProcura"));
    cbProcura->addItems({ QStringLiteral("Procedimento"), QStringLiteral("Código") });
    rProcura->setBuddy(cbProcura);
    auto* rTexto = new QLabel(QStringLiteral("Texto a procurar:"));
    edtPesquisa = new QLineEdit;
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setMaxLength(80);
    rTexto->setBuddy(edtPesquisa);
    auto* bbImprime = new QPushButton(QStringLiteral("&Imprime"));
    bbImprime->setObjectName(QStringLiteral("bbImprime"));
    auto* bbManutencao = new QPushButton(QStringLiteral("&Manutenção"));
    bbManutencao->setObjectName(QStringLiteral("bbManutencao"));
    topo->addWidget(rProcura);
    topo->addWidget(cbProcura);
    topo->addWidget(rTexto);
    topo->addWidget(edtPesquisa, 1);
    topo->addWidget(bbImprime);
    topo->addWidget(bbManutencao);
    lv->addLayout(topo);
    dbgProcedimentos = new QTableWidget(0, 4);
    dbgProcedimentos->setObjectName(QStringLiteral("dbgProcedimentos"));
    dbgProcedimentos->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Procedimento"),
        QStringLiteral("Valor em CH"), QStringLiteral("Nome do Médico") });
    dbgProcedimentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgProcedimentos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgProcedimentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgProcedimentos->verticalHeader()->hide();
    dbgProcedimentos->setColumnWidth(0, 110);
    dbgProcedimentos->setColumnWidth(2, 90);
    dbgProcedimentos->setColumnWidth(3, 220);
    zk::grid::growColumn(dbgProcedimentos, 1);
    lv->addWidget(dbgProcedimentos, 1);
    pcPaginas->addTab(lista, QStringLiteral("Listagem"));

    auto* medico = new QWidget;
    medico->setObjectName(QStringLiteral("tsMedico"));
    auto* mv = new QVBoxLayout(medico);
    auto* area = new QWidget;
    mv->addWidget(area);
    zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
    // A typed code is resolved by nomeMedico and the button's choice comes from escolheMedico. The
    // lookup creates both widgets, so dbeMedico and lMedico are only valid from here on.
    auto* codigo = f.lookup(
        { .name = QStringLiteral("dbeMedico"), .label = QStringLiteral("Código"), .length = 9, .digits = true },
        { .button = QStringLiteral("bbMedico"),
            .description = QStringLiteral("lMedico"),
            .describe = [this](const QString& c) { return nomeMedico(c); },
            .pick = [this] { return escolheMedico(); },
            .unknown = QStringLiteral("Médico não cadastrado."),
            .rightArrowPicks = true });
    dbeMedico = codigo->code();
    lMedico = codigo->description();
    lMedico->setMinimumWidth(320);
    auto* bbGrava = new QPushButton(QStringLiteral("&Grava"));
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(bbGrava);
    mv->addStretch();
    mv->addLayout(rodape);
    pcPaginas->addTab(medico, QStringLiteral("Configuração do médico"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"));
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    auto* base = new QHBoxLayout;
    base->addStretch();
    base->addWidget(bbFecha);
    v->addLayout(base);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);

    // textEdited fires for the user's typing but not for setText, so the upper-casing below does
    // not trigger a second search. setText moves the cursor to the end, hence the saved position:
    // typing "x" inside "AB" gives "AxB" with the cursor at 2, and it must be at 2 again after
    // "AXB" is set.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiuscula = t.toUpper();
        if (maiuscula != t) {
            const int pos = edtPesquisa->cursorPosition();
            edtPesquisa->setText(maiuscula);
            edtPesquisa->setCursorPosition(pos);
        }
        pesquisa();
    });
    // Connected after addItems, so filling the combo box does not start a search.
    connect(cbProcura, &QComboBox::currentIndexChanged, this, &TfrmAMB92Sel::pesquisa);
    connect(dbgProcedimentos, &QTableWidget::cellDoubleClicked, this, &TfrmAMB92Sel::seleciona);
    connect(bbImprime, &QPushButton::clicked, this, &TfrmAMB92Sel::imprime);
    connect(bbManutencao, &QPushButton::clicked, this, &TfrmAMB92Sel::manutencao);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmAMB92Sel::gravaMedico);
    // Page 1 is the physician page by the order of the addTab calls. It is refilled on each visit
    // because the selected row may have changed meanwhile; a tab inserted before it would shift
    // this index.
    connect(pcPaginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            mostraMedicoAtual();
    });
    edtPesquisa->installEventFilter(this);
    dbgProcedimentos->installEventFilter(this);
    NavegacaoTeclas::instala(this);

    // The opening lists every procedure by its code.
    Dialogos::protege([this] {
        mostraLista(C::procedimentos(m_dm.dbTolvane(), C::ProcuraPor::Procedimento, {}, C::ProcuraPor::Codigo));
    });
    resize(960, 560);
    Geral::CriaFundo(this);
}

void TfrmAMB92Sel::pesquisa()
{
    // Index 1 is "Código" by the order of addItems; any other index searches the description. The
    // same column is passed as the order, so the code order of the opening gives way to
    // description order once the user types with "Procedimento" chosen.
    const C::ProcuraPor campo = cbProcura->currentIndex() == 1 ? C::ProcuraPor::Codigo : C::ProcuraPor::Procedimento;
    // When the query throws, mostraLista is not reached and the previous list stays on screen.
    Dialogos::protege([&] { mostraLista(C::procedimentos(m_dm.dbTolvane(), campo, edtPesquisa->text(), campo)); });
}

void TfrmAMB92Sel::mostraLista(const QList<C::LinhaProcedimento>& linhas)
{
    // Row i of the table must stay line i of m_linhas, so sorting the table by itself would make
    // atual() return the wrong procedure. This assignment also ends the life of pointers obtained
    // earlier from atual().
    m_linhas = linhas;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    dbgProcedimentos->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const C::LinhaProcedimento& l = m_linhas[i];
        dbgProcedimentos->setItem(i, 0, new QTableWidgetItem(l.codigo));
        dbgProcedimentos->setItem(i, 1, new QTableWidgetItem(l.descricao));
        // A null value gives an empty cell instead of "0,00"; 1234.5 is shown as "1.234,50".
        auto* valor = new QTableWidgetItem(l.valorCH.isNull() ? QString() : br.toString(l.valorCH.toDouble(), 'f', 2));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dbgProcedimentos->setItem(i, 2, valor);
        dbgProcedimentos->setItem(i, 3, new QTableWidgetItem(l.nomeMedico));
    }
    // Selects the first row after every search, so callers that want another row must select it
    // afterwards. An empty list leaves no current row.
    if (!m_linhas.isEmpty())
        dbgProcedimentos->setCurrentCell(0, 1);
}

// Gives a pointer into m_linhas, valid until the next mostraLista; null when no row is current
// (row -1).
const C::LinhaProcedimento* TfrmAMB92Sel::atual() const
{
    const int r = dbgProcedimentos->currentRow();
    return r >= 0 && r < m_linhas.size() ? &m_linhas[r] : nullptr;
}

void TfrmAMB92Sel::seleciona()
{
    const C::LinhaProcedimento* l = atual();
    if (!l)
        return;
    // Set before accept(), so the choice is in place when the dialog reports its result. Without a
    // selected row the dialog simply stays open.
    m_escolhido = Chaves::ProcedimentoAMB92 { l->id, l->valorCH.toDouble() };
    accept();
}

void TfrmAMB92Sel::imprime()
{
    Dialogos::protege([this] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        // Prints the rows as listed now, with the current search applied, without querying again.
        const auto r = C::relatorioProcedimentos(m_linhas);
        Geral::Aguarde(QString());
        zk::report::showPreview(r, QStringLiteral("Listagem de Procedimentos da AMB92"));
    });
}

void TfrmAMB92Sel::manutencao()
{
    const C::LinhaProcedimento* l = atual();
    Telas::abre(Chaves::AMB92Manut, l ? l->id : 0, this);
    // Copied before pesquisa() replaces the lines that l points into. When no line has this id
    // afterwards, because the procedure was deleted or does not match the search, the first row
    // stays selected.
    const int id = l ? l->id : 0;
    pesquisa();
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].id == id)
            dbgProcedimentos->setCurrentCell(i, 1);
}

void TfrmAMB92Sel::mostraMedicoAtual()
{
    const C::LinhaProcedimento* l = atual();
    // A procedure without a physician (id 0 or less) shows an empty code box instead of a number.
    dbeMedico->setText(l && l->idMedico > 0 ? QString::number(l->idMedico) : QString());
    lMedico->setText(l ? l->nomeMedico : QString());
}

std::optional<QString> TfrmAMB92Sel::nomeMedico(const QString& codigo)
{
    // Empty or non-numeric text converts to 0 and skips the query. A name made only of blanks
    // counts as not found.
    const int id = codigo.toInt();
    const QString nome = id > 0 ? Geral::RetornaNomeMedico(m_dm.dbTolvane(), id).trimmed() : QString();
    if (nome.isEmpty())
        return std::nullopt;
    return nome;
}

QString TfrmAMB92Sel::escolheMedico()
{
    const auto p = RegistryScreen::escolhe(Chaves::Profissionais, this);
    // Leaving the picker without a choice, or with an id below 1, gives an empty string.
    return p && p->id >= 1 ? QString::number(p->id) : QString();
}

// What is stored is the physician the code box shows, whether chosen in the
// picker now or the procedure's own.
void TfrmAMB92Sel::gravaMedico()
{
    const C::LinhaProcedimento* l = atual();
    if (!l)
        return;
    const int id = l->id;
    try {
        // The physician read with the list goes along as the expected value: if the list showed 12
        // and another desk has since stored 15, the save is refused as a conflict. An empty box is
        // sent as 0.
        C::gravaMedicoProcedimento(m_dm.dbTolvane(), id, dbeMedico->text().toInt(), l->idMedico);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        dbeMedico->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        // Another desk stored a physician since the list was read: say so
        // and show what is stored now.
        Dialogos::erro(e.message());
        pesquisa();
        for (int i = 0; i < m_linhas.size(); ++i)
            if (m_linhas[i].id == id)
                dbgProcedimentos->setCurrentCell(i, 1);
        // Called directly because this page is already the current one, so no currentChanged
        // signal would refill it.
        mostraMedicoAtual();
        return;
    } catch (const std::exception&) {
        // As before: a failed store leaves the page without a message.
        return;
    }
    // Reading again shows the new physician's name and renews idMedico, which the next save
    // compares against; with the old value, a second change of the same procedure would look like
    // a conflict.
    pesquisa();
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].id == id)
            dbgProcedimentos->setCurrentCell(i, 1);
    pcPaginas->setCurrentIndex(0);
}

// The arrows and page keys in the search box go to the list; Enter on the
// list chooses.
bool TfrmAMB92Sel::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == edtPesquisa
            && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
            // The key only moves the focus and is consumed, so the selected row does not change
            // until the next press.
            dbgProcedimentos->setFocus();
            return true;
        }
        // Key_Return is the main key and Key_Enter the keypad's. Consuming them keeps Enter from
        // reaching the dialog, where it could press a default button.
        if (o == dbgProcedimentos && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
