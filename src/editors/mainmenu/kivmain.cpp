#include "editors/mainmenu/kivmain.h"

#include "editors/mainmenu/canvas.h"
#include "editors/mainmenu/files.h"
#include "editors/mainmenu/names.h"

namespace kiv {
using namespace mainmenu;
namespace {

void reloadPicturesIn(const QWidget &container)
{
    for (Picture *picture : container.findChildren<Picture *>())
        picture->reload();
}

} // namespace

kivmain::kivmain(WorkingSet &workingSet) : ScreenEditor(workingSet, mainmenu::screen())
{
    const QSize panelSize = element(actorWindow(1)).child("角色窗口背景").size();
    for (int number = 1; number <= actorWindowCount; ++number)
        element(actorWindow(number)).resize(panelSize);
    restoreCanvas();

    extendToolPage();
    addWindowPage();
    addAvatarPage();
    addButtonPage();
    addCirclePage();
    addSheetPage();
    addOffsetPage();
}

void kivmain::基础初始化()
{
    for (const char *name : {"主菜单金钱", "主菜单位置", "主菜单时间", "主菜单魔法圈"})
        restorePlace(element(name));
}

void kivmain::角色初始化()
{
    reloadActorPictures();
    restoreActors();
}

void kivmain::头像初始化()
{
    for (int number = 1; number <= avatarCount; ++number)
        element(avatar(number)).reload();
    restoreAvatars();
}

void kivmain::按钮初始化()
{
    for (Element *button : elementsIn(cr1())) {
        if (button->definition().page == ButtonPage)
            button->reload();
    }
    restoreButtons();
}

void kivmain::reloadCanvas()
{
    reloadPicturesIn(cr1());
    restoreCanvas();
}

void kivmain::reloadActorPictures()
{
    for (int number = 1; number <= actorWindowCount; ++number) {
        element(portrait(number)).reload();
        reloadPicturesIn(element(actorWindow(number)));
    }
}

void kivmain::restoreCanvas()
{
    基础初始化();
    restoreActors();
    restoreAvatars();
    restoreButtons();
}

void kivmain::restoreActors()
{
    for (int number = 1; number <= actorWindowCount; ++number) {
        Element &window = element(actorWindow(number));
        Element &bust = element(portrait(number));
        for (Element *piece : elementsIn(window) + QList{&window, &bust})
            restorePlace(*piece);
        if (hasFlag(bust, Hidden) || !folder().hasFile(bust.path()))
            setShown({window.name(), bust.name()}, false);
    }
}

void kivmain::restoreAvatars()
{
    for (int number = 1; number <= avatarCount; ++number) {
        Element &face = element(avatar(number));
        restorePlace(face);
        if (hasFlag(face, Hidden) || !folder().hasFile(face.path()))
            face.hide();
    }
}

void kivmain::restoreButtons()
{
    const auto restore = [this](Element &button) {
        restorePlace(button);
        button.setVisible(hasFlag(button, Shown));
    };
    for (const CommandButton &command : commandButtons)
        restore(element(command.element));
    restore(element("主菜单按钮名字"));
    restorePlace(element("主菜单激活按钮"));

    for (int number = 1; number <= customButtonCount; ++number) {
        Element &button = element(customButton(number));
        restorePlace(button);
        button.setHidden(hasFlag(button, Hidden));
        const bool hasOwn = folder().hasFile(customPictures.path(number));
        if (const QString path = (hasOwn ? customPictures : defaultPictures).path(number);
            path != button.path())
            button.setPath(path);
    }
}

bool kivmain::hasFlag(const Element &element, Flag flag) const
{
    return fieldsOf(element).record.number(element.name() + "hide") == int(flag);
}

void kivmain::recorded(Element &moved, const QString &zblx)
{
    if (zblx == "头像2") {
        carryPortraits({moved.name()});
    } else if (zblx == "头像3") {
        QStringList others;
        for (int number = 2; number <= actorWindowCount; ++number)
            others.append(actorWindow(number));
        carryPortraits(others);
    }
}

QPoint kivmain::portraitOffset() const
{
    return fieldsOf(element(portrait(1))).storedXY();
}

void kivmain::carryPortraits(const QStringList &windows)
{
    const Record record = design();
    const QPoint offset = portraitOffset();
    FieldValues values;
    for (const QString &window : windows) {
        Element &bust = element(window + "立绘");
        bust.move(element(window).pos() + offset);
        values += ElementFields::of(bust.name(), record).values(offset, bust.pos());
    }
    record.set(values);
}

} // namespace kiv
