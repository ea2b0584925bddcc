#include "platform/grid/FormBuilder.h"

#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace zk::grid {

namespace {

// A scrolling page of a tab: it scrolls up and down only, so it asks for the
// width of its page's widest row. Its size hints say so (rather than a
// minimum width set when the page shows): the window's layout reads them
// while the tab is still behind another, and the window makes room at its
// first show instead of cutting the page or growing when the tab is picked.
class PaginaRolante : public QScrollArea {
public:
    explicit PaginaRolante(QWidget* parent)
        : QScrollArea(parent)
    {
        // A field that takes the focus from code (a refused save points at
        // it) comes into view, as one reached with Tab does.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
            if (agora && widget() && widget()->isAncestorOf(agora))
                ensureWidgetVisible(agora);
        });
    }

    QSize minimumSizeHint() const override
    {
        const QSize base = QScrollArea::minimumSizeHint();
        const QWidget* pagina = widget();
        if (!pagina)
            return base;
        const int largura
            = pagina->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return { qMax(base.width(), largura), base.height() };
    }
    QSize sizeHint() const override
    {
        // Its whole page where the screen has room; the window is bounded to
        // the screen and the page scrolls in what is left.
        const QSize base = QScrollArea::sizeHint();
        const int altura = widget() ? widget()->sizeHint().height() + 2 * frameWidth() : base.height();
        return { qMax(base.width(), minimumSizeHint().width()), qMax(base.height(), altura) };
    }

protected:
    // A row shown, hidden or added later changes the width asked for.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};
// Beyond this a box stretches with the window instead of growing further.
constexpr int kMaxChars = 60;
// A label longer than this (in average characters) wraps onto more lines
// rather than widening the whole column of labels; a check box's text wraps
// beyond the second length rather than widening the form past the screen.
constexpr int kLabelChars = 32;
constexpr int kCheckChars = 100;

// Clicking the wrapped text of a check box ticks it, as its own text would.
class MarcaAoClicar : public QObject {
public:
    explicit MarcaAoClicar(QCheckBox* c)
        : QObject(c)
        , m_c(c)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
            && m_c->isEnabled()) {
            m_c->setFocus(Qt::MouseFocusReason);
            m_c->click();
            return true;
        }
        return false;
    }

private:
    QCheckBox* m_c;
};

