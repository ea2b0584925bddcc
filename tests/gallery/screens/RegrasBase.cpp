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
// - Cut text: a wrapped label is as tall as its text needs at its width;
//   every header section shows its whole title, or elides it (the program's
//   eliding header: Qt's own clips it at both ends) with the title as its
//   tooltip; every tab shows its whole caption (the current one in bold
//   where a style sheet draws it so); a placeholder fits its box.
// - Contrast: every visible text (labels, tabs, buttons, check and radio
//   captions, group titles, the text of boxes, header titles, cells) shows
//   at 4.5:1 or more against what is behind it, as rendered. A value box
//   is read: it counts disabled or not; only an unavailable action button
//   may be greyed. A value box that shows a value is read-only, never
//   disabled.
// - Language: no visible text is one of Qt's own English texts.
#include "Regras.h"

#include "core/screens/Estilo.h"
#include "platform/grid/DataGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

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

// The picture of a view, for the contrast of what shows in it.
struct Visto {
    QWidget* janela;
    QImage imagem;
    QStringList& falhas;

    // `local` in `w`'s coordinates; only what shows of it whole counts: a
    // text scrolled out of its page is not seen.
    // `nomeado` names the fault when `w` is an inner part (a grid's viewport).
    void contraste(const QWidget* w, const QRect& local, const QString& texto, const QWidget* nomeado = nullptr) const
    {
        const QRect visto = local.intersected(w->visibleRegion().boundingRect());
        if (visto.height() < w->fontMetrics().height() || visto.width() < local.width() || visto.width() < 2)
            return;
        const QRect r(w->mapTo(janela, visto.topLeft()), visto.size());
        const double c = contrasteVisto(imagem, r);
        if (c < Geral::kContrasteMinimo)
            falhas << QStringLiteral("%1: o texto \"%2\" tem contraste %3:1 com o fundo")
                          .arg(nomeDe(nomeado ? nomeado : w), texto)
                          .arg(c, 0, 'f', 1);
    }
};

// The box of a line edit where its text is drawn.
QRect areaDoTexto(QLineEdit* e)
{
    QStyleOptionFrame op;
    op.initFrom(e);
    op.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, e) : 0;
    const QMargins m = e->textMargins();
    // One pixel more inside, off the frame's own line.
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &op, e).marginsRemoved(m).adjusted(1, 1, -1, -1);
}

QRect areaDoCombo(const QComboBox* c)
{
    QStyleOptionComboBox op;
    op.initFrom(c);
    op.editable = c->isEditable();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c);
}

// A wrapped label shorter than its text at its width; a label of several
// lines shorter than its lines.
void confereAltura(QLabel* l, QStringList& falhas)
{
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    const int precisa = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
    if (precisa > l->height() + 1)
        falhas << QStringLiteral("%1 (%2×%3) corta o texto \"%4\": precisa de %5 px de altura")
                      .arg(nomeDe(l))
                      .arg(l->width())
                      .arg(l->height())
                      .arg(l->text())
                      .arg(precisa);
}

// Whether a style sheet over the tab bar draws the current tab in bold.
bool selecionadaEmNegrito(const QWidget* t)
{
    static const QRegularExpression regra(QStringLiteral("QTabBar::tab:selected\\s*\\{[^}]*font-weight:\\s*bold"));
    for (const QWidget* w = t; w; w = w->parentWidget())
        if (regra.match(w->styleSheet()).hasMatch())
            return true;
    return false;
}

// Each tab's caption whole in its tab: Qt elides what its tab does not
// hold, and a current tab drawn in bold is wider than Qt sized it for.
void confereAbas(QTabBar* t, QStringList& falhas)
{
    const bool negritoAtual = selecionadaEmNegrito(t);
    const bool vertical = t->shape() == QTabBar::RoundedWest || t->shape() == QTabBar::RoundedEast
        || t->shape() == QTabBar::TriangularWest || t->shape() == QTabBar::TriangularEast;
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i) || !t->rect().contains(t->tabRect(i)))
            continue;
        const QString texto = QString(t->tabText(i)).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyleOptionTab op;
        op.initFrom(t);
        op.shape = t->shape();
        op.rect = t->tabRect(i);
        op.text = t->tabText(i);
        op.icon = t->tabIcon(i);
        op.iconSize = t->iconSize();
        if (i == t->currentIndex())
            op.state |= QStyle::State_Selected;
        const int util = t->style()->subElementRect(QStyle::SE_TabBarTabText, &op, t).width();
        QFont negrito = t->font();
        negrito.setBold(true);
        const int comprimento = vertical ? t->tabRect(i).height() : t->tabRect(i).width();
        const auto linha = [&](const QFontMetrics& fm) {
            int m = 0;
            for (const QString& l : texto.split(u'\n'))
                m = qMax(m, fm.horizontalAdvance(l));
            return m;
        };
        // Its lines, one above the other, within the tab's breadth.
        const int largura = vertical ? t->tabRect(i).width() : t->tabRect(i).height();
        const int linhas = t->fontMetrics().size(Qt::TextShowMnemonic, t->tabText(i)).height();
        const bool cortado = linha(t->fontMetrics()) > util || linhas > largura - 4
            || (negritoAtual && i == t->currentIndex() && linha(QFontMetrics(negrito)) > comprimento - 4);
        if (cortado)
            falhas << QStringLiteral("%1: a aba \"%2\" (%3 px) corta o texto").arg(nomeDe(t), texto).arg(comprimento);
    }
}

