#include "editors/item/plugin.h"

#include "core/values.h"
#include "editors/item/files.h"

namespace kiv::item {
namespace {

QList<Assignment> sceneSettings(const js::Fields &design)
{
    return {
        {"scItem_ItemWindowWidth", design.integer("物品窗口列表宽")},
        {"scItem_ItemWindowHeight", design.integer("物品窗口列表高")},
        {"scItem_ItemWindowX", design.integer("物品窗口列表x")},
        {"scItem_ItemWindowY", design.integer("物品窗口列表y")},
        {"scItem_ItemWindow_L_slideX", design.integer("物品窗口滑动帧左起点x")},
        {"scItem_ItemWindow_L_slideY", design.integer("物品窗口滑动帧左起点y")},
        {"scItem_ItemWindow_R_slideX", design.integer("物品窗口滑动帧右起点x")},
        {"scItem_ItemWindow_R_slideY", design.integer("物品窗口滑动帧右起点y")},
        {"scItem_ItemWindow_slideTime", design.integer("物品窗口滑动帧数")},
        {"scItem_Wlayout_visible", design.flag("物品窗口布局是否使用"), " = "},
        {"scItem_WlayoutX", design.integer("物品窗口列表布局x")},
        {"scItem_WlayoutY", design.integer("物品窗口列表布局y")},
        {"scItem_ItemWindow_fontsize", design.integer("物品窗口字体大小")},
        {"scItem_ItemWindow_col", design.integer("物品窗口列数")},

        {"scItem_HelpWindowX", design.integer("物品帮助窗口x")},
        {"scItem_HelpWindowY", design.integer("物品帮助窗口y")},

        {"scItem_Com1_X", design.integer("物品道具选项x")},
        {"scItem_Com1_Y", design.integer("物品道具选项y")},
        {"scItem_Com2_X", design.integer("物品武器选项x")},
        {"scItem_Com2_Y", design.integer("物品武器选项y")},
        {"scItem_Com3_X", design.integer("物品防具选项x")},
        {"scItem_Com3_Y", design.integer("物品防具选项y")},
        {"scItem_Com4_X", design.integer("物品关键道具选项x")},
        {"scItem_Com4_Y", design.integer("物品关键道具选项y")},

        {"scItem_ActorWinX", design.integer("物品角色窗口x")},
        {"scItem_ActorWinY", design.integer("物品角色窗口y")},
        {"scItem_ActorWin_sildeX", design.integer("角色窗口滑动起点x")},
        {"scItem_ActorWin_sildeY", design.integer("角色窗口滑动起点y")},
        {"scItem_ActorWin_sildeTime", design.integer("角色窗口滑动帧数")},
        {"scItem_ActorWinlayout_X", design.integer("角色窗口背景偏移x")},
        {"scItem_ActorWinlayout_Y", design.integer("角色窗口背景偏移y")},
        {"scItem_ActorParFontSize", design.integer("角色窗口字体大小")},
        {"scItem_ActorFaceX", design.integer("物品角色窗口头像x")},
        {"scItem_ActorFaceY", design.integer("物品角色窗口头像y")},
        {"scItem_ActorStatesX", design.integer("物品角色窗口状态x")},
        {"scItem_ActorStatesY", design.integer("物品角色窗口状态y")},
        {"scItem_ActorParX", design.integer("角色窗口能力组x")},
        {"scItem_ActorParY", design.integer("角色窗口能力组y")},
        {"scItem_ActorPar_hor", design.integer("角色窗口能力值间距x")},
        {"scItem_ActorPar_ver", design.integer("角色窗口能力值间距y")},
        {"scItem_Actor_NameX", design.integer("物品角色窗口名字x")},
        {"scItem_Actor_NameY", design.integer("物品角色窗口名字y")},

        {"scItem_PartyX", design.integer("物品当前选择框x")},
        {"scItem_PartyY", design.integer("物品当前选择框y")},
        {"scItem_PartyX_hide", design.integer("物品隐藏选择框x")},
        {"scItem_PartyY_hide", design.integer("物品隐藏选择框y")},
        {"scItem_PartyX_last", design.integer("物品上一个选择框x")},
        {"scItem_PartyY_last", design.integer("物品上一个选择框y")},
        {"scItem_PartyX_next", design.integer("物品下一个选择框x")},
        {"scItem_PartyY_next", design.integer("物品下一个选择框y")},
        {"scItem_PartyFontSize", design.integer("选择窗口字体大小")},
        {"scItem_PartyNameX", design.integer("物品当前选择框名字x")},
        {"scItem_PartyNameY", design.integer("物品当前选择框名字y")},
        {"scItem_PartyHPNumberX", design.integer("物品当前选择框生命x")},
        {"scItem_PartyHPNumberY", design.integer("物品当前选择框生命y")},
        {"scItem_PartyMPNumberX", design.integer("物品当前选择框魔法x")},
        {"scItem_PartyMPNumberY", design.integer("物品当前选择框魔法y")},
        {"scItem_PartyHPMeterX", design.integer("物品当前选择框血条x")},
        {"scItem_PartyHPMeterY", design.integer("物品当前选择框血条y")},
        {"scItem_PartyMPMeterX", design.integer("物品当前选择框蓝条x")},
        {"scItem_PartyMPMeterY", design.integer("物品当前选择框蓝条y")},
        {"scItem_PartyStatusX", design.integer("物品当前选择框状态x")},
        {"scItem_PartyStatusY", design.integer("物品当前选择框状态y")},
    };
}

Block sceneBlock(const Record &design, const ProgramFolder &folder)
{
    constexpr auto faceList = "menu_item_face_list";
    Block block({.equals = " ="});
    block.line();
    block.assign(sceneSettings(js::Fields(design)));
    block.listHead(faceList, ImageFamily::slotCount);
    block.line();
    block.section("//  角色头像固定位置");
    block.slotList(faceList, partyFaces, folder);
    block.dropLastLineEnd();
    return block;
}

Block categoryBlock(const js::Fields &lists, const QList<Record> &categories)
{
    const QString indent = "\t    ";
    Block block({.indent = indent, .object = "Pelnaro"});
    block.line();
    block.line(indent + "// ** 物品界面物品类型");
    block.assign("itemCat_type_iSence", lists.script("菜单物品类型代码"));
    block.line(indent + "// ** 商店出售物品类型");
    block.assign("itemCat_type_sSence", lists.script("商店物品类型代码"));
    block.line();
    block.assign("itemCat_type_max", QString::number(categories.size()));
    block.assign("itemCat_type", "[]");
    block.line();

    for (int index = 0; index < categories.size(); ++index) {
        const js::Fields category(categories[index]);
        const QString entry = QString("itemCat_type[%1]").arg(index);
        const QString picture = "道具界面-" + categories[index].trimmed("按钮名称") + "选项";
        block.line();
        block.assign({
            {entry, "{}"},
            {entry + "['name']", category.text("按钮名称")},
            {entry + "['src_img']", js::text(picture)},
            {entry + "['x']", category.integer("按钮坐标x")},
            {entry + "['y']", category.integer("按钮坐标y")},
        });
    }
    return block;
}

} // namespace

void writePlugins(WorkingSet &workingSet)
{
    const ProgramFolder &folder = workingSet.folder();
    const Record design = workingSet.record("kiv_item");
    writePlugin(folder, scenePlugin, design, "物品", sceneBlock(design, folder));

    const Record lists = workingSet.record("kiv_itemplus2");
    writePlugin(folder, categoryPlugin, lists, "物品类型",
                categoryBlock(js::Fields(lists), workingSet.table("kiv_itemplus").records()));
}

} // namespace kiv::item
