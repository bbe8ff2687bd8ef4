#pragma once

#include <QRect>

namespace kiv {

/// The geometry of dragging one element: which zone the pointer is in, and where a step takes the element.
///
/// Pointer positions and rectangles are in the coordinates of the element's container.
class Drag
{
public:
    enum class Kind {
        Move, ///< moves by its inside
        Full, ///< also resizes by its edges and corners
    };

    /// `grip` is the width of the rim. No side is ever made that small.
    Drag(Kind kind, int grip) : m_kind(kind), m_grip(grip) {}

    /// The left button went down at `pointer`. A drag is measured from here.
    void press(const QRect &element, QPoint pointer);
    /// The pointer moved with the left button alone held. Returns the element's new rectangle.
    QRect step(const QRect &element, QPoint pointer);
    /// The pointer moved without that: any drag is over.
    void release(QPoint pointer) { m_tag = {.last = pointer}; }

    Qt::CursorShape cursor(const QRect &element, QPoint pointer) const;

private:
    /// A drag mode is the edges that follow the pointer: none while idle, all four in a move.
    struct Tag {
        QPoint last;
        Qt::Edges mode;
    };

    Qt::Edges zone(const QRect &element, QPoint pointer) const;

    Kind m_kind;
    int m_grip;
    Tag m_tag;
};

} // namespace kiv