QString digitsOf(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

QList<Option> Option::texts(const QStringList& list)
{
    QList<Option> r;
    for (const QString& t : list)
        r.append({ t, t });
    return r;
}

// LookupBox ---------------------------------------------------------------

LookupBox::LookupBox(const Field& f, Lookup l, std::function<void(const QString&)> showError, QWidget* parent)
    : QWidget(parent)
    , m_l(std::move(l))
    , m_showError(std::move(showError))
{
    setObjectName(f.name + QStringLiteral("Caixa"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    m_code = new QLineEdit(this);
    m_code->setObjectName(f.name);
    m_button = new QToolButton(this);
    m_button->setObjectName(m_l.button);
    m_button->setText(QStringLiteral("..."));
    m_description = new QLabel(this);
    m_description->setObjectName(m_l.description);
    h->addWidget(m_code);
    h->addWidget(m_button);
    h->addWidget(m_description, 1);
    m_code->installEventFilter(this);
    enabledWhileEditable(m_code, m_button);
    connect(m_button, &QToolButton::clicked, this, &LookupBox::pick);
    // The description follows the code as it changes (typed, loaded, picked);
    // a code without a row is refused when the user leaves the box.
    connect(m_code, &QLineEdit::textChanged, this, [this] { refresh(false); });
    connect(m_code, &QLineEdit::editingFinished, this, [this] {
        if (!m_code->text().trimmed().isEmpty())
            refresh(true);
    });
}

bool LookupBox::refresh(bool complain)
{
    m_description->clear();
    const QString code = m_code->text().trimmed();
    if (code.isEmpty() || !m_l.describe)
        return true;
    std::optional<QString> d;
    try {
        d = m_l.describe(code);
    } catch (const zk::Error& e) {
        if (m_showError)
            m_showError(e.message());
        return false;
    }
    if (d) {
        m_description->setText(*d);
        return true;
    }
    if (!complain || m_code->isReadOnly() || m_l.unknown.isEmpty() || (m_l.checked && !m_l.checked()))
        return true;
    if (m_showError)
        m_showError(m_l.unknown);
    m_code->setFocus();
    return false;
}

void LookupBox::pick()
{
    if (m_code->isReadOnly() || !m_l.pick)
        return;
    const QString chosen = m_l.pick();
    if (!chosen.isEmpty())
        m_code->setText(chosen);
    refresh(false);
    m_code->setFocus();
    // With a code in the box the user goes on to the next field.
    if (m_code->text().trimmed().isEmpty())
        return;
    for (QWidget* n = m_code->nextInFocusChain(); n && n != m_code; n = n->nextInFocusChain())
        if (n != m_button && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) {
            n->setFocus(Qt::TabFocusReason);
            break;
        }
}

bool LookupBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_code) {
        if (e->type() == QEvent::KeyPress && m_l.rightArrowPicks && !m_code->isReadOnly()
            && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right) {
            pick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// FormBuilder -------------------------------------------------------------

FormBuilder::FormBuilder(FieldBinder& binder, QWidget* area, int pairs, std::function<void(const QString&)> showError)
    : FormBuilder(&binder, area, pairs, std::move(showError))
{
}

FormBuilder::FormBuilder(QWidget* area, int pairs, std::function<void(const QString&)> showError)
    : FormBuilder(nullptr, area, pairs, std::move(showError))
{
}

FormBuilder::FormBuilder(FieldBinder* binder, QWidget* area, int pairs, std::function<void(const QString&)> showError)
    : m_binder(binder)
    , m_area(area)
    , m_grid(new QGridLayout)
    , m_pairs(qMax(1, pairs))
    , m_showError(std::move(showError))
{
    if (auto* box = qobject_cast<QBoxLayout*>(area->layout()))
        box->addLayout(m_grid);
    else if (!area->layout())
        area->setLayout(m_grid);
    else
        area->layout()->addItem(m_grid);
    for (int p = 0; p < m_pairs; ++p)
        m_grid->setColumnStretch(p * 2 + 1, 1);
    m_grid->setRowStretch(0, 1);
}

FormBuilder::~FormBuilder()
{
    endCell();
}

int FormBuilder::widthFor(const QWidget* box, int chars, bool digits)
{
    const QFontMetrics fm = box->fontMetrics();
    const QChar sample = digits ? QLatin1Char('0') : QLatin1Char('N');
    return fm.horizontalAdvance(QString(qMin(chars, kMaxChars), sample)) + 16;
}

int FormBuilder::lengthOf(const Field& f) const
{
    if (f.length > 0)
        return f.length;
    if (!f.mask.isEmpty())
        return static_cast<int>(f.mask.count(QLatin1Char('9')));
    const auto it = m_columns.constFind(f.column.toUpper());
    return it == m_columns.cend() ? 0 : it->length;
}

void FormBuilder::newRow()
{
    endCell();
    if (m_pair == 0)
        return;
    m_grid->setRowStretch(m_row, 0);
    ++m_row;
    m_pair = 0;
    m_grid->setRowStretch(m_row, 1);
}

QLabel* FormBuilder::place(QWidget* w, const QString& label, int span, QWidget* buddy)
{
    if (m_cell) {
        // Beside the cell's last widget, its own label (if any) before it.
        QLabel* l = nullptr;
        if (!label.isEmpty()) {
            l = new QLabel(label, m_cell);
            l->setBuddy(buddy ? buddy : w);
            m_cellLayout->addWidget(l);
        }
        if (w->parentWidget() != m_cell)
            w->setParent(m_cell);
        m_cellLayout->addWidget(w, 0, qobject_cast<QPlainTextEdit*>(w) ? Qt::AlignTop : Qt::Alignment());
        // The cell's label names its first box (a text before it is none).
        if (m_cellLabel && m_cellLabel->buddy() == m_cell && !qobject_cast<QLabel*>(w))
            m_cellLabel->setBuddy(buddy ? buddy : w);
        return l;
    }
    span = qBound(1, span, m_pairs);
    if (m_pair + span > m_pairs)
        newRow();
    const int col = m_pair * 2;
    QLabel* l = nullptr;
    if (!label.isEmpty()) {
        l = new QLabel(label, m_area);
        l->setBuddy(buddy ? buddy : w);
        const int cap = l->fontMetrics().averageCharWidth() * kLabelChars;
        if (const int natural = l->sizeHint().width(); natural > cap) {
            // On two lines where the cap allows, not one word a line.
            l->setWordWrap(true);
            l->setMinimumWidth(qMin(cap, natural / 2 + l->fontMetrics().averageCharWidth() * 2));
            l->setMaximumWidth(cap);
        }
        // Beside a box of many lines the label stands at its first line.
        m_grid->addWidget(l, m_row, col, qobject_cast<QPlainTextEdit*>(w) ? Qt::AlignTop : Qt::Alignment());
    }
    // A box with a width of its own keeps it; a push button is as wide as
    // its text, and a list of options as its widest item, whatever these
    // become.
    auto* lista = qobject_cast<QComboBox*>(w);
    if (lista && !lista->isEditable())
        lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const Qt::Alignment a
        = w->maximumWidth() < QWIDGETSIZE_MAX || qobject_cast<QPushButton*>(w) || (lista && !lista->isEditable())
        ? Qt::AlignLeft
        : Qt::Alignment();
    m_grid->addWidget(w, m_row, col + 1, 1, span * 2 - 1, a);
    m_grid->setRowStretch(m_row, 0);
    m_grid->setRowStretch(m_row + 1, 1);
    m_pair += span;
    if (m_pair >= m_pairs)
        newRow();
    return l;
}

QLineEdit* FormBuilder::lineEdit(const Field& f, int length, bool digits)
{
    auto* e = new QLineEdit(host());
    e->setObjectName(f.name);
    if (length > 0) {
        e->setMaxLength(length);
        const int w = widthFor(e, length, digits);
        if (length <= kMaxChars / 2)
            e->setFixedWidth(w);
        else
            e->setMinimumWidth(widthFor(e, kMaxChars / 2, digits));
    }
    if (f.letters == Case::Upper)
        upperCaseEntry(e);
    else if (f.letters == Case::Lower)
        lowerCaseEntry(e);
    return e;
}

QLineEdit* FormBuilder::text(const Field& f)
{
    const int length = lengthOf(f);
    QLineEdit* e = lineEdit(f, f.mask.isEmpty() ? length : 0, f.digits || !f.mask.isEmpty());
    if (!f.mask.isEmpty()) {
        // Shown with the mask, stored as the digits.
        const QString mask = f.mask;
        e->setInputMask(mask + QStringLiteral(";_"));
        e->setFixedWidth(widthFor(e, static_cast<int>(mask.size()), true));
        if (m_binder && !f.column.isEmpty())
            m_binder->bind(e, f.column,
                { [mask](const QVariant& v) {
                     const QString d = digitsOf(v.toString());
                     const QString m = applyDigitMask(d, mask);
                     return m.isEmpty() ? d : m;
                 },
                    [mask](const QString& t) {
                        const QString d = digitsOf(t);
                        if (d.isEmpty())
                            return QVariant(QMetaType(QMetaType::QString));
                        return d.size() == mask.count(QLatin1Char('9')) ? QVariant(d) : QVariant();
                    } });
    } else {
        if (f.digits)
            digitsEntry(e, length > 0 ? length : 9);
        if (m_binder && !f.column.isEmpty())
            m_binder->bind(e, f.column);
    }
    place(e, f.label, f.span, nullptr);
    return e;
}

QLineEdit* FormBuilder::number(const Field& f)
{
    const int decimals = f.decimals;
    const int length = f.length > 0 ? f.length : (decimals > 0 ? 13 : 9);
    QLineEdit* e = lineEdit(f, 0, true);
    e->setFixedWidth(widthFor(e, length + (decimals > 0 ? decimals + 1 : 0), true));
    e->setAlignment(Qt::AlignRight);
    if (decimals == 0) {
        digitsEntry(e, length);
        if (m_binder && !f.column.isEmpty())
            m_binder->bind(e, f.column);
    } else {
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}(,[0-9]{0,%2})?").arg(length).arg(decimals)), e));
        if (m_binder && !f.column.isEmpty())
            m_binder->bind(e, f.column,
                { [decimals](const QVariant& v) {
                     return QString::number(v.toDouble(), 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
                 },
                    [](const QString& t) {
                        bool ok = false;
                        const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                        return ok ? QVariant(d) : QVariant();
                    } });
    }
    place(e, f.label, f.span, nullptr);
    return e;
}

DateEdit* FormBuilder::date(const Field& f)
{
    auto* d = new DateEdit(host());
    d->setObjectName(f.name);
    d->setFixedWidth(d->sizeHint().width());
    if (m_binder && !f.column.isEmpty())
        m_binder->bind(d, f.column);
    place(d, f.label, f.span, nullptr);
    return d;
}

QComboBox* FormBuilder::options(const Field& f, const QList<Option>& options)
{
    auto* c = new QComboBox(host());
    c->setObjectName(f.name);
    for (const Option& o : options)
        c->addItem(o.text, o.value);
    if (m_binder && !f.column.isEmpty())
        m_binder->bind(c, f.column);
    place(c, f.label, f.span, nullptr);
    return c;
}

QCheckBox* FormBuilder::check(const Field& f, const QVariant& on, const QVariant& off)
{
    // The text of a check box is its label.
    auto* c = new QCheckBox(f.label, host());
    c->setObjectName(f.name);
    QWidget* placed = c;
    if (c->sizeHint().width() > c->fontMetrics().averageCharWidth() * kCheckChars) {
        // Too long for one line: the text wraps in a label beside the box.
        auto* box = new QWidget(host());
        box->setObjectName(f.name + QStringLiteral("Caixa"));
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        c->setParent(box);
        c->setText(QString());
        c->setAccessibleName(QString(f.label).remove(QLatin1Char('&')));
        auto* text = new QLabel(f.label, box);
        text->setWordWrap(true);
        text->setBuddy(c);
        text->installEventFilter(new MarcaAoClicar(c));
        h->addWidget(c, 0, Qt::AlignTop);
        h->addWidget(text, 1);
        placed = box;
    }
    if (m_binder && !f.column.isEmpty()) {
        if (on == QVariant(1) && off == QVariant(0))
            m_binder->bind(c, f.column);
        else
            m_binder->bind(c, f.column, on, off);
        if (!f.label.isEmpty())
            m_binder->setLabel(f.column, QString(f.label).remove(QLatin1Char('&')));
    }
    place(placed, QString(), f.span, nullptr);
    return c;
}

QPlainTextEdit* FormBuilder::memo(const Field& f, int lines)
{
    auto* m = new QPlainTextEdit(host());
    m->setObjectName(f.name);
    m->setMinimumHeight(m->fontMetrics().lineSpacing() * qMax(1, lines) + 12);
    m->setTabChangesFocus(true);
    if (m_binder && !f.column.isEmpty())
        m_binder->bind(m, f.column);
    place(m, f.label, f.span, nullptr);
    return m;
}

LookupBox* FormBuilder::lookup(const Field& f, Lookup l)
{
    auto* b = new LookupBox(f, std::move(l), m_showError, host());
    const int length = lengthOf(f) > 0 ? lengthOf(f) : 9;
    if (f.letters == Case::Upper)
        upperCaseEntry(b->code());
    else if (f.letters == Case::Lower)
        lowerCaseEntry(b->code());
    if (f.digits || f.letters == Case::Any)
        digitsEntry(b->code(), length);
    else
        b->code()->setMaxLength(length);
    b->code()->setFixedWidth(widthFor(b->code(), length, f.digits || f.letters == Case::Any));
    if (m_binder && !f.column.isEmpty())
        m_binder->bind(b->code(), f.column);
    place(b, f.label, f.span, b->code());
    return b;
}

QLabel* FormBuilder::add(QWidget* w, const QString& label, int span, QWidget* buddy)
{
    if (w->parentWidget() != host())
        w->setParent(host());
    // A spin box is as wide as its range needs, as a number box is.
    if (qobject_cast<QAbstractSpinBox*>(w) && w->maximumWidth() == QWIDGETSIZE_MAX)
        w->setMaximumWidth(w->sizeHint().width());
    return place(w, label, span, buddy);
}

void FormBuilder::beginCell(const QString& label, int span)
{
    endCell();
    auto* cell = new QWidget(m_area);
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    m_cellLabel = place(cell, label, span, cell);
    m_cell = cell;
    m_cellLayout = h;
}

void FormBuilder::endCell()
{
    if (!m_cell)
        return;
    // A box that grows takes the room left; else a description at the end
    // does, else the row ends in empty space.
    bool grows = false;
    QWidget* last = nullptr;
    for (int i = 0; i < m_cellLayout->count(); ++i)
        if (QWidget* w = m_cellLayout->itemAt(i)->widget()) {
            last = w;
            grows = grows
                || (w->maximumWidth() == QWIDGETSIZE_MAX
                    && (w->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag));
        }
    if (!grows) {
        if (qobject_cast<QLabel*>(last))
            m_cellLayout->setStretchFactor(last, 1);
        else
            m_cellLayout->addStretch(1);
    }
    m_cell = nullptr;
    m_cellLayout = nullptr;
    m_cellLabel = nullptr;
}

void FormBuilder::setFieldVisible(QWidget* box, bool visible)
{
    if (!box)
        return;
    box->setVisible(visible);
    // Its label stands beside it, or before the cell it shares.
    for (QWidget* p = box->parentWidget(); p; p = p->parentWidget()) {
        for (QLabel* l : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == box)
                l->setVisible(visible);
        if (p->layout() && qobject_cast<QGridLayout*>(p->layout()))
            break;
    }
}

QWidget* FormBuilder::scrollPage(QTabWidget* tabs, const QString& title, const QString& name)
{
    auto* scroll = new PaginaRolante(tabs);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page scrolls up and down only: the area is kept as wide as the
    // page's widest row, so the window makes room for it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(name + QStringLiteral("Conteudo"));
    scroll->setWidget(inner);
    tabs->addTab(scroll, title);
    return inner;
}

} // namespace zk::grid
