// What the options that show or hide a window, an avatar or a button store and do.

#include "editors/mainmenu/kivmain.h"
#include "editors/mainmenu/names.h"

namespace kiv {
using namespace mainmenu;
namespace {

// A point 1000 past the lower right corner: an 800 by 600 canvas gives (1800, 1600). An element
// whose corner is put there lies wholly outside the view.
QPoint beyond(const QWidget &canvas)
{
    return {canvas.width() + 1000, canvas.height() + 1000};
}

// Gives the top left corner, not the centre: a 200 wide element on an 800 wide canvas gets x =
// 300. An element larger than the canvas gets a negative corner.
QPoint centredOn(const QWidget &canvas, const Element &element)
{
    return {(canvas.width() - element.width()) / 2, (canvas.height() - element.height()) / 2};
}

} // namespace

// Reads like a plain flag, but a write also stores places and then updates the canvas. Flag and
// places share one transaction, and the canvas follows after it. The lambda copies its helpers
// because it outlives this call.
Binding kivmain::shownFlag(const Element &element, const ChoiceStep &storePlaces,
                           const ChoiceStep &updateCanvas)
{
    const Binding flag = bound(fieldsOf(element).record, element.name() + "hide");
    const auto write = [this, flag, storePlaces, updateCanvas](const QVariant &choice) {
        const bool shown = choice.toInt() == Shown;
        workingSet().db().transact([&] {
            flag.write(choice);
            storePlaces(shown);
        });
        updateCanvas(shown);
    };
    return {flag.read, write};
}

// The flag belongs to the portrait, though the choice covers the window too. Showing centres the
// window; hiding passes the far point as its position but keeps the stored place, which the
// portrait also follows.
Binding kivmain::windowChoice(int number)
{
    Element &window = element(actorWindow(number));
    Element &bust = element(portrait(number));
    const auto storePlaces = [this, &window, &bust](bool shown) {
        const ElementFields fields = fieldsOf(window);
        const QPoint place = shown ? centredOn(cr1(), window) : fields.storedPlace();
        fields.store(shown ? place : beyond(cr1()), place);
        fieldsOf(bust).storePlace(place + portraitOffset());
    };
    return shownFlag(bust, storePlaces, [this, number](bool shown) {
        setShown({actorWindow(number), portrait(number)}, shown);
        角色初始化();
    });
}

Binding kivmain::avatarChoice(int number)
{
    Element &face = element(avatar(number));
    const auto storePlaces = [this, &face](bool shown) {
        // Shown, the centre and the corner are stored: a 100 wide face on an 800 wide canvas gets
        // 400 and 350. Hidden, both are the far point.
        const QPoint place = shown ? centredOn(cr1(), face) : beyond(cr1());
        fieldsOf(face).store(shown ? centreOf({place, face.size()}) : place, place);
    };
    return shownFlag(face, storePlaces, [this, &face](bool shown) {
        face.setVisible(shown);
        头像初始化();
    });
}

Binding kivmain::buttonChoice(const QString &name)
{
    Element &button = element(name);
    const auto storePlaces = [this, &button](bool shown) {
        // A shown button keeps its present spot on the canvas instead of being centred. Hiding
        // writes a fixed far point.
        fieldsOf(button).storeXY(shown ? centreOf(button.geometry()) : QPoint(2000, 2000));
    };
    return shownFlag(button, storePlaces, [&button](bool shown) { button.setVisible(shown); });
}

} // namespace kiv