// Each header section that shows whole shows its whole title, or elides it
// and gives the title as a tooltip.
void confereCabecalho(QHeaderView* h, QStringList& falhas)
{
    QAbstractItemModel* m = h->model();
    if (!m || h->orientation() != Qt::Horizontal)
        return;
    const int margem = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < m->columnCount(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
            continue;
        const int x = h->sectionViewportPosition(c);
        if (x < 0 || x + h->sectionSize(c) > h->viewport()->width())
            continue;
        const QString texto = m->headerData(c, Qt::Horizontal).toString();
        if (texto.trimmed().isEmpty())
            continue;
        int precisa = larguraDoTexto(h, texto) + 2 * margem;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == c)
            precisa += h->fontMetrics().height() + margem;
        const int altura = int(texto.count(u'\n') + 1) * h->fontMetrics().height();
        // Cut, the title shows its start and an ellipsis, and whole in its tooltip.
        const bool dica = qobject_cast<const zk::grid::ElidingHeader*>(h)
            && !m->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().trimmed().isEmpty();
        if ((precisa > h->sectionSize(c) + 1 || altura > h->height()) && !dica)
            falhas << QStringLiteral("%1: o título \"%2\" (%3×%4) é cortado (precisa de %5×%6) e não tem dica")
                          .arg(nomeDe(h->parentWidget()), texto)
                          .arg(h->sectionSize(c))
                          .arg(h->height())
                          .arg(precisa)
                          .arg(altura);
    }
}

// A placeholder wider than its empty box.
void conferePlaceholder(QWidget* w, QStringList& falhas)
{
    QString texto;
    int util = 0;
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->displayText().isEmpty()) {
        texto = e->placeholderText();
        util = larguraUtilDaLinha(e);
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable() && c->currentIndex() < 0) {
        texto = c->placeholderText();
        util = areaDoCombo(c).width() - 2;
    }
    if (!texto.isEmpty() && larguraDoTexto(w, texto) > util)
        falhas << QStringLiteral("%1 (%2 px) corta a dica \"%3\" (%4 px)")
                      .arg(nomeDe(w))
                      .arg(util)
                      .arg(texto)
                      .arg(larguraDoTexto(w, texto));
}

