#pragma once
// The one way to build a form: FormBuilder creates the boxes of a screen,
// lays them out with their labels and binds each to its field through a
// FieldBinder. Screens state their fields; they never build boxes by hand.
//
//     FormBuilder f(binder(), areaManutencao(), 2);     // two label+box pairs a row
//     f.useColumns(zk::data::textColumns(conexao(), "CIDADES")); // lengths from the table
//     f.text({.name = "dbeDescricao", .column = "NOME", .label = "Nome", .letters = Case::Upper, .span = 2});
//     f.options({.name = "dbeEstado", .column = "ESTADO", .label = "Estado"}, Option::texts(estados));
//     f.date({.name = "dbeDataNasc", .column = "DATA_NASC", .label = "Data Nascimento"});
//     f.check({.name = "dbcbAtivo", .column = "ATIVO", .label = "Ativo"}, "S", "N");
//     LookupBox* c = f.lookup({.name = "dbeCidade", .column = "CIDADE", .label = "Cidade"},
//                             {.button = "bbCidade", .description = "lCidade", .describe = ..., .pick = ...,
//                              .unknown = "Cidade não cadastrada"});
//
// Kinds:
//   text     QLineEdit: max length (given, else the column's), upper/lower case
//            entry, digits only, an input mask of '9' places stored as digits.
//   number   QLineEdit: an integer (digits up to the length, 9 when none) or a
//            decimal with `decimals` places, typed and shown with a comma. An
//            amount of money is no number: Formulario::moeda (core) takes it.
//   date     DateEdit (null when blank).
//   options  QComboBox of shown texts over stored values.
//   check    QCheckBox storing 1/0 or the values given ("S"/"N"); a text too
//            long for one line wraps in a label beside the box (a click on
//            it ticks the box; the box keeps the text as its accessible name).
//   memo     QPlainTextEdit of `lines` lines.
//   lookup   LookupBox: code box (digits unless `letters` is given) + "..."
//            button + description label. The button
//            (or Right arrow with rightArrowPicks) opens the picker; leaving the
//            box with a code `describe` does not know shows `unknown` and keeps
//            the focus in the box; the description fills from `describe`.
//   add      any other widget, laid out with a label.
//
// Layout: a QGridLayout of `pairs` label+box pairs a row; each field takes the
// next pair (`span` pairs when wider) and wraps to a new row; newRow() breaks
// the row; beginCell(label) … endCell() puts several boxes (and their
// buttons, units and descriptions) side by side in one cell. Each label is the buddy of its box (FieldBinder::label and
// the messages name the field by it); a long label wraps rather than widening the column of labels. A text box is as
// wide as its length in the font (up to a cap), a spin box as its range; a long form goes into scrollPage(), a
// scrolling page of a QTabWidget. Errors are shown through the function given to the constructor (the core screens pass
// the dialog service); a `describe` that throws is reported there too, as a failed look-up. Nothing here throws.

#include "platform/data/TextCheck.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace zk::grid {

class DateEdit;
class FieldBinder;

enum class Case { Any, Upper, Lower };

struct Field {
    QString name; // object name of the box (tests and messages find it by it)
    QString column; // field of the data set; empty: not bound
    QString label; // text of the label; empty: no label
    int length = 0; // characters; 0: the column's length when known
    Case letters = Case::Any;
    bool digits = false; // text(): digits only
    QString mask; // text(): input mask of '9' places ("99999-999"), stored as digits
    int decimals = 0; // number(): places after the comma
    int span = 1; // label+box pairs it takes
};

struct Option {
    QString text;
    QVariant value; // stored; invalid: the text is stored
    // Options whose stored value is their text.
    static QList<Option> texts(const QStringList& list);
};

struct Lookup {
    QString button; // object name of the "..." button
    QString description; // object name of the description label
    // The description of a code; nullopt when the code is unknown.
    std::function<std::optional<QString>(const QString& code)> describe;
    // The picker: the chosen code, or empty when nothing was chosen.
    std::function<QString()> pick;
    QString unknown; // message for an unknown code; empty: unknown codes pass
    // When given and false, an unknown code passes (nothing to choose from).
    std::function<bool()> checked = {};
    bool rightArrowPicks = false;
};

