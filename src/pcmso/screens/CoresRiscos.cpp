/*
 * Maps agent letters and Table-24 groups to a background and text colour, and applies the pair to
 * a widget or to the rows of an item view. Unknown input gives no value, which leaves the caller's
 * own colours in place.
 */
#include "pcmso/screens/CoresRiscos.h"

#include "pcmso/NocivosGrupo.h"

#include <QPalette>
#include <QWidget>

namespace CoresRiscos {

namespace {
const QColor kBranco(255, 255, 255);
const QColor kVerde(0, 66, 0);
const QColor kVermelho(166, 0, 0);
const QColor kVinho(81, 0, 0);
const QColor kAzul(0, 0, 79);
const QColor kAmarelo(255, 255, 0);
} // namespace

// Surrounding blanks are ignored but case counts: " F " matches, "f" does not.
std::optional<Cor> daLetra(const QString& letra)
{
    const QString l = letra.trimmed();
    if (l == QLatin1String("F"))
        return Cor { kVerde, kBranco };
    if (l == QLatin1String("Q"))
        return Cor { kVermelho, kBranco };
    if (l == QLatin1String("B"))
        return Cor { kVinho, kBranco };
    if (l == QLatin1String("E"))
        return Cor { QColor(0, 0, 0), kAmarelo };
    if (l == QLatin1String("X"))
        return Cor { kAzul, kBranco };
    return std::nullopt;
}

// "E" is the exception because its yellow is the text colour, on black; the other letters give
// their background.
std::optional<QColor> barraDaLetra(const QString& letra)
{
    if (letra.trimmed() == QLatin1String("E"))
        return kAmarelo;
    if (const auto c = daLetra(letra))
        return c->fundo;
    return std::nullopt;
}

std::optional<Cor> doGrupo(const QString& grupo, const QString& codigo)
{
    const QString g = grupo.trimmed();
    if (g == QStringLiteral("QUÍMICOS"))
        return Cor { kVermelho, kBranco };
    if (g == QStringLiteral("FÍSICOS"))
        return Cor { kVerde, kBranco };
    if (g == QStringLiteral("BIOLÓGICOS"))
        return Cor { kVinho, kBranco };
    // Reached only when the group matched none of the three names.
    if (!codigo.isEmpty() && NocivosGrupo::codigoAssociacaoQuimico(codigo))
        return Cor { kVermelho, kBranco };
    return std::nullopt;
}

void pinta(QWidget* w, const Cor& c)
{
    w->setAutoFillBackground(true);
    // This replaces any style sheet the widget had and, having no selector, also reaches its
    // children.
    w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(c.fundo.name(), c.texto.name()));
}

Delegado::Delegado(Regra regra, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_regra(std::move(regra))
{
}

void Delegado::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    // Selected and hovered cells keep the view's own highlight.
    if (o->state & (QStyle::State_Selected | QStyle::State_MouseOver))
        return;
    // The rule sees only the row number, so all cells of a row share one colour.
    if (const auto c = m_regra(i.row())) {
        o->backgroundBrush = c->fundo;
        o->palette.setColor(QPalette::Text, c->texto);
    }
}

} // namespace CoresRiscos
