/*
 * Generates the skill screen's JavaScript block from the design record. Five helpers each return
 * the rows for one part of the screen, reading through a single js::Fields that assignmentBlock()
 * creates. assignmentBlock() puts the rows in order under a generated header and appends two face
 * lists. writePlugins() then stores the text in the design and passes the same block on to the
 * plugin file.
 */
#include "editors/skill/plugin.h"

#include "core/values.h"
#include "editors/skill/files.h"

namespace kiv::skill {
namespace {

// Some rows here and below carry a third string, an equals sign with its own spacing. JavaScript
// reads the row the same with either spacing; only the text of the script differs. The field
// 技能窗口布局hide feeds a _visible variable without being inverted here, in line with the editor's
// option, whose first caption is the one that uses the picture.
QList<Assignment> helpAndSkillWindows(const js::Fields &field)
{
    return {
        {"scSkill_HelpWindowX", field.integer("技能帮助窗口x")},
        {"scSkill_HelpWindowY", field.integer("技能帮助窗口y")},
        {"scSkill_ItemWindowX", field.integer("技能窗口x")},
        {"scSkill_ItemWindowY", field.integer("技能窗口y")},
        {"scSkill_ItemWindow_L_slideX", field.integer("技能窗口左起点x")},
        {"scSkill_ItemWindow_L_slideY", field.integer("技能窗口左起点y")},
        {"scSkill_ItemWindow_R_slideX", field.integer("技能窗口右起点x")},
        {"scSkill_ItemWindow_R_slideY", field.integer("技能窗口右起点y")},
        {"scSkill_ItemWindow_slideTime", field.integer("技能窗口移动时长")},
        {"scSkill_Wlayout_visible", field.flag("技能窗口布局hide"), " =  "},
        {"scSkill_WlayoutX", field.integer("技能窗口布局x")},
        {"scSkill_WlayoutY", field.integer("技能窗口布局y")},
        {"scSkill_ItemWindowWidth", field.integer("技能窗口宽")},
        {"scSkill_ItemWindowHeight", field.integer("技能窗口高")},
        {"scSkill_ItemWindow_fontsize", field.integer("技能窗口字体大小")},
        {"scSkill_ItemWindow_col", field.integer("技能窗口列数")},
    };
}

// Two prefixes meet in this list. Fields starting with 技能类型窗口 share the name of a canvas element
// and hold its place, size or layout choice, while those starting with plain 类型窗口 are typed in on
// the property page. Renaming the element therefore affects just the first kind.
QList<Assignment> typeWindow(const js::Fields &field)
{
    return {
        {"scSkill_TypeWindow_visible", field.flag("是否使用类型窗口布局")},
        {"scSkill_TypeWindowX", field.integer("技能类型窗口x")},
        {"scSkill_TypeWindowY", field.integer("技能类型窗口y")},
        {"scSkill_TypeWindow_slideX", field.integer("类型窗口起点x")},
        {"scSkill_TypeWindow_slideY", field.integer("类型窗口起点y")},
        {"scSkill_TypeWindow_slideTime", field.integer("类型窗口移动时长")},
        {"scSkill_Tlayout_visible", field.flag("技能类型窗口布局hide")},
        {"scSkill_TlayoutX", field.integer("技能类型窗口布局x"), " =  "},
        {"scSkill_TlayoutY", field.integer("技能类型窗口布局y"), " =  "},
        {"scSkill_TypeWindowWidth", field.integer("技能类型窗口宽")},
        {"scSkill_TypeWindowHeight", field.integer("技能类型窗口高")},
        {"scSkill_TypeWindow_fontsize", field.integer("类型窗口字体大小")},
        {"scSkill_TypeWindow_col", field.integer("类型窗口列数")},
    };
}

// 生命 and 魔法 are the places of the numbers and go to the hp and mp variables; 血条 and 蓝条 are the
// places of the bars and go to the MeterHP and MeterMP ones.
QList<Assignment> statusBox(const js::Fields &field)
{
    return {
        {"scSkill_AS_X", field.integer("技能信息窗口x")},
        {"scSkill_AS_Y", field.integer("技能信息窗口y")},
        {"scSkill_AS_FaceX", field.integer("技能信息窗口头像x")},
        {"scSkill_AS_FaceY", field.integer("技能信息窗口头像y")},
        {"scSkill_AS_hp_X", field.integer("技能信息窗口生命x")},
        {"scSkill_AS_hp_Y", field.integer("技能信息窗口生命y"), " =  "},
        {"scSkill_AS_mp_X", field.integer("技能信息窗口魔法x")},
        {"scSkill_AS_mp_Y", field.integer("技能信息窗口魔法y")},
        {"scSkill_AS_name_X", field.integer("技能信息窗口名字x")},
        {"scSkill_AS_name_Y", field.integer("技能信息窗口名字y")},
        {"scSkill_AS_ParFontSize", field.integer("角色框字体大小")},
        {"scSkill_AS_MeterHPX", field.integer("技能信息窗口血条x")},
        {"scSkill_AS_MeterHPY", field.integer("技能信息窗口血条y")},
        {"scSkill_AS_MeterMPX", field.integer("技能信息窗口蓝条x")},
        {"scSkill_AS_MeterMPY", field.integer("技能信息窗口蓝条y")},
        {"scSkill_AS_StatesX", field.integer("技能信息窗口状态x")},
        {"scSkill_AS_StatesY", field.integer("技能信息窗口状态y")},
    };
}

// Fields starting with 角色面板 come from the property page, such as the ability group's offset and
// spacing. In the spacing, 横 is horizontal and becomes _hor, and 竖 is vertical and becomes _ver.
QList<Assignment> actorWindow(const js::Fields &field)
{
    return {
        {"scSkill_ActorWinX", field.integer("技能角色窗口x")},
        {"scSkill_ActorWinY", field.integer("技能角色窗口y")},
        {"scSkill_ActorWin_sildeX", field.integer("角色面板起点x")},
        {"scSkill_ActorWin_sildeY", field.integer("角色面板起点y")},
        {"scSkill_ActorWin_sildeTime", field.integer("角色面板移动时长")},
        {"scSkill_ActorWinlayout_X", field.integer("技能角色窗口布局x")},
        {"scSkill_ActorWinlayout_Y", field.integer("技能角色窗口布局y")},
        {"scSkill_ActorParFontSize", field.integer("角色面板字体大小")},
        {"scSkill_ActorFaceX", field.integer("技能角色窗口头像x")},
        {"scSkill_ActorFaceY", field.integer("技能角色窗口头像y"), " ="},
        {"scSkill_ActorStatesX", field.integer("技能角色窗口状态x")},
        {"scSkill_ActorStatesY", field.integer("技能角色窗口状态y")},
        {"scSkill_ActorParX", field.integer("角色面板能力组x")},
        {"scSkill_ActorParY", field.integer("角色面板能力组y")},
        {"scSkill_ActorPar_hor", field.integer("角色面板能力组横间距")},
        {"scSkill_ActorPar_ver", field.integer("角色面板能力组竖间距")},
        {"scSkill_Actor_NameX", field.integer("技能角色窗口名字x")},
        {"scSkill_Actor_NameY", field.integer("技能角色窗口名字y")},
    };
}

// Of the four boxes, only the current one has places for name, numbers, bars and states; the
// others have a corner alone. The suffix _last means the previous box, 上一个, not the final one.
QList<Assignment> selectionBoxes(const js::Fields &field)
{
    return {
        {"scSkill_PartyX", field.integer("技能当前选择框x")},
        {"scSkill_PartyY", field.integer("技能当前选择框y")},
        {"scSkill_PartyX_hide", field.integer("技能隐藏选择框x")},
        {"scSkill_PartyY_hide", field.integer("技能隐藏选择框y")},
        {"scSkill_PartyX_last", field.integer("技能上一个选择框x")},
        {"scSkill_PartyY_last", field.integer("技能上一个选择框y")},
        {"scSkill_PartyX_next", field.integer("技能下一个选择框x")},
        {"scSkill_PartyY_next", field.integer("技能下一个选择框y")},
        {"scSkill_PartyFontSize", field.integer("选择框字体大小")},
        {"scSkill_PartyNameX", field.integer("技能当前选择框名字x")},
        {"scSkill_PartyNameY", field.integer("技能当前选择框名字y")},
        {"scSkill_PartyHPNumberX", field.integer("技能当前选择框生命x")},
        {"scSkill_PartyHPNumberY", field.integer("技能当前选择框生命y")},
        {"scSkill_PartyMPNumberX", field.integer("技能当前选择框魔法x")},
        {"scSkill_PartyMPNumberY", field.integer("技能当前选择框魔法y")},
        {"scSkill_PartyHPMeterX", field.integer("技能当前选择框血条x")},
        {"scSkill_PartyHPMeterY", field.integer("技能当前选择框血条y")},
        {"scSkill_PartyMPMeterX", field.integer("技能当前选择框蓝条x")},
        {"scSkill_PartyMPMeterY", field.integer("技能当前选择框蓝条y")},
        {"scSkill_PartyStatusX", field.integer("技能当前选择框状态x")},
        {"scSkill_PartyStatusY", field.integer("技能当前选择框状态y")},
    };
}

// The order of calls is the order of the text. The Fields object is made once and passed to the
// five helpers, so they read the same record.
Block assignmentBlock(const Record &design, const ProgramFolder &folder)
{
    const js::Fields field(design);
    // This style ends a statement with a space before the semicolon and holds for the five
    // assignment lists, until setStyle() below.
    Block block({.indent = "\t    ", .end = " ;"});
    block.line();
    block.generatedHeader();
    block.assign(helpAndSkillWindows(field));
    block.assign(typeWindow(field));
    block.assign(statusBox(field));
    block.assign(actorWindow(field));
    block.assign(selectionBoxes(field));

    block.section("//  角色头像固定位置");
    // Names only the indent, so the " ;" ending given above falls back to the style's default for
    // both face lists.
    block.setStyle({.indent = "\t"});
    block.slotList("menu_Skill_face_list", actorFaces, folder);
    block.line();
    block.slotList("menu_Skill_as_face_list", boxFaces, folder);
    // Has to stay the last change to the block, since it takes off the line end that the final
    // slot list leaves behind.
    block.dropLastLineEnd();
    return block;
}

} // namespace

// Works on one finished block, so the text kept in the design and the block passed to
// writePlugin() have the same source. Storing comes first, which means that writePlugin() receives
// a design that already holds the new text. The Record is const, yet set() still writes through
// it: constness here does not mean that the design stays unchanged.
void writePlugins(WorkingSet &workingSet)
{
    const Record design = workingSet.record("kiv_skill");
    const Block block = assignmentBlock(design, workingSet.folder());
    design.set("技能代码中", block.text());
    writePlugin(workingSet.folder(), pluginFile, design, "技能", block);
}

} // namespace kiv::skill
