/*
 * Keeps form widgets and the current row of one DataSet in step, in both directions. Each bind()
 * overload connects the widget's change signal to write(), then hands add() a set of closures that
 * load the widget, switch it between editing and browsing and, for some kinds, tell whether its
 * text is a value. Signals from the data set run those closures again. Loading a widget fires the
 * same change signal as typing does, so the shared flag m_loading marks which side started a
 * change and stops it from echoing back. The second half finds widgets, fields and readable labels
 * for messages.
 */
#include "platform/grid/FieldBinder.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/grid/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <memory>

namespace zk::grid {

using zk::data::DataSet;

// The data set is kept as a plain pointer and used without a null check, so it must exist and
// outlive the binder's use.
FieldBinder::FieldBinder(DataSet* dataSet, QObject* parent) : QObject(parent), m_ds(dataSet)
{
    connect(m_ds, &DataSet::stateChanged, this, &FieldBinder::refresh);
    connect(m_ds, &DataSet::currentRowChanged, this, &FieldBinder::refresh);
    connect(m_ds, &DataSet::rowsReset, this, &FieldBinder::refresh);
    connect(m_ds, &DataSet::rowChanged, this, &FieldBinder::refresh);
    connect(m_ds, &DataSet::valueChanged, this, [this](const QString& field) {
        // Set while write() stores a value. Reloading then would reformat the box under the user's
        // hands: with two decimals, a typed "1" would turn into "1,00" at once.
        if (m_loading)
            return;
        for (const Binding& b : std::as_const(m_bindings))
            if (b.widget && b.field.compare(field, Qt::CaseInsensitive) == 0)
                b.load();
    });
}

QVariant FieldBinder::current(const QString& field) const
{
    // An invalid QVariant stands for "no value" here, so the loaders work on a closed data set
    // too: numbers show 0 and check boxes are unticked.
    if (!m_ds->isOpen() || !m_ds->hasField(field))
        return {};
    return m_ds->value(field);
}

void FieldBinder::write(const QString& field, const QVariant& v)
{
    if (m_loading)
        return;
    if (m_ds->state() != DataSet::State::Insert && m_ds->state() != DataSet::State::Edit)
        return;
    // Text typed into a numeric or date field goes in as the field's type;
    // an empty box is null.
    QVariant typed = v;
    const QMetaType t = m_ds->fieldType(field);
    // Text for a string field goes in untouched, so an emptied box stores an empty string there,
    // not null. Values that are not strings, such as a spin box's int, also pass as they are.
    if (t.isValid() && v.typeId() == QMetaType::QString && t.id() != QMetaType::QString) {
        const QString s = v.toString().trimmed();
        typed = QVariant(t);
        if (!s.isEmpty()) {
            QVariant c(s);
            // QVariant's conversion expects a point: "12,5" becomes "12.5" and then the number
            // 12.5.
            if (t.id() == QMetaType::Double || t.id() == QMetaType::Float)
                c = QString(s).replace(QLatin1Char(','), QLatin1Char('.'));
            if (c.convert(t))
                typed = c;
        }
    }
    m_loading = true; // the widget already shows the value
    m_ds->setValue(field, typed);
    m_loading = false;
}

// The bind() overloads connect their signals before calling this, so the first load must run under
// m_loading or it would write the shown value back.
void FieldBinder::add(Binding b)
{
    m_bindings << std::move(b);
    const Binding& nb = m_bindings.last();
    // The box says which field it shows, for whoever looks over the form.
    if (nb.widget)
        nb.widget->setProperty("zkCampo", nb.field);
    m_loading = true;
    nb.load();
    m_loading = false;
    const bool editing = m_ds->state() == DataSet::State::Insert || m_ds->state() == DataSet::State::Edit;
    nb.setEditable(editing);
}

void FieldBinder::refresh()
{
    const bool editing = m_ds->state() == DataSet::State::Insert || m_ds->state() == DataSet::State::Edit;
    m_loading = true;
    for (const Binding& b : std::as_const(m_bindings)) {
        // The closures hold the bare widget pointer. The QPointer is what tells that the widget
        // was destroyed, so test it before calling any of them.
        if (!b.widget)
            continue;
        b.load();
        b.setEditable(editing);
    }
    m_loading = false;
}

void FieldBinder::bind(QLineEdit* w, const QString& field)
{
    // textChanged, unlike textEdited, also fires for setText(), so a code chosen through
    // LookupBox::pick() reaches the data set as well.
    connect(w, &QLineEdit::textChanged, this, [this, field, w](const QString& t) {
        if (!w->isReadOnly())
            write(field, t);
    });
    add({w, field, [this, w, field] { w->setText(zk::data::DataSetModel::displayText(current(field))); },
         [w](bool e) { w->setReadOnly(!e); }});
}

void FieldBinder::bind(QLineEdit* w, const QString& field, Conversion c)
{
    // Shared by the change handler, the loader and the validity check, which all outlive this
    // call.
    auto valid = std::make_shared<bool>(true);
    connect(w, &QLineEdit::textChanged, this, [this, field, w, c, valid](const QString& t) {
        if (w->isReadOnly())
            return;
        // Blank text is a typed null and counts as valid. An input mask leaves its separators in
        // the text of an empty box, so there toValue is asked and has to return the null itself.
        const QVariant v = t.trimmed().isEmpty() ? QVariant(m_ds->fieldType(field)) : c.toValue(t);
        *valid = v.isValid();
        if (*valid)
            write(field, v);
    });
    // The flag is reset before setText() because the handler may not run: the text may be
    // unchanged, or the box read-only. A half-typed entry would otherwise stay invalid after a
    // reload.
    add({w, field,
         [this, w, field, c, valid] {
             *valid = true;
             const QVariant v = current(field);
             w->setText(v.isNull() ? QString() : c.toText(v));
         },
         [w](bool e) { w->setReadOnly(!e); }, [valid] { return *valid; }});
}

void FieldBinder::bind(DateEdit* w, const QString& field)
{
    connect(w, &QLineEdit::textChanged, this, [this, field, w] {
        if (w->isReadOnly())
            return;
        const QMetaType t = m_ds->fieldType(field);
        // Three outcomes: a blank box writes null, a full date writes the date (at midnight for a
        // date-time field), and a half-typed one writes nothing, leaving the earlier value in the
        // buffer.
        if (w->isBlank())
            write(field, QVariant(t.isValid() ? t : QMetaType(QMetaType::QDate)));
        else if (const QDate d = w->date(); d.isValid())
            write(field, t.id() == QMetaType::QDateTime ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(d));
    });
    add({w, field, [this, w, field] { w->setDate(current(field).toDate()); }, [w](bool e) { w->setReadOnly(!e); },
         [w] { return w->isReadOnly() || w->isAcceptable(); }});
}

void FieldBinder::bind(QPlainTextEdit* w, const QString& field)
{
    connect(w, &QPlainTextEdit::textChanged, this, [this, field, w] {
        if (!w->isReadOnly())
            write(field, w->toPlainText());
    });
    add({w, field, [this, w, field] { w->setPlainText(current(field).toString()); },
         [w](bool e) { w->setReadOnly(!e); }});
}

void FieldBinder::bind(QComboBox* w, const QString& field)
{
    auto valueOf = [w](int i) -> QVariant {
        const QVariant d = w->itemData(i);
        return d.isValid() ? d : QVariant(w->itemText(i));
    };
    connect(w, &QComboBox::currentIndexChanged, this, [this, field, valueOf](int i) {
        // Index -1 means no item is selected and writes nothing, so a stored value missing from
        // the list survives being shown as an empty selection.
        if (i >= 0)
            write(field, valueOf(i));
    });
    add({w, field,
         [this, w, field, valueOf] {
             const QVariant v = current(field);
             int found = -1;
             // Values are compared as text, so a stored number 1 finds an item whose data is "1".
             // The first match wins; null selects nothing, even if an item has empty text.
             for (int i = 0; i < w->count() && found < 0; ++i)
                 if (!v.isNull() && valueOf(i).toString() == v.toString())
                     found = i;
             w->setCurrentIndex(found);
         },
         [w](bool e) { w->setEnabled(e); }});
}

void FieldBinder::bind(QSpinBox* w, const QString& field)
{
    connect(w, &QSpinBox::valueChanged, this, [this, field](int v) { write(field, v); });
    // Null shows as 0, or as the nearest end of the box's range when 0 lies outside it.
    add({w, field, [this, w, field] { w->setValue(current(field).toInt()); },
         [w](bool e) { w->setReadOnly(!e); }});
}

void FieldBinder::bind(QDoubleSpinBox* w, const QString& field)
{
    connect(w, &QDoubleSpinBox::valueChanged, this, [this, field](double v) { write(field, v); });
    add({w, field, [this, w, field] { w->setValue(current(field).toDouble()); },
         [w](bool e) { w->setReadOnly(!e); }});
}

void FieldBinder::bind(QCheckBox* w, const QString& field)
{
    connect(w, &QCheckBox::toggled, this, [this, field](bool on) { write(field, on ? 1 : 0); });
    // Null, zero and negative numbers all show unticked. A check box has no read-only mode, so it
    // is disabled while browsing.
    add({w, field, [this, w, field] { w->setChecked(current(field).toInt() > 0); },
         [w](bool e) { w->setEnabled(e); }});
}

void FieldBinder::bind(QCheckBox* w, const QString& field, const QVariant& on, const QVariant& off)
{
    connect(w, &QCheckBox::toggled, this, [this, field, on, off](bool ticked) { write(field, ticked ? on : off); });
    add({w, field,
         [this, w, field, on] {
             const QVariant v = current(field);
             // The stored text is trimmed and its case ignored: with `on` as "S", a stored "s  "
             // shows ticked.
             w->setChecked(!v.isNull() && v.toString().trimmed().compare(on.toString(), Qt::CaseInsensitive) == 0);
         },
         [w](bool e) { w->setEnabled(e); }});
}

void FieldBinder::bind(QLabel* w, const QString& field, std::function<QString(const QVariant&)> format)
{
    add({w, field,
         [this, w, field, format] {
             const QVariant v = current(field);
             // `format` also receives null and invalid values, for instance while the data set is
             // closed, and must cope with them.
             w->setText(format ? format(v) : zk::data::DataSetModel::displayText(v));
         },
         [](bool) {}});
}

QWidget* FieldBinder::widget(const QString& field) const
{
    // Labels are skipped, so a field shown in a QLabel and edited in a box yields the box,
    // whichever was bound first.
    for (const Binding& b : m_bindings)
        if (b.widget && b.field.compare(field, Qt::CaseInsensitive) == 0 && !qobject_cast<QLabel*>(b.widget))
            return b.widget;
    return nullptr;
}

QWidget* FieldBinder::invalidWidget() const
{
    // Bindings are tried in the order they were bound; kinds without a validity check never count
    // as invalid.
    for (const Binding& b : m_bindings)
        if (b.widget && b.valid && !b.valid())
            return b.widget;
    return nullptr;
}

QString FieldBinder::fieldOf(const QWidget* w) const
{
    // Only the very widget given to bind() matches: for a LookupBox that is its inner code box,
    // not the LookupBox itself.
    for (const Binding& b : m_bindings)
        if (b.widget == w)
            return b.field;
    return {};
}

void FieldBinder::setLabel(const QString& field, const QString& label)
{
    m_labels.insert(field.toUpper(), label);
}

namespace {
QString plainLabel(QString text)
{
    // Drops each "&" that no other "&" follows, so a doubled one leaves a single character:
    // "R&&D:" ends as "R&D", and "&Name :" as "Name".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}
} // namespace

QString FieldBinder::label(const QString& field) const
{
    // A label from setLabel() comes first; a check box needs this, as its caption is its own text
    // and often no QLabel points to it.
    if (const auto it = m_labels.constFind(field.toUpper()); it != m_labels.cend())
        return *it;
    return labelOf(widget(field));
}

QString FieldBinder::labelOf(const QWidget* w)
{
    if (!w)
        return {};
    if (QWidget* top = w->window()) {
        for (QLabel* l : top->findChildren<QLabel*>())
            if (l->buddy() == w && !l->text().trimmed().isEmpty())
                return plainLabel(l->text());
        // Form rows: a layout added with addItem() is nobody's child, so the
        // layouts are walked from each widget's own.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!p->layout())
                continue;
            // Goes through nested layouts level by level, since the form row may sit several
            // layouts deep.
            QList<QLayout*> pending { p->layout() };
            while (!pending.isEmpty()) {
                QLayout* l = pending.takeFirst();
                if (auto* f = qobject_cast<QFormLayout*>(l))
                    if (auto* label = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(w))))
                        return plainLabel(label->text());
                for (int i = 0; i < l->count(); ++i)
                    if (QLayout* child = l->itemAt(i)->layout())
                        pending << child;
            }
            // A dialog can have a parent widget in another window, so the climb ends at the
            // widget's own window.
            if (p == top)
                break;
        }
    }
    return {};
}

} // namespace zk::grid
