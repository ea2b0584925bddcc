#pragma once
// Small behaviours of edit boxes the screens share: entry in upper or lower
// case as the user types, boxes that take only digits up to a length, and
// display masks for digit-only codes. Nothing throws.

#include <QString>

class QLineEdit;
class QWidget;

namespace zk::grid {

void upperCaseEntry(QLineEdit* edit);
void lowerCaseEntry(QLineEdit* edit);
void digitsEntry(QLineEdit* edit, int maxDigits);

// Keeps `w` (a box's "..." button) enabled exactly while `box` is not
// read-only (FieldBinder makes boxes read-only while the record browses).
void enabledWhileEditable(QLineEdit* box, QWidget* w);

// Applies a mask of '9' places to digits: ("0111301", "99.99-9-99") ->
// "01.11-3-01". Text whose length differs from the places comes back empty.
QString applyDigitMask(const QString& digits, const QString& mask);

} // namespace zk::grid
