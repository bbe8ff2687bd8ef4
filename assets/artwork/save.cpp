/*
 * Draws the pictures of the save screen and hands each to the output under its own path. The fixed
 * ground comes from layout(), while an entry, the pointer and the actor window are pictures of
 * their own. entrySize ties the recesses in that ground to the picture of one entry, so both
 * change together.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

constexpr QSize entrySize(200, 51);

/// The list of saves on the left, with a recess for each entry; the snapshot's frame to its right.
QImage layout()
{
    return picture(screenSize, [](QPainter &painter) {
        drawScreenFrame(painter, "存档", "SAVE", Icon::Quill);
        drawPanel(painter, {18, 60, 236, 546});
        // Ten rows of 51 run from 78 to 588 and the panel ends at 606, so an eleventh row would
        // not fit.
        for (int row = 0; row < 10; ++row) {
            const QRectF entry(QPointF(36, 78 + row * entrySize.height()), entrySize);
            drawWell(painter, entry.adjusted(4, 5, -4, -5));
        }
        drawPanel(painter, {262, 60, 320, 250});
    });
}

QImage entry()
{
    return picture(entrySize, [](QPainter &painter) {
        // A plate 47 high starts 2 pixels down in a picture 51 high, so entries stacked without
        // spacing still show a gap of 4.
        painter.drawImage(0, 2, plate(entrySize.shrunkBy({0, 2, 0, 2}), {}));
    });
}

/// Name, level and gold; location and play time; the parameters in two columns.
QImage actorWindow()
{
    return picture({536, 290}, [](QPainter &painter) {
        drawPanel(painter, {0, 0, 536, 290});
        drawIcon(painter, {24, 22, 22, 22}, Icon::Person);
        drawText(painter, {184, 19, 30, 28}, "Lv",
                 {.size = 18, .colour = gold, .align = Qt::AlignLeft, .serif = true});
        drawIcon(painter, {360, 22, 22, 22}, Icon::Coin);
        drawDivider(painter, 12, 524, 57);
        drawDivider(painter, 12, 524, 111);
        // The columns cover 19 to 265 and 271 to 517, which leaves a margin of 19 on both sides.
        for (const qreal left : {19, 271}) {
            for (const qreal top : {68, 123, 161, 199, 237})
                drawWell(painter, {left, top, 246, 32});
        }
    });
}

} // namespace

void drawSaveScreen(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_save/存档界面-" + name + ".png", image);
    };
    save("整体布局", layout());
    save("可选对象", entry());
    save("选择指针", arrow({32, 32}, Qt::RightArrow));
    save("角色窗口", actorWindow());

    // 20 smaller each way than the right-hand panel in layout().
    output.save("img/jietu.jpg", dawnscape({300, 230}));
    for (int who = 1; who <= 4; ++who)
        output.saveGame(QString("pictures/存档-前视图%1.png").arg(who), bustCard(who, {208, 250}));
}

} // namespace art
