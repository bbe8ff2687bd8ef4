#pragma once

#include <QList>
#include <QSet>
#include <QVariant>

#include <optional>

namespace kiv {

class Database;
class Table;

using FieldValues = QList<std::pair<QString, QVariant>>;

/// A handle to one row. It holds no values: each read and write goes to the database.
///
/// Field names ignore letter case. Naming a field that the table lacks is a Failure.
class Record
{
public:
    Record(Table &table, qint64 rowid) : m_table(&table), m_rowid(rowid) {}

    Table &table() const { return *m_table; }
    bool has(const QString &field) const;

    QVariant value(const QString &field) const { return values({field}).first(); }
    QVariantList values(const QStringList &fields) const;
    QString text(const QString &field) const { return value(field).toString(); }
    /// The text without its outer blanks.
    QString trimmed(const QString &field) const;
    double number(const QString &field) const;
    /// The number rounded, halves away from zero.
    int integer(const QString &field) const;

    void set(const QString &field, const QVariant &value) const { set({{field, value}}); }
    /// Writes all the fields at once, unless they hold these values already.
    void set(const FieldValues &fields) const;
    /// Hides the row for good; it stays in the file.
    void markDeleted() const { set("deleted", 1); }

    bool operator==(const Record &) const = default;

private:
    Table *m_table;
    qint64 m_rowid;
};

/// A table whose rows stand in the order in which they were added.
class Table
{
public:
    enum class Deleted { Hidden, Included };

    Table(Database &database, QString name) : m_database(database), m_name(std::move(name)) {}
    Q_DISABLE_COPY_MOVE(Table)

    Database &database() const { return m_database; }
    const QString &name() const { return m_name; }

    bool has(const QString &field);
    /// Adds those of `fields` that are missing, as numbers that hold 0.
    void addNumberFields(const QStringList &fields);

    QList<Record> records(Deleted deleted = Deleted::Hidden);
    /// The first record: the only one of a design table. An empty table is a Failure.
    Record record();
    /// The first record whose `field`, without its outer blanks, is `text`.
    std::optional<Record> find(const QString &field, const QString &text);
    /// Adds a record, which becomes the current one. Fields that are not named take their defaults.
    Record append(const FieldValues &fields);

    /// The record that the user last chose; it outlives the forms. If there is none, or it is deleted, the
    /// first.
    std::optional<Record> current();
    void setCurrent(const std::optional<Record> &record) { m_current = record; }

private:
    friend class Database;
    friend class Record;

    void reset();
    /// The quoted name of a field that must exist. SQLite would take an unknown one for a text.
    QString column(const QString &field);

    Database &m_database;
    QString m_name;
    QSet<QString> m_fields;
    std::optional<Record> m_current;
};

/// `text` without the blanks at its start and end. Tabs, line ends and full-width spaces stay.
QString trimBlanks(QStringView text);

} // namespace kiv
