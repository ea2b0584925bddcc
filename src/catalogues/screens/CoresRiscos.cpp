#include "catalogues/screens/CoresRiscos.h"

namespace CoresRiscos {

std::optional<std::pair<QColor, QColor>> daLetra(QChar letra)
{
    switch (letra.toUpper().toLatin1()) {
    case 'F':
        return std::pair { QColor(Qt::white), QColor(0, 66, 0) };
    case 'Q':
        return std::pair { QColor(Qt::white), QColor(166, 0, 0) };
    case 'B':
        return std::pair { QColor(Qt::white), QColor(81, 0, 0) };
    case 'E':
        return std::pair { QColor(Qt::yellow), QColor(Qt::black) };
    case 'X':
        return std::pair { QColor(Qt::white), QColor(0, 0, 79) };
    default:
        return std::nullopt;
    }
}

Delegado::Delegado(zk::grid::PagedQueryModel& modelo, QObject* pai)
    : QStyledItemDelegate(pai)
    , m_modelo(modelo)
{
}

void Delegado::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    if (o->state & QStyle::State_Selected)
        return;
    const QString letra = m_modelo.value(i.row(), QStringLiteral("ID_RISCO")).toString().trimmed();
    if (letra.isEmpty())
        return;
    if (const auto c = daLetra(letra.at(0))) {
        o->palette.setColor(QPalette::Text, c->first);
        o->backgroundBrush = c->second;
    }
}

} // namespace CoresRiscos
