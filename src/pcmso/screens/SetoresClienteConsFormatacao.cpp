/*
 * Lists the sectors that use one function in its base year and lets the user choose one. m_linhas
 * and the table hold the same rows in the same order, so a table row number is also the index into
 * m_linhas; mostra() is the one place that changes both. formaPesquisa() loads the list without a
 * search text, pesquisa() narrows it or moves the cursor in it, and mostraGrupo() keeps the label
 * below in step with the current row.
 */
#include "pcmso/screens/SetoresClienteConsFormatacao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace G = GruposPCMSO;

TfrmSetoresClienteConsFormatacao::TfrmSetoresClienteConsFormatacao(
    TDMBase& dm, const Chaves::FuncaoNoAnoBase& funcao, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_funcao(funcao)
{
    setObjectName(QStringLiteral("frmSetoresClienteConsFormatacao"));
    setWindowTitle(QStringLiteral("Setores Usados na Formatação"));
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lCliente = new QLabel(QStringLiteral("Cliente: ") + m_dm.cliente().razaoSocial().toUpper(), this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    topo->addWidget(lCliente, 1);
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    LMDButton1->setAutoDefault(false);
    topo->addWidget(LMDButton1);
    lay->addLayout(topo);

    auto* busca = new QWidget(this);
    zk::grid::FormBuilder f(busca, 2);
    cbProcura = f.options({ .name = "cbProcura", .label = "Procura por:" },
        { { QStringLiteral("Código"), 0 }, { QStringLiteral("Descrição"), 1 } });
    edtPesquisa = f.text({ .name = "edtPesquisa", .label = "Texto a procurar:", .length = 40 });
    cbSim = f.check({ .name = "cbSim", .label = "Sim" });
    cbQualquer = f.check({ .name = "cbQualquer", .label = "Qualquer posição" });
    lay->addWidget(busca);

    dbgManut = new QTableWidget(0, 2, this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    dbgManut->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Descrição") });
    dbgManut->horizontalHeader()->setStretchLastSection(true);
    dbgManut->verticalHeader()->hide();
    dbgManut->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgManut->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgManut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(dbgManut, 1);
    lFormatacao = new QLabel(QStringLiteral("Formatação:"), this);
    lFormatacao->setObjectName(QStringLiteral("lFormatacao"));
    lay->addWidget(lFormatacao);

    // The starting values are set before the signals are connected, so the constructor runs no
    // query; exec() makes the first load.
    cbProcura->setCurrentIndex(1);
    cbSim->setChecked(true);
    connect(cbProcura, &QComboBox::currentIndexChanged, this, [this] { formaPesquisa(); });
    // "Qualquer posição" counts only in the query that pesquisa() makes while "Sim" is checked, so
    // it is disabled otherwise.
    connect(cbSim, &QCheckBox::toggled, this, [this](bool sim) {
        cbQualquer->setEnabled(sim);
        formaPesquisa();
    });
    connect(cbQualquer, &QCheckBox::toggled, this, [this] { formaPesquisa(); });
    connect(edtPesquisa, &QLineEdit::textChanged, this, [this](const QString& t) { pesquisa(t); });
    connect(dbgManut, &QTableWidget::cellDoubleClicked, this, [this] { seleciona(); });
    connect(dbgManut, &QTableWidget::currentCellChanged, this, [this] { mostraGrupo(); });
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    edtPesquisa->installEventFilter(this);
    dbgManut->installEventFilter(this);
    resize(560, 420);
    Geral::CriaFundo(this);
}

// Loads the list before opening, so the window does not appear when there is nothing to choose.
// Both early exits return Rejected, the same result as closing without a choice, and the caller
// needs only one test.
int TfrmSetoresClienteConsFormatacao::exec()
{
    try {
        formaPesquisa();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return QDialog::Rejected;
    }
    if (m_linhas.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não há setores correspondentes a esta função \ncadastrados na formatação"));
        return QDialog::Rejected;
    }
    edtPesquisa->setFocus();
    return QDialog::exec();
}

void TfrmSetoresClienteConsFormatacao::formaPesquisa()
{
    // The last argument is true when the search goes by "Código", the item at index 0 of
    // cbProcura.
    mostra(G::setoresDaFuncao(
        m_dm.dbTolvane(), m_dm.cliente().id(), m_funcao.funcao, m_funcao.anoBase, cbProcura->currentIndex() == 0));
}

// Searches in one of two ways. With cbSim checked, a new query replaces the rows by those that
// match the text; without it the rows stay and the cursor goes to the first one whose code or
// description begins with the text, ignoring case.
void TfrmSetoresClienteConsFormatacao::pesquisa(const QString& texto)
{
    if (texto.isEmpty())
        return;
    const bool porCodigo = cbProcura->currentIndex() == 0;
    try {
        if (cbSim->isChecked()) {
            mostra(G::setoresDaFuncao(m_dm.dbTolvane(), m_dm.cliente().id(), m_funcao.funcao, m_funcao.anoBase,
                porCodigo, texto, cbQualquer->isChecked()));
            return;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    for (int i = 0; i < m_linhas.size(); ++i) {
        // Codes are compared as text, not as numbers. With the codes 20, 12 and 1 in that order,
        // typing "1" stops at 12, the first that begins with it. When none matches, the current
        // row stays.
        const QString valor = porCodigo ? QString::number(m_linhas[i].codigo) : m_linhas[i].descricao;
        if (valor.startsWith(texto, Qt::CaseInsensitive)) {
            dbgManut->setCurrentCell(i, 1);
            return;
        }
    }
}

void TfrmSetoresClienteConsFormatacao::mostra(const QVector<G::SetorFormatacao>& linhas)
{
    // Replaced before the table is touched, because resizing the table can fire
    // currentCellChanged, and mostraGrupo() then reads m_linhas.
    m_linhas = linhas;
    // Shrinking the table deletes the surplus items. For the rows that remain, setItem() deletes
    // the old item and takes ownership of the new one.
    dbgManut->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        dbgManut->setItem(i, 0, new QTableWidgetItem(QString::number(linhas[i].codigo)));
        dbgManut->setItem(i, 1, new QTableWidgetItem(linhas[i].descricao));
    }
    if (!linhas.isEmpty())
        dbgManut->setCurrentCell(0, 1);
    // Called directly because currentCellChanged does not fire when the current cell was already
    // (0, 1), although that row may now be another sector.
    mostraGrupo();
}

void TfrmSetoresClienteConsFormatacao::mostraGrupo()
{
    const int r = dbgManut->currentRow();
    // The range test covers an empty table, whose current row is -1, and leaves the bare caption.
    // Scope 3 with group 2 reads "Formatação: 3-2".
    lFormatacao->setText(r >= 0 && r < m_linhas.size()
            ? QStringLiteral("Formatação: %1-%2").arg(m_linhas[r].idEscopo).arg(m_linhas[r].grupo)
            : QStringLiteral("Formatação:"));
}

void TfrmSetoresClienteConsFormatacao::seleciona()
{
    const int r = dbgManut->currentRow();
    if (r < 0 || r >= m_linhas.size())
        return;
    // The sector's code is kept, not the row number, which would lose its meaning with the next
    // load.
    m_escolhido = m_linhas[r].codigo;
    accept();
}

void TfrmSetoresClienteConsFormatacao::keyPressEvent(QKeyEvent* e)
{
    // Only the close button closes the window.
    if (e->key() == Qt::Key_Escape) {
        // Stops here, since QDialog::keyPressEvent() would reject the dialog on Esc.
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Enter chooses only while the list has the focus. It is accepted elsewhere too, so that
        // QDialog does not use it to click a default button.
        if (dbgManut->hasFocus())
            seleciona();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmSetoresClienteConsFormatacao::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == edtPesquisa
            && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
            // The key only moves the focus to the list; the current row changes with the next
            // press.
            dbgManut->setFocus();
            return true;
        }
        // Taken before the table sees it and used up here, so that keyPressEvent() does not choose
        // a second time.
        if (o == dbgManut && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
