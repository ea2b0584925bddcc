/*
 * Lets the operator pick or delete one saved entry. The order buttons and the search text feed
 * `recarrega`, which queries the rows into `m_linhas` and redraws the grid from them. Grid row i
 * is `m_linhas[i]`, and `atual` relies on that to turn the current row into a record for
 * `confirma` and `elimina`. A confirmed record is copied into `m_escolhido` before the dialog
 * accepts, so the caller reads it after the dialog has closed.
 */
#include "printing/screens/RelAsoPreenchidoSelecao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace P = AsoPreenchido;

TfrmRelAsoPreenchidoSelecao::TfrmRelAsoPreenchidoSelecao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelAsoPreenchidoSelecao"));
    setWindowTitle(QStringLiteral("Aso Preenchido - Seleção"));
    auto* raiz = new QVBoxLayout(this);

    auto* linhaOrdem = new QHBoxLayout;
    linhaOrdem->addWidget(new QLabel(QStringLiteral("Ordenar"), this));
    m_ordem = new QButtonGroup(this);
    auto* rbData = new QRadioButton(QStringLiteral("por Data do Exame"), this);
    rbData->setObjectName(QStringLiteral("rbPorData"));
    auto* rbNome = new QRadioButton(QStringLiteral("por Nome do Empregado"), this);
    rbNome->setObjectName(QStringLiteral("rbPorNome"));
    m_ordem->addButton(rbData, static_cast<int>(P::Ordem::PorData));
    m_ordem->addButton(rbNome, static_cast<int>(P::Ordem::PorNome));
    // Ticked before the signals are connected, so the list is loaded once, by the explicit call at
    // the end of the constructor.
    rbNome->setChecked(true);
    linhaOrdem->addWidget(rbData);
    linhaOrdem->addWidget(rbNome);
    linhaOrdem->addStretch();
    raiz->addLayout(linhaOrdem);

    auto* linhaProcura = new QHBoxLayout;
    lProcura = new QLabel(QStringLiteral("Procurar:"), this);
    edProcura = new QLineEdit(this);
    edProcura->setObjectName(QStringLiteral("edProcura"));
    lProcura->setBuddy(edProcura);
    linhaProcura->addWidget(lProcura);
    linhaProcura->addWidget(edProcura, 1);
    raiz->addLayout(linhaProcura);

    grid = new QTableWidget(0, 3, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Data do Exame"), QStringLiteral("Empregado"), QStringLiteral("Credenciado") });
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(1, 320);
    grid->setMinimumSize(640, 300);
    raiz->addWidget(grid);

    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    bbElimina->setObjectName(QStringLiteral("bbElimina"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbElimina);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);

    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbElimina, &QPushButton::clicked, this, [this] { elimina(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { confirma(); });
    connect(edProcura, &QLineEdit::textChanged, this, &TfrmRelAsoPreenchidoSelecao::recarrega);
    // Changing the order toggles two buttons, one off and one on. Reacting to the one switched on
    // runs the query once per change instead of twice.
    connect(m_ordem, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            recarrega();
    });
    recarrega();
}

// The search applies to the order by name alone. In the order by date the field is hidden and an
// empty search is passed, but the typed text stays in the field and applies again when the
// operator goes back to the order by name.
void TfrmRelAsoPreenchidoSelecao::recarrega()
{
    const auto ordem = static_cast<P::Ordem>(m_ordem->checkedId());
    const bool porNome = ordem == P::Ordem::PorNome;
    lProcura->setVisible(porNome);
    edProcura->setVisible(porNome);
    const QString procura = porNome ? edProcura->text().trimmed() : QString();
    // Emptied before the query, so a failed load shows an empty grid rather than rows of the
    // previous order or search.
    m_linhas.clear();
    QVector<QString> credenciados;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        m_linhas = P::lista(c, ordem, procura);
        for (const P::Registro& r : std::as_const(m_linhas))
            credenciados << (r.idCredenciado > 0 ? Geral::RetornaRazaoCliente(c, r.idCredenciado).texto().trimmed()
                                                 : QString());
    });
    // Going through zero rows drops the old items and the old current row before the new rows are
    // created.
    grid->setRowCount(0);
    grid->setRowCount(m_linhas.size());
    for (int i = 0; i < m_linhas.size(); ++i) {
        const P::Registro& r = m_linhas.at(i);
        grid->setItem(i, 0, new QTableWidgetItem(r.dataExame.toString(QStringLiteral("dd/MM/yyyy"))));
        grid->setItem(i, 1, new QTableWidgetItem(r.empregado));
        // The names are looked up one by one after the rows are read. If a lookup fails midway,
        // `credenciados` is shorter than `m_linhas` and the remaining cells stay blank.
        grid->setItem(i, 2, new QTableWidgetItem(i < credenciados.size() ? credenciados.at(i) : QString()));
    }
    if (!m_linhas.isEmpty())
        grid->selectRow(0);
}

// Null when the grid has no current row, as with an empty list. The pointer goes into `m_linhas`,
// so it is valid until the next `recarrega`.
const P::Registro* TfrmRelAsoPreenchidoSelecao::atual() const
{
    const int i = grid->currentRow();
    return i >= 0 && i < m_linhas.size() ? &m_linhas.at(i) : nullptr;
}

bool TfrmRelAsoPreenchidoSelecao::confirma()
{
    const P::Registro* r = atual();
    if (!r)
        return false;
    if (!Dialogos::confirma(QStringLiteral("A seleção do empregado limpará os dados do\naso preenchido e os subsituirá "
                                           "por estes.\nConfirma o processo?"),
            QStringLiteral("Cuidado"), false))
        return false;
    m_escolhido = *r;
    accept();
    return true;
}

bool TfrmRelAsoPreenchidoSelecao::elimina()
{
    const P::Registro* r = atual();
    if (!r)
        return false;
    if (!Dialogos::confirma(QStringLiteral("Confirma a eliminação do registro?"), QStringLiteral("Cuidado"), false))
        return false;
    // The id is copied because the reload below replaces `m_linhas` and leaves `r` dangling. The
    // list is reloaded whether or not the delete worked, and the first row becomes current again.
    const int id = r->id;
    const bool ok = Dialogos::protege([&] { P::elimina(m_dm.dbTolvane(), id); });
    recarrega();
    return ok;
}
