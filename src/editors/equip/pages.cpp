/*
 * Builds the settings pages of the equipment editor from a few shared boxes. Number boxes are
 * bound to a field whose name is a prefix plus the setting, and pairs of options store "true" or
 * "false" in a "use" field. Where the option concerns an element, it also shows or hides that
 * element on the canvas. The field names formed here must match those the plugin writer reads.
 */
#include "editors/equip/kivequip.h"

#include "editors/equip/files.h"
#include "editors/frame/actorboxes.h"
#include "editors/frame/toggles.h"

namespace kiv {
namespace {

// Option numbers count from 1 in the order of the captions, so every pair of captions on these
// pages has to name the enabling option first.
constexpr int used = 1;
constexpr int unused = 2;

} // namespace

void kivequip::addArrowsBox()
{
    SettingsBox &box =
        page(1).addBox("Container1", "能力值箭头",
                       "挑选装备时显示在能力值旁边的箭头，表示换上之后能力值不变、上升还是下降。");
    box.add(named("Image1", swappablePreview(folder(), equip::parameterArrows()))).setMinimumHeight(64);
    box.note("（双击更换图片素材）");
}

void kivequip::addHelpPage()
{
    PropertyPage &page = addPage("帮助窗口设置");
    Element &layoutPicture = element("装备帮助窗口布局");
    addSlideBox(page, "装备帮助窗口");
    const OptionGroup &layout = addLayoutOptions(page.addBox("Container2", "窗口背景"), layoutPicture);
    addFontBox(page, "装备帮助窗口");
    // The lambda keeps a reference to the option group, so the group must live as long as this
    // toggle.
    addPartnerToggle(element("装备帮助窗口"), layoutPicture, [&layout] { return layout.value() == used; });
}

void kivequip::addCommandPage()
{
    PropertyPage &page = addPage("选项窗口设置");
    SettingsBox &parts = page.addBox("Container2", "背景&名字");
    addUseOptions(parts, "Optiongroup1", {"选项文字", "禁用文字"}, "装备选项窗口文字");
    addLayoutOptions(parts, layoutIn("装备选项窗口"));
    addShowOptions(parts, "Optiongroup2", {"使用选项", "禁用选项"}, element("装备选项窗口"));
    addSlideBox(page, "装备选项窗口");
    addFontBox(page, "装备选项窗口").number("Text1", "列数:", field("装备选项窗口列数"));
}

void kivequip::addActorPage()
{
    PropertyPage &page = addPage("装备角色窗口");
    addSlideBox(page, "装备角色窗口", "时长:", 2).number("Text3", "字号:", field("装备角色窗口字号"));

    SettingsBox &parts = page.addBox("Container2", "背景&能力");
    addUseOptions(parts, "Optiongroup1", {"能力标题", "禁用标题"}, "装备角色窗口文字");
    addLayoutOptions(parts, layoutIn("装备角色窗口"));

    addFaceBox(page, equip::faces, element("装备角色窗口头像"));
}

// The slide and font prefix is "装备列表" without "窗口", giving fields such as "装备列表起点x", while the
// layout belongs to the element "装备列表窗口".
void kivequip::addListPage()
{
    PropertyPage &page = addPage("装备列表设置");
    addLayoutOptions(page.addBox("Container2", "背景窗口"), layoutIn("装备列表窗口"));
    addSlideBox(page, "装备列表");
    addFontBox(page, "装备列表").number("Text1", "列数:", field("装备列表列数"));
}

// As on the list page, the prefix for slide and font is the shorter "装备槽", but the switches use
// "装备槽窗口".
void kivequip::addSlotPage()
{
    PropertyPage &page = addPage("装备槽设置");
    SettingsBox &parts = page.addBox("Container2", "背景&名字");
    addUseOptions(parts, "Optiongroup1", {"选项文字", "禁用文字"}, "装备槽窗口文字");
    addLayoutOptions(parts, layoutIn("装备槽窗口"));
    addSlideBox(page, "装备槽");
    addFontBox(page, "装备槽");
}

// With the prefix "装备帮助窗口" the first number goes to the field "装备帮助窗口起点x". The box is returned so
// that a page can append its own numbers, as the actor page does with its font size.
SettingsBox &kivequip::addSlideBox(PropertyPage &page, const QString &prefix, const QString &duration,
                                   int columns) const
{
    SettingsBox &box = page.addBox("Container1", "窗口动画").columns(columns);
    box.number("Text8", "起点X:", field(prefix + "起点x"));
    box.number("Text1", "起点Y:", field(prefix + "起点y"));
    box.number("Text2", duration, field(prefix + "时长"));
    return box;
}

SettingsBox &kivequip::addFontBox(PropertyPage &page, const QString &prefix) const
{
    SettingsBox &box = page.addBox("Container3", "基础设置").columns(2);
    box.number("Text8", "字号:", field(prefix + "字号"));
    return box;
}

OptionGroup &kivequip::addUseOptions(SettingsBox &box, const QString &name, const QStringList &captions,
                                     const QString &subject) const
{
    // Both closures copy the binding, since this local is gone by the time they run.
    const Binding use = field(subject + "use");
    // Whatever does not start with "true", an empty field included, reads as the second option.
    return box.options(
        name, {}, captions,
        {.read = [use] { return use.read().toString().startsWith("true") ? used : unused; },
         .write = [use](const QVariant &option) { use.write(option == used ? "true" : "false"); }});
}

OptionGroup &kivequip::addShowOptions(SettingsBox &box, const QString &name, const QStringList &captions,
                                      Element &element) const
{
    // The field is the element's name plus "use", such as "装备选项窗口use".
    OptionGroup &options = addUseOptions(box, name, captions, element.name());
    options.mirror([&options, &element] { element.setVisible(options.value() == used); });
    return options;
}

OptionGroup &kivequip::addLayoutOptions(SettingsBox &box, Element &layoutPicture) const
{
    return addShowOptions(box, "og1", {"使用布局", "禁用布局"}, layoutPicture);
}

} // namespace kiv