// The text of buttons, check and radio captions, group titles and the
// text of boxes.
void confereContrasteDe(QWidget* w, const Visto& v)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().trimmed().isEmpty()) {
        const QString texto = QString(b->text()).remove(u'&');
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            QStyleOptionButton op;
            op.initFrom(b);
            op.text = b->text();
            op.icon = b->icon();
            op.iconSize = b->iconSize();
            const auto e = qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const QRect r = b->style()->subElementRect(e, &op, b);
            v.contraste(b, r.adjusted(0, 0, 0, 0), texto);
        } else if (b->isEnabled()) {
            // The line of the text at the button's centre, clear of its frame.
            const QFontMetrics fm = b->fontMetrics();
            QRect r(0, 0, qMin(b->width() - 8, larguraDoTexto(b, texto) + 4), qMin(b->height() - 4, fm.height()));
            r.moveCenter(b->rect().center());
            v.contraste(b, r, texto);
        }
    }
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().trimmed().isEmpty()) {
        QStyleOptionGroupBox op;
        op.initFrom(g);
        op.text = g->title();
        op.lineWidth = 1;
        op.textAlignment = g->alignment();
        op.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            op.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            op.features |= QStyleOptionFrame::Flat;
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxLabel, g);
        v.contraste(g, r, g->title());
    }
    if (!eEntrada(w))
        return;
    QLineEdit* linha = qobject_cast<QLineEdit*>(w);
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        linha = s->findChild<QLineEdit*>();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            linha = c->lineEdit();
        else if (!c->currentText().trimmed().isEmpty())
            v.contraste(c, areaDoCombo(c).adjusted(1, 1, -1, -1), c->currentText());
    }
    if (linha && !linha->displayText().trimmed().isEmpty()) {
        v.contraste(linha, areaDoTexto(linha), linha->displayText(), w);
        // A value that may not be changed is shown read-only: readable, its text selectable.
        if (!w->isEnabled() && !qobject_cast<QComboBox*>(w))
            v.falhas << QStringLiteral("%1 mostra o valor \"%2\" desativado em vez de só leitura")
                            .arg(nomeDe(w), linha->displayText());
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->toPlainText().trimmed().isEmpty()) {
        const QRect r = p->viewport()->rect().adjusted(1, 1, -1, -1);
        v.contraste(p->viewport(),
            QRect(r.topLeft(), QSize(r.width(), qMin(r.height(), 3 * p->fontMetrics().height()))),
            p->toPlainText().section(u'\n', 0, 0), p);
    }
}

// The header titles and the cells of the rows that show.
void confereContrasteDaGrade(QAbstractItemView* g, const Visto& v)
{
    QAbstractItemModel* m = g->model();
    if (!m)
        return;
    if (auto* t = qobject_cast<QTableView*>(g); t && t->horizontalHeader()->isVisible()) {
        QHeaderView* h = t->horizontalHeader();
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString texto = m->headerData(c, Qt::Horizontal).toString();
            const int x = h->sectionViewportPosition(c);
            if (h->isSectionHidden(c) || texto.trimmed().isEmpty() || x < 0
                || x + h->sectionSize(c) > h->viewport()->width())
                continue;
            v.contraste(h->viewport(), QRect(x, 0, h->sectionSize(c), h->height()).adjusted(2, 2, -2, -2), texto, g);
        }
    }
    const QRect area = g->viewport()->rect();
    int linhas = 0;
    for (int r = 0; r < m->rowCount() && linhas < 12; ++r) {
        bool mostrou = false;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            const QString texto = i.data().toString();
            const QRect cel = g->visualRect(i);
            if (texto.trimmed().isEmpty() || !area.contains(cel) || cel.width() < 6)
                continue;
            mostrou = true;
            v.contraste(g->viewport(), cel.adjusted(2, 1, -2, -1), texto, g);
        }
        linhas += mostrou ? 1 : 0;
    }
}

void confereFilhos(QWidget* janela, QStringList& falhas)
{
    const Visto visto { janela, janela->grab().toImage(), falhas };
    const auto confereContraste
        = [&](const QWidget* w, const QRect& local, const QString& texto) { visto.contraste(w, local, texto); };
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
                // Every line of a push button's text inside what its frame leaves.
                if (auto* p = qobject_cast<QPushButton*>(b)) {
                    QStyleOptionButton op;
                    op.initFrom(p);
                    op.text = p->text();
                    const int util = p->style()->subElementRect(QStyle::SE_PushButtonContents, &op, p).height();
                    const int altura = p->fontMetrics().size(Qt::TextShowMnemonic, p->text()).height();
                    if (util < altura)
                        falhas << QStringLiteral("%1 (%2 px de altura útil) corta o texto \"%3\" (%4 px)")
                                      .arg(nomeDe(p))
                                      .arg(util)
                                      .arg(p->text())
                                      .arg(altura);
                }
            }
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            ingles(l, l->text());
            if (!l->text().trimmed().isEmpty() && l->pixmap().isNull())
                confereContraste(l, l->contentsRect(), l->text());
            if (!dentro)
                confereAltura(l, falhas);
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
            confereAbas(t, falhas);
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
        if (!dentro) {
            confereContrasteDe(w, visto);
            conferePlaceholder(w, falhas);
        }
        if (auto* g = qobject_cast<QAbstractItemView*>(w); g && !dentro) {
            confereContrasteDaGrade(g, visto);
            if (auto* t = qobject_cast<QTableView*>(g); t && t->horizontalHeader()->isVisible())
                confereCabecalho(t->horizontalHeader(), falhas);
            if (auto* t = qobject_cast<QTreeView*>(g); t && t->header()->isVisible())
                confereCabecalho(t->header(), falhas);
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
