/*
 * Draws the decorations that windows share: the frame and pointer at the chosen entry, and the
 * scroll bar. Each public function reads its switches and offsets from the variables of one
 * plug-in and paints directly on the stage. drawCursor draws the frame first, so the pointer lies
 * over it.
 */
#include "cursor.h"

namespace game {
namespace {

/// Stretches the middle of `image`, and leaves a rim of `rim` pixels as it is.
void drawFrame(QPainter &painter, const QRect &area, const QImage &image, int rim)
{
    // Cuts a rectangle into three columns and three rows. With a rim of 10, a width of 100 is cut
    // at 0, 10, 90 and 100. The same cuts serve target and source, so the corners keep their size
    // and the rest stretches.
    const auto part = [rim](const QRect &whole, int column, int row) {
        const int xs[] = {0, rim, whole.width() - rim, whole.width()};
        const int ys[] = {0, rim, whole.height() - rim, whole.height()};
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row])
            .translated(whole.topLeft());
    };
    for (int i = 0; i < 9; ++i)
        painter.drawImage(part(area, i % 3, i / 3), image, part(image.rect(), i % 3, i / 3));
}

/// Each quarter of `image` is one corner.
void drawCorners(QPainter &painter, const QRect &area, const QImage &image)
{
    const int width = image.width() / 2;
    const int height = image.height() / 2;
    for (const int right : {0, 1}) {
        for (const int bottom : {0, 1}) {
            // For an image 40 wide and an area 200 wide, the right quarters are taken from x = 20
            // and drawn 180 to the right of the area's left edge.
            painter.drawImage(area.x() + right * (area.width() - width),
                              area.y() + bottom * (area.height() - height), image, right * width,
                              bottom * height, width, height);
        }
    }
}

void drawPointer(Stage &stage, const QRect &chosen)
{
    const Variables plugin = stage.globals().in("Tarvessin.mcursor_");
    const QImage strip = stage.load("system/菜单指针");
    // At least one frame, because the strip's width is divided by this number. The still picture
    // shows the first frame.
    const int frames = plugin.isOn("animated") ? std::max(plugin.number("maxframes"), 1) : 1;
    const QRect frame(0, 0, strip.width() / frames, strip.height());
    // The pointer reaches 6 pixels into the entry: a frame 32 wide before an entry at x = 100
    // covers 74 to 105. Vertically it is centred.
    const QPoint before(chosen.x() + 6 - frame.width(), chosen.y() + (chosen.height() - frame.height()) / 2);
    stage.painter().drawImage(before + plugin.point("x", "y"), strip, frame);
}

} // namespace

void drawOptionFrame(Stage &stage, const QRect &chosen)
{
    const Variables plugin = stage.globals().in("Tarvessin.cborder_");
    const QRect area = chosen.translated(plugin.point("Xaxis", "Yaxis"));
    if (plugin.isOn("Line")) {
        const QImage line = stage.load("system/菜单选项外框-边线");
        // A third of the smaller height keeps the upper and lower rims from meeting in a low
        // entry: 48 and 36 give a rim of 12.
        drawFrame(stage.painter(), area, line, std::min(line.height(), area.height()) / 3);
    }
    if (plugin.isOn("Visible")) {
        const int x = plugin.number("LayoutXaxis");
        const int y = plugin.number("LayoutYaxis");
        drawCorners(stage.painter(), area.adjusted(-x, -y, x, y), stage.load("system/菜单选项外框-边角"));
    }
}

void drawCursor(Stage &stage, const QRect &chosen)
{
    drawOptionFrame(stage, chosen);
    drawPointer(stage, chosen);
}

void drawScrollBar(Stage &stage, const QRect &window, bool overflows)
{
    const Variables plugin = stage.globals().in("Tarvessin.scrollBar");
    if (!overflows && !plugin.isOn("AlwaysVisible"))
        return;

    const QImage track = stage.load("system/滚动条-外框");
    const QImage thumb = stage.load("system/滚动条-内条");
    const QRect area(window.topRight() + QPoint(-3 - track.width(), 16) + plugin.point(""),
                     QSize(track.width(), window.height() - 32));
    // The area is as wide as the track, so the bar grows in length alone and its two ends keep
    // their shape.
    drawFrame(stage.painter(), area, track, track.width() / 2);
    // Half the spare width serves as the gap at the top too. The thumb stands at the upper end, as
    // for a list that has not been scrolled.
    const int margin = (track.width() - thumb.width()) / 2;
    stage.painter().drawImage(area.topLeft() + QPoint(margin, margin) + plugin.point("_Button"), thumb);
}

} // namespace game
