// The pages of settings: the tool page's own box, and pages 2 to 5.

#include "editors/item/kivitem.h"

#include "core/partypictures.h"
#include "editors/frame/actorboxes.h"
#include "editors/frame/toggles.h"

namespace kiv {

void kivitem::addLayoutBox()
{
    SettingsBox &box = page(1).addBox("cr3", "物品窗口背景");
    followLayoutChoice(box.options("og1", {}, {"使用布局", "禁用布局"}, field("物品窗口布局是否使用")),
                       element("物品窗口列表"), element("物品窗口列表布局"));
    onLeave(&addSelectionArrow(box, folder(), "物品选择箭头"), [this] { clearReadout(); });
}

void kivitem::addSelectionPage()
{
    PropertyPage &page = addPage("选择窗口设置");
    Element &hidden = element("物品隐藏选择框");
    const ElementFields fields = fieldsOf(hidden);

    // The box is measured by its corner, so a typed coordinate is its place on the canvas as well.
    const auto coordinate = [this, &hidden](const QString &xy, const QString &place) {
        return Binding{field(xy).read, [this, &hidden, xy, place](const QVariant &value) {
                           design().set({{xy, value}, {place, value}});
                           restorePlace(hidden);
                       }};
    };
    SettingsBox &box = page.addBox("cr1", "隐藏窗口").columns(2);
    m_hiddenBoxPlace = {&box.number("Text6", "X坐标:", coordinate(fields.x, fields.left)),
                        &box.number("Text7", "Y坐标:", coordinate(fields.y, fields.top))};
    OptionGroup &shown = box.options("og1", {}, {"隐藏", "显示"});
    shown.setValue(1);
    shown.onEdit([&hidden, &shown] { hidden.setVisible(shown.value() == 2); });

    page.addBox("cr2", "字号设置").number("Text1", "字号:", field("选择窗口字体大小"));
}

void kivitem::addActorPage()
{
    PropertyPage &page = addPage("角色窗口设置");

    SettingsBox &slide = page.addBox("cr1", "滑动窗口").columns(2);
    slide.number("Text1", "起点X:", field("角色窗口滑动起点x"));
    slide.number("Text2", "起点Y:", field("角色窗口滑动起点y"));
    slide.number("Text3", "帧数:", field("角色窗口滑动帧数"));

    SettingsBox &offset = page.addBox("cr2", "偏移窗口").columns(2);
    offset.number("Text4", "X偏移:", field("角色窗口背景偏移x"));
    offset.number("Text5", "Y偏移:", field("角色窗口背景偏移y"));

    SettingsBox &parameters = page.addBox("cr3", "角色能力值").columns(2);
    parameters.number("Text6", "X偏移:", field("角色窗口能力组x"));
    parameters.number("Text7", "Y偏移:", field("角色窗口能力组y"));
    parameters.number("Text8", "X间距:", field("角色窗口能力值间距x"));
    parameters.number("Text9", "Y间距:", field("角色窗口能力值间距y"));

    page.addBox("cr4", "字号设置").number("Text10", "字号:", field("角色窗口字体大小"));
}

void kivitem::addListPage()
{
    PropertyPage &page = addPage("物品窗口设置");

    SettingsBox &slide = page.addBox("cr1", "滑动动画").columns(2);
    slide.number("Text1", "滑动左X:", field("物品窗口滑动帧左起点x"));
    slide.number("Text2", "滑动左Y:", field("物品窗口滑动帧左起点y"));
    slide.number("Text3", "右X:", field("物品窗口滑动帧右起点x"));
    slide.number("Text4", "右Y:", field("物品窗口滑动帧右起点y"));
    slide.number("Text5", "帧数:", field("物品窗口滑动帧数"));

    SettingsBox &letters = page.addBox("cr2", "字号设置").columns(2);
    letters.number("Text6", "字号:", field("物品窗口字体大小"));
    letters.number("Text7", "列数:", field("物品窗口列数"));
}

void kivitem::addFacePage()
{
    addFaceBox(addPage("角色头像设置"), partyFaces, element("物品角色窗口头像"));
}

} // namespace kiv
