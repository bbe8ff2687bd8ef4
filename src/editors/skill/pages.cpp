// The skill editor's property pages, and what their options do on the canvas.

#include "editors/skill/kivskill.h"

#include "editors/frame/actorboxes.h"
#include "editors/frame/statusbar.h"
#include "editors/frame/toggles.h"
#include "editors/skill/files.h"

namespace kiv {
namespace {

// Both pages that offer the type window choice show this hint. The \r characters break its lines.
constexpr auto typeWindowHint = "1、通过【使用窗口】和【禁用窗口】来决定是否使用技能类型窗口。\r"
                                "（不用时直接左右键切换类型）\r"
                                "2、通过【窗口背景】和【禁用背景】来决定是否使用技能类型窗口背景布局图片。";

} // namespace

// The control names, such as "Text8", are not in display order and recur in other boxes of the
// same page, so they identify a control only together with its box.
void kivskill::addSkillWindowPage()
{
    PropertyPage &page = addPage("技能窗口设置");

    SettingsBox &slide = page.addBox("Container1", "窗口动画").columns(2);
    slide.number("Text8", "左偏移X:", field("技能窗口左起点x"));
    slide.number("Text3", "左偏移Y:", field("技能窗口左起点y"));
    slide.number("Text1", "右偏移X:", field("技能窗口右起点x"));
    slide.number("Text4", "右偏移Y:", field("技能窗口右起点y"));
    // Going back to one column after the four offsets gives the duration a row of its own.
    slide.columns(1).number("Text2", "移动时长(帧数):", field("技能窗口移动时长"));

    addLayoutOption(page.addBox("Container2", "窗口背景"), "og1", {"使用布局", "禁用布局"}, "技能窗口");

    SettingsBox &basics = page.addBox("Container3", "基础设置").columns(2);
    basics.number("Text8", "字号:", field("技能窗口字体大小"));
    basics.number("Text1", "列数:", field("技能窗口列数"));
}

void kivskill::addTypeWindowPage()
{
    PropertyPage &page = addPage("技能类型窗口设置");

    SettingsBox &window = page.addBox("Container2", "窗口设置", typeWindowHint);
    addTypeWindowOption(window, {"使用窗口", "禁用窗口"});
    // Named "og2" because addTypeWindowOption() has already put an "og1" into this same box.
    addLayoutOption(window, "og2", {"窗口背景", "禁用背景"}, "技能类型窗口");

    SettingsBox &basics = page.addBox("Container3", "基础设置").columns(2);
    basics.number("Text8", "字号:", field("类型窗口字体大小"));
    basics.number("Text1", "列数:", field("类型窗口列数"));

    SettingsBox &slide = page.addBox("Container1", "窗口动画").columns(2);
    slide.number("Text8", "偏移X:", field("类型窗口起点x"));
    slide.number("Text1", "偏移Y:", field("类型窗口起点y"));
    slide.columns(1).number("Text2", "移动时长(帧数):", field("类型窗口移动时长"));
}

// The font size is kept under 角色框, whereas the face belongs to the canvas element 技能信息窗口头像; the
// plugin writer reads both prefixes for this one window.
void kivskill::addStatusBoxPage()
{
    PropertyPage &page = addPage("技能信息窗口");
    addFaceBox(page, skill::boxFaces, element("技能信息窗口头像"));
    page.addBox("Container3", "基础设置").number("Text8", "字号:", field("角色框字体大小"));
}

void kivskill::addActorWindowPage()
{
    PropertyPage &page = addPage("角色信息窗口");
    page.addBox("Container3", "基础设置").number("Text8", "字号:", field("角色面板字体大小"));

    SettingsBox &parameters = page.addPlainBox("Container1", "角色能力值").columns(2);
    addUnhintedIcon(page, parameters, "Image3");
    parameters.number("Text2", "X偏移:", field("角色面板能力组x"));
    parameters.number("Text3", "Y偏移:", field("角色面板能力组y"));
    parameters.number("Text8", "X间距:", field("角色面板能力组横间距"));
    parameters.number("Text9", "Y间距:", field("角色面板能力组竖间距"));

    SettingsBox &slide = page.addPlainBox("cr2", "滑动窗口").columns(2);
    addUnhintedIcon(page, slide, "Image1");
    slide.number("Text4", "起点X:", field("角色面板起点x"));
    slide.number("Text1", "起点Y:", field("角色面板起点y"));
    slide.number("Text5", "帧数:", field("角色面板移动时长"));

    // This face turns to the slot that was filled last.
    Element &face = element("技能角色窗口头像");
    // The handler runs long after this method has returned. Capturing face by reference is sound
    // because it refers to the canvas element, not to a local object.
    addFaceBox(page, skill::actorFaces, face).stored = [&face](int slot) {
        face.showFile(skill::actorFaces.path(slot));
    };
}

void kivskill::addSelectionPage()
{
    PropertyPage &page = addPage("角色选择窗口");
    page.addBox("Container3", "基础设置").number("Text8", "字号:", field("选择框字体大小"));
    // A second view of the field that the type window page edits, with captions of its own. Both
    // go through addTypeWindowOption(), which keeps them in step.
    addTypeWindowOption(page.addBox("Container2", "窗口设置", typeWindowHint), {"类型窗口", "禁用类型"});
}

// Hovering records the icon's name in the design under 当前控件 and shows it. The name is captured by
// value, since the handler outlives the call.
void kivskill::addUnhintedIcon(PropertyPage &page, SettingsBox &box, const QString &name)
{
    QWidget *icon = page.helpIcon(name);
    onHover(icon, [this, name] {
        design().set("当前控件", name);
        pf2().showName(name);
    });
    box.addToTitle(icon);
}

// Joins the new group to m_typeWindowOptions, so that an edit on one page also shows on the other.
// Choosing 禁用类型 on the selection page, for example, gives value 2: showPanel(2) hides the type
// window and shows the selection boxes, then each group is refreshed, the edited one included. A
// group created without this method would keep showing the old choice.
void kivskill::addTypeWindowOption(SettingsBox &box, const QStringList &captions)
{
    OptionGroup &option = box.options("og1", {}, captions, field("是否使用类型窗口布局"));
    m_typeWindowOptions.append(&option);
    option.onEdit([this, &option] {
        showPanel(option.value());
        // std::as_const keeps the loop from detaching the shared list.
        for (OptionGroup *twin : std::as_const(m_typeWindowOptions))
            twin->refresh();
    });
}

// Field and picture names are derived from the window's name: "技能窗口" leads to the field 技能窗口布局hide
// and the element 技能窗口布局. loadLayout() builds the same names, so the two must change together.
void kivskill::addLayoutOption(SettingsBox &box, const QString &name, const QStringList &captions,
                               const QString &window)
{
    followLayoutChoice(box.options(name, {}, captions, field(window + "布局hide")), element(window),
                       element(window + "布局"));
}

} // namespace kiv
