/*
 * Lays out a window's entries in a grid and draws its ground, its list and the help line. cell()
 * places an entry by its index and capacity() limits how many are drawn, and both rely on the same
 * padding.
 */
#include "window.h"

#include "cursor.h"

namespace game {

QRect Window::cell(int index) const
{
    constexpr int gap = 8;
    const int count = std::max(columns, 1);
    // The last column has no gap after it, so one is added before dividing. A width of 236 with
    // two columns gives (236 - 36 + 8) / 2 = 104, and cells 96 wide.
    const int pitch = (area.width() - 2 * padding + gap) / count;
    return {area.x() + padding + index % count * pitch, area.y() + padding + index / count * rowHeight,
            pitch - gap, rowHeight};
}

int Window::capacity() const
{
    const int rows = (area.height() - 2 * padding) / std::max(rowHeight, 1);
    // Even a window too small for one row shows an entry, and the upper limits keep the product at
    // 10000.
    return std::clamp(rows, 1, 100) * std::clamp(columns, 1, 100);
}

void Window::drawGround(Stage &stage, bool used, const QString &picture, QPoint offset) const
{
    if (used)
        return stage.picture(picture, area.topLeft() + offset);
    stage.painter().setPen(QPen(Qt::white, 2));
    stage.painter().setBrush(QColor(16, 32, 58, 200));
    stage.painter().drawRoundedRect(area.adjusted(1, 1, -1, -1), 6, 6);
}

void Window::drawList(Stage &stage, const QList<Entry> &entries) const
{
    for (int index = 0; index < entries.size() && index < capacity(); ++index) {
        stage.text(line(index), entries[index].name, {fontSize});
        stage.text(line(index), entries[index].figure, {fontSize, gold, Qt::AlignRight});
    }
    drawScrollBar(stage, area, entries.size() > capacity());
}

QRect fromMiddle(const Stage &stage, QPoint place, QSize size)
{
    // With a screen 816 wide and a window 600 wide, an x of 0 becomes 108.
    return {place + QPoint((stage.rect().width() - size.width()) / 2, 0), size};
}

void drawHelp(Stage &stage, QPoint corner, const QString &text, int fontSize)
{
    stage.text({corner + QPoint(Window::padding, Window::padding), QSize(0, 36)}, text, {fontSize});
}

} // namespace game
