/*
 * Shows the exams handed to the constructor in a grid with tick boxes and gives back the ticked
 * ones. The constructor builds the widgets, fills the grid and then connects the signals. The
 * ticks live in the grid alone: marcaTodos writes them there and marcados reads them back.
 * Confirming and closing both just end the dialog and leave the ticks as they are, so the caller
 * has to look at the dialog's result before using marcados.
 */
#include "contracts/screens/SelExamesEscopo.h"

#include "contracts/screens/GradeMarcacao.h"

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
    // Two headings are given, yet the code ends up in column 1 and the description in column 2,
    // because column 0 holds the tick boxes.
    m_grade = GradeMarcacao::cria(
        this, QStringLiteral("dbgExames"), { QStringLiteral("Código"), QStringLiteral("Exame Complementar") });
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
    // An auto-default button of a QDialog answers Enter, so Enter typed in the search box could
    // press one of these.
    for (QPushButton* p : { limpar, todos, confirma })
        p->setAutoDefault(false);
    b->addWidget(limpar);
    b->addWidget(todos);
    b->addStretch();
    b->addWidget(confirma);
    b->addWidget(fecha);
    v->addLayout(b);

    Geral::Aguarde(QStringLiteral("Processando exames..."));
    // Rows keep the order of exames; nothing is sorted here. The code goes in twice, as the row's
    // key and as its first text.
    for (const auto& e : exames)
        GradeMarcacao::adiciona(m_grade, e.codigo, { e.codigo, e.descricao });
    Geral::Aguarde(QString());

    connect(m_procura, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString texto = t.toUpper();
        // textEdited fires for typing but not for setText, so writing "HEMO" over "hemo" does not
        // run this slot again.
        if (texto != t)
            m_procura->setText(texto);
        GradeMarcacao::procura(m_grade, texto, 2);
    });
    connect(limpar, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(todos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
}

void TfrmSelExamesEscopo::marcaTodos(bool marcado)
{
    GradeMarcacao::marcaTodos(m_grade, marcado);
}

QList<ServicosContrato::ExameEscopo> TfrmSelExamesEscopo::marcados() const
{
    QList<ServicosContrato::ExameEscopo> l;
    // An empty list means that no row is ticked.
    for (int r = 0; r < m_grade->rowCount(); ++r)
        if (m_grade->item(r, 0)->checkState() == Qt::Checked)
            l << ServicosContrato::ExameEscopo { GradeMarcacao::chave(m_grade, r), m_grade->item(r, 2)->text() };
    return l;
}
