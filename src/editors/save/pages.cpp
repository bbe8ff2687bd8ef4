/*
 * Builds the settings pages of the save screen. Controls are bound to design fields, and some also
 * mirror their value onto the canvas, where they hide a background, change a word or show
 * parameter labels. Mirroring touches only the canvas; storing is left to the binding. Canvas
 * parts are found by the names given in their element definitions, so a renamed part must be
 * renamed here too.
 */
#include "editors/save/kivsave.h"

#include "controls/slotpicker.h"
#include "editors/save/files.h"

namespace kiv {
namespace {

/// The second option of `choice` does without `picture`.
void mirrorBackground(OptionGroup &choice, Element &picture)
{
    // Only 2 hides the picture; an open choice of 0 leaves it visible. The captured references
    // lead to the control and element themselves, which must outlive the callback.
    choice.mirror([&] { picture.setHidden(choice.value() == 2); });
}

void mirrorWord(TextBox &word, Element &part)
{
    // Label2 is the word and Label1 the sample value, so `part` must be one that has both.
    word.mirror([&] { part.child("Label2").setText(word.text()); });
}

/// Nothing changes while either choice is still open.
void showParameters(const Element &block, int titleChoice, int maximumChoice)
{
    if (titleChoice == 0 || maximumChoice == 0)
        return;

    const auto show = [&block](int first, int last, bool shown) {
        for (int number = first; number <= last; ++number)
            block.child(QString("Label%1").arg(number)).setVisible(shown);
    };
    // The two groups count in opposite senses: titles are shown by their first option, maximums by
    // their second. With titles off (2) and maximums on (2), labels 1 to 8 are hidden and 9 and 10
    // shown. Labels 11 to 16 are not touched.
    const bool titles = titleChoice == 1;
    const bool maximums = maximumChoice == 2;
    show(1, 6, titles);
    show(7, 8, titles && maximums);
    show(9, 10, maximums);
}

} // namespace

// `name` is the prefix of the fields, so "存档截图" reads 存档截图起点x. The box must not use Text10, Text1
// or Text3 for other controls, which is why the actor window's own boxes have other numbers.
void kivsave::addSlideIn(SettingsBox &box, const QString &name) const
{
    box.number("Text10", "X起点:", field(name + "起点x"));
    box.number("Text1", "Y起点:", field(name + "起点y"));
    box.number("Text3", "移动时长（帧数）:", field(name + "移动时长"));
}

void kivsave::addSaveListPage()
{
    PropertyPage &page = addPage("选择窗口设置");

    SettingsBox &basics = page.addBox("Container1", "基本设置");
    basics.number("Text10", "字号:", field("存档选择窗口字号"));
    basics.number("Text1", "列数:", field("存档选择窗口列数"));
    basics.number("Text2", "最大存档:", field("最大存档数"));
    basics.number("Text3", "选项高度:", field("存档选择窗口选项高度"));
    basics.text("Text4", "没有存档:", field("没有存档用语"));

    SettingsBox &background = page.addBox("Container2", "背景设置");
    // The save list's window stays in place when the matrix background is chosen; only its picture
    // child is hidden.
    mirrorBackground(background.options("og1", {}, {"图片背景", "矩阵背景"}, field("是否转换选择窗口")),
                     element("存档选择窗口").child("存档序号图片"));
    background.note("（存档选择背景是否使用图片）");
}

void kivsave::addSnapshotPage()
{
    addSlideIn(addPage("截图窗口设置").addBox("Container1", "动画设置"), "存档截图");
}

void kivsave::addActorWindowPage()
{
    PropertyPage &page = addPage("角色窗口设置");
    const Element &window = element("存档角色窗口");

    SettingsBox &background = page.addBox("Container1", "背景设置");
    mirrorBackground(background.options("og1", {}, {"图片背景", "禁用图片"}, field("是否使用角色窗口布局")),
                     window.child("存档角色窗口背景"));
    background.note("（存档角色窗口背景是否使用图片）");

    SettingsBox &basics = page.addBox("Container2", "基本设置");
    addSlideIn(basics, "存档角色窗口");
    basics.number("Text2", "字号:", field("存档角色窗口字号"));
    basics.number("Text4", "颜色:", field("存档角色窗口颜色"));
    mirrorWord(basics.text("Text5", "游戏时长用语:", field("存档游戏时长用语")),
               window.child("存档角色窗口时长"));
    mirrorWord(basics.text("Text6", "所在地用语:", field("存档所在地用语")),
               window.child("存档角色窗口地图"));
}

void kivsave::addParameterPage()
{
    PropertyPage &page = addPage("能力值组设置");

    SettingsBox &spacing = page.addBox("Container1", "位置设置");
    spacing.number("Text2", "能力值组横向间距:", field("能力组横间距"));
    spacing.number("Text1", "能力值组纵向间距:", field("能力组竖间距"));

    SettingsBox &display = page.addBox("Container2", "显示设置");
    OptionGroup &titles = display.options("og1", {}, {"属性标题", "禁止显示"}, field("是否显示属性"));
    display.note("（存档窗口背景是否显示属性）");
    OptionGroup &maximums = display.options("og2", {}, {"隐藏最大生命值魔法值", "显示最大生命值魔法值"},
                                            field("是否显示生命魔法值"), Qt::Vertical);

    const Element &block = element("存档角色窗口").child("存档角色窗口能力");
    // Both groups run the same update with both values, because the words for the maximums depend
    // on the two choices together.
    for (OptionGroup *choice : {&titles, &maximums})
        choice->mirror([&] { showParameters(block, titles.value(), maximums.value()); });
}

void kivsave::addBustPage()
{
    PropertyPage &page = addPage("角色立绘设置");
    addSlideIn(page.addBox("Container1", "动画设置"), "存档立绘");

    SlotPicker &picker = page.addBox("cr1", "角色立绘").add(new SlotPicker(folder(), save::busts));
    // The canvas has a single bust element, so storing a picture in slot 3 shows that one in place
    // of the picture before it.
    picker.stored = [this](int slot) { element("存档立绘").showFile(save::busts.path(slot)); };
}

} // namespace kiv
