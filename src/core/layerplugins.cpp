/*
 * Turns layer records into JavaScript plug-in text. The key functions map a record's fields to
 * named entries, a Block gathers them after the lines from opening(), and closeAndWrite() ends the
 * block and writes it between two memos. Backgrounds and particles give their first record as a
 * default and the others as a list, whereas circles are all listed. Nothing may be added to a
 * block after closeAndWrite(), as the file is written there.
 */
#include "core/layerplugins.h"

#include "core/layers.h"
#include "core/plugins.h"
#include "core/values.h"

namespace kiv {
namespace {

using Keys = ListRecord (*)(const js::Fields &);

// The kind's word completes the field names: for 背景 the offsets come from 平移_背景x and 平移_背景y, and
// the image name from 资源_背景.
ListRecord pictureKeys(const js::Fields &field, LayerKind kind)
{
    const QString offset = QString("平移_") + kind.word;
    return {
        {"src_img", field.text(kind.stemField())}, {"x", field.integer(offset + "x")},
        {"y", field.integer(offset + "y")},        {"opacity", field.integer("透明度")},
        {"blendMode", field.integer("混合模式")},
    };
}

ListRecord menuKeys(const js::Fields &field)
{
    return {{"menu", field.text("所属菜单")}, {"menu_key", field.text("自定义关键字")}};
}

ListRecord depthKeys(const js::Fields &field)
{
    return {{"menu_index", field.integer("菜单层级")}, {"zIndex", field.integer("图片层级")}};
}

ListRecord backgroundKeys(const js::Fields &field)
{
    const ListRecord motion{
        {"x_speed", field.decimal("背景x速度", 1)},
        {"y_speed", field.decimal("背景y速度", 1)},
    };
    return pictureKeys(field, backgroundLayers) + motion;
}

ListRecord particleKeys(const js::Fields &field)
{
    const ListRecord motion{
        {"count", field.integer("粒子数量")},
        {"x_speed", field.decimal("粒子x速度", 1)},
        {"y_speed", field.decimal("粒子y速度", 1)},
        {"rotation", field.decimal("粒子旋转速度", 2)},
    };
    return pictureKeys(field, particleLayers) + motion;
}

ListRecord circleEntry(const js::Fields &field)
{
    ListRecord menu = menuKeys(field);
    // Position 1 puts `visible` between `menu` and `menu_key`. The value carries its own single
    // quotes.
    menu.insert(1, {"visible", "'true'"});
    const ListRecord motion{{"rotate", field.decimal("魔法圈旋转速度", 2)}};
    const ListRecord perspective{
        {"scale_x", field.decimal("魔法圈缩放x", 1)},
        {"scale_y", field.decimal("魔法圈缩放y", 1)},
        {"skew_x", field.decimal("魔法圈斜切x", 1)},
        {"skew_y", field.decimal("魔法圈斜切y", 1)},
    };
    // Here the depth keys stand before the perspective keys, whereas addDefaultAndList() puts them
    // last.
    return menu + pictureKeys(field, circleLayers) + motion + depthKeys(field) + perspective;
}

/// The lines with which the block of `plugin` begins. The plug-ins differ in the `blanks` after one of them.
Block opening(const QString &plugin, const QString &blanks)
{
    const QString indent = "\t\t\t";
    Block block({.indent = indent, .object = "Pelnaro"});
    block.line();
    block.section("// ** 变量获取    KIV可视化编辑生成代码↓");
    block.line(indent + "var Imported = Imported || {};");
    block.line(indent + "Imported." + plugin + " = true;");
    block.line(indent + "var Pelnaro = Pelnaro || {};" + blanks);
    block.line();
    block.assign("parameters", "PluginManager.parameters('" + plugin + "')");
    return block;
}

/// The first record as the default entry, which has neither a menu nor a depth, and the others as the list.
void addDefaultAndList(Block &block, const QString &list, Table &table, Keys keys)
{
    block.defaultRecord(list, keys(js::Fields(table.record())));
    QList<ListRecord> entries;
    // Of three live records, the first has become the default and the other two make the list,
    // with a count of 2. A single record leaves the list empty and the count 0.
    for (const Record &layer : table.records().mid(1)) {
        const js::Fields field(layer);
        entries.append(menuKeys(field) + keys(field) + depthKeys(field));
    }
    block.line();
    block.recordList(list, entries.size(), entries, Block::Spacing::EmptyLine);
}

/// A new record has no memos, so those of a deleted first record go on serving.
Record memoRecord(Table &table, const QString &prefix)
{
    // The live first record is tried first, so its memos win over those of a deleted one. If no
    // live record is left, the first part is empty and the search goes straight on to the deleted
    // ones.
    for (const Record &layer : table.records().mid(0, 1) + table.records(Table::Deleted::Included)) {
        // One memo that is more than blanks is enough to choose a record. Head and tail are then
        // both taken from it, so a blank tail is not filled in from another record.
        if (!layer.trimmed(prefix + "代码上").isEmpty() || !layer.trimmed(prefix + "代码下").isEmpty())
            return layer;
    }
    return table.record();
}

void closeAndWrite(WorkingSet &workingSet, LayerKind kind, const QString &plugin, Block &block)
{
    // Closes the section that opening() began, so that the end mark lies before the tail memo.
    block.line();
    block.section("// **ImageManager    KIV可视化编辑生成代码↑");
    const Record memos = memoRecord(workingSet.table(kind.table), kind.word);
    writePlugin(workingSet.folder(), plugin + ".js", memos, kind.word, block);
}

} // namespace

void writeBackgroundPlugin(WorkingSet &workingSet)
{
    const QString plugin = "Pelna_MenuBackground";
    Table &table = workingSet.table(backgroundLayers.table);
    Block block = opening(plugin, " ");
    // Read from the first record alone, as this flag holds for the whole plug-in and not for one
    // layer.
    block.assign("menu_backgrounds_bottom_visible", js::Fields(table.record()).quotedFlag("底图设置"));
    block.line();
    addDefaultAndList(block, "menu_backgrounds", table, backgroundKeys);
    closeAndWrite(workingSet, backgroundLayers, plugin, block);
}

void writeParticlePlugin(WorkingSet &workingSet)
{
    const QString plugin = "Pelna_MenuParticle";
    Block block = opening(plugin, " ");
    addDefaultAndList(block, "menu_particles", workingSet.table(particleLayers.table), particleKeys);
    closeAndWrite(workingSet, particleLayers, plugin, block);
}

void writeCirclePlugin(WorkingSet &workingSet)
{
    const QString plugin = "Pelna_MenuCircle";
    QList<ListRecord> entries;
    // Circles have no default, so the first record becomes an entry like the others: three records
    // make three entries.
    for (const Record &circle : workingSet.table(circleLayers.table).records())
        entries.append(circleEntry(js::Fields(circle)));

    Block block = opening(plugin, "  ");
    block.line();
    // Unlike the other two, this plug-in is given one more than the number of its entries.
    block.recordList("menu_circles", entries.size() + 1, entries, Block::Spacing::EmptyLine);
    closeAndWrite(workingSet, circleLayers, plugin, block);
}

} // namespace kiv
