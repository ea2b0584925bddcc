#include "platform/grid/FormBuilder.h"

#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace zk::grid {

namespace {

// Keeps a scroll area at least as wide as its page whenever the page's
// layout changes.
class LarguraDaPagina : public QObject {
public:
    explicit LarguraDaPagina(QScrollArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) {
            auto* pagina = static_cast<QWidget*>(o);
            const int largura = pagina->minimumSizeHint().width()
                + m_area->verticalScrollBar()->sizeHint().width() + 2 * m_area->frameWidth();
            if (m_area->minimumWidth() < largura)
                m_area->setMinimumWidth(largura);
        }
        return false;
    }

private:
    QScrollArea* m_area;
};
// Beyond this a box stretches with the window instead of growing further.
constexpr int kMaxChars = 60;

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
    if (m_pair == 0)
        return;
    m_grid->setRowStretch(m_row, 0);
    ++m_row;
    m_pair = 0;
    m_grid->setRowStretch(m_row, 1);
}

QLabel* FormBuilder::place(QWidget* w, const QString& label, int span, QWidget* buddy)
{
    span = qBound(1, span, m_pairs);
    if (m_pair + span > m_pairs)
        newRow();
    const int col = m_pair * 2;
    QLabel* l = nullptr;
    if (!label.isEmpty()) {
        l = new QLabel(label, m_area);
        l->setBuddy(buddy ? buddy : w);
        m_grid->addWidget(l, m_row, col);
    }
    const Qt::Alignment a = w->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft : Qt::Alignment();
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
    auto* e = new QLineEdit(m_area);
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
    auto* d = new DateEdit(m_area);
    d->setObjectName(f.name);
    d->setMaximumWidth(d->minimumWidth());
    if (m_binder && !f.column.isEmpty())
        m_binder->bind(d, f.column);
    place(d, f.label, f.span, nullptr);
    return d;
}

QComboBox* FormBuilder::options(const Field& f, const QList<Option>& options)
{
    auto* c = new QComboBox(m_area);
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
    auto* c = new QCheckBox(f.label, m_area);
    c->setObjectName(f.name);
    if (m_binder && !f.column.isEmpty()) {
        if (on == QVariant(1) && off == QVariant(0))
            m_binder->bind(c, f.column);
        else
            m_binder->bind(c, f.column, on, off);
        if (!f.label.isEmpty())
            m_binder->setLabel(f.column, QString(f.label).remove(QLatin1Char('&')));
    }
    place(c, QString(), f.span, nullptr);
    return c;
}

QPlainTextEdit* FormBuilder::memo(const Field& f, int lines)
{
    auto* m = new QPlainTextEdit(m_area);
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
    auto* b = new LookupBox(f, std::move(l), m_showError, m_area);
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
    if (w->parentWidget() != m_area)
        w->setParent(m_area);
    return place(w, label, span, buddy);
}

void FormBuilder::setFieldVisible(QWidget* box, bool visible)
{
    if (!box)
        return;
    box->setVisible(visible);
    if (QWidget* p = box->parentWidget())
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->buddy() == box)
                l->setVisible(visible);
}

QWidget* FormBuilder::scrollPage(QTabWidget* tabs, const QString& title, const QString& name)
{
    auto* scroll = new QScrollArea(tabs);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page scrolls up and down only: the area is kept as wide as the
    // page's widest row, so the window makes room for it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(name + QStringLiteral("Conteudo"));
    scroll->setWidget(inner);
    inner->installEventFilter(new LarguraDaPagina(scroll));
    tabs->addTab(scroll, title);
    return inner;
}

} // namespace zk::grid
