/*
 * Checks the plug-in that the skill editor generates and the set of files it packs. The first test
 * compares the whole generated script with a text built from the assignments table, so spacing,
 * order and line ends all count. The second stores face pictures through the pages and looks for
 * them in the evaluated script and in the pack. Both work on the game under test\www, where the
 * presence of picture files decides which face slots are listed.
 */
#include "editors/skill/kivskill.h"
#include "support/editortest.h"

#include <QRegularExpression>

using namespace kiv;
using namespace kiv::test;

namespace {

using SkillPlugin = EditorTest<kivskill>;

const QString actorWindow = "test\\www\\img\\menus_actorwindow\\";
const QString skillFolder = "test\\www\\img\\menus_skill\\";

/// `<field>` stands for that field's value.
const QStringList assignments = {
    "HelpWindowX = <技能帮助窗口x>",
    "HelpWindowY = <技能帮助窗口y>",
    "ItemWindowX = <技能窗口x>",
    "ItemWindowY = <技能窗口y>",
    "ItemWindow_L_slideX = <技能窗口左起点x>",
    "ItemWindow_L_slideY = <技能窗口左起点y>",
    "ItemWindow_R_slideX = <技能窗口右起点x>",
    "ItemWindow_R_slideY = <技能窗口右起点y>",
    "ItemWindow_slideTime = <技能窗口移动时长>",
    "Wlayout_visible =  true",
    "WlayoutX = <技能窗口布局x>",
    "WlayoutY = <技能窗口布局y>",
    "ItemWindowWidth = <技能窗口宽>",
    "ItemWindowHeight = <技能窗口高>",
    "ItemWindow_fontsize = <技能窗口字体大小>",
    "ItemWindow_col = <技能窗口列数>",
    "TypeWindow_visible = false",
    "TypeWindowX = <技能类型窗口x>",
    "TypeWindowY = <技能类型窗口y>",
    "TypeWindow_slideX = <类型窗口起点x>",
    "TypeWindow_slideY = <类型窗口起点y>",
    "TypeWindow_slideTime = <类型窗口移动时长>",
    "Tlayout_visible = false",
    "TlayoutX =  <技能类型窗口布局x>",
    "TlayoutY =  <技能类型窗口布局y>",
    "TypeWindowWidth = <技能类型窗口宽>",
    "TypeWindowHeight = <技能类型窗口高>",
    "TypeWindow_fontsize = <类型窗口字体大小>",
    "TypeWindow_col = <类型窗口列数>",
    "AS_X = <技能信息窗口x>",
    "AS_Y = <技能信息窗口y>",
    "AS_FaceX = <技能信息窗口头像x>",
    "AS_FaceY = <技能信息窗口头像y>",
    "AS_hp_X = <技能信息窗口生命x>",
    "AS_hp_Y =  <技能信息窗口生命y>",
    "AS_mp_X = <技能信息窗口魔法x>",
    "AS_mp_Y = <技能信息窗口魔法y>",
    "AS_name_X = <技能信息窗口名字x>",
    "AS_name_Y = <技能信息窗口名字y>",
    "AS_ParFontSize = <角色框字体大小>",
    "AS_MeterHPX = <技能信息窗口血条x>",
    "AS_MeterHPY = <技能信息窗口血条y>",
    "AS_MeterMPX = <技能信息窗口蓝条x>",
    "AS_MeterMPY = <技能信息窗口蓝条y>",
    "AS_StatesX = <技能信息窗口状态x>",
    "AS_StatesY = <技能信息窗口状态y>",
    "ActorWinX = <技能角色窗口x>",
    "ActorWinY = <技能角色窗口y>",
    "ActorWin_sildeX = <角色面板起点x>",
    "ActorWin_sildeY = <角色面板起点y>",
    "ActorWin_sildeTime = <角色面板移动时长>",
    "ActorWinlayout_X = <技能角色窗口布局x>",
    "ActorWinlayout_Y = <技能角色窗口布局y>",
    "ActorParFontSize = <角色面板字体大小>",
    "ActorFaceX = <技能角色窗口头像x>",
    "ActorFaceY =<技能角色窗口头像y>",
    "ActorStatesX = <技能角色窗口状态x>",
    "ActorStatesY = <技能角色窗口状态y>",
    "ActorParX = <角色面板能力组x>",
    "ActorParY = <角色面板能力组y>",
    "ActorPar_hor = <角色面板能力组横间距>",
    "ActorPar_ver = <角色面板能力组竖间距>",
    "Actor_NameX = <技能角色窗口名字x>",
    "Actor_NameY = <技能角色窗口名字y>",
    "PartyX = <技能当前选择框x>",
    "PartyY = <技能当前选择框y>",
    "PartyX_hide = <技能隐藏选择框x>",
    "PartyY_hide = <技能隐藏选择框y>",
    "PartyX_last = <技能上一个选择框x>",
    "PartyY_last = <技能上一个选择框y>",
    "PartyX_next = <技能下一个选择框x>",
    "PartyY_next = <技能下一个选择框y>",
    "PartyFontSize = <选择框字体大小>",
    "PartyNameX = <技能当前选择框名字x>",
    "PartyNameY = <技能当前选择框名字y>",
    "PartyHPNumberX = <技能当前选择框生命x>",
    "PartyHPNumberY = <技能当前选择框生命y>",
    "PartyMPNumberX = <技能当前选择框魔法x>",
    "PartyMPNumberY = <技能当前选择框魔法y>",
    "PartyHPMeterX = <技能当前选择框血条x>",
    "PartyHPMeterY = <技能当前选择框血条y>",
    "PartyMPMeterX = <技能当前选择框蓝条x>",
    "PartyMPMeterY = <技能当前选择框蓝条y>",
    "PartyStatusX = <技能当前选择框状态x>",
    "PartyStatusY = <技能当前选择框状态y>",
};

} // namespace

