#pragma once

#include "controls/element.h"
#include "platform/table.h"

#include <QHash>

namespace kiv {

/// What an element's `x` and `y` measure. INT drops the fraction toward zero.
enum class Reference {
    Corner,         ///< left and top, inside its container
    Centre,         ///< INT(left + width / 2), and likewise y
    CentreByHalves, ///< left + INT(width / 2), and likewise y: one less than Centre for some places left of
                    ///< the canvas
    TopCentre,      ///< x as Centre; top
    HalfCentre,     ///< x from where it would stand centred on the canvas; top
    BottomCentre,   ///< x as CentreByHalves; its bottom edge from the canvas's
    BottomRight,    ///< its right and bottom edges from the canvas's
    Owner,          ///< its corner from its owner's
    OwnerMirroredX, ///< the same, but x grows to the left
    Stored,         ///< whatever its fields hold
};

/// Which of its fields a record mode writes. A size is written only where the table has fields for it.
enum class Stores { Nothing, Size, Place, PlaceAndSize };

/// What a record mode does with the element's followers: the elements that it owns and that measure from it.
enum class Followers {
    Stay,
    Move,         ///< to their stored offsets, even while hidden
    MoveAndStore, ///< and their `left` and `top` are written
};

struct RecordMode {
    Reference reference = Reference::Corner;
    Stores stores = Stores::Nothing;
    Followers followers = Followers::Stay;
};

/// An editor's record modes by name. One name may mean different things in different editors.
using RecordModes = QHash<QString, RecordMode>;

/// Where the place and size of one element are stored.
struct ElementFields {
    Record record;
    QString x, y, left, top, width, height;

    /// The usual fields: the element's name with a suffix.
    static ElementFields of(const QString &element, const Record &record);

    QPoint storedXY() const { return {record.integer(x), record.integer(y)}; }
    QPoint storedPlace() const { return {record.integer(left), record.integer(top)}; }
    QSize storedSize() const { return {record.integer(width), record.integer(height)}; }
    FieldValues values(QPoint xy, QPoint place) const
    {
        return {{x, xy.x()}, {y, xy.y()}, {left, place.x()}, {top, place.y()}};
    }
    void store(QPoint xy, QPoint place) const { record.set(values(xy, place)); }
    void storeXY(QPoint xy) const { record.set({{x, xy.x()}, {y, xy.y()}}); }
    void storePlace(QPoint place) const { record.set({{left, place.x()}, {top, place.y()}}); }
};

/// The sibling that `element` belongs to, or null: its name up to the first "_", or else less its last two
/// characters.
Element *ownerOf(const Element &element);

/// The point that Reference::Centre measures.
QPoint centreOf(const QRect &geometry);

/// The `x` and `y` of `element` as it stands. One that has no owner is measured from its container.
QPoint measure(const Element &element, Reference reference, const ElementFields &fields);

} // namespace kiv
