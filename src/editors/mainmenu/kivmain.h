#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// The editor of the game's main menu.
class kivmain : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivmain(WorkingSet &workingSet);

    // These bring a part of the canvas back to what the design and the picture files hold. None writes.

    /// The gold, the location, the play time and the magic circle.
    void 基础初始化();
    /// The actor windows, their parts and their portraits. What is hidden stays hidden.
    void 角色初始化();
    /// The avatars. What is hidden stays hidden.
    void 头像初始化();
    /// The command buttons and their name, the activation button and the custom buttons.
    void 按钮初始化();
    /// All of the above, and every other picture.
    void reloadCanvas();
    /// The pictures of the actor windows and the portraits, and nothing else.
    void reloadActorPictures();

protected:
    void recorded(Element &element, const QString &zblx) override;

private:
    /// What the fields that end in "hide" hold.
    enum Flag { Shown = 1, Hidden = 2 };
    using ChoiceStep = std::function<void(bool shown)>;

    // The loader: places and visibility, for elements that have their pictures already.
    void restoreCanvas();
    void restoreActors();
    void restoreAvatars();
    void restoreButtons();
    bool hasFlag(const Element &element, Flag flag) const;

    /// Where every portrait stands, measured from its window.
    QPoint portraitOffset() const;
    /// Puts the portraits of `windows` there, and stores them in one write.
    void carryPortraits(const QStringList &windows);

    void extendToolPage();
    void addWindowPage();
    void addAvatarPage();
    void addButtonPage();
    void addCommandButtonBox(PropertyPage &page);
    void addCustomButtonBox(PropertyPage &page);
    void addCirclePage();
    void addSheetPage();
    void addOffsetPage();
    PropertyPage &addSettingsPage(const QString &title);

    // The choices that show or hide an element. The game knows no flags for these: it is told of a hidden one
    // by a place off its screen.
    Binding shownFlag(const Element &element, const ChoiceStep &storePlaces, const ChoiceStep &updateCanvas);
    Binding windowChoice(int number);
    Binding avatarChoice(int number);
    Binding buttonChoice(const QString &name);
};

} // namespace kiv
