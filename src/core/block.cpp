/*
 * Turns names and values into the script lines of a plug-in's generated part. The list and record
 * methods build on one another and end in assign(), which joins the pieces in the current style
 * and appends to the text. The order of calls is thus the order of lines, and a change of style
 * affects only what follows.
 */
#include "core/block.h"

#include "core/values.h"

namespace kiv {

void Block::section(const QString &comment)
{
    const QString rule = "//" + QString(77, '=');
    line(rule);
    line(comment);
    line(rule);
}

void Block::assign(const QList<Assignment> &assignments)
{
    for (const auto &[name, value, equals, end] : assignments) {
        // An unset `equals` or `end` takes the style's, while one set to an empty text writes
        // nothing there. With the default style, name "x" and value "5" give a tab and
        // `Tarvessin.x = 5;`.
        line(m_style.indent + m_style.object + '.' + name + equals.value_or(m_style.equals) + value +
             end.value_or(m_style.end));
    }
}

void Block::pictureNames(const QList<std::pair<QString, QString>> &keys, const QString &end)
{
    for (const auto &[name, key] : keys)
        assign({Assignment{name, "String(" + m_style.object + ".parameters['资源-" + key + "'])", {}, end}});
}

void Block::listHead(const QString &list, int length)
{
    listLine(list + "_length", QString::number(length));
    listLine(list, "{}");
}

void Block::listEntry(const QString &list, int index, const QString &value)
{
    listLine(QString("%1[%2]").arg(list).arg(index), value);
}

void Block::slotEntries(const QString &list, const ImageFamily &family, const ProgramFolder &folder)
{
    // Empty slots leave gaps in the indices: with files in slots 1 and 4, only those two entries
    // are written.
    for (const int slot : family.filledSlots(folder))
        listEntry(list, slot, js::text(family.name(slot)));
}

void Block::slotList(const QString &list, const ImageFamily &family, const ProgramFolder &folder)
{
    // The length is the fixed number of slots, not the number of files found.
    listHead(list, ImageFamily::slotCount);
    slotEntries(list, family, folder);
}

void Block::defaultRecord(const QString &list, const ListRecord &record)
{
    listLine(list + "_def", "[]");
    keyLines(list + "_def", record);
}

void Block::recordList(const QString &list, qsizetype max, const QList<ListRecord> &records, Spacing spacing)
{
    listLine(list + "_max", QString::number(max));
    listLine(list, "[]");
    for (int index = 0; index < records.size(); ++index) {
        // The empty line precedes every record, the first included.
        if (spacing == Spacing::EmptyLine)
            line();
        listEntry(list, index, "{}");
        keyLines(QString("%1[%2]").arg(list).arg(index), records[index]);
    }
}

void Block::keyLines(const QString &target, const ListRecord &record)
{
    for (const auto &[key, value] : record)
        listLine(QString("%1['%2']").arg(target, key), value);
}

} // namespace kiv
