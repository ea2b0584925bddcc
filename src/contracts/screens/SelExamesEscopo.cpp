#include "contracts/screens/SelExamesEscopo.h"

#include "core/Aguarde.h"
#include "core/screens/NavegacaoTeclas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmSelExamesEscopo::TfrmSelExamesEscopo(const QList<ServicosContrato::ExameEscopo>& exames, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelExamesEscopo"));
    setWindowTitle(QStringLiteral("Seleção de Exames do PCMSO"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Procura:")));
    m_procura = new QLineEdit;
    m_procura->setObjectName(QStringLiteral("edtProcura"));
    h->addWidget(m_procura, 1);
    v->addLayout(h);
    m_grade = new QTableWidget(0, 3);
    m_grade->setObjectName(QStringLiteral("dbgExames"));
    m_grade->setHorizontalHeaderLabels(
        { QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Exame Complementar") });
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setColumnWidth(0, 40);
    m_grade->setColumnWidth(1, 70);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    m_grade->setMinimumSize(460, 360);
    v->addWidget(m_grade);
    auto* b = new QHBoxLayout;
    auto* limpar = new QPushButton(QStringLiteral("&Limpar Seleção"));
    limpar->setObjectName(QStringLiteral("bbLimpar"));
    auto* todos = new QPushButton(QStringLiteral("&Selecionar Todos"));
    todos->setObjectName(QStringLiteral("bbTodos"));
    auto* confirma = new QPushButton(QStringLiteral("&Confirma"));
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QToolButton;
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setText(QStringLiteral("X"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* p : { limpar, todos, confirma })
        p->setAutoDefault(false);
    b->addWidget(limpar);
    b->addWidget(todos);
    b->addStretch();
    b->addWidget(confirma);
    b->addWidget(fecha);
    v->addLayout(b);

    Geral::Aguarde(QStringLiteral("Processando exames..."));
    for (const auto& e : exames) {
        const int r = m_grade->rowCount();
        m_grade->insertRow(r);
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sel->setCheckState(Qt::Unchecked);
        m_grade->setItem(r, 0, sel);
        m_grade->setItem(r, 1, new QTableWidgetItem(e.codigo));
        m_grade->setItem(r, 2, new QTableWidgetItem(e.descricao));
    }
    Geral::Aguarde(QString());
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, 2);

    connect(m_procura, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString texto = t.toUpper();
        if (texto != t)
            m_procura->setText(texto);
        if (texto.isEmpty())
            return;
        for (int r = 0; r < m_grade->rowCount(); ++r)
            if (m_grade->item(r, 2)->text().startsWith(texto)) {
                m_grade->setCurrentCell(r, 2);
                return;
            }
    });
    connect(limpar, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(todos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
}

void TfrmSelExamesEscopo::marcaTodos(bool marcado)
{
    Geral::Aguarde(QStringLiteral("Processando..."));
    const int atual = m_grade->currentRow();
    for (int r = 0; r < m_grade->rowCount(); ++r)
        m_grade->item(r, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    if (atual >= 0)
        m_grade->setCurrentCell(atual, 2);
    Geral::Aguarde(QString());
}

QList<ServicosContrato::ExameEscopo> TfrmSelExamesEscopo::marcados() const
{
    QList<ServicosContrato::ExameEscopo> l;
    for (int r = 0; r < m_grade->rowCount(); ++r)
        if (m_grade->item(r, 0)->checkState() == Qt::Checked)
            l << ServicosContrato::ExameEscopo { m_grade->item(r, 1)->text(), m_grade->item(r, 2)->text() };
    return l;
}
