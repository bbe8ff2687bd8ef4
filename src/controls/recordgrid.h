#pragma once

#include "platform/table.h"

#include <QTableView>

#include <functional>

namespace kiv {

/// A list of records with one column for each of some fields. Whole rows are chosen.
///
/// It shows what the records held at the last setRecords().
class RecordGrid : public QTableView
{
public:
    struct Column {
        QString header;
        QString field;
    };
    using Chosen = std::function<void(const Record &)>;
    using Edited = std::function<void(const Record &, const QString &field, const QString &text)>;

    explicit RecordGrid(QList<Column> columns, QWidget *parent = nullptr);

    void setRecords(const QList<Record> &records, const std::optional<Record> &current = {});
    /// All the records of `table`, with its current one chosen.
    void showTable(Table &table) { setRecords(table.records(), table.current()); }
    /// Marks the row of `record` as the chosen one, or no row if it has none.
    void highlight(const std::optional<Record> &record);
    std::optional<Record> currentRecord() const;

    /// For each row that the user clicks or moves to with the keys. The handler may call setRecords().
    void onChoose(Chosen chosen) { m_chosen = std::move(chosen); }
    void onActivate(Chosen doubleClicked);
    /// Lets the user type into cells. `edited` stores the text, or refuses it with a Failure.
    void makeEditable(Edited edited);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    /// Dragging over the rows would highlight one that was never chosen.
    void mouseMoveEvent(QMouseEvent *) override {}

private:
    class Model;

    void call(const Chosen &handler);

    Model *m_model;
    Chosen m_chosen;
};

} // namespace kiv
