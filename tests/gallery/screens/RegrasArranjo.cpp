// The gallery's rules for how a view is laid out: labels and spacing.
// - Labels: an input (line edit, combo box, spin box and date edit, plain
//   text edit) is labelled when a QLabel names it as its buddy, when it is
//   the field of a QFormLayout row with a label, when it is the only input
//   of a QGroupBox with a title, when a QLabel stands before it in its
//   box layout or in a grid cell to its left or above it (row and column
//   headings), or when it says what it holds itself (a placeholder text, as
//   search boxes do, or an accessible name). Inputs inside another input
//   (a combo box's line edit) count as their owner.
// - Spacing: inputs stacked in a column keep at least 2 px between them.
#include "Regras.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QWidget>

#include <functional>

namespace galeria {
namespace {

// The layout that holds `w` as an item, and its index there.
QLayout* layoutDe(QWidget* w, int* indice)
{
    QWidget* p = w->parentWidget();
    if (!p || !p->layout())
        return nullptr;
    std::function<QLayout*(QLayout*)> procura = [&](QLayout* l) -> QLayout* {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* it = l->itemAt(i);
            if (it->widget() == w) {
                *indice = i;
                return l;
            }
            if (it->layout())
                if (QLayout* r = procura(it->layout()))
                    return r;
        }
        return nullptr;
    };
    return procura(p->layout());
}

bool rotuloVisivel(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().trimmed().isEmpty() && l->isVisibleTo(l->window());
}

// A label before the item `i` of layout `l`: in a box layout an item before
// it, in a grid a cell to its left in its row or above in its column (row
// and column headings), in a form layout its row's label.
bool rotuloAntes(QLayout* l, int i)
{
    if (auto* f = qobject_cast<QFormLayout*>(l)) {
        int linha = 0;
        QFormLayout::ItemRole papel {};
        f->getItemPosition(i, &linha, &papel);
        QLayoutItem* r = papel == QFormLayout::FieldRole ? f->itemAt(linha, QFormLayout::LabelRole) : nullptr;
        return r && rotuloVisivel(r->widget());
    }
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        for (int cc = c - 1; cc >= 0; --cc)
            if (QLayoutItem* it = g->itemAtPosition(r, cc); it && rotuloVisivel(it->widget()))
                return true;
        for (int rr = r - 1; rr >= 0; --rr)
            if (QLayoutItem* it = g->itemAtPosition(rr, c); it && rotuloVisivel(it->widget()))
                return true;
        return false;
    }
    for (int j = i - 1; j >= 0; --j)
        if (rotuloVisivel(l->itemAt(j)->widget()))
            return true;
    return false;
}

bool rotulada(QWidget* w, const QWidget* janela)
{
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy() == w && rotuloVisivel(l))
            return true;
    if (!w->accessibleName().trimmed().isEmpty())
        return true;
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->placeholderText().trimmed().isEmpty())
        return true;
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->placeholderText().trimmed().isEmpty())
        return true;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->placeholderText().trimmed().isEmpty())
        return true;
    // Up the layouts that hold it, and through plain container widgets (a
    // row's own widget), looking for a label before it.
    QWidget* atual = w;
    while (atual && atual != janela) {
        int i = -1;
        QLayout* l = layoutDe(atual, &i);
        while (l) {
            if (rotuloAntes(l, i))
                return true;
            auto* acima = qobject_cast<QLayout*>(l->parent());
            if (!acima)
                break;
            i = -1;
            for (int k = 0; k < acima->count(); ++k)
                if (acima->itemAt(k)->layout() == l)
                    i = k;
            l = acima;
        }
        QWidget* p = atual->parentWidget();
        // Only a plain container carries the question up; a group box, a
        // tab page or a scroll page starts afresh.
        if (!p || p == janela || p->metaObject() != &QWidget::staticMetaObject || paginaRolante(p)
            || qobject_cast<QStackedWidget*>(p->parentWidget()))
            break;
        atual = p;
    }
    // The only input of a titled group box.
    for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p)) {
            int entradas = 0;
            for (QWidget* x : g->findChildren<QWidget*>())
                entradas += eEntrada(x) ? 1 : 0;
            return entradas == 1 && !g->title().trimmed().isEmpty();
        }
    return false;
}

// Inputs stacked in a column keep a gap between them: rows that touch read
// as one box.
void confereEspacamento(QWidget* janela, QStringList& falhas)
{
    QList<QPair<QWidget*, QRect>> caixas;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (eEntrada(w) && !interno(w, janela) && w->isVisibleTo(janela) && !qobject_cast<QPlainTextEdit*>(w))
            caixas.append({ w, QRect(w->mapTo(janela, QPoint(0, 0)), w->size()) });
    for (const auto& [a, ra] : caixas)
        for (const auto& [b, rb] : caixas) {
            const int vao = rb.top() - ra.bottom() - 1;
            const bool mesmaColuna = ra.left() < rb.right() && rb.left() < ra.right();
            if (a != b && mesmaColuna && vao >= -1 && vao < 2)
                falhas << QStringLiteral("%1 e %2 estão colados (%3 px entre as linhas)")
                              .arg(nomeDe(a), nomeDe(b))
                              .arg(vao);
        }
}

void confereRotulos(QWidget* janela, QStringList& falhas)
{
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->isVisibleTo(janela) && !w->isWindow() && !interno(w, janela) && eEntrada(w) && !rotulada(w, janela))
            falhas << QStringLiteral("%1 não tem rótulo").arg(nomeDe(w));
}

const int rotulos = registra(Quando::Vista, &confereRotulos);
const int espacamento = registra(Quando::Vista, &confereEspacamento);

} // namespace
} // namespace galeria