// The code box, its "..." button and its description, as one widget.
class LookupBox : public QWidget {
    Q_OBJECT
public:
    LookupBox(const Field& f, Lookup l, std::function<void(const QString&)> showError, QWidget* parent = nullptr);

    QLineEdit* code() const { return m_code; }
    QToolButton* button() const { return m_button; }
    QLabel* description() const { return m_description; }

    // Fills the description from the code; with `complain`, an unknown code
    // (while editing) shows the message, focuses the box and gives false.
    bool refresh(bool complain);
    // Opens the picker (editing only); a chosen code goes into the box.
    void pick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Lookup m_l;
    std::function<void(const QString&)> m_showError;
    QLineEdit* m_code;
    QToolButton* m_button;
    QLabel* m_description;
};

class FormBuilder {
public:
    // Builds into `area` (into its box layout when it has one, else as its
    // layout). `showError` shows a message to the user.
    FormBuilder(FieldBinder& binder, QWidget* area, int pairs = 1, std::function<void(const QString&)> showError = {});
    // A form of a dialog that edits no record: the boxes are built and laid
    // out the same way, and the dialog reads and fills them itself (fields
    // name no column).
    explicit FormBuilder(QWidget* area, int pairs = 1, std::function<void(const QString&)> showError = {});
    virtual ~FormBuilder(); // closes an open cell
    FormBuilder(const FormBuilder&) = delete;
    FormBuilder& operator=(const FormBuilder&) = delete;

    // Lengths of text columns (zk::data::textColumns) for fields without one.
    void useColumns(const QHash<QString, zk::data::TextColumn>& columns) { m_columns = columns; }

    QLineEdit* text(const Field& f);
    QLineEdit* number(const Field& f);
    DateEdit* date(const Field& f);
    QComboBox* options(const Field& f, const QList<Option>& options);
    QCheckBox* check(const Field& f, const QVariant& on = 1, const QVariant& off = 0);
    QPlainTextEdit* memo(const Field& f, int lines = 4);
    LookupBox* lookup(const Field& f, Lookup l);
    // Lays out a widget of the screen's own with a label (buddy: `buddy`, else
    // the widget).
    QLabel* add(QWidget* w, const QString& label, int span = 1, QWidget* buddy = nullptr);

    void newRow();
    // Boxes side by side under one label: what is built until endCell()
    // (or the next cell, or newRow()) shares one cell, each inner label
    // before its box; `label` names the cell's first box.
    void beginCell(const QString& label, int span = 1);
    void endCell();
    QGridLayout* grid() const { return m_grid; }
    QWidget* area() const { return m_area; }
    // The binder of a bound form (the other constructor has none).
    FieldBinder& binder() const { return *m_binder; }
    bool bound() const { return m_binder != nullptr; }
    const std::function<void(const QString&)>& showError() const { return m_showError; }

    // A scrolling page of `tabs` titled `title`; build a long form into it. It
    // scrolls up and down only: the window is made as wide as its widest row.
    static QWidget* scrollPage(QTabWidget* tabs, const QString& title, const QString& name);
    // Shows or hides a box with its label.
    static void setFieldVisible(QWidget* box, bool visible);
    // Width that shows `chars` characters of `box`'s font (digits or letters).
    static int widthFor(const QWidget* box, int chars, bool digits);

private:
    int lengthOf(const Field& f) const;
    QLineEdit* lineEdit(const Field& f, int length, bool digits);
    QLabel* place(QWidget* w, const QString& label, int span, QWidget* buddy);

    FormBuilder(FieldBinder* binder, QWidget* area, int pairs, std::function<void(const QString&)> showError);

    // Where a new box goes: the open cell, else the area.
    QWidget* host() const { return m_cell ? m_cell : m_area; }

    FieldBinder* m_binder;
    QWidget* m_area;
    QGridLayout* m_grid;
    int m_pairs;
    int m_row = 0;
    int m_pair = 0;
    QWidget* m_cell = nullptr;
    QBoxLayout* m_cellLayout = nullptr;
    QLabel* m_cellLabel = nullptr;
    std::function<void(const QString&)> m_showError;
    QHash<QString, zk::data::TextColumn> m_columns;
};

} // namespace zk::grid
