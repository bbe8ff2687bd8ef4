/*
 * Edits one layer table and keeps the picture files in step with it. New names are built from the
 * kind, the menu and 序号, while existing files are found by the path stored in the record, which
 * may still reflect an earlier menu.
 */
#include "core/layers.h"

#include "core/imagefamily.h"
#include "platform/files.h"

#include <algorithm>

namespace kiv {

Layers::Layers(WorkingSet &workingSet, LayerKind kind)
    : m_folder(workingSet.folder()), m_table(workingSet.table(kind.table)), m_kind(kind)
{
}

bool Layers::isDefault(const Record &layer) const
{
    return m_kind.hasDefault && layer == m_table.record();
}

QList<Record> Layers::stackOf(const Record &layer) const
{
    const QString menu = layer.trimmed("所属菜单");
    QList<Record> stack = m_table.records();
    stack.removeIf([&](const Record &other) { return other.trimmed("所属菜单") != menu; });
    // Stable, so layers of equal 图片层级 keep their table order.
    std::ranges::stable_sort(stack, {}, [](const Record &other) { return other.number("图片层级"); });
    return stack;
}

void Layers::add() const
{
    // With the numbers 0, 1 and 3 in use, the count 3 is taken and 4 is chosen. A repeated number
    // within one menu would make two layers share a picture file.
    qsizetype number = m_table.records().size();
    while (m_table.find("序号", QString::number(number)))
        ++number;
    m_table.append({{"序号", number}});
}

void Layers::remove(const Record &layer) const
{
    // Taken before the deletion, after which records() no longer holds the layer. Without the
    // second of three, place 1 is the former third.
    const qsizetype place = m_table.records().indexOf(layer);
    layer.markDeleted();
    if (const QList<Record> rest = m_table.records(); !rest.isEmpty())
        m_table.setCurrent(rest.value(place, rest.last()));
    if (hasPicture(layer))
        myFll::DeleteFiles(m_folder, picture(layer));
}

void Layers::setMenu(const Record &layer, const QString &menu)
{
    FieldValues fields{{"所属菜单", menu}};
    if (menu != customMenu)
        fields.emplace_back("自定义关键字", "");
    layer.set(fields);
}

bool Layers::hasPicture(const Record &layer) const
{
    const QString path = picture(layer);
    return !path.isEmpty() && m_folder.hasFile(path);
}

void Layers::setPicture(const Record &layer, const QByteArray &content, const FieldValues &alsoSet) const
{
    const QString stem = stemFor(layer);
    const QString file = m_folder.resolve(layerPicture(stem));
    makeFolder(folderOf(file));
    writeFile(file, content);
    layer.set(naming(stem) + alsoSet);
}

void Layers::renamePicture(const Record &layer) const
{
    // Read before set() replaces the path, or the move would start from the new name.
    const QString source = picture(layer);
    const QString stem = stemFor(layer);
    m_table.database().transact([&] {
        layer.set(naming(stem));
        myFll::MoveFiles(m_folder, source, layerPicture(stem));
    });
}

QString Layers::stemFor(const Record &layer) const
{
    // Number 7 in the menu `main` gives 多层粒子_main_7 for particles.
    return QString("多层%1_%2_%3")
        .arg(m_kind.word, layer.trimmed("所属菜单"), QString::number(layer.integer("序号")));
}

FieldValues Layers::naming(const QString &stem) const
{
    return {{m_kind.stemField(), stem}, {m_kind.pathField(), layerPicture(stem)}};
}

QString layerPicture(const QString &stem)
{
    return gameImage("menus\\" + stem + ".png");
}

} // namespace kiv
