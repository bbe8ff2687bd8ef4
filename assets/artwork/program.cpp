/*
 * Draws the pictures that lie outside the game's image folder, so their paths go through save and
 * start at the output folder itself. The emblem serves both as the icon and as part of the logo.
 * The plugin chart is laid out from a table: each group and row moves a running `top` down the
 * page. Pictures bound for JPEG paint an opaque ground first, because that format has no
 * transparency.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

QImage emblem(int side)
{
    return picture({side, side}, [&](QPainter &painter) {
        // The shapes below use a 64 by 64 grid, whatever side is asked for.
        painter.scale(side / 64.0, side / 64.0);
        const QRectF area(0, 0, 64, 64);
        const QPainterPath gem = shape("M32 2 L59 17 L59 47 L32 62 L5 47 L5 17 Z");
        painter.fillPath(gem, vertical(area, {teal.lighter(130), navy}));
        // A radius of 26 just stays within the gem, whose slanting sides lie about 26.2 from the
        // centre. The rim and the letter come later so that the glow does not tint them.
        drawGlow(painter, area.center(), 26, alpha(aqua, 130));
        painter.strokePath(gem, roundPen(gilding(area), 3));
        drawText(painter, area, "K", {.size = 38, .colour = gold, .serif = true});
    });
}

QImage logo()
{
    return picture({220, 72}, [](QPainter &painter) {
        painter.drawImage(4, 4, emblem(64));
        drawText(painter, {76, 2, 138, 46}, "KIV",
                 {.size = 50, .colour = gold, .serif = true, .spacing = 12});
        // Eight characters of 13 px and seven gaps of 3 take 125 of the 138 px.
        drawText(painter, {76, 50, 138, 18}, "可视化界面编辑器", {.size = 13, .colour = mist, .spacing = 3});
    });
}

QImage placeholder()
{
    return picture({200, 146}, [](QPainter &painter) {
        const QRectF area(0, 0, 200, 146);
        painter.fillRect(area, vertical(area, {navy, night}));
        drawGlow(painter, {100, 58}, 70, alpha(teal, 150));
        painter.strokePath(shape("M68 32 L132 32 L132 82 L68 82 Z"), roundPen(alpha(gold, 190), 2));
        // The hills and the small circle form one path, so a single translucent fill gives both
        // the same tone.
        painter.fillPath(shape("M73 77 L91 52 L103 67 L111 59 L127 77 Z O117 45 5"), alpha(mist, 170));
        drawText(painter, {0, 94, 200, 24}, "暂无图片", {.size = 15, .colour = mist, .spacing = 3});
        drawDivider(painter, 40, 160, 126);
    });
}

QImage helpIcon()
{
    return picture({32, 32}, [](QPainter &painter) {
        const QRectF disc(2, 2, 28, 28);
        painter.setPen(QPen(gilding(disc), 2));
        painter.setBrush(vertical(disc, {teal, navy}));
        painter.drawEllipse(disc);
        drawText(painter, disc, "?", {21, paleGold});
    });
}

QImage pluginOrder()
{
    // Each pair holds a plugin's file name without its suffix and its purpose.
    struct Group {
        QString title;
        QColor colour;
        QList<std::pair<QString, QString>> plugins;
    };
    // The order here is the order shown and numbered. The 14 rows end at 664; one more would end
    // at 701, below both the panel's edge at 692 and the picture's at 700, so a new row needs a
    // taller layout.
    const Group groups[] = {
        {"核心", gold, {{"ZUR_CoreEngine", "核心引擎"}}},
        {"图层与分类",
         aqua,
         {{"Pelna_MenuBackground", "多层背景"},
          {"Pelna_MenuParticle", "多层粒子"},
          {"Pelna_MenuCircle", "多层魔法圈"},
          {"Pelna_ItemCategory", "物品分类"}}},
        {"通用部件",
         palette::exp,
         {{"KIV_MenuCursor", "菜单指针"}, {"KIV_CursorBorder", "选项外框"}, {"KIV_Scrollbar", "滚动条"}}},
        {"界面",
         tp,
         {{"KIV_SceneMenu", "主菜单"},
          {"KIV_SceneItem", "物品界面"},
          {"KIV_SceneSkill", "技能界面"},
          {"KIV_SceneEquip", "装备界面"},
          {"KIV_SceneStatus", "状态界面"},
          {"KIV_SceneFile", "存档界面"}}},
    };
    return picture({640, 700}, [&](QPainter &painter) {
        painter.fillRect(0, 0, 640, 700, night);
        drawPanel(painter, {8, 8, 624, 684});
        drawText(painter, {0, 26, 640, 40}, "插件排序",
                 {.size = 30, .colour = gold, .serif = true, .spacing = 8});
        drawText(painter, {0, 68, 640, 24}, "请在插件列表中按以下顺序自上而下排列", {15, mist});
        drawDivider(painter, 40, 600, 102);
        qreal top = 120;
        // Kept outside the group loop so that numbers run on: 1, 2 to 5, 6 to 8, then 9 to 14.
        int position = 0;
        for (const Group &group : groups) {
            // A row takes 33 px and a gap of 4. The last gap is left out, so three rows give a
            // brace of 107, level with the last well.
            const QRectF brace(140, top, 3, qreal(group.plugins.size()) * 37 - 4);
            painter.fillRect(brace, group.colour);
            drawText(painter, {20, top, 108, brace.height()}, group.title,
                     {16, group.colour, Qt::AlignRight});
            for (const auto &[name, purpose] : group.plugins) {
                drawWell(painter, {152, top, 448, 33});
                drawText(painter, {156, top, 36, 33}, QString::number(++position), {17, group.colour});
                drawText(painter, {200, top, 280, 33}, name + ".js", {17, ivory, Qt::AlignLeft});
                drawText(painter, {480, top, 106, 33}, purpose, {15, mist, Qt::AlignRight});
                top += 37;
            }
            // With the row's own gap, this leaves 14 px between groups.
            top += 10;
        }
    });
}

} // namespace

void drawProgramPictures(const Output &output)
{
    output.save("img/logo.png", logo());
    output.save("img/icon.ico", emblem(64));
    output.save("img/rm.jpg", dawnscape({320, 200}));
    output.save("img/没有图.png", placeholder());
    output.save("img/没有图.jpg", placeholder());
    output.save("img/help_questionmark_32px.png", helpIcon());
    // The strip is as wide as its text: two cells of 10 make 20 by 16 here, and the six larger
    // cells further down make 96 by 28.
    output.save("img/20.png", number("20", {10, 16}, gold));
    output.save("img/400.png", number("400", {10, 16}));
    output.save("img/1400.png", number("1400", {10, 16}));
    output.save("img/999999.png", number("999999", {16, 28}, gold));
    output.save("img/状态.png", iconTile(32, Icon::Bolt, QColor(132, 76, 180)));
    output.save("插件排序.jpg", pluginOrder());
}

} // namespace art
