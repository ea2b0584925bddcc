#pragma once
// The one date box of every screen: dd/MM/yyyy, may be blank, typed with or
// without the slashes ("01021980" shows as "01/02/1980" while it is typed),
// a calendar popup (the box's calendar button, F4 or Alt+Down), and blanked
// by erasing the text or by the box's clear button. FieldBinder binds it:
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

private:
    QDate m_last;
};

// "01021980" and "1/2/1980" style entry: the digits of `text` formatted as
// dd/MM/yyyy as far as they go ("0102" -> "01/02"); at most 8 digits are kept.
QString formatDateDigits(const QString& text);

} // namespace zk::grid
