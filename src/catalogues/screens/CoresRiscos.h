#pragma once
// The risk lists' colours by the agent's group letter: white on dark green,
// red and brown for F, Q and B, yellow on black for E, white on dark blue for
// X; the other letters, and a selected row or the row under the mouse, keep
// the grid's colours. The agent catalogue and the PCMSO scope's risk pages
// and dialogs paint their rows and colour bars with them.

#include "platform/grid/PagedQueryModel.h"
#include "platform/grid/RowColours.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace CoresRiscos {

struct Cor {
    QColor fundo;
    QColor texto;
};

// F, Q, B, E, X (case and spaces aside); nullopt for the other letters.
std::optional<Cor> daLetra(const QString& letra);
inline std::optional<Cor> daLetra(QChar letra)
{
    return daLetra(QString(letra));
}
// The dialogs' colour bar of a letter; nullopt leaves the bar as designed.
std::optional<QColor> barraDaLetra(const QString& letra);

// Paints `w` (a bar or a banner) in `c`.
void pinta(QWidget* w, const Cor& c);

// Paints a grid's rows by a rule of the row (nullopt: the grid's colours).
class Delegado : public zk::grid::RowColourDelegate {
    Q_OBJECT
public:
    using Regra = std::function<std::optional<Cor>(int linha)>;
    Delegado(Regra regra, QObject* parent);
    // By the letter in the list's column ID_RISCO.
    Delegado(zk::grid::PagedQueryModel& modelo, QObject* parent);
};

} // namespace CoresRiscos
