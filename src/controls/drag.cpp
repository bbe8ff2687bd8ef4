/*
 * Works out which edges of an element the pointer holds, and what rectangle a pointer movement
 * makes of it. The mode and the last pointer position carry a drag from one call to the next. Each
 * step counts travel from the previous position, so the caller must pass in the element's current
 * rectangle and not the one at the press.
 */
#include "controls/drag.h"

namespace kiv {
namespace {

constexpr Qt::Edges left = Qt::LeftEdge;
constexpr Qt::Edges right = Qt::RightEdge;
constexpr Qt::Edges top = Qt::TopEdge;
constexpr Qt::Edges bottom = Qt::BottomEdge;
constexpr Qt::Edges whole = left | right | top | bottom;

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

void Drag::press(const QRect &element, QPoint pointer)
{
    m_tag = {pointer, zone(element, pointer)};
}

QRect Drag::step(const QRect &element, QPoint pointer)
{
    // A press on the rim starts nothing, but the drag begins once the pointer slides into a zone.
    if (!m_tag.mode)
        m_tag.mode = zone(element, pointer);
    // The position advances even if the step is refused below, so travel spent against the minimum
    // size is not made up later.
    const QPoint travel = pointer - std::exchange(m_tag.last, pointer);
    if (m_tag.mode == whole)
        return element.translated(travel);

    const auto along = [this](Qt::Edges edge, int distance) { return m_tag.mode & edge ? distance : 0; };
    const QRect resized = element.adjusted(along(left, travel.x()), along(top, travel.y()),
                                           along(right, travel.x()), along(bottom, travel.y()));
    // Only a dragged side is tested. With a grip of 10, pulling the right edge of a 12 wide
    // element in by 2 gives 10, and the whole step is refused.
    const bool tooNarrow = m_tag.mode & (left | right) && resized.width() <= m_grip;
    const bool tooLow = m_tag.mode & (top | bottom) && resized.height() <= m_grip;
    return tooNarrow || tooLow ? element : resized;
}

Qt::CursorShape Drag::cursor(const QRect &element, QPoint pointer) const
{
    // During a drag its mode decides, so the shape holds even when the pointer outruns the edge.
    const Qt::Edges edges = m_tag.mode ? m_tag.mode : zone(element, pointer);
    if (edges == whole)
        return Qt::PointingHandCursor;
    if (edges == (top | left) || edges == (bottom | right))
        return Qt::SizeFDiagCursor;
    if (edges == (bottom | left) || edges == (top | right))
        return Qt::SizeBDiagCursor;
    if (edges & (left | right))
        return Qt::SizeHorCursor;
    return edges ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

Qt::Edges Drag::zone(const QRect &element, QPoint pointer) const
{
    const QPoint at = pointer - element.topLeft();
    if (m_kind == Kind::Full) {
        // In a 100 by 40 element with a grip of 10, the point (95, 5) touches right and top, which
        // gives that corner.
        Qt::Edges touched;
        touched.setFlag(Qt::LeftEdge, within(at.x(), 0, m_grip));
        touched.setFlag(Qt::RightEdge, within(at.x() - element.width(), -m_grip, 0));
        touched.setFlag(Qt::TopEdge, within(at.y(), 0, m_grip));
        touched.setFlag(Qt::BottomEdge, within(at.y() - element.height(), -m_grip, 0));
        // In a small element the zones overlap, and the first of these wins.
        for (const Qt::Edges edges :
             {top | left, bottom | right, bottom | left, top | right, right, left, top, bottom}) {
            if ((touched & edges) == edges)
                return edges;
        }
    }
    const bool inside =
        within(at.x(), m_grip, element.width() - m_grip) && within(at.y(), m_grip, element.height() - m_grip);
    return inside ? whole : Qt::Edges();
}

} // namespace kiv
