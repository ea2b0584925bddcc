#pragma once
// The colours of the risk lists: rows by the agent's group letter (and the
// dialogs' colour bar), rows of Table 24 by their group, and the delegate
// that paints a grid's rows with them while they are neither selected nor
// under the mouse. Used by the scope screen's risk pages and their dialogs.

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QWidget;

namespace CoresRiscos {

struct Cor {
    QColor fundo;
    QColor texto;
};

// F, Q, B, E, X; nullopt for the other letters (default colours).
std::optional<Cor> daLetra(const QString& letra);
// The dialogs' colour bar of a letter; nullopt leaves the bar as designed.
std::optional<QColor> barraDaLetra(const QString& letra);
// Table-24 rows by DESCRICAO_GRUPO; with `codigo`, a chemical association
// code of another group is painted as the chemical ones.
std::optional<Cor> doGrupo(const QString& grupo, const QString& codigo = QString());

// Paints `w` (a bar or a banner) in `c`.
void pinta(QWidget* w, const Cor& c);

class Delegado : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Regra = std::function<std::optional<Cor>(int linha)>;
    Delegado(Regra regra, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;

private:
    Regra m_regra;
};

} // namespace CoresRiscos
