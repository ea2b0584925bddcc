/*
 * Small helpers that attach entry rules to line edits, plus a digit formatter. Each validator or
 * event filter is created as a child of its box, so callers have nothing to keep or delete.
 */
#include "platform/grid/Edits.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace zk::grid {

namespace {
// Changes the text while it is typed or pasted, so textChanged fires once
// with the converted text.
class CaseValidator : public QValidator {
public:
    CaseValidator(bool upper, QObject* parent) : QValidator(parent), m_upper(upper) {}
    State validate(QString& input, int&) const override
    {
        input = m_upper ? input.toUpper() : input.toLower();
        // Acceptable whatever the text, so this validator converts keystrokes but never refuses
        // one.
        return Acceptable;
    }

private:
    bool m_upper;
};
class EditableFollower : public QObject {
public:
    EditableFollower(QLineEdit* box, QWidget* w) : QObject(box), m_box(box), m_w(w) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_box && e->type() == QEvent::ReadOnlyChange && m_w)
            m_w->setEnabled(!m_box->isReadOnly());
        // Returning false lets the box handle the event too.
        return false;
    }

private:
    QLineEdit* m_box;
    // The widget may be destroyed before the box, which owns this filter; the guarded pointer then
    // turns null and the change is ignored.
    QPointer<QWidget> m_w;
};
} // namespace

void enabledWhileEditable(QLineEdit* box, QWidget* w)
{
    w->setEnabled(!box->isReadOnly());
    box->installEventFilter(new EditableFollower(box, w));
}

void upperCaseEntry(QLineEdit* edit)
{
    edit->setValidator(new CaseValidator(true, edit));
}

void lowerCaseEntry(QLineEdit* edit)
{
    edit->setValidator(new CaseValidator(false, edit));
}

void digitsEntry(QLineEdit* edit, int maxDigits)
{
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), edit));
    edit->setMaxLength(maxDigits);
}

QString applyDigitMask(const QString& digits, const QString& mask)
{
    // Counts must match exactly: with mask "99/99", "1234" becomes "12/34" and "123" gives an
    // empty string. This also keeps the index below in range.
    if (digits.size() != mask.count(QLatin1Char('9')))
        return {};
    QString out;
    int d = 0;
    for (QChar m : mask)
        out += m == QLatin1Char('9') ? digits[d++] : m;
    return out;
}

} // namespace zk::grid
