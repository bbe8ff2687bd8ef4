/*
 * Draws the skill screen's pictures: the ground, two list windows, the box for one actor, its two
 * bars and the faces. The constants at the top are shared by pictures that must fit each other,
 * such as the groove in statusBox() and the bar that is saved apart from it.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

constexpr int columnWidth = 546;
// Size of both the grooves and the bars, so a bar laid at the groove's origin covers it exactly.
constexpr QSize gaugeSize(186, 12);
constexpr QSize faceSize(80, 80);

/// A ground for the help text, and a seal where the party appears once a skill needs a target.
QImage layout()
{
    return picture(screenSize, [](QPainter &painter) {
        drawScreenFrame(painter, "技能", "SKILL", Icon::Book);
        drawPanel(painter, {20, 512, columnWidth, 92});
        // Glow, circle and icon share the centre (686, 446): 580 + 212 / 2 and 664 + 44 / 2 are
        // both 686. Move them together, along with the dividers, which run 100 to either side of
        // it.
        drawGlow(painter, {686, 446}, 120, alpha(teal, 150));
        painter.drawImage(580, 340, magicCircle(212, alpha(aqua, 170)));
        drawIcon(painter, {664, 424, 44, 44}, Icon::Flame);
        drawDivider(painter, 586, 786, 314);
        drawDivider(painter, 586, 786, 578);
    });
}

QImage statusBox()
{
    return picture({columnWidth, 104}, [](QPainter &painter) {
        drawPanel(painter, {0, 0, columnWidth, 104});
        drawDivider(painter, 102, 232, 49);
        const auto meter = [&](qreal top, const QString &caption, QColor colour) {
            // The caption's box is 20 high and starts 4 above the groove of 12, so both have their
            // middle at top + 6.
            drawText(painter, {252, top - 4, 32, 20}, caption, {16, colour, Qt::AlignLeft});
            drawGaugeTrack(painter, {QPointF(288, top), gaugeSize});
        };
        meter(28, "HP", hp);
        meter(64, "MP", mp);
    });
}

/// A window with a recess for each entry of two columns.
QImage listWindow(int rows)
{
    constexpr int padding = 18;
    constexpr int rowHeight = 36;
    // The height follows from the rows: six give 36 + 216 = 252, one gives 72.
    const QSize size(columnWidth, 2 * padding + rows * rowHeight);
    return picture(size, [&](QPainter &painter) {
        drawPanel(painter, {QPointF(), size});
        for (int row = 0; row < rows; ++row) {
            // Wells of 251 cover 18 to 269 and 277 to 528, which leaves the padding of 18 at the
            // right as well. A change of columnWidth or padding calls for a new 277 and 251.
            for (const int left : {padding, 277})
                drawWell(painter, QRectF(left, padding + row * rowHeight + 2, 251, rowHeight - 4));
        }
    });
}

} // namespace

void drawSkillScreen(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_skill/技能界面-" + name + ".png", image);
    };
    save("整体布局", layout());
    save("技能窗口", listWindow(6));
    save("类型窗口", listWindow(1));
    save("角色框", statusBox());
    save("角色框生命条", gauge(gaugeSize, hp));
    save("角色框魔法条", gauge(gaugeSize, mp));

    for (int who = 1; who <= 4; ++who) {
        // Each face is saved twice, in the default shape for the box and as a square for the actor
        // window.
        save(QString("框头像%1").arg(who), face(who, faceSize));
        output.saveGame(QString("menus_actorwindow/技能界面-角色头像_%1.png").arg(who),
                        face(who, faceSize, FaceShape::Square));
    }
}

} // namespace art
