/*
 * Checks the two plugin files of the item editor as whole texts, and that a test run starts the
 * game when they could be written and not otherwise. Records and files are arranged before open(),
 * and the written text is then compared with one put together here. The list of parameters
 * supplies both the field to set and the line to expect, so its order has to stay that of the
 * plugin.
 */
#include "editors/item/kivitem.h"
#include "support/editortest.h"

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

/// Each parameter, less its "scItem_", with the field that feeds it; in the order of the file.
const QString parameters =
    "ItemWindowWidth:物品窗口列表宽 ItemWindowHeight:物品窗口列表高 ItemWindowX:物品窗口列表x "
    "ItemWindowY:物品窗口列表y ItemWindow_L_slideX:物品窗口滑动帧左起点x "
    "ItemWindow_L_slideY:物品窗口滑动帧左起点y ItemWindow_R_slideX:物品窗口滑动帧右起点x "
    "ItemWindow_R_slideY:物品窗口滑动帧右起点y ItemWindow_slideTime:物品窗口滑动帧数 "
    "Wlayout_visible:物品窗口布局是否使用 WlayoutX:物品窗口列表布局x WlayoutY:物品窗口列表布局y "
    "ItemWindow_fontsize:物品窗口字体大小 ItemWindow_col:物品窗口列数 HelpWindowX:物品帮助窗口x "
    "HelpWindowY:物品帮助窗口y Com1_X:物品道具选项x Com1_Y:物品道具选项y Com2_X:物品武器选项x "
    "Com2_Y:物品武器选项y Com3_X:物品防具选项x Com3_Y:物品防具选项y Com4_X:物品关键道具选项x "
    "Com4_Y:物品关键道具选项y ActorWinX:物品角色窗口x ActorWinY:物品角色窗口y "
    "ActorWin_sildeX:角色窗口滑动起点x ActorWin_sildeY:角色窗口滑动起点y "
    "ActorWin_sildeTime:角色窗口滑动帧数 ActorWinlayout_X:角色窗口背景偏移x "
    "ActorWinlayout_Y:角色窗口背景偏移y ActorParFontSize:角色窗口字体大小 ActorFaceX:物品角色窗口头像x "
    "ActorFaceY:物品角色窗口头像y ActorStatesX:物品角色窗口状态x ActorStatesY:物品角色窗口状态y "
    "ActorParX:角色窗口能力组x ActorParY:角色窗口能力组y ActorPar_hor:角色窗口能力值间距x "
    "ActorPar_ver:角色窗口能力值间距y Actor_NameX:物品角色窗口名字x Actor_NameY:物品角色窗口名字y "
    "PartyX:物品当前选择框x PartyY:物品当前选择框y PartyX_hide:物品隐藏选择框x "
    "PartyY_hide:物品隐藏选择框y PartyX_last:物品上一个选择框x PartyY_last:物品上一个选择框y "
    "PartyX_next:物品下一个选择框x PartyY_next:物品下一个选择框y PartyFontSize:选择窗口字体大小 "
    "PartyNameX:物品当前选择框名字x PartyNameY:物品当前选择框名字y PartyHPNumberX:物品当前选择框生命x "
    "PartyHPNumberY:物品当前选择框生命y PartyMPNumberX:物品当前选择框魔法x "
    "PartyMPNumberY:物品当前选择框魔法y PartyHPMeterX:物品当前选择框血条x "
    "PartyHPMeterY:物品当前选择框血条y PartyMPMeterX:物品当前选择框蓝条x "
    "PartyMPMeterY:物品当前选择框蓝条y PartyStatusX:物品当前选择框状态x "
    "PartyStatusY:物品当前选择框状态y";

class ItemPlugins : public EditorTest<kivitem>
{
protected:
    ItemPlugins()
    {
        // One-character head and tail texts let the tests compare a whole file and show where the
        // generated part begins and ends.
        workingSet.record("kiv_item").set({{"物品代码上", "<"}, {"物品代码下", ">"}});
        workingSet.record("kiv_itemplus2").set({{"物品类型代码上", "<"}, {"物品类型代码下", ">"}});
    }
};

} // namespace

