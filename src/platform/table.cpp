/*
 * Gives access to database rows through handles that hold only a table and a rowid. Record builds
 * its SQL from names that Table::column() or values() has checked, so an unknown field throws
 * before a statement uses it. Table reads its column names on first use and keeps them in m_fields
 * until reset() or addNumberFields() clears them. It also remembers the current record, which
 * append() and setCurrent() set and current() checks against the live rows.
 */
#include "platform/table.h"

#include "platform/database.h"
#include "platform/failure.h"

#include <algorithm>
#include <cmath>

namespace kiv {

bool Record::has(const QString &field) const
{
    return m_table->has(field);
}

QVariantList Record::values(const QStringList &fields) const
{
    QStringList columns;
    for (const QString &field : fields)
        columns.append(m_table->column(field));
    const auto rows = m_table->database().read("SELECT " + columns.join(',') + " FROM " +
                                                   quotedName(m_table->name()) + " WHERE rowid = ?",
                                               {m_rowid});
    // A handle can outlive its row, so each read has to allow for a row that is gone.
    if (rows.isEmpty())
        throw Failure("无法读取数据库", m_table->database().path(),
                      "数据表 " + m_table->name() + " 的记录已不存在");
    return rows.first();
}

QString Record::trimmed(const QString &field) const
{
    return trimBlanks(text(field));
}

double Record::number(const QString &field) const
{
    const double number = value(field).toDouble();
    // Text that is no number reads as 0; infinities and NaN are made 0 as well, since integer()
    // could not convert NaN.
    return std::isfinite(number) ? number : 0;
}

int Record::integer(const QString &field) const
{
    // Whatever the file holds, two of these can be added without overflow.
    constexpr double limit = 999'999'999;
    // Clamped before the conversion, as an int cannot hold every double: 2.5 gives 3, -2.5 gives
    // -3 and 3e9 gives 999999999.
    return int(std::clamp(std::round(number(field)), -limit, limit));
}

void Record::set(const FieldValues &fields) const
{
    QStringList names;
    QVariantList wanted;
    for (const auto &[field, value] : fields) {
        names.append(field);
        wanted.append(value);
    }
    // Besides sparing a needless write, this read throws if a field or the row is missing, before
    // anything is changed.
    if (values(names) == wanted)
        return;

    for (QString &name : names)
        name = quotedName(name) + " = ?";
    // The rowid goes last because its placeholder follows those of the fields.
    wanted.append(m_rowid);
    m_table->database().write(
        "UPDATE " + quotedName(m_table->name()) + " SET " + names.join(',') + " WHERE rowid = ?", wanted);
}

bool Table::has(const QString &field)
{
    if (m_fields.isEmpty()) {
        for (const QVariantList &row : m_database.read("SELECT name FROM pragma_table_info(?)", {m_name}))
            m_fields.insert(row.first().toString().toLower());
        if (m_fields.isEmpty())
            throw Failure("无法读取数据库", m_database.path(), "缺少数据表 " + m_name);
    }
    return m_fields.contains(field.toLower());
}

void Table::addNumberFields(const QStringList &fields)
{
    // A name given twice, even in different case, is added once; a second ALTER TABLE for it would
    // fail.
    QStringList missing;
    for (const QString &field : fields) {
        if (!has(field) && !missing.contains(field, Qt::CaseInsensitive))
            missing.append(field);
    }
    // Cleared after the last has() above, which fills it, so that the next call reads the new
    // columns too.
    m_fields.clear();
    m_database.transact([&] {
        for (const QString &field : missing)
            m_database.write("ALTER TABLE " + quotedName(m_name) + " ADD " + quotedName(field) +
                             " NUMERIC DEFAULT 0");
    });
}

QList<Record> Table::records(Deleted deleted)
{
    // IS NOT also keeps rows where `deleted` is NULL, which `<> 1` would drop. A table without
    // that field shows all its rows.
    const QString filter = has("deleted") && deleted == Deleted::Hidden ? " WHERE deleted IS NOT 1" : "";
    QList<Record> records;
    for (const QVariantList &row :
         m_database.read("SELECT rowid FROM " + quotedName(m_name) + filter + " ORDER BY rowid"))
        records.emplace_back(*this, row.first().toLongLong());
    return records;
}

Record Table::record()
{
    const QList<Record> all = records();
    if (all.isEmpty())
        throw Failure("无法读取数据库", m_database.path(), "数据表 " + m_name + " 没有记录");
    return all.first();
}

std::optional<Record> Table::find(const QString &field, const QString &text)
{
    // Only the stored value is trimmed, so a `text` with outer blanks finds nothing. The rows are
    // read one by one up to the first match.
    for (const Record &record : records()) {
        if (record.trimmed(field) == text)
            return record;
    }
    return std::nullopt;
}

Record Table::append(const FieldValues &fields)
{
    QStringList columns;
    QVariantList values;
    for (const auto &[field, value] : fields) {
        columns.append(column(field));
        values.append(value);
    }
    const QString placeholders = QStringList(columns.size(), "?").join(',');
    m_database.write("INSERT INTO " + quotedName(m_name) + " (" + columns.join(',') + ") VALUES (" +
                         placeholders + ")",
                     values);
    // SQLite keeps this number for each connection, so it must be read before another INSERT runs
    // on it.
    const Record record(*this, m_database.read("SELECT last_insert_rowid()").first().first().toLongLong());
    m_current = record;
    return record;
}

std::optional<Record> Table::current()
{
    const QList<Record> live = records();
    // A choice that was deleted is passed over but not forgotten: m_current stays as it is.
    if (m_current && live.contains(*m_current))
        return m_current;
    return live.isEmpty() ? std::nullopt : std::optional(live.first());
}

void Table::reset()
{
    m_fields.clear();
    m_current.reset();
}

QString Table::column(const QString &field)
{
    if (!has(field))
        throw Failure("数据库不完整", m_database.path(), QString("数据表 %1 缺少字段 %2").arg(m_name, field));
    return quotedName(field);
}

QString trimBlanks(QStringView text)
{
    // Only the view shrinks, not the caller's text. Text that is all blanks ends up empty, which
    // stops both loops.
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

} // namespace kiv
