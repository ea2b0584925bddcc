#include "platform/grid/DateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QValidator>

namespace zk::grid {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");

// Reformats what is typed or pasted, keeping the cursor after the same digit.
class DateValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const bool atEnd = pos >= input.size();
        int digitsBefore = 0;
        for (int i = 0; i < pos && i < input.size(); ++i)
            if (input[i].isDigit())
                ++digitsBefore;
        input = formatDateDigits(input);
        pos = static_cast<int>(input.size());
        if (!atEnd)
            for (int i = 0, seen = 0; i < input.size(); ++i) {
                if (seen == digitsBefore) {
                    pos = i;
                    break;
                }
                if (input[i].isDigit())
                    ++seen;
            }
        // Always acceptable, so leaving a half-typed box still finishes the
        // edit (editingFinished) and the binder can report it.
        return Acceptable;
    }
};

QIcon calendarIcon(const QWidget* w)
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    if (!themed.isNull())
        return themed;
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    const QColor c = w->palette().color(QPalette::Text);
    g.setPen(c);
    g.drawRect(1, 2, 13, 12);
    g.fillRect(1, 2, 14, 3, c);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            g.fillRect(3 + k * 3, 7 + r * 2, 2, 1, c);
    return QIcon(p);
}
} // namespace

QString formatDateDigits(const QString& text)
{
    // Day and month take two digits each; a slash typed after one digit closes
    // the part ("1/2/1980" is 01/02/1980); the year takes four.
    QString parts[3];
    int p = 0;
    for (QChar ch : text) {
        if (ch.isDigit()) {
            if (p < 2 && parts[p].size() == 2)
                ++p;
            if (parts[p].size() < (p == 2 ? 4 : 2))
                parts[p] += ch;
        } else if (ch == QLatin1Char('/') && p < 2 && !parts[p].isEmpty()) {
            ++p;
        }
    }
    QString out;
    for (int i = 0; i <= p; ++i) {
        if (i > 0)
            out += QLatin1Char('/');
        out += i < p ? parts[i].rightJustified(2, QLatin1Char('0')) : parts[i];
    }
    return out;
}

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new DateValidator(this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    setClearButtonEnabled(true);
    QAction* calendar = addAction(calendarIcon(this), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("calendario"));
    calendar->setToolTip(QStringLiteral("Calendário (F4)"));
    connect(calendar, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QDate d = date();
        if (d != m_last) {
            m_last = d;
            emit dateChanged(d);
        }
    });
    // "dd/mm/aaaa" and the two buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 56);
    // A date takes the same room in any row: a layout never stretches it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DateEdit::sizeHint() const
{
    // Its hint "dd/mm/aaaa" too, with room for its calendar and clear buttons.
    const int largura = qMax(minimumWidth(), fontMetrics().horizontalAdvance(placeholderText()) + 64);
    return { largura, QLineEdit::sizeHint().height() };
}

QDate DateEdit::date() const
{
    return text().size() == 10 ? QDate::fromString(text(), kFormat) : QDate();
}

void DateEdit::setDate(const QDate& d)
{
    setText(d.isValid() ? d.toString(kFormat) : QString());
}

bool DateEdit::isBlank() const
{
    return text().trimmed().isEmpty();
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(popup);
    l->setContentsMargins(0, 0, 0, 0);
    auto* cal = new QCalendarWidget(popup);
    cal->setObjectName(QStringLiteral("calendarioPopup"));
    cal->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    l->addWidget(cal);
    connect(cal, &QCalendarWidget::activated, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    connect(cal, &QCalendarWidget::clicked, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    cal->setFocus();
}

void DateEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        showCalendar();
        return;
    }
    const QString t = e->text();
    const bool typed = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && sobrescreve(t.front())) {
        m_digitado = text();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
    if (typed)
        m_digitado = text();
}

void DateEdit::focusInEvent(QFocusEvent* e)
{
    m_digitado.clear();
    QLineEdit::focusInEvent(e);
}

void DateEdit::mousePressEvent(QMouseEvent* e)
{
    m_digitado.clear();
    QLineEdit::mousePressEvent(e);
}

bool DateEdit::sobrescreve(QChar ch)
{
    const QString atual = text();
    if (isReadOnly() || atual.size() != 10 || formatDateDigits(atual) != atual
        || !(ch.isDigit() || ch == QLatin1Char('/')))
        return false;
    // A selection of the whole text is replaced as in any box.
    if (hasSelectedText() && selectionLength() == atual.size())
        return false;
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto barra = [](int i) { return i == 2 || i == 5; };
    if (ch == QLatin1Char('/')) {
        if (barra(pos)) {
            setCursorPosition(pos + 1);
        } else if (pos == 1 || pos == 4) {
            // One digit and a slash close the part, as when typing afresh.
            setSelection(pos - 1, 2);
            insert(QStringLiteral("0") + atual[pos - 1]);
            setCursorPosition(pos + 2);
        } else {
            deselect();
        }
        return true;
    }
    if (pos >= atual.size()) {
        // Nothing left to type over: a new date, unless this box was just
        // completed by typing (a digit too many is dropped).
        if (atual != m_digitado) {
            selectAll();
            insert(QString(ch));
        }
        return true;
    }
    if (barra(pos))
        ++pos;
    setSelection(pos, 1);
    insert(QString(ch));
    setCursorPosition(pos + 1);
    return true;
}

} // namespace zk::grid
