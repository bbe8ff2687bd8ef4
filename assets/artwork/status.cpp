/*
 * Draws the status screen: one ground with all captions and recesses, and the strips, radar plates
 * and busts as separate pictures. Each group of the ground has its own function, which paints its
 * panel first and then the contents over it, in coordinates of the whole screen. layout() puts the
 * groups together. The panels are 6 apart, so a change to the size of one moves its neighbours.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

// Size of one frame of a strip, and of the groove that drawMeters() leaves for it.
constexpr QSize meterSize(228, 10);
constexpr int radarSide = 232;
constexpr qreal lineHeight = 28;

/// An icon and a word, in front of a value that the game writes.
void drawCaption(QPainter &painter, QPointF at, Icon icon, const QString &caption, QColor colour = gold)
{
    // The icon of 18 is centred in the line of 28, with 5 above and below. The word starts 6 to
    // the right of the icon.
    drawIcon(painter, {at.x(), at.y() + 5, 18, 18}, icon, colour);
    drawText(painter, {at.x() + 24, at.y(), 90, lineHeight}, caption, {15, colour, Qt::AlignLeft});
}

void drawIdentity(QPainter &painter)
{
    drawPanel(painter, {264, 60, 272, 168});
    drawDiamond(painter, {412, 89}, 3);
    drawDivider(painter, 276, 524, 110);
    drawCaption(painter, {286, 121}, Icon::Crown, "等级");
    drawText(painter, {424, 121, 48, lineHeight}, "状态", {15, gold, Qt::AlignLeft});
    drawCaption(painter, {286, 155}, Icon::Star, "当前经验");
    drawCaption(painter, {286, 187}, Icon::Flag, "升级还需");
    for (const qreal top : {155, 187})
        drawWell(painter, {392, top, 122, lineHeight});
}

void drawMeters(QPainter &painter)
{
    drawPanel(painter, {264, 234, 272, 156});
    const auto meter = [&](qreal top, Icon icon, const QString &caption, QColor colour) {
        drawCaption(painter, {286, top}, icon, caption, colour);
        // The groove is 1.5 larger than the bar on each side. Its edges fall on half pixels, for
        // example 286 - 1.5 = 284.5, so the rim's pen of width 1 fills exactly the pixel from 284
        // to 285 and leaves one pixel free before the bar.
        const QRectF groove = QRectF({286, top + 30}, meterSize).adjusted(-1.5, -1.5, 1.5, 1.5);
        painter.fillRect(groove, alpha(night, 220));
        QPainterPath rim;
        rim.addRect(groove);
        painter.strokePath(rim, QPen(alpha(gold, 130), 1));
    };
    // The meters are 45 apart: the first bar ends at 242 + 30 + 10 = 282, its rim about 2 lower,
    // and the next caption starts at 287.
    meter(242, Icon::Heart, "生命", hp);
    meter(287, Icon::Drop, "魔法", mp);
    meter(332, Icon::Flame, "怒气", tp);
}

void drawParameters(QPainter &painter)
{
    drawPanel(painter, {264, 396, 272, 124});
    const auto parameter = [&](QPointF at, Icon icon, const QString &caption) {
        drawCaption(painter, at, icon, caption);
        // The well starts 60 from the icon's left edge and the word at 24, so a caption has 36
        // pixels before it runs into the well. The columns are 118 apart; the first one's wells
        // end at 396, 8 before the second begins.
        drawWell(painter, {at.x() + 60, at.y(), 50, lineHeight});
    };
    parameter({286, 410}, Icon::Sword, "攻击");
    parameter({286, 444}, Icon::Bolt, "魔攻");
    parameter({286, 478}, Icon::Boot, "敏捷");
    parameter({404, 410}, Icon::Shield, "防御");
    parameter({404, 444}, Icon::Moon, "魔防");
    parameter({404, 478}, Icon::Gem, "幸运");
}

void drawEquipment(QPainter &painter)
{
    painter.drawImage(542, 316, panel({256, 204}, "装备"));
    const auto slot = [&](qreal top, Icon icon, const QString &caption) {
        // Slots are 30 apart and 28 high. The last one ends at 506, inside the panel that ends at
        // 316 + 204 = 520.
        drawCaption(painter, {562, top}, icon, caption);
        drawWell(painter, {628, top, 150, lineHeight});
    };
    slot(358, Icon::Sword, "武器");
    slot(388, Icon::Shield, "盾牌");
    slot(418, Icon::Helmet, "头部");
    slot(448, Icon::Armour, "身体");
    slot(478, Icon::Ring, "饰品");
}

/// The bust on the left, the numbers in the middle, radar and equipment on the right, the profile below.
QImage layout()
{
    return picture(screenSize, [](QPainter &painter) {
        drawScreenFrame(painter, "状态", "STATUS", Icon::Person);
        drawIdentity(painter);
        drawMeters(painter);
        drawParameters(painter);
        drawPanel(painter, {542, 60, 256, 250});
        drawEquipment(painter);
        drawPanel(painter, {18, 526, 780, 80});
        drawCaption(painter, {40, 552}, Icon::Scroll, "简介");
    });
}

/// Three frames with a slanted sheen that runs on from one into the next, so that any part of the strip, and
/// all of it squeezed, is one unbroken bar.
QImage meterStrip(QColor colour)
{
    // Three frames of 228 make a strip of 684 by 10.
    const QSize size(3 * meterSize.width(), meterSize.height());
    return picture(size, [&](QPainter &painter) {
        const QRectF bar({}, size);
        painter.fillRect(bar, vertical(bar, {mix(colour, Qt::white, 0.55), colour, colour.darker(170)}));
        // Slanted by 10 over a height of 10, so it spans the bar only as long as meterSize stays
        // 10 high.
        const QPainterPath sheen = shape("M10 0 L29 0 L19 10 L0 10 Z");
        // A step of 228 / 6 = 38 puts exactly six sheens in each frame, which makes the frames
        // alike and their joints invisible. A frame width that six does not divide would break
        // this.
        for (int left = 0; left < size.width(); left += meterSize.width() / 6)
            painter.fillPath(sheen.translated(left, 0), alpha(Qt::white, 34));
    });
}

} // namespace

void drawStatusScreen(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_status/状态界面-" + name + ".png", image);
    };
    save("整体布局", layout());
    save("生命条", meterStrip(hp));
    save("魔法条", meterStrip(mp));
    save("怒气条", meterStrip(tp));

    // The second plate suits a radar that leaves out the first two axes.
    const QStringList axes = {"生命", "魔法", "攻击", "防御", "魔攻", "魔防", "敏捷", "幸运"};
    save("雷达图", radarPlate(radarSide, 8, axes));
    // mid(2) drops the first two names and leaves the six that the count asks for.
    save("雷达图2", radarPlate(radarSide, 6, axes.mid(2)));

    // The busts are 460 high, just like the middle column from 60 to 520.
    for (int who = 1; who <= 4; ++who)
        output.saveGame(QString("pictures/状态-前视图%1.png").arg(who), bustCard(who, {240, 460}));
}

} // namespace art
