/*
 * Drives Drag with simulated pointer steps and compares the resulting rectangle, covering
 * resizing, the smallest size and moving.
 */
#include "controls/drag.h"
#include "support/printers.h"

#include <QList>

using namespace kiv;

namespace {

constexpr QRect element(100, 50, 80, 60);

// The start is an offset from the element's corner and the steps are relative. Each resulting
// rectangle is fed into the next step.
QRect dragged(Drag::Kind kind, QPoint from, const QList<QPoint> &steps)
{
    Drag drag(kind, 10);
    QPoint pointer = element.topLeft() + from;
    QRect rect = element;
    drag.press(rect, pointer);
    for (const QPoint step : steps)
        rect = drag.step(rect, pointer += step);
    return rect;
}

} // namespace

TEST(Drag, EachZoneMovesItsEdges)
{
    // An offset of 10 still belongs to the rim, so (10, 10) pulls the top left corner, while (11,
    // 11) moves the whole element.
    const std::pair<QPoint, QRect> zones[] = {
        {{10, 10}, {103, 52, 77, 58}}, {{70, 50}, {100, 50, 83, 62}}, {{0, 59}, {103, 50, 77, 62}},
        {{79, 0}, {100, 52, 83, 58}},  {{70, 30}, {100, 50, 83, 60}}, {{10, 30}, {103, 50, 77, 60}},
        {{40, 10}, {100, 52, 80, 58}}, {{40, 50}, {100, 50, 80, 62}}, {{11, 11}, {103, 52, 80, 60}},
    };
    for (const auto &[from, expected] : zones)
        EXPECT_EQ(dragged(Drag::Kind::Full, from, {{3, 2}}), expected) << from.x() << ',' << from.y();
}

TEST(Drag, AStepThatWouldReachTheGripIsSkippedWhole)
{
    EXPECT_EQ(dragged(Drag::Kind::Full, {75, 55}, {{-69, 0}}), QRect(100, 50, 11, 60));
    // 80 - 70 would leave 10, so the step is dropped together with its 5 downwards. The next step
    // counts from the old size and gives 81.
    EXPECT_EQ(dragged(Drag::Kind::Full, {75, 55}, {{-70, 5}, {1, 0}}), QRect(100, 50, 81, 60));
}

TEST(Drag, AMoveStartsInsideTheRimAndGoesOnAnywhere)
{
    EXPECT_EQ(dragged(Drag::Kind::Move, {10, 10}, {{-500, 0}, {0, -500}}), QRect(-400, -450, 80, 60));
    EXPECT_EQ(dragged(Drag::Kind::Move, {2, 30}, {{3, 0}}), element);
    // The first step ends at offset 5, still on the rim, and is lost; the second reaches 11 and
    // counts in full.
    EXPECT_EQ(dragged(Drag::Kind::Move, {2, 30}, {{3, 0}, {6, 0}}), element.translated(6, 0));
}