// Settings and picture files are prepared before the editor opens, the numbered fields only after
// it, so the script must be written from the record as it stands when the test is launched.
TEST_F(SkillPlugin, ATestWritesEveryLineAndStartsTheGameOnTheSkillMap)
{
    const Record design = workingSet.record("kiv_skill");
    // These three settings give the fixed lines of the table: hide 1 becomes Wlayout_visible true,
    // hide 0 becomes Tlayout_visible false, and choice 2 becomes TypeWindow_visible false.
    design.set({{"技能代码上", "上\n"},
                {"技能代码下", "下"},
                {"技能窗口布局hide", 1},
                {"技能类型窗口布局hide", 0},
                {"是否使用类型窗口布局", 2}});
    // Removing slots 1, 3 and 4 leaves slot 2, and the file written next adds slot 60, the last
    // one the list allows. The expected script names just these two, which shows that gaps are
    // skipped and the upper end is included.
    for (const char *slot : {"1", "3", "4"})
        remove(actorWindow + "技能界面-角色头像_" + slot + ".png");
    // An empty file is enough: a slot is listed because its file exists, whatever the file holds.
    write(actorWindow + "技能界面-角色头像_60.png", "");
    for (const char *slot : {"2", "3", "4"})
        remove(skillFolder + "技能界面-框头像" + slot + ".png");
    open();

    const QString rule = "//" + QString(77, '=');
    QStringList lines{"", rule, "//  以下为KIV可视化编辑器生成部分", rule};
    // Counting starts below zero, so the first field gets -39, the next -38 and so on through zero
    // into positive numbers. Each field has its own value, and two swapped fields would show in
    // the comparison.
    int value = -40;
    // The line is taken by value because the placeholder in it is overwritten below, while the
    // table stays constant.
    for (QString line : assignments) {
        // captured(1) is the field name without its brackets, used to set the record; captured()
        // includes the brackets, so the whole placeholder gives way to the number. Lines without a
        // placeholder are expected unchanged.
        if (const auto field = QRegularExpression("<(.+)>").match(line); field.hasMatch()) {
            design.set(field.captured(1), ++value);
            line.replace(field.captured(), QString::number(value));
        }
        lines.append("\t    Tarvessin.scSkill_" + line + " ;");
    }
    lines += {rule,
              "//  角色头像固定位置",
              rule,
              "\tTarvessin.menu_Skill_face_list_length = 60;",
              "\tTarvessin.menu_Skill_face_list = {};",
              "\tTarvessin.menu_Skill_face_list[2] = '技能界面-角色头像_2';",
              "\tTarvessin.menu_Skill_face_list[60] = '技能界面-角色头像_60';",
              "",
              "\tTarvessin.menu_Skill_as_face_list_length = 60;",
              "\tTarvessin.menu_Skill_as_face_list = {};",
              "\tTarvessin.menu_Skill_as_face_list[1] = '技能界面-框头像1';"};

    testLayout();
    // The user's upper code is copied with its own "\n", and the lower code follows the last
    // generated line with no break between. Generated lines are joined by "\r\n" in the file.
    EXPECT_EQ(plugin("KIV_SceneSkill.js"), "上\n" + lines.join("\r\n") + "下");
    // The record keeps the same generated lines, but separated by a bare "\r".
    EXPECT_EQ(design.text("技能代码中"), lines.join('\r'));
    // The game starts on Map001, so launching the skill screen means replacing that map with the
    // skill one.
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\技能栏.json"));
    EXPECT_TRUE(gameStarted());
}

TEST_F(SkillPlugin, AStoredFaceIsInThePluginAndInThePack)
{
    open();
    for (const int page : {4, 5}) {
        // Slot 7 is chosen before the double click, since the picture is stored in whichever slot
        // is selected at that moment.
        choose(onPage(page, "cr1/Combo1"), "7");
        dialogs.pick(newPicture({70, 50}));
        doubleClick(onPage(page, "cr1/Image1"));
    }
    // The two pages differ here: the actor window shows the slot just filled, 70×50, while the
    // info window keeps its earlier face.
    EXPECT_EQ(element("技能角色窗口头像").size(), QSize(70, 50));
    EXPECT_EQ(element("技能信息窗口头像").size(), QSize(80, 80)) << "it goes on showing slot 1";

    testLayout();
    EXPECT_EQ(evaluate("KIV_SceneSkill.js", "Tarvessin.menu_Skill_face_list[7]"), "技能界面-角色头像_7");
    // A superset match lets the pack hold other files as well; the test insists on the two new
    // faces, some shared pictures and the script.
    EXPECT_THAT(packLayout(),
                testing::IsSupersetOf<QString>(
                    {actorWindow + "技能界面-角色头像_7.png", skillFolder + "技能界面-框头像7.png",
                     actorWindow + "物品界面-角色头像_2.png", actorWindow + "物品界面-选择框.png",
                     skillFolder + "技能界面-整体布局.png", "test\\www\\js\\plugins\\KIV_SceneSkill.js"}));
}
