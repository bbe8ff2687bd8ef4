/*
 * Turns the stored status screen design into the settings text of its plug-in. writePlugins reads
 * one record and lets the helpers append to one shared Block, so the order of its calls is the
 * order in which they fill it. The helpers pair a plug-in parameter with a design field. The
 * finished block goes to writePlugin in a single call at the end.
 */
#include "editors/status/plugin.h"

#include "core/values.h"
#include "editors/status/files.h"
#include "editors/status/radar.h"

namespace kiv::status {
namespace {

void addPlaces(Block &block, const js::Fields &field)
{
    // Takes both coordinates from one element: "Bust" with "状态立绘" gives scStatus_BustX from 状态立绘x
    // and scStatus_BustY from 状态立绘y. `equalsOfX` goes to the X entry alone, and the Armor call is
    // the one that passes it.
    const auto place = [&](const QString &parameter, const QString &element,
                           const std::optional<QString> &equalsOfX = {}) {
        block.assign({{"scStatus_" + parameter + "X", field.integer(element + "x"), equalsOfX},
                      {"scStatus_" + parameter + "Y", field.integer(element + "y")}});
    };
    place("Bust", "状态立绘");
    place("ActorName", "状态名字");
    place("Class", "状态职业");
    place("Profile", "状态帮助窗口");
    place("Level", "状态等级");
    place("Exp", "状态经验");
    place("NExp", "状态下一级经验");
    place("States", "状态窗口");
    place("HPNumber", "状态生命值");
    place("MeterHP", "状态角色生命条");
    place("MPNumber", "状态魔法值");
    place("MeterMP", "状态角色魔法条");
    place("TPNumber", "状态怒气值");
    place("MeterTP", "状态角色怒气条");
    place("ATKNumber", "状态攻击力");
    place("MATNumber", "状态魔力");
    place("AGINumber", "状态敏捷");
    place("DEFNumber", "状态防御");
    place("MDFNumber", "状态魔防");
    place("LUKNumber", "状态幸运");
    place("Weapon", "状态装备槽1");
    place("Shield", "状态装备槽2");
    place("Helmet", "状态装备槽3");
    place("Armor", "状态装备槽4", " =  ");
    place("Acc", "状态装备槽5");
}

void addRadar(Block &block, const js::Fields &field)
{
    // The two colour fields hold the rgba text that RadarColour::store() composes under "状态雷达"
    // plus the colour's name.
    block.assign({
        {"scStatus_ra_pos_x", field.integer("状态雷达x")},
        {"scStatus_ra_pos_y", field.integer("状态雷达y")},
        {"scStatus_ra_size", field.integer("状态雷达半径")},
        {"scStatus_ra_color_1", field.text("状态雷达中心色", '"')},
        {"scStatus_ra_color_2", field.text("状态雷达边缘色", '"')},
    });
    for (const RadarAxis &axis : radarAxes) {
        const QString parameter = QString("scStatus_ra_") + axis.key;
        // The first axis is recognised by its address, so the loop must bind `axis` by reference;
        // a copy would never match.
        const QString ratioEnd = &axis == &radarAxes.front() ? " ;" : ";";
        block.assign({{parameter, field.flag(axis.switchField)},
                      {parameter + "_value", field.decimal(axis.ratioField, 1), {}, ratioEnd}});
    }
}

void addBustList(Block &block, const ProgramFolder &folder)
{
    const QString list = "menu_status_bust_list";
    block.section("// 角色立绘指定");
    // The list does not share the style of the assignments above, so the style is reset before its
    // head is written.
    block.setStyle({});
    block.listHead(list, ImageFamily::slotCount);
    block.line();
    block.slotEntries(list, busts, folder);
}

} // namespace

void writePlugins(WorkingSet &workingSet)
{
    const Record design = workingSet.record("kiv_status");
    const js::Fields field(design);
    Block block({.indent = "\t    ", .end = " ;"});
    block.line();
    addPlaces(block, field);
    addRadar(block, field);
    block.pictureNames({
        {"src_status_layout", "整体布局"},
        {"src_status_radial", "雷达图"},
        {"src_status_hp_meter", "生命条"},
        {"src_status_mp_meter", "魔法条"},
        {"src_status_tp_meter", "怒气条"},
    });
    block.line();
    addBustList(block, workingSet.folder());
    writePlugin(workingSet.folder(), pluginFile, design, "状态", block);
}

} // namespace kiv::status
