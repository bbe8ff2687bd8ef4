/*
 * Completes a form's screen description before the inherited editor is built from it, then adds
 * the shared setting pages. It merges the form's own record modes with the common ones and splits
 * each into a plain and a storing variant. The helpers at the end name these variants when
 * elements are described.
 */
#include "editors/battle/suffixeditor.h"

#include "editors/skill/files.h"

namespace kiv {
namespace {

RecordModes inPairs(const RecordModes &storingModes)
{
    RecordModes pairs;
    for (const auto &[name, mode] : storingModes.asKeyValueRange()) {
        // 布局 becomes two entries: 布局 keeps only the Owner reference, and 布局-S also stores place
        // and size.
        pairs.insert(name, {mode.reference});
        pairs.insert(name + "-S", mode);
    }
    return pairs;
}

Screen completed(Screen screen)
{
    using enum Reference;
    screen.modes.insert({
        {"普通", {Corner, Stores::PlaceAndSize}},
        {"全中点", {CentreByHalves, Stores::PlaceAndSize}},
        {"子窗", {Owner, Stores::PlaceAndSize}},
        {"父窗", {Corner, Stores::PlaceAndSize, Followers::Move}},
        {"普通布局", {Corner, Stores::PlaceAndSize, Followers::MoveAndStore}},
        {"半中布局", {HalfCentre, Stores::PlaceAndSize, Followers::MoveAndStore}},
        {"布局", {Owner, Stores::PlaceAndSize}},
    });
    // The pairs are made after the merge, so a form's own modes, such as 立绘, also get their "-S"
    // variant.
    screen.modes = inPairs(screen.modes);
    // From here on, values set by the form are replaced.
    screen.table = "kiv_battle";
    screen.pack = skill::packList();
    screen.keysResizeStoredSizes = true;
    screen.fieldsOptional = true;
    screen.openedByHub = false;
    return screen;
}

} // namespace

SuffixEditor::SuffixEditor(WorkingSet &workingSet, Screen screen, const QString &titleOfPage6)
    : ScreenEditor(workingSet, completed(std::move(screen)))
{
    // Pages are numbered in the order they are added, after the tool page, which is page 1. The
    // fifth one added below is therefore page 6, where the battle editor puts its portrait lists.
    SettingsBox &basics = addPage("技能窗口设置").addBox("Container3", "基础设置").columns(2);
    basics.number("Text8", "字号:");
    basics.number("Text1", "列数:");
    addPage("技能类型窗口设置");
    addPage("技能信息窗口");
    addPage("角色信息窗口");
    addPage(titleOfPage6);
    addPage("角色选择窗口");
}

Modes battle::storing(const QString &mode)
{
    return {mode + "-S", mode + "-S"};
}

ElementDef battle::window(const QString &name, const QRect &geometry, const QString &mode, int page)
{
    // Only the first mode has the storing suffix, whereas storing() gives it to both.
    return {.name = name,
            .look = framed(geometry.size()),
            .at = geometry.topLeft(),
            .modes = {mode + "-S", mode},
            .kind = Drag::Kind::Full,
            .page = page};
}

} // namespace kiv
