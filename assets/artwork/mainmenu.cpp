/*
 * Paints the main menu in separate pieces and saves each through Output. The layout and the actor
 * panel hold the fixed parts, with empty wells and grooves, while the bars and digit sheets are
 * pictures of their own. The shared gaugeSize ties the two together: grooves and bars are cut from
 * the same constant, so a change there reaches both. The round buttons go through one lambda that
 * builds their file names.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

constexpr QSize buttonSize(60, 70);
constexpr QSize gaugeSize(114, 10);
constexpr QSize digitSize(10, 16);

/// Commands on the left, the party on the right, and a footer for location, play time and gold.
QImage layout()
{
    return picture(screenSize, [](QPainter &painter) {
        drawScreenFrame(painter, "主菜单", "MENU", Icon::Crown);
        drawDivider(painter, 24, 208, 300);
        drawPanel(painter, {18, 558, 780, 48});
        // Offsets count from the icon's left edge. With left 38 and width 220, the icon starts at
        // 38, the caption at 64, and the well runs from 100 to 320. Icon, caption and well are all
        // centred on y 582, the middle of the footer panel.
        const auto field = [&](qreal left, qreal width, Icon icon, const QString &caption) {
            drawIcon(painter, {left, 571, 22, 22}, icon);
            drawText(painter, {left + 26, 566, 36, 32}, caption, {14, gold, Qt::AlignLeft});
            drawWell(painter, {left + 62, 566, width, 32});
        };
        field(38, 220, Icon::Pin, "位置");
        field(344, 140, Icon::Hourglass, "时间");
        field(570, 146, Icon::Coin, "金钱");
    });
}

QImage actorPanel()
{
    return picture({138, 184}, [](QPainter &painter) {
        drawPanel(painter, {0, 0, 138, 184});
        drawDivider(painter, 8, 130, 41);
        drawText(painter, {12, 56, 30, 16}, "Lv",
                 {.size = 16, .colour = gold, .align = Qt::AlignLeft, .serif = true});
        // The groove lies 20 px below `top`: at 110 for HP and at 154 for MP.
        const auto meter = [&](qreal top, const QString &caption, QColor colour) {
            drawText(painter, {12, top, 30, 16}, caption, {13, colour, Qt::AlignLeft});
            drawText(painter, {76, top - 1, 10, 16}, "/", {12, mist});
            drawGaugeTrack(painter, {QPointF(12, top + 20), gaugeSize});
        };
        meter(90, "HP", hp);
        meter(134, "MP", mp);
    });
}

void drawButtons(const Output &output)
{
    const auto button = [&](const QString &name, Icon icon, const QString &caption, QColor enamel = teal) {
        output.saveGame("menus_button/btn_" + name + ".png", medallion(buttonSize, icon, caption, enamel));
    };
    button("道具", Icon::Potion, "物品");
    button("技能", Icon::Book, "技能");
    button("装备", Icon::Sword, "装备");
    button("状态", Icon::Person, "状态");
    button("队形", Icon::Flag, "队形");
    button("音乐书", Icon::Note, "音乐");
    button("选项", Icon::Gear, "选项");
    button("保存", Icon::Quill, "保存");
    button("游戏结束", Icon::Door, "退出", QColor(124, 48, 72));
    button("默认", Icon::Star, "更多");

    using enum Icon;
    int slot = 0;
    for (const Icon icon : {Scroll, Pin, Gem, Crown, Key, Bag, Heart, Flame, Moon, Ring}) {
        // The count rises before it is used, so names run from 1 to 10, and the unnumbered default
        // button saved above keeps its own file.
        const QString n = QString::number(++slot);
        button("自定义" + n, icon, "自定" + n, QColor(84, 62, 140));
        button("默认" + n, Star, "按钮" + n);
    }
}

} // namespace

void drawMainMenuScreen(const Output &output)
{
    const auto save = [&](const QString &name, const QImage &image) {
        output.saveGame("menus_main/主菜单-" + name + ".png", image);
    };
    save("布局", layout());
    save("魔法圈", magicCircle(196));
    save("角色面板", actorPanel());
    save("生命条", gauge(gaugeSize, hp));
    save("魔法条", gauge(gaugeSize, mp));
    save("怒气条", gauge(gaugeSize, tp));
    save("经验条", gauge(gaugeSize, palette::exp));
    save("等级数值", numberSheet(digitSize, gold));
    // A quarter of the way from ivory to hp gives (244, 206, 197), a pale tint of the bar's
    // colour.
    save("生命数值", numberSheet(digitSize, mix(ivory, hp, 0.25)));
    save("魔法数值", numberSheet(digitSize, mix(ivory, mp, 0.35)));
    save("金钱数值", numberSheet({16, 28}, gold));

    drawButtons(output);
    for (int who = 1; who <= 8; ++who)
        output.saveGame(QString("pictures/主菜单-前视图%1.png").arg(who), bustCard(who, {138, 304}));
    for (int who = 1; who <= castSize; ++who)
        output.saveGame(QString("menus_button/主菜单-角色头像%1.png").arg(who), face(who, {44, 44}));
    output.saveGame("menus_button/主菜单-角色头像指针.png", arrow({32, 32}, Qt::DownArrow));
}

} // namespace art
