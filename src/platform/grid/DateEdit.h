#pragma once
// The one date box of every screen: dd/MM/yyyy, may be blank, typed with or
// without the slashes ("01021980" shows as "01/02/1980" while it is typed),
// a calendar popup (the box's calendar button, F4 or Alt+Down), and blanked
// by erasing the text or by the box's clear button. Digits typed over a whole
// date replace it from the cursor on, one digit for one digit, so old and new
// parts never mix into another date; typed at its end, they start a new one. FieldBinder binds it:
// a blank box writes null, a complete date writes the date; text that is no
// date (half typed, 31/02) writes nothing and makes the binder report the box
// invalid, so a save never takes a date other than the one shown.
// Nothing throws.

#include <QDate>
#include <QLineEdit>

namespace zk::grid {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; an invalid QDate when the box is blank or holds no date.
    QDate date() const;
    // An invalid date blanks the box.
    void setDate(const QDate& d);
    bool isBlank() const;
    // Blank or a real date.
    bool isAcceptable() const { return isBlank() || date().isValid(); }

    // Opens the calendar on the date shown (today when blank); picking a day
    // puts it in the box. Does nothing on a read-only box.
    void showCalendar();

    QSize sizeHint() const override;

signals:
    // After every change of the text that changes what date() gives.
    void dateChanged(const QDate& d);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Types `ch` (a digit or '/') over a whole date; false when the key is
    // left to the line edit.
    bool sobrescreve(QChar ch);

    QDate m_last;
    // The text as the last key typed left it, until the focus comes back or
    // the box is clicked: a digit typed at the end of a date just completed
    // is dropped instead of starting a new one.
    QString m_digitado;
};

// "01021980" and "1/2/1980" style entry: the digits of `text` formatted as
// dd/MM/yyyy as far as they go ("0102" -> "01/02"); at most 8 digits are kept.
QString formatDateDigits(const QString& text);

} // namespace zk::grid
