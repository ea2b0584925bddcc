#pragma once
// Binds edit widgets to the fields of a DataSet, as data-aware controls do:
// the widgets show the current row (the edit buffer while inserting or
// editing), are read-only while the data set browses, and write what the
// user types into the buffer. Screens bind their maintenance widgets once
// and never copy values by hand.
//
// Supported: QLineEdit (as typed, or through a conversion), DateEdit (null
// when blank), QPlainTextEdit, QComboBox (its text, or its item data when the
// items carry data), QSpinBox, QDoubleSpinBox, QCheckBox (1/0 or the values
// given), and QLabel (display only, with an optional format). Writing into a
// data set that is not editing is ignored. A box whose text is no value of
// its field (a half-typed date) writes nothing; invalidWidget() names it, so
// the save can refuse it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QSpinBox;
class QDoubleSpinBox;
class QCheckBox;
class QLabel;
class QVariant;

namespace zk::data {
class DataSet;
}

namespace zk::grid {

class DateEdit;

class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(zk::data::DataSet* dataSet, QObject* parent = nullptr);

    void bind(QLineEdit* w, const QString& field);
    // Text shown and value stored differ (a masked code stored as digits, a
    // decimal shown with its places): `toText` shows the field's value,
    // `toValue` gives the value of the typed text (an invalid QVariant: the
    // text is no value, nothing is written and the box counts as invalid).
    struct Conversion {
        std::function<QString(const QVariant&)> toText;
        std::function<QVariant(const QString&)> toValue;
    };
    void bind(QLineEdit* w, const QString& field, Conversion c);
    void bind(DateEdit* w, const QString& field);
    void bind(QPlainTextEdit* w, const QString& field);
    void bind(QComboBox* w, const QString& field);
    void bind(QSpinBox* w, const QString& field);
    void bind(QDoubleSpinBox* w, const QString& field);
    void bind(QCheckBox* w, const QString& field);
    // Ticked stores `on`, unticked `off` ("S"/"N"); a value other than `on`
    // shows unticked.
    void bind(QCheckBox* w, const QString& field, const QVariant& on, const QVariant& off);
    void bind(QLabel* w, const QString& field, std::function<QString(const QVariant&)> format = {});

    // Shows the data set's current values again.
    void refresh();

    // The widget bound to `field` (the first, when several are), or nullptr.
    QWidget* widget(const QString& field) const;
    // The name a user knows `field` by, for messages about it: the label
    // given to setLabel, else the text of the QLabel whose buddy is the
    // widget, else the label of the widget's QFormLayout row (without "&"
    // and ":"); empty when there is none.
    QString label(const QString& field) const;
    // The same for a widget, bound or not.
    static QString labelOf(const QWidget* w);
    void setLabel(const QString& field, const QString& label);

    // The first bound box whose text is no value of its field, or nullptr.
    QWidget* invalidWidget() const;
    // The field `w` is bound to; empty when it is not bound.
    QString fieldOf(const QWidget* w) const;

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        std::function<void()> load;
        std::function<void(bool editing)> setEditable;
        std::function<bool()> valid = {};
    };
    void add(Binding b);
    void write(const QString& field, const QVariant& v);
    QVariant current(const QString& field) const;

    zk::data::DataSet* m_ds;
    QList<Binding> m_bindings;
    QHash<QString, QString> m_labels; // upper-case field -> label
    bool m_loading = false;
};

} // namespace zk::grid
