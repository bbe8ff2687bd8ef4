/*
 * Turns a text file that describes a table into an SQLite table with its records. makeTable()
 * sorts the lines into columns and records, parseLine() splits a line into fields, and
 * parseValue() reads each value. The columns are complete only at the end of the file, so the
 * table is created after all lines are read, and the records follow.
 */
#include "tablesource.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace kiv {
namespace {

QVariant parseValue(const QString &text, const QString &scriptFolder)
{
    if (text.startsWith('@'))
        return QString::fromUtf8(readFile(scriptFolder + '/' + text.mid(1)));
    // Qt's parser wants an array or object at the top, hence the brackets: 816 is read as [816].
    // Malformed text gives an empty array, whose first value is undefined, and so ends in the
    // Failure below, as do true and null.
    const QJsonValue value = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array().at(0);
    if (!value.isString() && !value.isDouble())
        throw Failure("Neither a number nor a text: " + text);
    return value.toVariant();
}

FieldValues parseLine(const QString &line, const QString &scriptFolder)
{
    // A name may not hold a colon, so a line of the group form cannot match this one by mistake.
    static const QRegularExpression single(R"(^([^\s:=]+)\s*=\s*(.+)$)");
    static const QRegularExpression group(R"(^([^\s:=]+):\s*(.+)$)");
    if (const auto match = single.match(line); match.hasMatch())
        return {{match.captured(1), parseValue(match.captured(2), scriptFolder)}};

    const auto match = group.match(line);
    if (!match.hasMatch())
        throw Failure("Not a field: " + line);
    FieldValues fields;
    // The line `a: x 40, y 20` gives ax = 40 and ay = 20. Commas always split here, so a text that
    // contains one needs a line of its own. An empty item, as after a trailing comma, throws in
    // parseValue().
    for (const QString &item : match.captured(2).split(',')) {
        const QString entry = item.trimmed();
        fields.emplace_back(match.captured(1) + entry.section(' ', 0, 0),
                            parseValue(entry.section(' ', 1), scriptFolder));
    }
    return fields;
}

QString columnDefinition(const QString &name, const QVariant &value, bool isDefault)
{
    // The type of the value decides the column's type. Quotes are doubled for SQL: it's becomes
    // 'it''s'. If the value is no default, the column gets an empty text or 0 instead.
    if (value.typeId() == QMetaType::QString)
        return quotedName(name) + " TEXT DEFAULT '" +
               (isDefault ? value.toString().replace('\'', "''") : "") + '\'';
    return quotedName(name) + " NUMERIC DEFAULT " + (isDefault ? value.toString() : "0");
}

} // namespace

void makeTable(Database &database, const QString &source, const QString &scriptFolder)
{
    FieldValues columns;
    QList<FieldValues> records;
    bool hasMany = false;
    for (const QString &rawLine : QString::fromUtf8(readFile(source)).split('\n')) {
        // Trimming also removes the carriage return of a Windows line end.
        const QString line = rawLine.trimmed();
        // This only sets a flag: fields go to the columns until the first [record] and to the
        // latest record after it. The defaults must therefore come first.
        if (line == "[defaults]")
            hasMany = true;
        else if (line == "[record]")
            records.emplace_back();
        else if (!line.isEmpty() && !line.startsWith('#'))
            (records.isEmpty() ? columns : records.last()) += parseLine(line, scriptFolder);
    }
    // Tables of many records get a column `deleted` that is 0 by default. Otherwise the fields
    // read are both the columns and the one record.
    if (hasMany)
        columns.emplace_back("deleted", 0);
    else
        records = {columns};

    QStringList definitions;
    for (const auto &[name, value] : std::as_const(columns))
        definitions.append(columnDefinition(name, value, hasMany));
    const QString name = stemOf(source);
    database.write("CREATE TABLE " + quotedName(name) + " (" + definitions.join(", ") + ")");
    // A record names only the fields that differ; the column defaults supply the others.
    for (const FieldValues &record : std::as_const(records))
        database.table(name).append(record);
}

} // namespace kiv
