/*
 * Builds the status editor's pages for the radar chart and the bust. Radar settings are bound to
 * design fields, and the bust picker updates the canvas when a picture is stored.
 */
#include "editors/status/kivstatus.h"

#include "controls/slotpicker.h"
#include "controls/theme.h"
#include "editors/status/colourboxes.h"
#include "editors/status/files.h"
#include "editors/status/radar.h"

#include <QBoxLayout>

namespace kiv {
using namespace status;
namespace {

/// The patch `Shape` + number beside the spinner `Spinner` + number.
QWidget *colourRow(int number, const RadarColour &setting)
{
    // Colour and opacity are stored together, so each binding reads the other half back before it
    // writes. Picking red at opacity 40 stores red with 40. The setting is captured by value
    // because callers pass a temporary.
    const Binding colour{
        [setting] { return setting.colour(); },
        [setting](const QVariant &value) { setting.store(value.value<QColor>(), setting.opacity()); }};
    const Binding opacity{
        [setting] { return setting.opacity(); },
        [setting](const QVariant &value) { setting.store(setting.colour(), value.toInt()); }};

    // The unique_ptr owns the row until release() hands it to the caller.
    auto row = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(row.get());
    layout->setContentsMargins({});
    layout->addWidget(named(QString("Shape%1").arg(number), new ColourBox(colour)), 1);
    layout->addWidget(theme::note("透明度"));
    layout->addWidget(named(QString("Spinner%1").arg(number), new OpacityBox(opacity)));
    return row.release();
}

} // namespace

void kivstatus::addRadarPage()
{
    constexpr int decimals = 2;
    PropertyPage &page = addPage("能力雷达设置");

    SettingsBox &basics = page.addBox("Container1", "基本设置");
    basics.number("Text1", "雷达半径:", field("状态雷达半径"), decimals);
    basics.add("中心颜色:", colourRow(1, {design(), "中心色"}));
    basics.add("边缘颜色:", colourRow(2, {design(), "边缘色"}));

    SettingsBox &axes = page.addBox("Container2", "绘制设置").columns(2);
    // Counting from 1 names the first axis's controls Check1 and Text1, so reordering radarAxes
    // renames them.
    for (int row = 1; const RadarAxis &axis : radarAxes) {
        const QString number = QString::number(row++);
        axes.check("Check" + number, axis.caption, field(axis.switchField));
        axes.number("Text" + number, "比例：", field(axis.ratioField), decimals);
    }
}

void kivstatus::addBustPage()
{
    SlotPicker &picker =
        addPage("角色立绘设置").addBox("cr1", "角色立绘").add(new SlotPicker(folder(), busts));
    // Shows the slot just stored, in place of slot 1, with which the canvas starts.
    picker.stored = [this](int slot) { element("状态立绘").showFile(busts.path(slot)); };
}

} // namespace kiv
