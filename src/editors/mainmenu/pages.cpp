/*
 * Builds the settings pages of the main menu editor and ties their controls to the stored design.
 * Most controls get a binding to a field of the design record, while the custom buttons' keywords
 * and the number offsets are bound to the continuation table. Show-or-hide options go through
 * windowChoice, avatarChoice and buttonChoice, which also store new places and update the canvas.
 * Where one option group serves many slots or buttons, picking another entry rebinds the group, so
 * the binding must change together with the selection.
 */
#include "controls/slotpicker.h"
#include "editors/mainmenu/files.h"
#include "editors/mainmenu/kivmain.h"
#include "editors/mainmenu/names.h"

namespace kiv {
using namespace mainmenu;
namespace {

// The caption order fixes the stored value: options count from 1, so "是" is 1 and "否" is 2.
OptionGroup &yesOrNo(SettingsBox &box, const QString &name, const QString &caption, Binding binding)
{
    return box.options(name, caption, {"是", "否"}, std::move(binding));
}

/// A family whose first slots have an element on the canvas.
struct CanvasSlots {
    ImageFamily family;
    int count;
    QString (*elementName)(int slot);
    QStringList options;
    // Called with the picker's current slot when the box is built, then again for each pick up to
    // `count`.
    std::function<Binding(int slot)> choice;
};

// The lambdas copy `use` because callers pass a temporary that is gone after this call. The editor
// and the option group are held by reference and must outlive the picker's callbacks.
void addSlotPicker(SettingsBox &box, const ScreenEditor &editor, const CanvasSlots &use)
{
    SlotPicker &picker = box.add(new SlotPicker(editor.folder(), use.family));
    OptionGroup &choice = box.options("og1", {}, use.options, use.choice(picker.slot()));
    picker.chosen = [&choice, use](int slot) {
        // The family may offer more slots than the canvas has elements. With 8 actor windows,
        // picking slot 9 hides and disables the options and leaves them bound to the earlier slot,
        // so that binding can't be edited from here.
        const bool onCanvas = slot <= use.count;
        choice.setVisible(onCanvas);
        choice.setEnabled(onCanvas);
        if (onCanvas)
            choice.bind(use.choice(slot));
    };

    // Follows a change of picture files on the canvas. Slots past `count` are skipped first,
    // because no element exists under the name they would give. The stored show-or-hide choice is
    // not written here.
    const auto update = [&editor, use](int slot, bool filled) {
        if (slot > use.count)
            return;
        Element &element = editor.element(use.elementName(slot));
        element.reload();
        element.setVisible(filled);
    };
    picker.stored = [update](int slot) { update(slot, true); };
    picker.deleted = [update](int slot) { update(slot, false); };
}

/// The controls that both button boxes have.
struct ButtonPicker {
    ComboBox *list;
    Picture *preview;
    OptionGroup *choice;
};

ButtonPicker addButtonPicker(SettingsBox &box, const ProgramFolder &folder, const QStringList &entries)
{
    Picture &preview = box.addBeside(named("Image1", new Picture(folder, Picture::Fit::Preview)));
    preview.setFixedSize(80, 80);
    // Braces evaluate their items from left to right, so the list enters the box before the
    // options. The option group gets no binding here; the caller's `follow` supplies it.
    return {&box.add(dropDown("Combo1", entries)), &preview, &box.options("og1", "按钮：", {"显示", "隐藏"})};
}

/// Runs `show` for the entry that is chosen now, and for each that the user picks.
void follow(ComboBox &list, const std::function<void(int index)> &show)
{
    // The direct call below sets up the entry that is current at the start, which no pick has
    // announced. The list must not be empty: its index would then be -1, and the callers use the
    // index to find a button.
    onChoose(&list, show);
    show(list.currentIndex());
}

} // namespace

PropertyPage &kivmain::addSettingsPage(const QString &title)
{
    PropertyPage &page = addPage(title);
    page.addRemark("（ESC键返回基础设置）");
    return page;
}

// Adds boxes to page 1, which must exist by then. The avatar switch has no binding: it shows or
// hides all twelve avatars on the canvas and leaves the stored choices alone.
void kivmain::extendToolPage()
{
    SettingsBox &avatarBox = page(1).addBox("Container1", "头像设置");
    OptionGroup &designSwitch = avatarBox.options("og1", {}, {"显示设计", "隐藏设计"});
    // Set before the handler is attached, so this starting value doesn't run it.
    designSwitch.setValue(Hidden);
    designSwitch.onEdit([this, &designSwitch] {
        for (int number = 1; number <= avatarCount; ++number)
            element(avatar(number)).setVisible(designSwitch.value() == Shown);
    });
    avatarBox.note("（显示/隐藏头像设计版面）");

    SettingsBox &basics = page(1).addBox("Container2", "基本设置");
    basics.number("Text10", "游戏时长字号:", field("主菜单时间字号"));
    basics.number("Text1", "地图位置字号:", field("主菜单位置字号"));
    basics.add(named("主菜单头像指针", swappablePreview(folder(), avatarCursorPicture()))).setFixedHeight(56);
    basics.note("（双击替换头像指针图像）");
}

void kivmain::addWindowPage()
{
    PropertyPage &page = addSettingsPage("窗口设置");
    // One option group serves the window and its portrait together, since windowChoice moves and
    // shows both. The page lists portraits, but only slots 1 to 8 have such a pair.
    addSlotPicker(page.addBox("cr1", "角色立绘"), *this,
                  {portraits, actorWindowCount, portrait, {"显示", "隐藏"}, [this](int slot) {
                       return windowChoice(slot);
                   }});

    SettingsBox &box = page.addBox("Container2", "基本设置");
    box.number("Text10", "窗口X偏移:", field("主菜单角色窗口偏移x"));
    box.number("Text1", "窗口Y偏移:", field("主菜单角色窗口偏移y"));
    box.number("Text2", "角色名字号:", field("主菜单角色名字字号"));
}

void kivmain::addAvatarPage()
{
    PropertyPage &page = addSettingsPage("头像设置");
    addSlotPicker(page.addBox("cr1", "角色头像"), *this,
                  {avatars, avatarCount, avatar, {"显示头像", "隐藏头像"}, [this](int slot) {
                       return avatarChoice(slot);
                   }});

    SettingsBox &box = page.addBox("Container1", "按钮&头像设置");
    box.number("Text2", "未选中透明度:", field("主菜单未选中按钮透明度"));
    // This and the other three effects reach the plug-in as the scMenu_btn_a_ flags written by
    // addMenuParameters.
    yesOrNo(box, "og1", "启用缩放效果:", field("缩放效果"));
    yesOrNo(box, "Optiongroup2", "启用闪烁效果:", field("闪烁效果"));
    yesOrNo(box, "Optiongroup1", "启用左右浮动:", field("左右浮动"));
    yesOrNo(box, "Optiongroup3", "启用上下浮动:", field("上下浮动"));
    box.number("Text1", "相应浮动数值:", field("浮动偏移量"));
}

void kivmain::addButtonPage()
{
    PropertyPage &page = addSettingsPage("按钮设置");
    addCommandButtonBox(page);
    addCustomButtonBox(page);

    SettingsBox &box = page.addBox("Container2", "按钮设置");
    box.number("Text10", "按钮名称字号:", field("主菜单按钮名字字号"));
    box.number("Text1", "按钮滑动起点X:", field("主菜单按钮名字起点x"));
    box.number("Text2", "按钮滑动起点Y:", field("主菜单按钮名字起点y"));
    // Despite the field's suffix, the first option, stored as 1, means that the names are used.
    yesOrNo(box, "og1", "使用按钮名称:", field("主菜单按钮名字hide"));
}

void kivmain::addCommandButtonBox(PropertyPage &page)
{
    QStringList entries;
    for (const CommandButton &command : commandButtons)
        entries.append(command.caption);

    const ButtonPicker picker = addButtonPicker(page.addBox("cr1", "普通按钮"), folder(), entries);
    // The list row is the position in `commandButtons`, not its `entry`. The music button is at
    // index 5 but has entry 9, so rows must keep the order of the array.
    follow(*picker.list, [this, picker](int index) {
        const CommandButton &command = commandButtons[index];
        picker.preview->setPath(buttonPicture(command.picture));
        picker.choice->bind(buttonChoice(command.element));
    });
}

void kivmain::addCustomButtonBox(PropertyPage &page)
{
    QStringList entries;
    for (int number = 1; number <= customButtonCount; ++number)
        entries.append(QString("自定义按钮-%1").arg(number));

    SettingsBox &box = page.addBox("cr2", "自定按钮");
    const ButtonPicker picker = addButtonPicker(box, folder(), entries);
    TextBox &keyword = box.text("Text1", "关键字：");
    // Reads the current row each time it runs, so it serves both a new pick and a swapped picture.
    // Rows start at 0 and pictures at 1: row 3 shows picture 4.
    const auto preview = [picker] {
        picker.preview->showFileOrPlaceholder(customPictures.path(picker.list->currentIndex() + 1));
    };
    follow(*picker.list, [this, picker, &keyword, preview](int index) {
        const QString name = customButton(index + 1);
        preview();
        picker.choice->bind(buttonChoice(name));
        keyword.bind(bound(workingSet().record(continuationTable), name + "code"));
    });
    // A swap on any of the ten buttons refreshes the preview of the selected one. With the editor
    // as context object, Qt drops these connections when the editor is destroyed.
    for (int number = 1; number <= customButtonCount; ++number)
        connect(&element(customButton(number)), &Element::swapped, this, preview);
}

void kivmain::addCirclePage()
{
    constexpr int speedDecimals = 8;
    SettingsBox &box = addSettingsPage("魔法圈设置").addBox("Container1", "魔法圈基础");
    // The init-capture refers to the element itself, so the lambda can outlive this function as
    // the edit handler. It is also called once at the end, because the handler alone would leave
    // the initial visibility unset.
    const auto showIfUsed = [this, &circle = element("主菜单魔法圈")] {
        circle.setVisible(hasFlag(circle, Shown));
    };
    yesOrNo(box, "og1", "是否使用:", field("主菜单魔法圈hide")).onEdit(showIfUsed);
    box.number("Text1", "旋转速度:", field("主菜单魔法圈xz"), speedDecimals);
    showIfUsed();
}

void kivmain::addSheetPage()
{
    SettingsBox &box = addSettingsPage("数值设置").addBox("Container2", "数值设置");
    // One name serves as the control's name and as the key of its picture, so renaming a sheet
    // changes both.
    const auto sheet = [&](const QString &name, const QString &caption) {
        box.add(named(name, swappablePreview(folder(), menuPicture(name)))).setFixedHeight(56);
        box.note(caption);
    };
    sheet("等级数值", "（等技数值/双击替换）");
    sheet("金钱数值", "（金钱数值/双击替换）");
    sheet("魔法数值", "（魔法数值/双击替换）");
    sheet("生命数值", "（生命数值/双击替换）");
    box.add(new QLabel("图片规则为横向平均分为9格"));
}

void kivmain::addOffsetPage()
{
    constexpr auto hint =
        "可为负数，设置生命值&魔法值&等级等文本的数值显示的坐标偏移值，因各种字体不同会有很大差别，通过设置偏移值可以调整到显示正确。";
    // The offsets lie in the continuation table, not in the design record. addActorParameters adds
    // them to the stored places on export, and the life and magic numbers share the same maximum
    // and minimum offsets.
    const Record offsets = workingSet().record(continuationTable);
    SettingsBox &box = addSettingsPage("数值偏移设置").addBox("cr1", "基本设置", hint);
    box.number("Text1", "最大值X偏移:", bound(offsets, "血条类最大偏移值x"));
    box.number("Text2", "最大值Y偏移:", bound(offsets, "血条类最大偏移值y"));
    box.number("Text3", "最小值X偏移:", bound(offsets, "血条类最小偏移值x"));
    box.number("Text4", "最小值Y偏移:", bound(offsets, "血条类最小偏移值y"));
    box.number("Text5", "等级X偏移:", bound(offsets, "菜单等级偏移值x"));
    box.number("Text6", "等级Y偏移:", bound(offsets, "菜单等级偏移值y"));
}

} // namespace kiv
