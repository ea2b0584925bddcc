#pragma once
// Table model over a DataSet for the grids: one column per chosen field,
// display text formatted as the screens show it (dates "dd/MM/yyyy"). The
// grid's current row follows the data set and the other way round through
// the screens; the model only mirrors rows.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace zk::data {

class DataSet;

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
    };

    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);

    // Empty list: every field of the data set, titled by its name.
    void setColumns(const QList<Column>& columns);
    QList<Column> columns() const;
    DataSet* dataSet() const { return m_ds; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString displayText(const QVariant& v);

private:
    QPointer<DataSet> m_ds;
    QList<Column> m_columns;
};

} // namespace zk::data
