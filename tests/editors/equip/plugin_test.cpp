#include "editors/equip/plugin.h"

#include "editors/equip/files.h"
#include "support/programtest.h"

#include <QRegularExpression>

using namespace kiv;
using namespace kiv::test;

namespace {

/// A field's name in angle brackets stands for its value.
const QString expectedBlock = R"(
	    Tarvessin.scEquip_HelpWindowX = <装备帮助窗口x> ;
	    Tarvessin.scEquip_HelpWindowY = <装备帮助窗口y> ;
	    Tarvessin.scEquip_HelpWindow_slideX = <装备帮助窗口起点x> ;
	    Tarvessin.scEquip_HelpWindow_slideY = <装备帮助窗口起点y> ;
	    Tarvessin.scEquip_HelpWindow_slideTime = <装备帮助窗口时长> ;
	    Tarvessin.scEquip_HelpLayout_visible = <装备帮助窗口布局use> ;
	    Tarvessin.scEquip_HelpLayoutX = <装备帮助窗口布局x> ;
	    Tarvessin.scEquip_HelpLayoutY = <装备帮助窗口布局y> ;
	    Tarvessin.scEquip_HelpWindow_width = <装备帮助窗口宽> ;
	    Tarvessin.scEquip_HelpWindow_height = <装备帮助窗口高> ;
	    Tarvessin.scEquip_HelpWindow_FontSize = <装备帮助窗口字号> ;

	    Tarvessin.scEquip_ComWindow_visible = <装备选项窗口use> ;
	    Tarvessin.scEquip_ComWindowX = <装备选项窗口x> ;
	    Tarvessin.scEquip_ComWindowY = <装备选项窗口y> ;
	    Tarvessin.scEquip_ComWindow_slideX = <装备选项窗口起点x> ;
	    Tarvessin.scEquip_ComWindow_slideY = <装备选项窗口起点y> ;
	    Tarvessin.scEquip_ComWindow_slideTime = <装备选项窗口时长> ;
	    Tarvessin.scEquip_ComLayout_visible = <装备选项窗口布局use> ;
	    Tarvessin.scEquip_ComLayoutX = <装备选项窗口布局x> ;
	    Tarvessin.scEquip_ComLayoutY = <装备选项窗口布局y> ;
	    Tarvessin.scEquip_ComWindow_width = <装备选项窗口宽> ;
	    Tarvessin.scEquip_ComWindow_height = <装备选项窗口高> ;
	    Tarvessin.scEquip_ComWindow_text_visible = <装备选项窗口文字use> ;
	    Tarvessin.scEquip_ComWindow_FontSize = <装备选项窗口字号> ;
	    Tarvessin.scEquip_ComWindow_col = <装备选项窗口列数> ;
	    Tarvessin.scEquip_SlotWindowX = <装备槽窗口x> ;
	    Tarvessin.scEquip_SlotWindowY = <装备槽窗口y> ;
	    Tarvessin.scEquip_SlotWindow_slideX = <装备槽起点x> ;
	    Tarvessin.scEquip_SlotWindow_slideY = <装备槽起点y> ;
	    Tarvessin.scEquip_SlotWindow_slideTime = <装备槽时长> ;
	    Tarvessin.scEquip_SlotLayout_visible = <装备槽窗口布局use> ;
	    Tarvessin.scEquip_SlotLayoutX = <装备槽窗口布局x> ;
	    Tarvessin.scEquip_SlotLayoutY = <装备槽窗口布局y> ;
	    Tarvessin.scEquip_SlotWindow_width = <装备槽窗口宽> ;
	    Tarvessin.scEquip_SlotWindow_height = <装备槽窗口高> ;
	    Tarvessin.scEquip_SlotWindow_FontSize = <装备槽字号> ;
	    Tarvessin.scEquip_Slot_Name_visible = <装备槽窗口文字use> ;
	    Tarvessin.scEquip_ItemWindowX = <装备列表窗口x> ;
	    Tarvessin.scEquip_ItemWindowY = <装备列表窗口y> ;
	    Tarvessin.scEquip_ItemWindow_slideX = <装备列表起点x> ;
	    Tarvessin.scEquip_ItemWindow_slideY = <装备列表起点y> ;
	    Tarvessin.scEquip_ItemWindow_slideTime = <装备列表时长> ;
	    Tarvessin.scEquip_ItemLayout_visible = <装备列表窗口布局use> ;
	    Tarvessin.scEquip_ItemLayoutX = <装备列表窗口布局x> ;
	    Tarvessin.scEquip_ItemLayoutY = <装备列表窗口布局y> ;
	    Tarvessin.scEquip_ItemWindow_width = <装备列表窗口宽> ;
	    Tarvessin.scEquip_ItemWindow_height = <装备列表窗口高> ;
	    Tarvessin.scEquip_ItemWindow_FontSize = <装备列表字号> ;
	    Tarvessin.scEquip_ItemWindow_col = <装备列表列数> ;
	    Tarvessin.scEquip_StatusWindowX= <装备角色窗口x> ;
	    Tarvessin.scEquip_StatusWindowY = <装备角色窗口y> ;
	    Tarvessin.scEquip_StatusWindow_slideX= <装备角色窗口起点x> ;
	    Tarvessin.scEquip_StatusWindow_slideY = <装备角色窗口起点y> ;
	    Tarvessin.scEquip_StatusWindow_slideTime = <装备角色窗口时长> ;
	    Tarvessin.scEquip_StatusLayout_visible = <装备角色窗口布局use> ;
	    Tarvessin.scEquip_StatusLayoutX = <装备角色窗口布局x> ;
	    Tarvessin.scEquip_StatusLayoutY = <装备角色窗口布局y> ;
	    Tarvessin.scEquip_StatusWindow_width = <装备角色窗口宽> ;
	    Tarvessin.scEquip_StatusWindow_height = <装备角色窗口高> ;
	    Tarvessin.scEquip_StatusWindow_FontSize = <装备角色窗口字号> ;
	    Tarvessin.scEquip_ActorName_X = <装备角色窗口名字x> ;
	    Tarvessin.scEquip_ActorName_Y = <装备角色窗口名字y> ;
	    Tarvessin.scEquip_Face_X = <装备角色窗口头像x> ;
	    Tarvessin.scEquip_Face_Y = <装备角色窗口头像y> ;
	    Tarvessin.scEquip_Status_param_name_visible = <装备角色窗口文字use> ;
	    Tarvessin.src_menu_equip_layout = String(Tarvessin.parameters['资源-整体布局']);
	    Tarvessin.src_menu_equip_help = String(Tarvessin.parameters['资源-帮助窗口']);
	    Tarvessin.src_menu_equip_option = String(Tarvessin.parameters['资源-选项窗口']);
	    Tarvessin.src_menu_equip_slot = String(Tarvessin.parameters['资源-装备槽']);
	    Tarvessin.src_menu_equip_list = String(Tarvessin.parameters['资源-装备列表']);
	    Tarvessin.src_menu_equip_actor = String(Tarvessin.parameters['资源-角色窗口']);
	    Tarvessin.src_menu_equip_param = String(Tarvessin.parameters['资源-能力情况图标']);

//=============================================================================
// 角色头像图片指定
//=============================================================================
	    Tarvessin.menu_equip_face_list_length = 60;
	    Tarvessin.menu_equip_face_list = {};
	    Tarvessin.menu_equip_face_list[1] = '装备界面-角色头像_1';
	    Tarvessin.menu_equip_face_list[60] = '装备界面-角色头像_60';)";

