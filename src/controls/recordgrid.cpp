/*
 * Shows records as rows of a table and reports which one the user chooses, activates or edits. The
 * model keeps the records next to a copy of their values, taken in setRecords(), and paints from
 * that copy. Presses and key moves go through call(), which passes the current record to a
 * handler. An edit goes from setData() to the `edited` handler by a queued call, after which the
 * values are read again.
 */
#include "controls/recordgrid.h"

#include "controls/dialogs.h"

#include <QHeaderView>

namespace kiv {

constexpr int heightOfRows = 24;

// m_records and m_rows run in parallel: row n shows the values of record n, in the order of
// m_columns.
class RecordGrid::Model : public QAbstractTableModel
{
public:
    Model(QList<Column> columns, RecordGrid *grid)
        : QAbstractTableModel(grid), m_grid(grid), m_columns(std::move(columns))
    {
    }

    const QList<Record> &records() const { return m_records; }

    void setRecords(const QList<Record> &records)
    {
        QStringList fields;
        for (const Column &column : std::as_const(m_columns))
            fields.append(column.field);
        QList<QVariantList> rows;
        for (const Record &record : records)
            rows.append(record.values(fields));

        // A reset would end a double-click half-way and scroll to the top, so it is kept for other rows.
        const bool sameRows = records == m_records;
        // With the same records in the same order, the cells are only announced as changed, which
        // keeps the current cell and the scroll position. An empty list has no cells to announce.
        if (!sameRows)
            beginResetModel();
        m_records = records;
        m_rows = rows;
        if (!sameRows)
            endResetModel();
        else if (!rows.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &cell, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // The editor starts from the same trimmed text that is shown, so closing it unchanged
        // compares equal in setData() and stores nothing.
        return trimBlanks(m_rows[cell.row()][cell.column()].toString());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Qt would measure the caption in bold, and load a second Chinese font for that alone.
        if (role == Qt::SizeHintRole)
            return QSize(0, heightOfRows);
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? m_columns[section].header
                                                                        : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex &cell) const override
    {
        return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable, bool(edited));
    }

    // The record and field are captured by value, because the rows may be different ones when the
    // queued call runs. The result is true before anything is stored; a refusal comes later and
    // leaves the old text showing.
    bool setData(const QModelIndex &cell, const QVariant &value, int) override
    {
        // A refusal opens a message box, which must wait until the cell's editor has closed.
        const auto store = [this, record = m_records[cell.row()], field = m_columns[cell.column()].field,
                            value] {
            attempt(m_grid, [&] {
                edited(record, field, value.toString());
                // Other cells may depend on the edited one, so all values are read again, not just
                // this cell's.
                setRecords(m_records);
            });
        };
        if (value != data(cell, Qt::EditRole))
            QMetaObject::invokeMethod(this, store, Qt::QueuedConnection);
        return true;
    }

    Edited edited;

private:
    RecordGrid *m_grid;
    QList<Column> m_columns;
    QList<Record> m_records;
    QList<QVariantList> m_rows;
};

RecordGrid::RecordGrid(QList<Column> columns, QWidget *parent)
    : QTableView(parent), m_model(new Model(std::move(columns), this))
{
    setModel(m_model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(heightOfRows);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The handler is looked up at each press, so onChoose() may be called at any time and replaces
    // the one before.
    connect(this, &QTableView::pressed, this, [this] { call(m_chosen); });
}

void RecordGrid::setRecords(const QList<Record> &records, const std::optional<Record> &current)
{
    // The records go in first, since highlight() looks the row up in the new list.
    m_model->setRecords(records);
    highlight(current);
}

void RecordGrid::highlight(const std::optional<Record> &record)
{
    // A record that is not in the list gives row -1, hence an invalid cell, which clears the
    // choice.
    const int row = record ? int(m_model->records().indexOf(*record)) : -1;
    // The arrow keys would not move on from a hidden cell.
    int column = std::max(currentIndex().column(), 0);
    // After a reset there is no current column, so the search starts at 0; if column 0 is hidden,
    // the cell in column 1 is taken.
    while (isColumnHidden(column))
        ++column;
    const QModelIndex cell = m_model->index(row, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::optional<Record> RecordGrid::currentRecord() const
{
    if (!currentIndex().isValid())
        return std::nullopt;
    return m_model->records()[currentIndex().row()];
}

void RecordGrid::onActivate(Chosen doubleClicked)
{
    // Each call adds a connection, so a second handler runs as well as the first.
    connect(this, &QTableView::doubleClicked, this,
            [this, handler = std::move(doubleClicked)] { call(handler); });
}

void RecordGrid::makeEditable(Edited edited)
{
    m_model->edited = std::move(edited);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
}

void RecordGrid::keyPressEvent(QKeyEvent *event)
{
    // Comparing rows before and after the key leaves out moves to the left or right within a row.
    const int row = currentIndex().row();
    QTableView::keyPressEvent(event);
    if (currentIndex().row() != row)
        call(m_chosen);
}

void RecordGrid::call(const Chosen &handler)
{
    // currentRecord() returns a copy, so the record outlives a handler that fills the grid anew.
    if (const auto record = currentRecord(); record && handler)
        attempt(this, [&] { handler(*record); });
}

} // namespace kiv
