/*
 * Builds a dialog that lists the employees of one sector or function and moves the ticked ones to
 * another of the same client. The constructor makes the widgets and carrega() fills them; grava()
 * later reads the ticks and the destination back from those widgets, which hold the whole
 * selection. The Tipo given at construction picks the texts and object names and is handed on to
 * the rules. The dialog result and m_tag tell the caller whether the move went through.
 */
#include "registry/clients/screens/MoverEmpregados.h"

#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;

TfrmEmpregadoTroca::TfrmEmpregadoTroca(zk::data::Connection& c, R::Tipo tipo, int idClienteOrigem, int codigoOrigem,
    const QString& descOrigem, QWidget* parent)
    : QDialog(parent)
    , m_c(c)
    , m_tipo(tipo)
    , m_idClienteOrigem(idClienteOrigem)
    , m_codigoOrigem(codigoOrigem)
    , m_descOrigem(descOrigem)
{
    const bool setor = tipo == R::Tipo::Setor;
    setWindowTitle(setor ? QStringLiteral("Cadastro de Empregado - Troca Setor")
                         : QStringLiteral("Cadastro de Empregado - Troca Função"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    m_origem = new QLabel;
    m_origem->setObjectName(setor ? QStringLiteral("pSetorOrigem") : QStringLiteral("pFuncaoOrigem"));
    f->addRow(setor ? QStringLiteral("Setor Origem") : QStringLiteral("Função Origem"), m_origem);
    m_destino = new QComboBox;
    m_destino->setObjectName(setor ? QStringLiteral("cbSetor") : QStringLiteral("cbFuncao"));
    f->addRow(setor ? QStringLiteral("Setor Destino") : QStringLiteral("Função Destino"), m_destino);
    v->addLayout(f);
    m_grade = new QTableWidget(0, 4);
    m_grade->setObjectName(QStringLiteral("dbgItens"));
    // The third column shows the other half of the employee's post: the function when sectors are
    // exchanged, the sector when functions are. carrega() fills it from `outro`.
    m_grade->setHorizontalHeaderLabels({ QStringLiteral("Sel."), QStringLiteral("Código"),
        setor ? QStringLiteral("Função") : QStringLiteral("Setor"), QStringLiteral("Empregado") });
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(m_grade);
    m_todos = new QCheckBox(QStringLiteral("Selecionar todos"));
    m_todos->setObjectName(QStringLiteral("cgSelecao"));
    v->addWidget(m_todos);
    auto* b = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("bbGrava"));
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    auto* fecha = new QToolButton;
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    fecha->setText(QStringLiteral("X"));
    b->addStretch();
    b->addWidget(ok);
    b->addWidget(cancela);
    b->addWidget(fecha);
    v->addLayout(b);

    connect(ok, &QPushButton::clicked, this, &TfrmEmpregadoTroca::grava);
    connect(cancela, &QPushButton::clicked, this, [this] {
        m_tag = 0;
        reject();
    });
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
    // Ticks or clears the whole grid through marca(), then goes back to the first row; an empty
    // grid has no such cell, hence the test.
    connect(m_todos, &QCheckBox::toggled, this, [this](bool t) {
        for (int r = 0; r < m_grade->rowCount(); ++r)
            marca(r, t);
        if (m_grade->rowCount() > 0)
            m_grade->setCurrentCell(0, 0);
    });
    // Last, since it fills the label, grid and combo made above.
    carrega();
}

void TfrmEmpregadoTroca::carrega()
{
    m_origem->setText(m_descOrigem);
    // A failed read is reported here and does not leave the constructor, so the dialog still opens
    // with whatever was filled before the error.
    try {
        const auto emps = R::empregadosDaOrigem(m_c, m_tipo, m_idClienteOrigem, m_codigoOrigem);
        m_grade->setRowCount(int(emps.size()));
        for (int r = 0; r < emps.size(); ++r) {
            auto* sel = new QTableWidgetItem;
            // The grid has no edit triggers, yet an enabled, checkable item can still be ticked
            // with a click.
            sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            sel->setCheckState(Qt::Unchecked);
            // grava() takes the employee's id from this role, not from the text in column 1.
            sel->setData(Qt::UserRole, emps[r].idEmpregado);
            m_grade->setItem(r, 0, sel);
            m_grade->setItem(r, 1, new QTableWidgetItem(QString::number(emps[r].idEmpregado)));
            m_grade->setItem(r, 2, new QTableWidgetItem(emps[r].outro));
            m_grade->setItem(r, 3, new QTableWidgetItem(emps[r].nome));
        }
        // Every row of the client, deactivated ones and the origin included;
        // the code travels with the name, so equal names cannot be confused.
        for (const auto& d : R::todos(m_c, m_tipo, m_idClienteOrigem))
            m_destino->addItem(d.descricao, d.codigo);
        // Each code is stored in its own item and moves with it, so currentData() still fits the
        // shown name after the sort.
        m_destino->model()->sort(0);
        // An empty combo has no index 0; -1 leaves nothing chosen.
        m_destino->setCurrentIndex(m_destino->count() > 0 ? 0 : -1);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmEmpregadoTroca::marca(int linha, bool sel)
{
    // item() is null for a row outside the grid, which is then ignored.
    if (QTableWidgetItem* i = m_grade->item(linha, 0))
        i->setCheckState(sel ? Qt::Checked : Qt::Unchecked);
}

// The first two refusals keep the dialog open so the operator can correct the choice, while
// declining the question closes it as rejected. Nothing is moved before the confirmation.
void TfrmEmpregadoTroca::grava()
{
    QList<int> ticados;
    for (int r = 0; r < m_grade->rowCount(); ++r)
        if (m_grade->item(r, 0)->checkState() == Qt::Checked)
            ticados << m_grade->item(r, 0)->data(Qt::UserRole).toInt();
    const int destino = m_destino->currentData().toInt();
    if (ticados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um empregado."));
        return;
    }
    // The combo lists the origin too, so it can be picked: origin 5 with destination 5 stops here.
    if (destino == m_codigoOrigem) {
        Dialogos::erro(m_tipo == R::Tipo::Setor ? QStringLiteral("Setor origem/destino iguais")
                                                : QStringLiteral("Função origem/destino iguais"));
        return;
    }
    // Cleared before the question, so a way out taken before moveEmpregados() has returned leaves
    // 0.
    m_tag = 0;
    if (!Dialogos::confirma(
            R::perguntaMover(m_tipo, m_descOrigem, m_destino->currentText()), QStringLiteral("Confirmação"))) {
        reject();
        return;
    }
    try {
        R::moveEmpregados(m_c, m_tipo, m_idClienteOrigem, m_codigoOrigem, destino, ticados);
        m_tag = 1;
    } catch (const zk::ValidationError& e) {
        // A refused rule shows its own message and leaves the dialog open with the ticks in place;
        // other errors, below, get a general text and close it.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        // The whole move was rolled back; nothing changed.
        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
        m_tag = 0;
        reject();
        return;
    }
    accept();
}
