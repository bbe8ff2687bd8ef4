/*
 * Turns the save screen's design into JavaScript assignments for its plugin file. Four helpers
 * each read one part of the same design record and return rows that pair a script variable with a
 * value. writePlugins gathers the rows in one Block, adds picture names and the bust slots, and
 * passes the Block to writePlugin last, so all content has to be in the Block by then.
 */
#include "editors/save/plugin.h"

#include "core/values.h"
#include "editors/save/files.h"

namespace kiv::save {
namespace {

// The left name of a row goes into the script and the right one is read from the record, so
// neither can be renamed here alone.
QList<Assignment> general(const Record &design)
{
    const js::Fields field(design);
    return {
        {"scFile_MaxData", field.integer("最大存档数")},
        {"scFile_NoData", field.text("没有存档用语", '"')},
        {"scFile_HelpX", field.integer("存档帮助窗口x")},
        {"scFile_HelpY", field.integer("存档帮助窗口y")},
    };
}

// The slide position comes from the 起点 fields, where the movement starts; scFile_SnapX and
// scFile_SnapY come from the picture's own position.
QList<Assignment> snapshot(const Record &design)
{
    const js::Fields field(design);
    return {
        {"scFile_SnapX", field.integer("存档截图x")},
        {"scFile_SnapY", field.integer("存档截图y")},
        {"scFile_Snap_slideX", field.integer("存档截图起点x")},
        {"scFile_Snap_slideY", field.integer("存档截图起点y")},
        {"scFile_Snap_slideTime", field.integer("存档截图移动时长")},
        {"scFile_Snap_width", field.integer("存档截图宽")},
        {"scFile_Snap_height", field.integer("存档截图高")},
    };
}

QList<Assignment> saveList(const Record &design)
{
    const js::Fields field(design);
    return {
        {"scFile_SelX", field.integer("存档选择窗口x")},
        {"scFile_SelY", field.integer("存档选择窗口y")},
        {"scFile_Sel_width", field.integer("存档选择窗口宽")},
        {"scFile_Sel_height", field.integer("存档选择窗口高")},
        {"scFile_Sel_FontSize", field.integer("存档选择窗口字号")},
        {"scFile_Sel_col", field.integer("存档选择窗口列数")},
        {"scFile_Sel_itemHeight", field.integer("存档选择窗口选项高度")},
        {"scFile_Sel_change", field.flag("是否转换选择窗口")},
        {"scFile_CursorX", field.integer("存档选择窗口指针x")},
        {"scFile_CursorY", field.integer("存档选择窗口指针y")},
    };
}

// scFile_ParBackX and scFile_ParBackY place the background, scFile_ParX and scFile_ParY the
// ability group. Of the spacings, scFile_ParS_hor is the horizontal one and the unsuffixed
// scFile_ParS the vertical one. scFile_Par_hpmp_visible compares the stored number with 2 itself:
// 2 turns it on, while 0, 1 or another number turns it off.
QList<Assignment> actor(const Record &design)
{
    const js::Fields field(design);
    return {
        {"scFile_ActX", field.integer("存档角色窗口x")},
        {"scFile_ActY", field.integer("存档角色窗口y")},
        {"scFile_Act_slideX", field.integer("存档角色窗口起点x")},
        {"scFile_Act_slideY", field.integer("存档角色窗口起点y")},
        {"scFile_Act_slideTime", field.integer("存档角色窗口移动时长")},
        {"scFile_ParBack_visible", field.flag("是否使用角色窗口布局")},
        {"scFile_ParBackX", field.integer("存档角色窗口背景x")},
        {"scFile_ParBackY", field.integer("存档角色窗口背景y")},
        {"scFile_Act_width", field.integer("存档角色窗口宽")},
        {"scFile_Act_height", field.integer("存档角色窗口高")},
        {"scFile_FontSize", field.integer("存档角色窗口字号")},
        {"scFile_Text_visible", field.flag("是否显示属性")},
        {"scFile_TextColor", field.integer("存档角色窗口颜色")},
        {"scFile_PlayTimeWord", field.text("存档游戏时长用语", '"')},
        {"scFile_PlayTimeX", field.integer("存档角色窗口时长x")},
        {"scFile_PlayTimeY", field.integer("存档角色窗口时长y")},
        {"scFile_LocationWord", field.text("存档所在地用语", '"')},
        {"scFile_LocationX", field.integer("存档角色窗口地图x")},
        {"scFile_LocationY", field.integer("存档角色窗口地图y")},
        {"scFile_nameX", field.integer("存档角色窗口名字x")},
        {"scFile_nameY", field.integer("存档角色窗口名字y")},
        {"scFile_levelX", field.integer("存档角色窗口等级x")},
        {"scFile_levelY", field.integer("存档角色窗口等级y")},
        {"scFile_goldX", field.integer("存档金钱x")},
        {"scFile_goldY", field.integer("存档金钱y")},
        {"scFile_ParX", field.integer("存档角色窗口能力x")},
        {"scFile_ParY", field.integer("存档角色窗口能力y")},
        {"scFile_ParS_hor", field.integer("能力组横间距")},
        {"scFile_ParS", field.integer("能力组竖间距")},
        {"scFile_Par_hpmp_visible", js::flag(design.number("是否显示生命魔法值") == 2)},
        {"scFile_ActorX", field.integer("存档立绘x")},
        {"scFile_ActorY", field.integer("存档立绘y")},
        {"scFile_Actor_slideX", field.integer("存档立绘起点x")},
        {"scFile_Actor_slideY", field.integer("存档立绘起点y")},
        {"scFile_Actor_slideTime", field.integer("存档立绘移动时长")},
    };
}

} // namespace

void writePlugins(WorkingSet &workingSet)
{
    const Record design = workingSet.record("kiv_save");
    Block block({.indent = "\t    "});
    // The four lists are built before the first is assigned, and their order here is the order of
    // the paragraphs in the script.
    for (const auto &paragraph : {general(design), snapshot(design), saveList(design), actor(design)}) {
        block.assign(paragraph);
        block.line();
    }
    block.pictureNames(
        {
            {"src_menu_file_layout", "整体布局"},
            {"src_menu_file_act_layout", "角色窗口"},
            {"src_menu_file_Cursor", "选择指针"},
            {"src_menu_file_CursorBack", "可选对象"},
        },
        "; ");
    block.line();
    block.section("//  角色立绘指定图像");
    // From here on the style's defaults replace the indent of a tab and four spaces that the
    // assignments above use.
    block.setStyle({});
    block.slotList("menu_save_act_list", busts, workingSet.folder());
    writePlugin(workingSet.folder(), pluginFile, design, "存档", block);
}

} // namespace kiv::save