TEST_F(ItemPlugins, TheSceneFileHoldsEveryFieldAndTheFilledFaceSlots)
{
    QString expected = "<\r\n";
    // Steps of 7 from -12 give each field a number of its own, so two swapped fields would show,
    // and negative numbers are covered too.
    int value = -12;
    for (const QString &entry : parameters.split(' ')) {
        const QString name = entry.section(':', 0, 0);
        workingSet.record("kiv_item").set(entry.section(':', 1), value);
        // The switch is the tenth entry and gets -12 + 9 * 7 = 51, which is written as false. The
        // number lines have no blank after the equals sign.
        expected += "\tTarvessin.scItem_" + name +
                    (name == "Wlayout_visible" ? " = false" : " =" + QString::number(value)) + ";\r\n";
        value += 7;
    }
    // Slots 2 and 7 keep their pictures, so just these two get a line, under their own numbers.
    for (const int slot : {1, 3, 4, 5, 6, 8})
        remove(QString("test\\www\\img\\menus_actorwindow\\物品界面-角色头像_%1.png").arg(slot));
    const QString head =
        "\tTarvessin.menu_item_face_list_length = 60;\r\n\tTarvessin.menu_item_face_list = {};\r\n";
    const QString rule = "//" + QString(77, '=') + "\r\n";
    // The list head comes twice, before and after the title, and the tail text follows the last
    // semicolon without a line break.
    expected += head + "\r\n" + rule + "//  角色头像固定位置\r\n" + rule + head +
                "\tTarvessin.menu_item_face_list[2] = '物品界面-角色头像_2';\r\n"
                "\tTarvessin.menu_item_face_list[7] = '物品界面-角色头像_7';>";

    open();
    testLayout();
    EXPECT_EQ(plugin("KIV_SceneItem.js"), expected);
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\物品栏.json"));
    EXPECT_TRUE(gameStarted());
}

TEST_F(ItemPlugins, TheCategoryFileNumbersTheRemainingCategories)
{
    // Blanks around a list are dropped, while an empty list stays as [].
    workingSet.record("kiv_itemplus2")
        .set({{"菜单物品类型代码", " [\"物品\"] "}, {"商店物品类型代码", "[]"}});
    Table &categories = workingSet.table("kiv_itemplus");
    categories.append({{"按钮名称", "材料 "}, {"按钮坐标x", 5}, {"按钮坐标y", -6}, {"按钮坐标l", 1}});
    // A deleted row is passed over and leaves no gap: the row after it gets index 1 and the count
    // is 2.
    categories.append({{"按钮名称", "旧"}}).markDeleted();
    // The apostrophe has to be escaped in the name and in the picture name, or it would end the
    // JavaScript string early.
    categories.append({{"按钮名称", "Bob's"}, {"按钮坐标x", 7}, {"按钮坐标y", 8}});

    open().writePlugins();
    EXPECT_EQ(plugin("Pelna_ItemCategory.js"),
              "<\r\n"
              "\t    // ** 物品界面物品类型\r\n"
              "\t    Pelnaro.itemCat_type_iSence = [\"物品\"];\r\n"
              "\t    // ** 商店出售物品类型\r\n"
              "\t    Pelnaro.itemCat_type_sSence = [];\r\n"
              "\r\n"
              "\t    Pelnaro.itemCat_type_max = 2;\r\n"
              "\t    Pelnaro.itemCat_type = [];\r\n"
              "\r\n"
              "\r\n"
              "\t    Pelnaro.itemCat_type[0] = {};\r\n"
              "\t    Pelnaro.itemCat_type[0]['name'] = '材料';\r\n"
              "\t    Pelnaro.itemCat_type[0]['src_img'] = '道具界面-材料选项';\r\n"
              "\t    Pelnaro.itemCat_type[0]['x'] = 5;\r\n"
              "\t    Pelnaro.itemCat_type[0]['y'] = -6;\r\n"
              "\r\n"
              "\t    Pelnaro.itemCat_type[1] = {};\r\n"
              "\t    Pelnaro.itemCat_type[1]['name'] = 'Bob\\'s';\r\n"
              "\t    Pelnaro.itemCat_type[1]['src_img'] = '道具界面-Bob\\'s选项';\r\n"
              "\t    Pelnaro.itemCat_type[1]['x'] = 7;\r\n"
              "\t    Pelnaro.itemCat_type[1]['y'] = 8;\r\n"
              ">");
}

TEST_F(ItemPlugins, TheGameDoesNotStartAfterAFileCouldNotBeWritten)
{
    // With one file blocked, the run reports that file once and does not go on to start the game.
    block("test\\www\\js\\plugins\\Pelna_ItemCategory.js");
    open();
    testLayout();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("Pelna_ItemCategory.js")));
    EXPECT_FALSE(gameStarted());
}
