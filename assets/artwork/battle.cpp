/*
 * Paints the pictures of the battle screen and hands them to the given Output. The helpers in the
 * unnamed namespace each return a finished image and write nothing; drawBattleScreen calls them
 * and does the saving, so file names are decided there alone. Filled gauges are made apart from
 * the panel that holds their empty tracks, and the two fit because both take their size from
 * gaugeSize.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

constexpr QSize panelSize(196, 112);
constexpr QSize gaugeSize(84, 10);
constexpr QSize listSize(276, 252);

/// A shade over the foot of the battlefield, on which the party's panels stand.
QImage layout()
{
    // The shade starts at alpha 0, so no hard edge shows at y 420 where it meets the battlefield.
    return picture(screenSize, [](QPainter &painter) {
        const QRectF foot(0, 420, screenSize.width(), screenSize.height() - 420);
        painter.fillRect(foot, vertical(foot, {alpha(night, 0), alpha(night, 200), alpha(night, 240)}));
        drawDivider(painter, 10, screenSize.width() - 10, 474);
    });
}

QImage actorPanel()
{
    // A caption is 16 high and starts 3 above its 10 high track, which gives both the same middle
    // line, top + 5. The track ends at 98 + 84 = 182, inside the 196 wide panel.
    return picture(panelSize, [](QPainter &painter) {
        drawPanel(painter, {QPointF(), panelSize});
        painter.drawImage(12, 31, medallion({50, 50}, Icon::Sword));
        const auto meter = [&](qreal top, const QString &caption, QColor colour) {
            drawText(painter, {72, top - 3, 24, 16}, caption, {13, colour, Qt::AlignLeft});
            drawGaugeTrack(painter, {QPointF(98, top), gaugeSize});
        };
        meter(52, "HP", hp);
        meter(70, "MP", mp);
        meter(88, "TP", tp);
    });
}

/// Three phases of a shimmer, and below them the same in the pale colour of a loss.
QImage gaugeSheet(QColor colour)
{
    // The share of ivory runs 0, 0.1, 0.2 in the upper row and 0.5, 0.6, 0.7 in the lower. Frame 4
    // is row 1, phase 1: 0.1 + 0.5 = 0.6.
    return strip(3, 2, [&](int frame) {
        const int row = frame / 3;
        return gauge(gaugeSize, mix(colour, ivory, frame % 3 * 0.1 + row * 0.5));
    });
}

/// Waiting, ready, casting and stopped.
QImage turnSheet()
{
    // Indexed by frame without a check, so the entries must be as many as the frames of the strip.
    const QColor colours[] = {aqua, gold, mp, mist};
    return strip(1, 4, [&](int frame) { return gauge({160, 10}, colours[frame]); });
}

QImage selectionRing()
{
    // The wide faint stroke goes first and looks like a glow round the narrow one. The sparkles
    // lie on the ring itself: 35 - 28 = 7 and 35 + 28 = 63.
    return picture({70, 70}, [](QPainter &painter) {
        QPainterPath ring;
        ring.addEllipse({35, 35}, 28, 28);
        painter.strokePath(ring, QPen(alpha(aqua, 70), 7));
        painter.strokePath(ring, QPen(aqua, 2));
        for (const QPointF point : {QPointF(35, 7), QPointF(63, 35), QPointF(35, 63), QPointF(7, 35)})
            drawSparkle(painter, point, 7);
    });
}

QImage crest()
{
    return picture({78, 28}, [](QPainter &painter) {
        drawDivider(painter, 0, 78, 23);
        drawIcon(painter, {28, 0, 22, 20}, Icon::Crown);
    });
}

/// Light in a character's colour, with a seal that stands behind the head.
QImage aura(int who)
{
    // The seal's middle is (6 + 112, 58 + 112) = (118, 170), the centre of the upper glow; move
    // them together.
    return picture({236, 500}, [&](QPainter &painter) {
        const QColor colour = castColour(who);
        drawGlow(painter, {118, 170}, 118, alpha(colour, 220));
        drawGlow(painter, {118, 300}, 118, alpha(colour, 160));
        painter.drawImage(6, 58, magicCircle(224, mix(colour, paleGold, 0.7), 8));
    });
}

} // namespace

void drawBattleScreen(const Output &output)
{
    const QImage backdrop = dawnscape(screenSize);
    output.save("img/zdbg.jpg", backdrop);
    output.saveGame("battlebacks/战斗背景.png", backdrop);

    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("battlehud/战斗窗口-" + name + ".png", image);
    };
    save("整体布局", layout());
    save("物品选择窗口", panel(listSize, "物品"));
    save("技能选择窗口", panel(listSize, "技能"));
    save("帮助窗口", panel({784, 72}));
    save("角色面板", actorPanel());
    save("atb条", turnSheet());
    save("生命条", gaugeSheet(hp));
    save("魔法条", gaugeSheet(mp));
    save("怒气条", gaugeSheet(tp));
    save("当前选中图形", selectionRing());
    save("角色最前布局", crest());

    for (int who = 1; who <= 4; ++who) {
        output.saveGame(QString("pictures/角色图像-前视图%1.png").arg(who), bust(who, {216, 324}));
        output.saveGame(QString("pictures/角色图像-背景图%1.png").arg(who), aura(who));
    }
}

} // namespace art
