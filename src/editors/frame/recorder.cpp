// The editor's side of the elements' fields: the recorder, which writes them, and the loader, which reads
// them.

#include "editors/frame/screeneditor.h"

#include "editors/frame/statusbar.h"

#include <QScopeGuard>

namespace kiv {

Record ScreenEditor::design() const
{
    return workingSet().record(m_screen.table);
}

// An element whose definition names a table is stored there, the others in the screen's own table.
ElementFields ScreenEditor::fieldsOf(const Element &element) const
{
    const QString &table = element.definition().table;
    return ElementFields::of(element.name(), table.isEmpty() ? design() : workingSet().record(table));
}

bool ScreenEditor::isLocked() const
{
    return m_statusBar->isLocked();
}

// Turning to an element ends typing, so handleKey gives the arrow keys to the element again even
// if a box has the focus.
void ScreenEditor::showName(Element &element)
{
    m_statusBar->showName(element);
    m_typing = false;
}

void ScreenEditor::clearReadout()
{
    m_statusBar->clearReadout();
}

// Measures the element under the named mode, stores the result, carries its followers along and
// shows the numbers. A name that is not among the screen's modes does nothing, and a mode that
// stores nothing still updates the status bar.
void ScreenEditor::记录位置(Element &element, const QString &zblx)
{
    const auto mode = m_screen.modes.constFind(zblx);
    if (mode == m_screen.modes.cend())
        return;

    const QPoint xy = measure(element, mode->reference, fieldsOf(element));
    if (mode->stores != Stores::Nothing) {
        // If the step cannot be stored, whatever it carried along goes back too.
        QList<std::pair<Element *, QPoint>> places;
        for (Element *sibling : elementsIn(*element.parentWidget()))
            places.emplace_back(sibling, sibling->pos());
        // Runs if the transaction throws. Positions are enough to undo the step, since carrying
        // followers never resizes them.
        auto takeBack = qScopeGuard([&places] {
            for (const auto &[sibling, place] : std::as_const(places))
                sibling->move(place);
        });
        workingSet().db().transact([&] {
            // The element comes first, then its followers, all in one transaction.
            store(element, *mode, xy);
            carryFollowers(element, mode->followers);
            recorded(element, zblx);
        });
        takeBack.dismiss();
    }
    m_statusBar->showNumbers(xy, element.size());
}

void ScreenEditor::store(Element &element, const RecordMode &mode, QPoint xy)
{
    // The names bind by position and must keep the member order of ElementFields.
    const auto [record, x, y, left, top, width, height] = fieldsOf(element);
    FieldValues values;
    // Where fields are optional, the presence of x decides for all four place fields. Otherwise
    // they are written unchecked.
    if (mode.stores != Stores::Size && (record.has(x) || !m_screen.fieldsOptional))
        values = {{x, xy.x()}, {y, xy.y()}, {left, element.x()}, {top, element.y()}};
    // The height field likewise speaks for both size fields.
    if (mode.stores != Stores::Place && record.has(height))
        values += {{width, element.width()}, {height, element.height()}};
    if (!values.isEmpty())
        record.set(values);
}

void ScreenEditor::carryFollowers(const Element &owner, Followers followers)
{
    if (followers == Followers::Stay)
        return;

    for (Element *follower : elementsIn(*owner.parentWidget())) {
        // A follower is recognised by its step mode. An unknown mode name yields a default
        // RecordMode, which measures from the corner and so is passed over.
        const Reference reference = m_screen.modes.value(follower->definition().modes.step).reference;
        if ((reference != Reference::Owner && reference != Reference::OwnerMirroredX) ||
            ownerOf(*follower) != &owner)
            continue;
        const ElementFields fields = fieldsOf(*follower);
        if (m_screen.fieldsOptional && !(fields.record.has(fields.x) && fields.record.has(fields.y)))
            continue;

        // Reverses measure. With the owner at (100, 50), a stored (20, 5) puts the follower at
        // (120, 55), or at (80, 55) when x is mirrored.
        const QPoint offset = fields.storedXY();
        follower->move(owner.pos() +
                       (reference == Reference::Owner ? offset : QPoint(-offset.x(), offset.y())));
        if (followers == Followers::MoveAndStore &&
            (fields.record.has(fields.left) || !m_screen.fieldsOptional))
            fields.storePlace(follower->pos());
    }
}

// Place and size are checked separately, so an element with only one of them stored keeps the
// other as it is.
void ScreenEditor::restorePlace(Element &element) const
{
    const ElementFields fields = fieldsOf(element);
    if (fields.record.has(fields.left))
        element.move(fields.storedPlace());
    if (fields.record.has(fields.width))
        element.resize(fields.storedSize());
}

void ScreenEditor::restorePlaces() const
{
    // findChildren searches all levels, so elements inside a window are restored as well.
    for (Element *element : m_canvas->findChildren<Element *>())
        restorePlace(*element);
}

void ScreenEditor::生成字段(Table &table) const
{
    QStringList fields;
    for (const Element *element : elementsIn(*m_canvas)) {
        // Size fields are not added here, which is why storing and restoring test for them.
        for (const char *suffix : {"x", "y", "left", "top"})
            fields.append(element->name() + suffix);
    }
    table.addNumberFields(fields);
}

} // namespace kiv
