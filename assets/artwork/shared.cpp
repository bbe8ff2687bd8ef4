/*
 * Draws the small frame parts, the scroll bar and the default layers, and saves each under the
 * path given here. Three helpers paint what is needed only here; the rest comes straight from the
 * toolkit with sizes and colours chosen in drawSharedPictures().
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

/// Each quarter of the picture is one corner of the frame around the chosen option.
QImage optionCorners()
{
    return picture({32, 32}, [](QPainter &painter) {
        const QPainterPath corner =
            shape("M-15 -15 L-3 -15 L-6 -12 L-10 -12 L-9 -9 L-12 -10 L-12 -6 L-15 -3 Z");
        // With the origin in the centre, a quarter turn carries the top left corner to the next
        // one.
        painter.translate(16, 16);
        for (int turn = 0; turn < 4; ++turn) {
            // The stroke goes first, so the fill hides its inner half and leaves a dark edge of
            // 0.8 pixels. The corner's tip is 1 pixel from the border, so this edge just fits.
            painter.strokePath(corner, roundPen(alpha(night, 180), 1.6));
            painter.fillPath(corner, paleGold);
            painter.rotate(90);
        }
    });
}

QImage scrollTrack()
{
    return picture({14, 96}, [](QPainter &painter) { drawGaugeTrack(painter, {2, 2, 10, 92}); });
}

QImage mote()
{
    return picture({24, 24}, [](QPainter &painter) {
        drawGlow(painter, {12, 12}, 12, alpha(aqua, 190));
        drawSparkle(painter, {12, 12}, 6, Qt::white);
    });
}

} // namespace

void drawSharedPictures(const Output &output)
{
    output.saveGame("system/菜单指针.png", arrow({32, 32}, Qt::RightArrow));
    output.saveGame("system/菜单选项外框-边角.png", optionCorners());
    output.saveGame("system/菜单选项外框-边线.png", selectionFrame({48, 48}));
    output.saveGame("system/滚动条-外框.png", scrollTrack());
    // Drawn lying down and turned to stand: 48 by 10 becomes 10 by 48, as wide as the groove in
    // scrollTrack().
    output.saveGame("system/滚动条-内条.png", gauge({48, 10}, gold).transformed(QTransform().rotate(-90)));

    output.saveGame("menus/多层背景_默认背景_0.png", nightscape(screenSize));
    output.saveGame("menus/多层粒子_默认粒子_0.png", mote());
    output.saveGame("menus/多层魔法圈_主菜单_1.png", magicCircle(300, alpha(aqua, 90), 8));
}

} // namespace art
