#pragma once
// The agent lists' row colours by risk letter (column ID_RISCO of the
// list): white on dark green, red and brown for F, Q and B, yellow on black
// for E, white on dark blue for X; the other letters, and a selected row,
// keep the grid's colours.

#include "platform/grid/PagedQueryModel.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>

namespace CoresRiscos {

// Text and background of a letter's rows; nullopt for the grid's own.
std::optional<std::pair<QColor, QColor>> daLetra(QChar letra);

class Delegado : public QStyledItemDelegate {
public:
    Delegado(zk::grid::PagedQueryModel& modelo, QObject* pai);

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;

private:
    zk::grid::PagedQueryModel& m_modelo;
};

} // namespace CoresRiscos
