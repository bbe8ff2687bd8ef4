// The battle editor's switches and picture slots. They act on the canvas and store nothing in the table.

#include "editors/battle/kivbattle.h"

#include "controls/slotpicker.h"
#include "editors/battle/canvas.h"
#include "editors/frame/designpanel.h"

namespace kiv {
namespace {

// These are the numbers of the two options in each switch, in the order in which addSwitch lists
// their captions.
constexpr int shown = 1;
constexpr int hidden = 2;

constexpr auto portraitHint =
    "设置角色前视图，选择序号，双击替换图片，选择显示前视图，拖动调整前视图位置（注：前视图只能统一设置位置偏移）。";
constexpr auto backgroundHint =
    "设置角色前背景，选择序号，双击替换图片，选择显示背景，拖动调整背景位置（注：背景只能统一设置位置偏移）。";

/// Shows a slot on the canvas, or hides `picture` if the slot is empty.
SlotPicker::SlotAction slotShower(Element &picture, OptionGroup &option, const ImageFamily &family)
{
    // The element and the option are held by reference and must outlive the action; the family is
    // copied into it.
    return [&picture, &option, family](int slot) {
        const bool filled = picture.folder().hasFile(family.path(slot));
        if (filled)
            picture.showFile(family.path(slot));
        // Visibility and option are set together, so the switch agrees with the canvas. For a slot
        // without a file the picture is hidden and the option becomes 2.
        picture.setVisible(filled);
        option.setValue(filled ? shown : hidden);
    };
}

} // namespace

OptionGroup &kivbattle::addSwitch(SettingsBox &box, const QString &name, const QString &caption,
                                  const QStringList &elements, int value)
{
    OptionGroup &option = box.options(name, {}, {caption, "隐藏"});
    // The list of names is copied, because callers pass a temporary that is gone by the time the
    // user edits the option.
    const auto apply = [this, &option, elements] { setShown(elements, option.value() == shown); };
    // The value has to be set before apply() runs, since apply() reads it back from the option.
    // The direct call below then brings the canvas to the starting state without waiting for an
    // edit.
    option.setValue(value);
    option.onEdit(apply);
    apply();
    return option;
}

SettingsBox &kivbattle::addSwitches()
{
    SettingsBox &box = page(1).addBox("Container1", "设计面板", designPanelHint);
    // Only the character panel starts out shown. The windows are switched together with their
    // layout pictures, so neither stays behind alone.
    addSwitch(box, "og1", "角色面板", {"角色面板"}, shown);
    addSwitch(box, "Optiongroup1", "前置装饰", {"角色面板_前置布局"}, hidden);
    addSwitch(box, "Optiongroup2", "选择圆圈", {"角色面板_选择角色圈"}, hidden);
    addSwitch(box, "Optiongroup3", "帮助窗口", {"战斗帮助窗口", "战斗帮助窗口布局"}, hidden);
    addSwitch(box, "Optiongroup4", "物品窗口", {"战斗物品窗口", "战斗物品窗口布局"}, hidden);
    addSwitch(box, "Optiongroup6", "技能窗口", {"战斗技能窗口", "战斗技能窗口布局"}, hidden);
    return box;
}

void kivbattle::addPortraitPickers(SettingsBox &designPanel)
{
    const auto addPicker = [&](const QString &box, const QString &title, const QString &hint,
                               const ImageFamily &family, const QString &picture, const QString &option) {
        designPanel.note(title);
        // The picture starts hidden; showing a filled slot later turns this option to 1.
        OptionGroup &visibility = addSwitch(designPanel, option, "显示", {picture}, hidden);
        SlotPicker &picker = page(6).addBox(box, title, hint).add(new SlotPicker(folder(), family));
        // One action serves both events because it looks at the file: after storing it finds one
        // and shows it, after deleting it finds none and hides the picture.
        picker.stored = picker.deleted = slotShower(element(picture), visibility, family);
        // A picture swapped on the canvas changes what a slot holds, so the list is refreshed.
        // With the picker as context, the connection ends when the picker is destroyed.
        connect(&element(picture), &Element::swapped, &picker, &SlotPicker::refresh);
        return &picker;
    };
    SlotPicker *portrait = addPicker("cr1", "角色立绘", portraitHint, battle::portraits, "角色前视图", "op1");
    SlotPicker *background =
        addPicker("cr2", "角色背景", backgroundHint, battle::portraitBackgrounds, "角色背景图", "op2");

    // Both lists always stand at the same number, but only the portrait's changes the portrait on the canvas.
    portrait->chosen = [portrait, background](int slot) {
        // Choosing number 3 here shows portrait 3, moves the background list to 3 and shows
        // background 3.
        portrait->stored(slot);
        background->setSlot(slot);
        background->stored(slot);
    };
    background->chosen = [portrait, background](int slot) {
        // Choosing number 3 here shows background 3 and moves the portrait list to 3, but does not
        // call its stored action, so the canvas keeps the portrait it had.
        background->stored(slot);
        portrait->setSlot(slot);
    };
}

} // namespace kiv