using EquipPlugin = ProgramTest;

} // namespace

TEST_F(EquipPlugin, EveryFieldReachesItsLine)
{
    const Record design = workingSet.record("kiv_equip");
    design.set({{"装备代码上", "上\n"}, {"装备代码下", "下\n"}});
    QString expected = expectedBlock;
    int number = -20;
    for (const auto &match : QRegularExpression("<(.+)>").globalMatch(expectedBlock)) {
        const QString field = match.captured(1);
        const bool isText = field.endsWith("use");
        const QString value = (isText ? "word" : "") + QString::number(++number);
        design.set(field, isText ? QVariant(' ' + value + "  ") : QVariant(number + 0.25));
        expected.replace(match.captured(), value);
    }
    for (int slot = 2; slot < 60; ++slot)
        remove(equip::faces.path(slot));
    write(equip::faces.path(60), read(newPicture()));

    equip::writePlugins(workingSet);
    EXPECT_EQ(read("test\\www\\js\\plugins\\KIV_SceneEquip.js"),
              ("上\n" + expected.replace('\n', "\r\n") + "下\n").toUtf8());
}

TEST_F(EquipPlugin, TheShippedScriptRuns)
{
    EXPECT_EQ(evaluate("KIV_SceneEquip.js", "Tarvessin.scEquip_ComWindow_visible"), QVariant(true));
    EXPECT_EQ(evaluate("KIV_SceneEquip.js", "Tarvessin.menu_equip_face_list[2]").toString(),
              "装备界面-角色头像_2");
}
