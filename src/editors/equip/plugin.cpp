/*
 * Turns the stored design into the settings block of the equipment plugin. One function per window
 * pairs plugin variables with values read from the design's fields; writePlugins appends these
 * lists to a block in a fixed order, adds the picture names and the face list, and hands the block
 * over to be written. A field renamed on a property page or an element renamed on the canvas has
 * to be renamed here too.
 */
#include "editors/equip/plugin.h"

#include "core/values.h"
#include "editors/equip/files.h"

namespace kiv::equip {
namespace {

// The x and y are the values measured under the element's record mode, not its left and top on the
// canvas. This window has no visibility entry of its own, only one for its layout picture.
QList<Assignment> helpWindow(const js::Fields &design)
{
    // Numbers are read with integer(), while the "use" fields, which hold the text "true" or
    // "false", are read with script().
    return {
        {"scEquip_HelpWindowX", design.integer("装备帮助窗口x")},
        {"scEquip_HelpWindowY", design.integer("装备帮助窗口y")},
        {"scEquip_HelpWindow_slideX", design.integer("装备帮助窗口起点x")},
        {"scEquip_HelpWindow_slideY", design.integer("装备帮助窗口起点y")},
        {"scEquip_HelpWindow_slideTime", design.integer("装备帮助窗口时长")},
        {"scEquip_HelpLayout_visible", design.script("装备帮助窗口布局use")},
        {"scEquip_HelpLayoutX", design.integer("装备帮助窗口布局x")},
        {"scEquip_HelpLayoutY", design.integer("装备帮助窗口布局y")},
        {"scEquip_HelpWindow_width", design.integer("装备帮助窗口宽")},
        {"scEquip_HelpWindow_height", design.integer("装备帮助窗口高")},
        {"scEquip_HelpWindow_FontSize", design.integer("装备帮助窗口字号")},
    };
}

// Of the five lists, this alone writes a visibility for the window itself, matching the show
// option on the command page. The column count comes from the number added to that page's font
// box.
QList<Assignment> commandWindow(const js::Fields &design)
{
    return {
        {"scEquip_ComWindow_visible", design.script("装备选项窗口use")},
        {"scEquip_ComWindowX", design.integer("装备选项窗口x")},
        {"scEquip_ComWindowY", design.integer("装备选项窗口y")},
        {"scEquip_ComWindow_slideX", design.integer("装备选项窗口起点x")},
        {"scEquip_ComWindow_slideY", design.integer("装备选项窗口起点y")},
        {"scEquip_ComWindow_slideTime", design.integer("装备选项窗口时长")},
        {"scEquip_ComLayout_visible", design.script("装备选项窗口布局use")},
        {"scEquip_ComLayoutX", design.integer("装备选项窗口布局x")},
        {"scEquip_ComLayoutY", design.integer("装备选项窗口布局y")},
        {"scEquip_ComWindow_width", design.integer("装备选项窗口宽")},
        {"scEquip_ComWindow_height", design.integer("装备选项窗口高")},
        {"scEquip_ComWindow_text_visible", design.script("装备选项窗口文字use")},
        {"scEquip_ComWindow_FontSize", design.integer("装备选项窗口字号")},
        {"scEquip_ComWindow_col", design.integer("装备选项窗口列数")},
    };
}

// Two prefixes meet here: place, size, layout and the text switch come from "装备槽窗口", but slide and
// font size from "装备槽". They have to agree with what addSlotPage passes to its boxes.
QList<Assignment> slotWindow(const js::Fields &design)
{
    return {
        {"scEquip_SlotWindowX", design.integer("装备槽窗口x")},
        {"scEquip_SlotWindowY", design.integer("装备槽窗口y")},
        {"scEquip_SlotWindow_slideX", design.integer("装备槽起点x")},
        {"scEquip_SlotWindow_slideY", design.integer("装备槽起点y")},
        {"scEquip_SlotWindow_slideTime", design.integer("装备槽时长")},
        {"scEquip_SlotLayout_visible", design.script("装备槽窗口布局use")},
        {"scEquip_SlotLayoutX", design.integer("装备槽窗口布局x")},
        {"scEquip_SlotLayoutY", design.integer("装备槽窗口布局y")},
        {"scEquip_SlotWindow_width", design.integer("装备槽窗口宽")},
        {"scEquip_SlotWindow_height", design.integer("装备槽窗口高")},
        {"scEquip_SlotWindow_FontSize", design.integer("装备槽字号")},
        {"scEquip_Slot_Name_visible", design.script("装备槽窗口文字use")},
    };
}

// Slide, font size and column count are stored under "装备列表", the rest under "装备列表窗口", as
// addListPage binds them.
QList<Assignment> itemWindow(const js::Fields &design)
{
    return {
        {"scEquip_ItemWindowX", design.integer("装备列表窗口x")},
        {"scEquip_ItemWindowY", design.integer("装备列表窗口y")},
        {"scEquip_ItemWindow_slideX", design.integer("装备列表起点x")},
        {"scEquip_ItemWindow_slideY", design.integer("装备列表起点y")},
        {"scEquip_ItemWindow_slideTime", design.integer("装备列表时长")},
        {"scEquip_ItemLayout_visible", design.script("装备列表窗口布局use")},
        {"scEquip_ItemLayoutX", design.integer("装备列表窗口布局x")},
        {"scEquip_ItemLayoutY", design.integer("装备列表窗口布局y")},
        {"scEquip_ItemWindow_width", design.integer("装备列表窗口宽")},
        {"scEquip_ItemWindow_height", design.integer("装备列表窗口高")},
        {"scEquip_ItemWindow_FontSize", design.integer("装备列表字号")},
        {"scEquip_ItemWindow_col", design.integer("装备列表列数")},
    };
}

// Besides the window's own values this list places the actor's name and face, which are separate
// elements with their own x and y. The two entries for the window's X and its slide X carry a
// third value, "= ", where the others keep the default of Assignment.
QList<Assignment> actorWindow(const js::Fields &design)
{
    return {
        {"scEquip_StatusWindowX", design.integer("装备角色窗口x"), "= "},
        {"scEquip_StatusWindowY", design.integer("装备角色窗口y")},
        {"scEquip_StatusWindow_slideX", design.integer("装备角色窗口起点x"), "= "},
        {"scEquip_StatusWindow_slideY", design.integer("装备角色窗口起点y")},
        {"scEquip_StatusWindow_slideTime", design.integer("装备角色窗口时长")},
        {"scEquip_StatusLayout_visible", design.script("装备角色窗口布局use")},
        {"scEquip_StatusLayoutX", design.integer("装备角色窗口布局x")},
        {"scEquip_StatusLayoutY", design.integer("装备角色窗口布局y")},
        {"scEquip_StatusWindow_width", design.integer("装备角色窗口宽")},
        {"scEquip_StatusWindow_height", design.integer("装备角色窗口高")},
        {"scEquip_StatusWindow_FontSize", design.integer("装备角色窗口字号")},
        {"scEquip_ActorName_X", design.integer("装备角色窗口名字x")},
        {"scEquip_ActorName_Y", design.integer("装备角色窗口名字y")},
        {"scEquip_Face_X", design.integer("装备角色窗口头像x")},
        {"scEquip_Face_Y", design.integer("装备角色窗口头像y")},
        {"scEquip_Status_param_name_visible", design.script("装备角色窗口文字use")},
    };
}

} // namespace

// The calls on the block run in the order in which their text is to stand in the plugin, so moving
// one moves its lines.
void writePlugins(WorkingSet &workingSet)
{
    // The same record feeds the assignments and is passed on to writePlugin at the end.
    const Record record = workingSet.record("kiv_equip");
    const js::Fields design(record);

    Block block({.indent = "\t    ", .end = " ;"});
    block.line();
    // The help assignments are set apart by a line() call on either side; the other four lists
    // follow one another directly.
    block.assign(helpWindow(design));
    block.line();
    block.assign(commandWindow(design));
    block.assign(slotWindow(design));
    block.assign(itemWindow(design));
    block.assign(actorWindow(design));
    // These values are fixed names, so unlike the assignments above they do not depend on the
    // design.
    block.pictureNames({
        {"src_menu_equip_layout", "整体布局"},
        {"src_menu_equip_help", "帮助窗口"},
        {"src_menu_equip_option", "选项窗口"},
        {"src_menu_equip_slot", "装备槽"},
        {"src_menu_equip_list", "装备列表"},
        {"src_menu_equip_actor", "角色窗口"},
        {"src_menu_equip_param", "能力情况图标"},
    });
    block.line();
    block.section("// 角色头像图片指定");
    // Uses the same image family as the face box on the actor page, so the slots filled there are
    // the ones listed here. The result depends on the pictures in the folder at this moment, not
    // just on the record.
    block.slotList("menu_equip_face_list", faces, workingSet.folder());
    // Has to follow the last addition to the block, because it trims the end of what has been
    // gathered so far.
    block.dropLastLineEnd();
    writePlugin(workingSet.folder(), pluginFile, record, "装备", block);
}

} // namespace kiv::equip
