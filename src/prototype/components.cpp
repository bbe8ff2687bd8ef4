/*
 * Checks and stores component records, and ties them to the elements on a canvas. No pointer joins
 * the two: an element belongs to a record if both the name and the picture path agree. Names are
 * therefore guarded twice, against the table and against the children of the canvas.
 */
#include "prototype/components.h"

#include "controls/dialogs.h"
#include "platform/failure.h"

#include <QLineEdit>

namespace kiv::prototype {
namespace {

// Returns the message instead of throwing, so that newNameIn() can tell the user while rename()
// fails. The name must be trimmed already, or blanks would pass as a name.
std::optional<QString> refusal(const QString &name, Table &table)
{
    if (name.isEmpty())
        return "组件名称不能为空！";
    if (table.find("组件名称", name))
        return "【" + name + "】组件已经存在！";
    return std::nullopt;
}

bool shows(const Element &element, const Record &component)
{
    // Without the first test, an element with no picture would match a record whose picture is
    // empty.
    return !element.path().isEmpty() && element.path() == component.trimmed("组件图片");
}

void rename(const Record &component, const QString &name, const QWidget &canvas)
{
    // Must come before refusal(), which would find this very record and refuse its own name.
    if (name == component.trimmed("组件名称"))
        return;
    if (const auto message = refusal(name, component.table()))
        throw Failure(*message);
    // It may go back to the name that its own element still bears.
    if (const Element *element = findElement(canvas, name); element && !shows(*element, component))
        requireFreeName(name, canvas);
    component.set("组件名称", name);
}

int wholeNumber(const QString &text)
{
    // "12" passes; "12.5" and an empty text are refused, and the record keeps its old value.
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid)
        throw Failure("组件的位置必须是整数！");
    return number;
}

} // namespace

Table &components(WorkingSet &workingSet)
{
    return workingSet.table("kiv_botton");
}

std::optional<QString> newNameIn(QLineEdit &box, WorkingSet &workingSet)
{
    const QString name = trimBlanks(box.text());
    const auto message = refusal(name, components(workingSet));
    if (!message)
        return name;
    tell(&box, *message);
    box.clear();
    return std::nullopt;
}

void requireFreeName(const QString &name, const QWidget &container)
{
    // Only direct children count, so a widget nested deeper may bear the same name.
    if (container.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        throw Failure("【" + name + "】这个名称已经被别的组件使用！");
}

void editComponent(const Record &component, const QString &field, const QString &text, const QWidget &canvas)
{
    if (field == "组件名称")
        rename(component, trimBlanks(text), canvas);
    else if (field.startsWith("组件位置"))
        component.set(field, wholeNumber(text));
    else
        component.set(field, text);
}

std::optional<Record> componentOf(const Element &element, Table &table)
{
    const auto component = table.find("组件名称", element.name());
    // After a rename the lookup finds no record, or another one, which then has to show the same
    // picture to count.
    return component && shows(element, *component) ? component : std::nullopt;
}

QString pathInGame(const ProgramFolder &folder, const QString &realPath)
{
    const auto path = folder.storedPath(realPath);
    if (!path || !liesWithin(realPath, folder.resolve("test")))
        throw Failure("无法使用", realPath, "它不在程序的 test 文件夹之内");
    return *path;
}

} // namespace kiv::prototype
