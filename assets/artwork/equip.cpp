/*
 * Paints the equipment screen and saves it into two folders, one for the screen's own windows and
 * one for the actor window. Windows made of rows all come from rowPanel, which works out the
 * height from the row count and lets the caller add to each recess. drawEquipScreen calls the
 * helpers and does the saving.
 */
#include "screens.h"
#include "toolkit.h"

namespace art {
using namespace palette;
namespace {

// The game writes a window's rows itself, so the pictures hold no text where it does.
constexpr int padding = 18;
// Also sets the window heights: rowPanel makes 2 * 18 + 36 = 72 for one row and 216 for five.
constexpr int rowHeight = 36;
constexpr int listWidth = 472;

/// A window with one recess for each of its rows.
QImage rowPanel(int rows, const std::function<void(QPainter &, const QRectF &well, int row)> &decorate = {})
{
    // Recesses are 32 high in rows of 36, which leaves a gap of 4 between them; each spans x 14 to
    // 458, the same distance from both edges. An empty std::function throws when called, hence the
    // test before decorate.
    const QSize size(listWidth, 2 * padding + rows * rowHeight);
    return picture(size, [&](QPainter &painter) {
        drawPanel(painter, {QPointF(), size});
        for (int row = 0; row < rows; ++row) {
            const QRectF well(padding - 4, padding + row * rowHeight + 2, listWidth - 2 * padding + 8,
                              rowHeight - 4);
            drawWell(painter, well);
            if (decorate)
                decorate(painter, well, row);
        }
    });
}

QImage slotWindow()
{
    using enum Icon;
    // The order here is the order of the rows, and the length sets the height of the window.
    const QList<Icon> kinds{Sword, Shield, Helmet, Armour, Ring};
    return rowPanel(int(kinds.size()), [&](QPainter &painter, const QRectF &well, int row) {
        drawIcon(painter, {well.right() - 32, well.top() + 4, 24, 24}, kinds[row]);
    });
}

/// Face and name above the rule, the parameters below it.
QImage actorWindow()
{
    // Opacity is lowered last, so that only the seal turns faint. It is centred in the recess: 30
    // + 120 = 14 + 136 and 198 + 120 = 180 + 138.
    return picture({300, 474}, [](QPainter &painter) {
        drawPanel(painter, {0, 0, 300, 474});
        drawGlow(painter, {82, 86}, 80, alpha(aqua, 70));
        drawText(painter, {160, 44, 120, 20}, "EQUIPMENT", {11, mist, Qt::AlignLeft, true, 3});
        drawDivider(painter, 14, 286, 164);
        drawWell(painter, {14, 180, 272, 276});
        painter.setOpacity(0.16);
        painter.drawImage(30, 198, magicCircle(240));
    });
}

/// Three frames side by side: unchanged, raised, lowered.
QImage parameterArrows()
{
    constexpr QSize size(32, 32);
    // SourceAtop keeps the alpha of what is below, so the tint colours the arrow and leaves the
    // clear ground clear. At alpha 190 the arrow's own shading still shows through.
    const auto tinted = [&](Qt::ArrowType direction, QColor colour) {
        return picture(size, [&](QPainter &painter) {
            painter.drawImage(0, 0, arrow(size, direction));
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(QRect({}, size), alpha(colour, 190));
        });
    };
    // The order must stay unchanged, raised, lowered, as the strip takes frames by index. exp is
    // qualified because the C maths function has the same name.
    const QList<QImage> frames{arrow(size, Qt::RightArrow), tinted(Qt::UpArrow, palette::exp),
                               tinted(Qt::DownArrow, hp)};
    return strip(3, 1, [&](int frame) { return frames[frame]; });
}

} // namespace

void drawEquipScreen(const Output &output)
{
    const auto save = [&](const QString &folder, const QString &name, const QImage &image) {
        output.saveGame(folder + "/装备界面-" + name + ".png", image);
    };
    save("menus_equip", "整体布局", screenLayout("装备", "EQUIP", Icon::Sword));
    save("menus_equip", "选项窗口", rowPanel(1));
    save("menus_equip", "装备槽", slotWindow());
    save("menus_equip", "装备列表", rowPanel(4));
    save("menus_equip", "帮助窗口", panel({780, 72}));
    save("menus_actorwindow", "角色窗口", actorWindow());
    save("menus_actorwindow", "能力情况图标", parameterArrows());
    for (int who = 1; who <= 8; ++who)
        save("menus_actorwindow", QString("角色头像_%1").arg(who), face(who, {120, 120}));
}

} // namespace art
