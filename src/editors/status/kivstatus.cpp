/*
 * Sets up the status screen's editor: it hands canvas, plugin writer and file list to
 * ScreenEditor, restores the stored places and adds the property pages. It also resizes the three
 * meters whenever their picture is swapped.
 */
#include "editors/status/kivstatus.h"

#include "editors/status/canvas.h"
#include "editors/status/files.h"
#include "editors/status/plugin.h"

namespace kiv {
namespace {

/// A meter's file holds its frames side by side, and the game shows one at a time.
void fitToOneFrame(Element &meter)
{
    constexpr int frames = 3;
    // A strip of 684 by 10 gives 684 / 3 = 228, so the meter becomes 228 by 10. The lower bound of
    // 1 covers strips narrower than three pixels.
    const QSize strip = meter.image().size();
    meter.resize(std::max(strip.width() / frames, 1), strip.height());
}

} // namespace

kivstatus::kivstatus(WorkingSet &workingSet)
    : ScreenEditor(workingSet, {.form = "kivstatus",
                                .caption = "KIVSTATUS",
                                .table = "kiv_status",
                                .thumbnail = "img\\status.jpg",
                                .testMap = "data\\状态栏.json",
                                .modes = status::recordModes(),
                                .elements = status::elements(),
                                .writePlugins = status::writePlugins,
                                .pack = status::packList()})
{
    restorePlaces();
    addRadarPage();
    // The empty page takes number 3, so that the bust page becomes 4, as its element expects.
    addPage({});
    addBustPage();

    for (const char *name : {"状态角色生命条", "状态角色魔法条", "状态角色怒气条"}) {
        Element &meter = element(name);
        connect(&meter, &Element::swapped, &meter, [&meter] { fitToOneFrame(meter); });
    }
}

} // namespace kiv
