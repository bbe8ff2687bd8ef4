#include "editors/battle/kivmod.h"
#include "editors/skill/kivskill.h"
#include "support/editortest.h"
#include "support/screens.h"

using namespace kiv;
using namespace kiv::test;

namespace {

class WindowTemplate : public EditorTest<kivmod>
{
protected:
    void nudge(const QString &name, Qt::KeyboardModifiers modifiers = {}) const
    {
        hover(element(name));
        press(editor(), Qt::Key_Right, modifiers);
    }

    Database::Rows changes() { return workingSet.db().read("SELECT total_changes()"); }
};

} // namespace

TEST_F(WindowTemplate, AtFirstTheSamplesMoveAloneAndStoreNothing)
{
    open();
    Element &loose = control<Element>("Label1");
    hover(loose);
    EXPECT_EQ(readout(), " 0,0 0×0");
    expectSoundDesign();

    unlock();
    click(onPage(1, "Command1")); // the folder dialog is cancelled
    const auto before = changes();
    const QPoint picture = element("技能类型窗口布局").pos();
    nudge("技能类型窗口");
    EXPECT_EQ(element("技能类型窗口布局").pos(), picture);

    const QPoint text = element("text").pos();
    nudge("text");
    EXPECT_EQ(readout(), QString("text %1,%2 100×32").arg(text.x() + 1).arg(text.y()));

    const QRect label = loose.geometry();
    drag(loose, {-4, -6});
    drag(loose, {10, 0}, QPoint(label.width() - 2, label.height() / 2));
    EXPECT_EQ(loose.geometry(), label.translated(-4, -6).adjusted(0, 0, 10, 0));
    EXPECT_TRUE(changes() == before);
}

TEST_F(WindowTemplate, TheLooseLabelKeepsClearOfTheStatusBarOnALowScreen)
{
    EXPECT_EQ(open().findChild<Element *>("Label1")->pos(), QPoint(896, 560));
    Form before(workingSet, "before", {});
    showOn(before, laptopScreen());
    open();
    EXPECT_FALSE(control("Label1").geometry().intersects(control("pf2").geometry()));
    EXPECT_TRUE(editor().rect().contains(control("Label1").geometry()));
}

TEST_F(WindowTemplate, ATestWritesTheSkillPluginAndLeavesTheFirstMap)
{
    workingSet.record("kiv_skill").set("技能窗口列数", 5);
    kivskill(workingSet).writePlugins();
    const QString expected = plugin("KIV_SceneSkill.js");
    remove("test\\www\\js\\plugins\\KIV_SceneSkill.js");
    write("test\\www\\data\\Map001.json", "{}");

    open();
    testLayout();
    EXPECT_EQ(plugin("KIV_SceneSkill.js"), expected);
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), "{}");
    EXPECT_TRUE(gameStarted());
}

TEST_F(WindowTemplate, AfterAPackTheTypeWindowStoresIntoTheSkillDesign)
{
    const Record design = workingSet.record("kiv_skill");
    design.set("技能类型窗口布局x", -20);
    open();
    unlock();
    EXPECT_THAT(packLayout(), testing::Contains("test\\www\\img\\menus_item\\道具界面-道具选项.png"));

    const QRect window = element("技能类型窗口").geometry();
    nudge("技能类型窗口");
    nudge("技能类型窗口", Qt::ShiftModifier);
    EXPECT_EQ(design.integer("技能类型窗口x"), window.x() + 1);
    EXPECT_EQ(design.integer("技能类型窗口宽"), window.width() + 1);
    EXPECT_EQ(design.integer("技能类型窗口布局left"), window.x() + 1 - 20);
}

TEST_F(WindowTemplate, GeneratedFieldsGoToTheItemDesignWhichKeepsItsValues)
{
    const Record design = workingSet.record("kiv_item");
    design.set("物品道具选项x", 777);
    open().生成字段();
    EXPECT_EQ(design.integer("物品道具选项x"), 777);
    EXPECT_TRUE(design.has("角色信息窗口_状态top"));
    EXPECT_FALSE(design.has("Label1x"));

    unlock();
    const Element &option = element("物品道具选项");
    hover(element(option.name()));
    EXPECT_EQ(design.integer("物品道具选项x"), option.x() + option.width() / 2);
}

TEST_F(WindowTemplate, TheTypeWindowTogglesAndTheDesignPanelHidesIt)
{
    open();
    click(element("技能类型窗口"), Qt::RightButton);
    EXPECT_TRUE(element("技能类型窗口").isHidden());
    chooseOption(onPage(1, "og1"), 2);
    EXPECT_TRUE(element("技能类型窗口布局").isHidden());
    chooseOption(onPage(1, "og1"), 1);
    EXPECT_TRUE(element("技能类型窗口").isVisible());
}
