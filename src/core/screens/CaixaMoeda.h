#pragma once
// The one money box: every screen that takes an amount takes it here
// (Formulario::moeda in a form, the box itself elsewhere, DelegadoMoeda in a
// table column). It reads what is typed as Moeda::leDigitado does
// ("1.234,56", "1234,56" or "1234.56"; blank is 0,00, null in a bound
// field). Leaving it with text that is no amount, a negative amount (unless
// taken) or one beyond what a NUMERIC(15,2) column holds shows the refusal,
// naming the box by its label, and keeps the focus there; confere() does the
// same before the value is used, so a typo never becomes 0,00 and nothing is
// stored rounded. Enter on a refused text refuses it there, without pressing
// the window's default button. An amount taken on leaving is shown in the
// amounts' form ("250" becomes "250,00"); a click into a zero amount selects
// it, so what is typed replaces it. Nothing throws.

#include "core/Moeda.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

#include <optional>

class CaixaMoeda : public QLineEdit {
    Q_OBJECT
public:
    // `confereAoSair` false: leaving the box checks nothing (a table cell's
    // editor, whose text is checked when the table is used).
    explicit CaixaMoeda(QWidget* parent = nullptr, bool confereAoSair = true);

    // Negative amounts taken (refused by default).
    void aceitaNegativo(bool sim) { m_negativo = sim; }
    // The name its messages give it; by default the text of its label.
    void defineRotulo(const QString& rotulo) { m_rotulo = rotulo; }
    QString rotulo() const;

    // The amount typed; nullopt when the text is refused.
    std::optional<Moeda> valor() const;
    // Why the text is refused; empty when it is an amount the box takes.
    QString recusa() const;
    // Shows the refusal and puts the focus in the box (on its tab page);
    // false when refused.
    bool confere();
    void defineValor(Moeda m) { setText(m.toTexto()); }

protected:
    // Enter on a refused text shows the refusal only: it does not go on to
    // the window's default button.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool m_negativo = false;
    QString m_rotulo;
};

// A table column of amounts, edited in the money box. A cell's text is
// checked when it is used (Moeda::leDigitado), with the cell made current.
class DelegadoMoeda : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};
