/*
 * Describes the equipment screen: its record modes, and its elements with their pictures, pages
 * and nested parts. Most windows come from one builder that puts the layout picture inside the
 * window as a child. The mode names used by the elements must match keys in recordModes(), which
 * says what each mode measures from and what it stores.
 */
#include "editors/equip/canvas.h"

#include "editors/equip/files.h"

namespace kiv::equip {
namespace {

// Counting starts at 1, so HelpPage is 2 and SlotPage is 6. The order has to follow that of the
// editor's pages.
enum Page { ToolPage = 1, HelpPage, CommandPage, ActorPage, ListPage, SlotPage };

/// Every window takes its size from the design.
Look windowFrame()
{
    return framed({});
}

Modes insideWindow()
{
    // Only the first of the three stores place and size; the other two name just a reference.
    return {"内部布局2", "内部布局", "内部布局"};
}

/// A window that holds its layout picture. Until a right-click, the pointer over the picture acts on the
/// window.
ElementDef window(const QString &name, const QString &layoutPicture, Page page, int pictureGrip = 1)
{
    // The child's name is built from the window's, so 装备槽窗口 holds 装备槽窗口布局. swapChild uses the same
    // string and has to stay equal to it.
    const QString layout = name + "布局";
    return {.name = name,
            .look = windowFrame(),
            .modes = {"普通布局2", "普通布局", "普通布局"},
            .kind = Drag::Kind::Full,
            .keysResize = true,
            .page = page,
            .swap = Swap::Scratch,
            .swapChild = layout,
            .children = {{.name = layout,
                          .look = picture(gameImage(layoutPicture)),
                          .modes = insideWindow(),
                          .grip = pictureGrip,
                          .page = page,
                          .swap = Swap::Scratch,
                          .takesPointer = false}}};
}

ElementDef actorWindow()
{
    constexpr QSize nameSize(120, 36);
    ElementDef actor = window("装备角色窗口", "menus_actorwindow\\装备界面-角色窗口.png", ActorPage, 10);
    // Replaces the modes set by the builder: the storing one also moves the window's followers and
    // stores them.
    actor.modes = {"内嵌_角色信息框ok", "内嵌_角色信息框"};
    // The name is a container with a label of the same size inside, so the label fills it. It is
    // added after the layout picture, which stays the first child.
    actor.children.push_back({.name = "装备角色窗口名字",
                              .look = container(nameSize),
                              .modes = insideWindow(),
                              .grip = 1,
                              .page = ActorPage,
                              .children = {{.name = "txt", .look = label("角色名字", nameSize)}}});
    return actor;
}

} // namespace

RecordModes recordModes()
{
    using enum Reference;
    using enum Stores;
    // In most pairs the name ending in 2 or ok stores place and size, and the one without the
    // ending gives only the reference. 普通布局 differs by still storing the size, and 零点 has no plain
    // partner.
    return {
        {"非偏布局2", {Corner, PlaceAndSize, Followers::MoveAndStore}},
        {"非偏布局", {Corner}},
        {"零点", {OwnerMirroredX, PlaceAndSize}},
        {"普通布局2", {Corner, PlaceAndSize}},
        {"普通布局", {Corner, Size}},
        {"内部布局2", {Corner, PlaceAndSize}},
        {"内部布局", {Corner}},
        {"内嵌ok", {Owner, PlaceAndSize}},
        {"内嵌", {Owner}},
        {"内嵌_角色信息框ok", {Corner, PlaceAndSize, Followers::MoveAndStore}},
        {"内嵌_角色信息框", {Corner}},
    };
}

std::vector<ElementDef> elements()
{
    // The portrait is an element of its own, not a child of the character window, and its modes
    // measure from the owner. The help window is also split: its layout picture stands beside it
    // in this list with modes of its own, instead of inside it as with the windows from the
    // builder.
    return {
        {.name = "装备背景窗口",
         .look = picture(gameImage("menus_equip\\装备界面-整体布局.png")),
         .page = ToolPage,
         .swap = Swap::Restorable},
        actorWindow(),
        window("装备选项窗口", "menus_equip\\装备界面-选项窗口.png", CommandPage),
        window("装备槽窗口", "menus_equip\\装备界面-装备槽.png", SlotPage),
        {.name = "装备角色窗口头像",
         .look = picture(faces.path(1)),
         .modes = {"内嵌ok", "内嵌", "内嵌"},
         .grip = 1,
         .page = ActorPage},
        window("装备列表窗口", "menus_equip\\装备界面-装备列表.png", ListPage),
        {.name = "装备帮助窗口布局",
         .look = picture(gameImage("menus_equip\\装备界面-帮助窗口.png")),
         .modes = {"零点", "零点"},
         .page = HelpPage,
         .swap = Swap::Scratch},
        {.name = "装备帮助窗口",
         .look = windowFrame(),
         .modes = {"非偏布局2", "非偏布局"},
         .kind = Drag::Kind::Full,
         .page = HelpPage,
         .children =
             {{.name = "Label1", .look = label("帮助窗口", {84, 36}), .at = {18, 18}, .takesPointer = true}}},
    };
}

} // namespace kiv::equip
