/*
 * Paints the item screen and the pictures for choosing an actor. drawItemScreen saves the screen's
 * own windows and category plates, then calls drawPartyPictures, which saves into another folder
 * under another prefix. The other helpers only return images.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

constexpr QSize optionSize(102, 38);
constexpr QSize listSize(540, 396);
constexpr QSize boxSize(220, 96);
// Used for the empty tracks in selectionBox and for the filled bars saved beside it, so that a bar
// covers its track exactly.
constexpr QSize gaugeSize(120, 10);

/// Categories, list and help on the left; the right is kept free for the party.
QImage layout()
{
    // The help panel ends at x 22 + 540 = 562, and nothing is painted for the party to the right
    // of it. Its width is that of listSize; keep the two equal.
    return picture(screenSize, [](QPainter &painter) {
        drawScreenFrame(painter, "物品", "ITEMS", Icon::Bag);
        drawPanel(painter, {22, 518, 540, 86});
    });
}

QImage selectionBox()
{
    // The tracks end at 44 + 120 = 164, which leaves 56 pixels of the box free beside them.
    return picture(boxSize, [](QPainter &painter) {
        drawPanel(painter, {QPointF(), boxSize});
        const auto meter = [&](qreal top, const QString &caption, QColor colour) {
            drawText(painter, {14, top - 3, 28, 16}, caption, {13, colour, Qt::AlignLeft});
            drawGaugeTrack(painter, {QPointF(44, top), gaugeSize});
        };
        meter(50, "HP", hp);
        meter(72, "MP", mp);
    });
}

/// Face, name and state above the rule, and six parameter values in two columns below it.
QImage actorWindow()
{
    // Captions fill the wells row by row: number 3 goes to column 1, row 1, at x 14 + 98 = 112 and
    // y 118 + 30 = 148. The third row ends at 204, so a seventh caption would run past the 220
    // high window.
    return picture({220, 220}, [](QPainter &painter) {
        drawPanel(painter, {0, 0, 220, 220});
        drawDivider(painter, 10, 210, 106);
        const QStringList captions{"攻击", "防御", "魔攻", "魔防", "敏捷", "幸运"};
        for (int i = 0; i < captions.size(); ++i) {
            const QRectF well = QRect(14 + i % 2 * 98, 118 + i / 2 * 30, 94, 26);
            drawWell(painter, well);
            drawText(painter, well.adjusted(6, 0, 0, 0), captions[i], {13, gold, Qt::AlignLeft});
        }
    });
}

/// The pictures with which the item and skill screens let the player choose an actor.
void drawPartyPictures(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_actorwindow/物品界面-" + name + ".png", image);
    };
    save("选择框", selectionBox());
    save("生命条", gauge(gaugeSize, hp));
    save("魔法条", gauge(gaugeSize, mp));
    save("角色窗口", actorWindow());
    save("界限箭头", arrow({32, 32}, Qt::DownArrow));
    save("选择全部角色", plate({220, 40}, "全体成员", Icon::Flag, Light::Lit));
    // A square picture shows 140 units of the figure each way, here at 80 / 140 of their size.
    for (int who = 1; who <= 8; ++who)
        save(QString("角色头像_%1").arg(who), face(who, {80, 80}, FaceShape::Square));
}

} // namespace

void drawItemScreen(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_item/道具界面-" + name + ".png", image);
    };
    save("布局", layout());
    save("物品窗口", panel(listSize));
    save("道具选项", plate(optionSize, "物品", Icon::Potion));
    save("武器选项", plate(optionSize, "武器", Icon::Sword));
    save("防具选项", plate(optionSize, "防具", Icon::Shield));
    save("关键道具选项", plate(optionSize, "重要", Icon::Key));
    // An empty caption and no icon, in the size of the labelled plates.
    save("空白选项", plate(optionSize, {}));
    drawPartyPictures(output);
}

} // namespace art
