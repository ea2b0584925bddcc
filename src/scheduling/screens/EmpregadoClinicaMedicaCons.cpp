/*
 * Searches patients by name on the first page and shows the chosen one's appointments on a second
 * page that stays hidden until there are rows. busca fills the name grid and selects its first
 * row; consulta reads that grid's current row, fills the appointment grid and reveals the page.
 * Focus returning to the name field hides the page again, so an old result is not left on offer
 * while a new search is typed. Page visibility is the state these methods share, and the second
 * page is addressed by its fixed index 1.
 */
#include "scheduling/screens/EmpregadoClinicaMedicaCons.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Abas.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both grids share this setup: no rows yet, cells not editable, and one whole row selected at a
// time, which lets consulta treat the current row as the chosen patient.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumSize(640, 360);
    return g;
}

} // namespace

TfrmEmpregadoClinicaMedicaCons::TfrmEmpregadoClinicaMedicaCons(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmEmpregadoClinicaMedicaCons"));
    setWindowTitle(QStringLiteral("Consulta de Empregado/Exames"));
    auto* v = new QVBoxLayout(this);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    v->addWidget(pcPaginas);

    auto* listagem = new QWidget(pcPaginas);
    listagem->setObjectName(QStringLiteral("tsListagem"));
    auto* lv = new QVBoxLayout(listagem);
    auto* h = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Nome do paciente:"), listagem);
    edNome = new QLineEdit(listagem);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setMaxLength(80);
    edNome->setMinimumWidth(360);
    rotulo->setBuddy(edNome);
    bbBusca = new QPushButton(QStringLiteral("&Busca"), listagem);
    bbBusca->setObjectName(QStringLiteral("bbBusca"));
    // Without this, Enter on the focused button would click it, since buttons in a dialog are
    // auto-default; with it off, the key reaches keyPressEvent and moves the focus on.
    bbBusca->setAutoDefault(false);
    h->addWidget(rotulo);
    h->addWidget(edNome);
    h->addWidget(bbBusca);
    h->addStretch();
    lv->addLayout(h);
    dbgPacientes = grade(listagem, "dbgPacientes", { QStringLiteral("Paciente") });
    lv->addWidget(dbgPacientes);
    pcPaginas->addTab(listagem, QStringLiteral("Listagem"));

    dbgAgendamentos = grade(pcPaginas, "dbgAgendamentos",
        { QStringLiteral("Data"), QStringLiteral("Hora"), QStringLiteral("Exame"), QStringLiteral("Convênio") });
    pcPaginas->addTab(dbgAgendamentos, QStringLiteral("Consulta"));
    // Index 1 is the page added second. Inserting a page before it would make this call, consulta,
    // consultaVisivel and eventFilter act on the wrong one.
    pcPaginas->setTabVisible(1, false);
    Geral::MostraAbas(pcPaginas);

    auto* b = new QHBoxLayout;
    b->addStretch();
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    bbFecha->setAutoDefault(false);
    b->addWidget(bbFecha);
    v->addLayout(b);

    connect(bbBusca, &QPushButton::clicked, this, &TfrmEmpregadoClinicaMedicaCons::busca);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgPacientes, &QTableWidget::cellDoubleClicked, this, [this] { consulta(); });
    // A double click on an appointment does not open it: consulta still reads the patient grid, so
    // it reloads the same patient's list.
    connect(dbgAgendamentos, &QTableWidget::cellDoubleClicked, this, [this] { consulta(); });
    edNome->installEventFilter(this);
    edNome->setFocus();
    Geral::CriaFundo(this);
}

// Replaces the whole name grid on each run. After an error the list is still empty, so the message
// is followed by a cleared grid.
void TfrmEmpregadoClinicaMedicaCons::busca()
{
    QStringList nomes;
    try {
        nomes = ConsultaAgendamentos::pacientes(m_dm.dbTolvane(), edNome->text().trimmed());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    dbgPacientes->setRowCount(nomes.size());
    for (int i = 0; i < nomes.size(); ++i)
        dbgPacientes->setItem(i, 0, new QTableWidgetItem(nomes[i]));
    // Selecting the first row also makes it current, so consulta works at once without a click.
    if (!nomes.isEmpty())
        dbgPacientes->selectRow(0);
}

// Returns false for no current row, for a failed query and for a patient without appointments
// alike; only the failed query shows a message.
bool TfrmEmpregadoClinicaMedicaCons::consulta()
{
    const int r = dbgPacientes->currentRow();
    // currentRow is -1 when nothing is current, as with an empty grid. The pages are left as they
    // were in that case.
    if (r < 0 || !dbgPacientes->item(r, 0))
        return false;
    QVector<ConsultaAgendamentos::LinhaPaciente> linhas;
    try {
        linhas = ConsultaAgendamentos::agendamentosDoPaciente(
            m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, dbgPacientes->item(r, 0)->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    dbgAgendamentos->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        const QStringList textos = { l.data.toString(QStringLiteral("dd/MM/yyyy")), l.hora, l.exame, l.convenio };
        for (int c = 0; c < textos.size(); ++c)
            dbgAgendamentos->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    dbgAgendamentos->resizeColumnsToContents();
    // Set both ways on purpose: a patient without appointments hides the page that an earlier one
    // had opened.
    pcPaginas->setTabVisible(1, !linhas.isEmpty());
    Geral::MostraAbas(pcPaginas);
    if (!linhas.isEmpty())
        pcPaginas->setCurrentIndex(1);
    return !linhas.isEmpty();
}

// Tells whether the page is on offer, not whether it is the one in front.
bool TfrmEmpregadoClinicaMedicaCons::consultaVisivel() const
{
    return pcPaginas->isTabVisible(1);
}

bool TfrmEmpregadoClinicaMedicaCons::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == edNome) {
        // The name field can take the focus only while the first page is in front, so hiding the
        // second never removes the page being viewed. The rows stay in the hidden grid until the
        // next consulta.
        if (e->type() == QEvent::FocusIn) {
            pcPaginas->setTabVisible(1, false);
            Geral::MostraAbas(pcPaginas);
        }
        // Right searches only when the cursor has nowhere left to go: in "ANA" it searches at
        // position 3 but just moves at position 1. An empty field matches at once, 0 against 0.
        // Returning true keeps the key from the line edit.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right
            && edNome->cursorPosition() == edNome->text().size()) {
            busca();
            return true;
        }
    }
    return QDialog::eventFilter(alvo, e);
}

// Enter and Escape walk forward and back through the fields. Neither reaches QDialog, where Enter
// could press a default button and Escape would close the window.
void TfrmEmpregadoClinicaMedicaCons::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter in the name field searches and leaves the focus there, so the text can be refined
        // and searched again.
        if (focusWidget() == edNome) {
            busca();
            return;
        }
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
