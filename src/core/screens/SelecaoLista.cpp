#include "core/screens/SelecaoLista.h"

#include "core/Aguarde.h"
#include "core/screens/Abas.h"
#include "core/screens/RegistryScreen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace SelecaoLista {

Controles monta(QDialog* d, const QString& nomeGrade, const QString& textoTodos, const QString& tituloNome,
    std::function<void()> aoFechar)
{
    auto* v = new QVBoxLayout(d);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Procura:")));
    auto* procuraEdit = new QLineEdit;
    procuraEdit->setObjectName(QStringLiteral("edtProcura"));
    h->addWidget(procuraEdit);
    v->addLayout(h);
    auto* grade = new QTableWidget(0, 3);
    grade->setObjectName(nomeGrade);
    grade->setHorizontalHeaderLabels({ QStringLiteral("Sel"), QStringLiteral("Código"), tituloNome });
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Stops text editing only; the ticks still toggle, as they depend on the item flags set in
    // preenche.
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grade);
    auto* b = new QHBoxLayout;
    auto* limpar = new QPushButton(QStringLiteral("&Limpar Seleção"));
    limpar->setObjectName(QStringLiteral("bbLimpar"));
    auto* todos = new QPushButton(textoTodos);
    todos->setObjectName(QStringLiteral("bbTodos"));
    auto* fecha = new QToolButton;
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setText(QStringLiteral("X"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    b->addWidget(limpar);
    b->addWidget(todos);
    b->addStretch();
    b->addWidget(fecha);
    v->addLayout(b);
    if (aoFechar)
        QObject::connect(fecha, &QToolButton::clicked, d, std::move(aoFechar));
    else
        QObject::connect(fecha, &QToolButton::clicked, d, &QDialog::reject);
    QObject::connect(procuraEdit, &QLineEdit::textChanged, grade, [grade](const QString& t) {
        // Every description starts with an empty text, so without this return clearing the box
        // would jump to the first row.
        if (t.isEmpty())
            return;
        const int r = procura(grade, t);
        if (r >= 0)
            grade->setCurrentCell(r, 2);
    });
    QObject::connect(limpar, &QPushButton::clicked, grade, [grade] { marcaTodos(grade, false); });
    return { grade, procuraEdit, todos };
}

void marcaTodos(QTableWidget* grade, bool marcado)
{
    Geral::Aguarde(QStringLiteral("Processando..."));
    const int atual = grade->currentRow();
    for (int r = 0; r < grade->rowCount(); ++r)
        grade->item(r, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    if (atual >= 0)
        grade->setCurrentCell(atual, 2);
    Geral::Aguarde(QString());
}

// Adds to what the grid already shows: a code present before the call keeps its row and its tick,
// whatever marcado says.
void preenche(QTableWidget* grade, const QList<Item>& itens)
{
    QSet<int> ja;
    for (int r = 0; r < grade->rowCount(); ++r)
        ja.insert(grade->item(r, 0)->data(Qt::UserRole).toInt());
    const int total = int(itens.size());
    int feitos = 0;
    for (const auto& i : itens) {
        ++feitos;
        // Integer percentage, counting skipped items too: the second of three gives 2 * 100 / 3 =
        // 66.
        Geral::AguardeProgresso(total > 0 ? feitos * 100 / total : 100);
        if (ja.contains(i.codigo))
            continue;
        const int r = grade->rowCount();
        grade->insertRow(r);
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sel->setCheckState(i.marcado ? Qt::Checked : Qt::Unchecked);
        sel->setData(Qt::UserRole, i.codigo);
        grade->setItem(r, 0, sel);
        grade->setItem(r, 1, new QTableWidgetItem(QString::number(i.codigo)));
        grade->setItem(r, 2, new QTableWidgetItem(i.descricao));
    }
    // Sorts once and leaves automatic sorting off, so a row being filled in a later call stays at
    // index r.
    grade->sortItems(2);
    if (grade->rowCount() > 0)
        grade->setCurrentCell(0, 2);
}

QList<Item> todos(QTableWidget* grade)
{
    QList<Item> s;
    for (int r = 0; r < grade->rowCount(); ++r)
        s.append({ grade->item(r, 0)->data(Qt::UserRole).toInt(), grade->item(r, 2)->text(),
            grade->item(r, 0)->checkState() == Qt::Checked });
    return s;
}

QList<Item> ticados(QTableWidget* grade)
{
    QList<Item> s = todos(grade);
    s.removeIf([](const Item& i) { return !i.marcado; });
    return s;
}

// Matches the start of the description, ignoring case, and returns the topmost row, or -1 when
// none matches.
int procura(QTableWidget* grade, const QString& texto)
{
    for (int r = 0; r < grade->rowCount(); ++r)
        if (grade->item(r, 2)->text().startsWith(texto, Qt::CaseInsensitive))
            return r;
    return -1;
}

void soListagem(RegistryScreen* tela)
{
    if (auto* t = tela->findChild<QTabWidget*>(QStringLiteral("pcEmpresa")); t && t->count() > 1) {
        // removeTab does not delete the page, so the buttons on it can still be found and hidden
        // below.
        t->removeTab(1);
        Geral::MostraAbas(t);
    }
    for (const char* n : { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" })
        if (auto* b = tela->findChild<QPushButton*>(QString::fromLatin1(n)))
            b->setVisible(false);
}

} // namespace SelecaoLista
