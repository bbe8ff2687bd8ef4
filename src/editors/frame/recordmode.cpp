/*
 * Translates between an element on the canvas and the numbers stored for it. It derives field
 * names from the element's name, finds the sibling an element is measured from, and computes x and
 * y for each kind of reference. Nothing here moves an element or writes a field.
 */
#include "editors/frame/recordmode.h"

namespace kiv {

ElementFields ElementFields::of(const QString &element, const Record &record)
{
    return {record,          element + "x",  element + "y", element + "left",
            element + "top", element + "宽", element + "高"};
}

Element *ownerOf(const Element &element)
{
    const QString name = element.name();
    const qsizetype underscore = name.indexOf('_');
    // "装备角色窗口名字" gives "装备角色窗口". The lower bound of 0 matters for a one-character name:
    // QString::left returns the whole string for a negative count, so the element would find
    // itself.
    return findElement(*element.parentWidget(),
                       name.left(underscore >= 0 ? underscore : std::max<qsizetype>(name.size() - 2, 0)));
}

QPoint centreOf(const QRect &geometry)
{
    // The sum is truncated, not the half: left -3 and width 5 give int(-0.5) = 0, where
    // CentreByHalves gives -3 + 2 = -1.
    return {int(geometry.x() + geometry.width() / 2.0), int(geometry.y() + geometry.height() / 2.0)};
}

QPoint measure(const Element &element, Reference reference, const ElementFields &fields)
{
    const int left = element.x();
    const int top = element.y();
    const int width = element.width();
    const int height = element.height();
    // Negative when the element is larger than its container.
    const QSize spare = element.parentWidget()->size() - element.size();

    switch (reference) {
    case Reference::Corner:
        return {left, top};
    case Reference::Centre:
        return centreOf(element.geometry());
    case Reference::CentreByHalves:
        return {left + width / 2, top + height / 2};
    case Reference::TopCentre:
        return {centreOf(element.geometry()).x(), top};
    case Reference::HalfCentre:
        return {left - spare.width() / 2, top};
    case Reference::BottomCentre:
        return {left + width / 2, top - spare.height()};
    case Reference::BottomRight:
        return {left - spare.width(), top - spare.height()};
    case Reference::Owner:
    case Reference::OwnerMirroredX: {
        const Element *owner = ownerOf(element);
        const QPoint offset = element.pos() - (owner ? owner->pos() : QPoint());
        return reference == Reference::Owner ? offset : QPoint(-offset.x(), offset.y());
    }
    case Reference::Stored:
        return fields.storedXY();
    }
    Q_UNREACHABLE();
}

} // namespace kiv
