#pragma once
// A grid's name or description column: it takes the room the other columns
// leave in the view, and never less than a useful width (past that the grid
// scrolls sideways). It follows the view's resizes, the other columns'
// resizes and the model's loads; the user may widen it, not narrow it
// below that, as with a stretching column. Nothing throws.

class QTableView;

namespace zk::grid {

// Makes `column` of `view` the one that grows; called again, it moves the
// growth to another column.
void growColumn(QTableView* view, int column);
// Sizes the growing column again now, after the others were set by hand;
// does nothing on a view without one.
void refitGrowingColumn(QTableView* view);

} // namespace zk::grid
