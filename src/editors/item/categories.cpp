/*
 * Keeps the item categories that a user adds, and the lists in which screens of the game name
 * them. A category is a picture plus a record; a list is a text with a name on each line, stored
 * beside the same names as array text. A name has to pass refusal() before add(), and a category's
 * record has to be gone before forget(), which tells by the table which lines are still valid.
 */
#include "editors/item/categories.h"

#include "core/values.h"
#include "editors/item/files.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QRegularExpression>

#include <algorithm>

namespace kiv::item {
namespace {

constexpr std::array systemTypes{u"物品", u"武器", u"防具", u"重要物品"};
/// A category of one of these names would take over a picture of the screen itself.
constexpr std::array takenPictures{u"道具", u"关键道具", u"空白"};

bool isReserved(const QString &name)
{
    // Types are barred as beginnings, pictures only as whole names: "武器箱" is reserved, "道具箱" is
    // not.
    return std::ranges::any_of(systemTypes, [&](QStringView type) { return name.startsWith(type); }) ||
           std::ranges::any_of(takenPictures, [&](QStringView taken) { return name == taken; });
}

/// The lines without their outer blanks. A line end at the very end starts no further line.
QStringList linesOf(const QString &text)
{
    // "\r\n" stands first in the pattern, so that it counts as one break and not two.
    // "A\r\n\r\nB\r" gives "A", an empty line and "B".
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    std::ranges::transform(lines, lines.begin(), trimBlanks);
    return lines;
}

QString arrayOf(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(js::text(name, '"'));
    return '[' + quoted.join(',') + ']';
}

QString listOf(const QStringList &names)
{
    // Each name gets its own line end: "A" and "B" become "A\rB\r", which linesOf() reads back as
    // two lines.
    return names.isEmpty() ? QString("") : names.join('\r') + '\r';
}

} // namespace

bool Categories::has(const QString &name) const
{
    return std::ranges::any_of(systemTypes, [&](QStringView type) { return name == type; }) || find(name);
}

std::optional<QString> Categories::refusal(const QString &name) const
{
    // This must come first: every name starts with the empty one, so the loop would report it as a
    // duplicate.
    if (name.isEmpty())
        return "物品类型名称不能为空！";
    for (const Record &category : table().records()) {
        // Names that differ in letter case alone would share one picture file.
        const QString other = nameOf(category);
        if (other.startsWith(name) || other.compare(name, Qt::CaseInsensitive) == 0)
            return "【" + other + "】物品类型已经存在！";
    }
    if (isReserved(name))
        return "物品类型名称不能跟以下系统类型重复！\n【物品】【武器】【防具】【重要物品】";
    return std::nullopt;
}

Record Categories::add(const QString &name) const
{
    requireValidFileName(name);
    const QString picture = optionPicture(name);
    try {
        // The picture is made before the record, so if both copies fail, the Failure leaves no
        // record behind.
        myFll::CopyFiles(m_workingSet.folder(), optionPicture("空白"), picture);
    } catch (const Failure &) {
        myFll::CopyFiles(m_workingSet.folder(), optionPicture("道具"), picture);
    }
    return table().append({{"按钮名称", name}, {"按钮资源", picture}});
}

CategoryList::CategoryList(WorkingSet &workingSet, QString field)
    : m_categories(workingSet), m_record(workingSet.record("kiv_itemplus2")), m_field(std::move(field))
{
}

bool CategoryList::save(const QString &text) const
{
    const QStringList names = linesOf(text);
    if (!std::ranges::all_of(names, [this](const QString &name) { return m_categories.has(name); }))
        return false;
    // Both fields are set in one call, so that the text and its array stay in step. The text keeps
    // its blanks and line ends, while the array has the trimmed names.
    m_record.set({{m_field, text}, {m_field + "代码", arrayOf(names)}});
    return true;
}

bool CategoryList::forget(const QString &name, const QString &draft) const
{
    // The draft wins if it held the name or an empty line and what is left is valid. Otherwise the
    // stored list loses every line that is no category, and is saved only if there was one.
    if (const auto rest = listWithout(draft, name); rest && save(*rest))
        return true;
    QStringList names = linesOf(text());
    return names.removeIf([this](const QString &line) { return !m_categories.has(line); }) > 0 &&
           save(listOf(names));
}

std::optional<QString> listWithout(const QString &text, const QString &name)
{
    QStringList lines = linesOf(text);
    if (lines.removeIf([&](const QString &line) { return line.isEmpty() || line == name; }) == 0)
        return std::nullopt;
    return listOf(lines);
}

} // namespace kiv::item
