// The gallery's rules for what a view shows: nothing cut, widths, contrast
// and language.
// - Nothing cut: every visible widget lies inside its parent's rectangle,
//   except the page of a scroll area (it scrolls down, never sideways) and
//   the inner parts of Qt's composite widgets (item views, spin and combo
//   boxes, calendars); every tab of a tab bar shows without the bar's scroll
//   buttons when the tabs together fit the screen's width; a label
//   that does not wrap, a button, a check box and a radio button are at
//   least as wide as their text needs.
// - Widths: a line edit, combo box and spin box shows its whole current
//   text; a grid column is as wide as its contents when the grid has room
//   for every column.
// - Contrast: every visible label and tab shows its text at 4.5:1 or more
//   against what is behind it, as rendered.
// - Language: no visible text is one of Qt's own English texts.
#include "Regras.h"

#include "core/screens/Estilo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace galeria {
namespace {

// Qt's own English texts, as a screen would show them untranslated.
const QStringList& textosIngleses()
{
    static const QStringList t = {
        QStringLiteral("Cancel"),
        QStringLiteral("&Cancel"),
        QStringLiteral("&Yes"),
        QStringLiteral("&No"),
        QStringLiteral("Yes"),
        QStringLiteral("No"),
        QStringLiteral("Yes to &All"),
        QStringLiteral("N&o to All"),
        QStringLiteral("Apply"),
        QStringLiteral("&Apply"),
        QStringLiteral("Close"),
        QStringLiteral("&Close"),
        QStringLiteral("Save"),
        QStringLiteral("&Save"),
        QStringLiteral("Discard"),
        QStringLiteral("Help"),
        QStringLiteral("Abort"),
        QStringLiteral("Retry"),
        QStringLiteral("Ignore"),
        QStringLiteral("Reset"),
        QStringLiteral("Restore Defaults"),
        QStringLiteral("Open"),
        QStringLiteral("&Open"),
        QStringLiteral("Choose"),
        QStringLiteral("Look in:"),
        QStringLiteral("Files of type:"),
        QStringLiteral("File name:"),
        QStringLiteral("Show Details..."),
        QStringLiteral("Hide Details..."),
    };
    return t;
}

// A grid column narrower than its rows while the grid has room for every
// column at the width its rows and title need.
void confereColunas(QTableView* t, QStringList& falhas)
{
    // sizeHintForColumn is public on the item view, protected on the table view.
    const QAbstractItemView* v = t;
    const auto precisa = [&](int c) { return v->sizeHintForColumn(c); };
    int soma = 0;
    const int colunas = t->model()->columnCount();
    for (int c = 0; c < colunas; ++c)
        if (!t->isColumnHidden(c))
            soma += qMax(precisa(c), t->horizontalHeader()->sectionSizeHint(c));
    if (soma > t->viewport()->width())
        return;
    for (int c = 0; c < colunas; ++c)
        if (!t->isColumnHidden(c) && t->columnWidth(c) + 2 < precisa(c))
            falhas << QStringLiteral("%1: a coluna \"%2\" (%3 px) corta o conteúdo (%4 px) com espaço sobrando")
                          .arg(nomeDe(t))
                          .arg(t->model()->headerData(c, Qt::Horizontal).toString())
                          .arg(t->columnWidth(c))
                          .arg(precisa(c));
}

void confereFilhos(QWidget* janela, QStringList& falhas)
{
    const QImage imagem = janela->grab().toImage();
    const auto confereContraste = [&](const QWidget* w, const QRect& local, const QString& texto) {
        // Only what shows of it: a label scrolled out of its page is not seen.
        const QRect visto = local.intersected(w->visibleRegion().boundingRect());
        if (visto.height() < w->fontMetrics().height() || visto.width() < local.width())
            return;
        const QRect r(w->mapTo(janela, visto.topLeft()), visto.size());
        const double c = contrasteVisto(imagem, r);
        if (c < Geral::kContrasteMinimo)
            falhas << QStringLiteral("%1: o texto \"%2\" tem contraste %3:1 com o fundo")
                          .arg(nomeDe(w), texto)
                          .arg(c, 0, 'f', 1);
    };
    const QStringList& ingleses = textosIngleses();
    auto ingles = [&](const QWidget* w, const QString& t) {
        if (ingleses.contains(t.trimmed()))
            falhas << QStringLiteral("%1 mostra o texto do Qt sem tradução \"%2\"").arg(nomeDe(w), t);
    };
    ingles(janela, janela->windowTitle());
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela) || w->isWindow())
            continue;
        const bool dentro = interno(w, janela);
        if (!dentro && !paginaRolante(w)) {
            const QRect area = w->parentWidget()->rect().adjusted(-1, -1, 1, 1);
            if (!area.contains(w->geometry()))
                falhas << QStringLiteral("%1 (%2,%3 %4×%5) sai da área de %6 (%7×%8)")
                              .arg(nomeDe(w))
                              .arg(w->x())
                              .arg(w->y())
                              .arg(w->width())
                              .arg(w->height())
                              .arg(nomeDe(w->parentWidget()))
                              .arg(w->parentWidget()->width())
                              .arg(w->parentWidget()->height());
        }
        if (auto* a = qobject_cast<QScrollArea*>(w);
            a && !dentro && a->widget() && a->widget()->width() > a->viewport()->width() + 1)
            falhas << QStringLiteral("%1: a página (%2 px) é mais larga que a área (%3 px) e rola de lado")
                          .arg(nomeDe(a))
                          .arg(a->widget()->width())
                          .arg(a->viewport()->width());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            ingles(b, b->text());
            if (!dentro && !b->text().isEmpty()) {
                int precisa = larguraDoTexto(b, QString(b->text()).remove(u'&'));
                if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                    precisa = b->sizeHint().width() - 2;
                else
                    precisa += 4;
                if (b->width() < precisa)
                    falhas << QStringLiteral("%1 (%2 px) corta o texto \"%3\" (%4 px)")
                                  .arg(nomeDe(b))
                                  .arg(b->width())
                                  .arg(b->text())
                                  .arg(precisa);
            }
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            ingles(l, l->text());
            if (!l->text().trimmed().isEmpty() && l->pixmap().isNull() && l->isEnabled())
                confereContraste(l, l->contentsRect(), l->text());
            if (!dentro && !l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText
                && !Qt::mightBeRichText(l->text()) && l->width() + 1 < l->minimumSizeHint().width())
                falhas << QStringLiteral("%1 (%2 px) corta o texto \"%3\" (%4 px)")
                              .arg(nomeDe(l))
                              .arg(l->width())
                              .arg(l->text())
                              .arg(l->minimumSizeHint().width());
        }
        // A tab widget's own bar is named as Qt's inner parts are, and checked all the same.
        if (auto* t = qobject_cast<QTabBar*>(w); t && (!dentro || qobject_cast<QTabWidget*>(t->parentWidget()))) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i) && t->rect().contains(t->tabRect(i)))
                    confereContraste(t, t->tabRect(i).adjusted(2, 2, -2, -2), t->tabText(i));
            int soma = 0;
            for (int i = 0; i < t->count(); ++i)
                soma += t->isTabVisible(i) ? t->tabRect(i).width() : 0;
            for (int i = 0; i < t->count() && soma <= kLargura - 60; ++i)
                if (t->isTabVisible(i) && !t->rect().contains(t->tabRect(i))) {
                    falhas << QStringLiteral("%1: a aba \"%2\" não cabe na barra (%3×%4) e as abas rolam")
                                  .arg(nomeDe(t), t->tabText(i))
                                  .arg(t->width())
                                  .arg(t->height());
                    break;
                }
        }
        if (!dentro && eEntrada(w)) {
            QLineEdit* linha = qobject_cast<QLineEdit*>(w);
            if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                linha = s->findChild<QLineEdit*>();
            // An empty box is wide enough for what it takes, up to ten characters.
            if (linha && linha->displayText().isEmpty() && !linha->isReadOnly()) {
                const int caracteres = qMin(linha->maxLength(), 10);
                const int precisa = larguraDoTexto(linha, QString(caracteres, u'0'));
                if (precisa > larguraUtilDaLinha(linha))
                    falhas << QStringLiteral("%1 (%2 px) é estreito demais para %3 caracteres (%4 px)")
                                  .arg(nomeDe(w))
                                  .arg(larguraUtilDaLinha(linha))
                                  .arg(caracteres)
                                  .arg(precisa);
            }
            if (linha && !linha->displayText().isEmpty()) {
                const int precisa = larguraDoTexto(linha, linha->displayText());
                if (precisa > larguraUtilDaLinha(linha))
                    falhas << QStringLiteral("%1 (%2 px) não mostra o texto inteiro \"%3\" (%4 px)")
                                  .arg(nomeDe(w))
                                  .arg(larguraUtilDaLinha(linha))
                                  .arg(linha->displayText())
                                  .arg(precisa);
            }
            if (auto* c = qobject_cast<QComboBox*>(w); c && !c->currentText().isEmpty() && !c->isEditable()) {
                QStyleOptionComboBox op;
                op.initFrom(c);
                op.editable = c->isEditable();
                const int util
                    = c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c).width() - 2;
                const int precisa = larguraDoTexto(c, c->currentText());
                if (precisa > util)
                    falhas << QStringLiteral("%1 (%2 px) não mostra o texto inteiro \"%3\" (%4 px)")
                                  .arg(nomeDe(c))
                                  .arg(util)
                                  .arg(c->currentText())
                                  .arg(precisa);
            }
        }
        if (auto* t = qobject_cast<QTableView*>(w); t && !dentro && t->model() && t->model()->rowCount() > 0) {
            confereColunas(t, falhas);
        }
    }
}

const int registrada = registra(Quando::Vista, &confereFilhos);

} // namespace
} // namespace galeria
