/*
 * Describes the canvas of the item screen as data: the named ways to record a place, and the
 * elements with their looks, drag kinds and property pages. The two tables hang together by name,
 * since the `modes` of an element are keys of recordModes(). A name altered in one has to be
 * altered in the other.
 */
#include "editors/item/canvas.h"

#include "editors/frame/followers.h"
#include "editors/item/files.h"

namespace kiv::item {
namespace {

// Called for four categories: "武器" gives the element "物品武器选项", with the picture that
// optionPicture() names. Only "防具" shows its path on a middle click.
ElementDef option(const QString &category)
{
    return {.name = "物品" + category + "选项",
            .look = picture(optionPicture(category)),
            .modes = {"全中点2", "全中点", "全中点"},
            .page = 6,
            .swap = Swap::Scratch,
            .showsPathOnMiddleClick = category == "防具"};
}

ElementDef selectionBox(const QString &name, const Modes &modes)
{
    return {.name = name,
            .look = picture(partyPicture("选择框")),
            .modes = modes,
            .page = 2,
            .swap = Swap::Scratch};
}

} // namespace

RecordModes recordModes()
{
    using enum Reference;
    using enum Stores;
    // In the four pairs that differ by a final 2, that form stores the place, with or without the
    // size; its partner stores the size alone or names nothing to store. Entries that leave out a
    // member take its default. Three entries have followers moved and stored along with their
    // owner.
    return {
        {"半中点2", {HalfCentre, PlaceAndSize, Followers::MoveAndStore}},
        {"半中点", {HalfCentre, Size}},
        {"全中点2", {CentreByHalves, PlaceAndSize}},
        {"全中点", {CentreByHalves}},
        {"c-全中点2", {CentreByHalves, Place}},
        {"c-全中点", {CentreByHalves}},
        {"普通2", {Corner, PlaceAndSize}},
        {"普通", {Corner}},
        {"零点", {Owner, PlaceAndSize}},
        {"内嵌ok", {Owner, PlaceAndSize}},
        {"内嵌", {Owner}},
        {"内嵌_角色选择框", {Corner, PlaceAndSize, Followers::MoveAndStore}},
        {"内嵌_角色信息大", {Corner, PlaceAndSize, Followers::MoveAndStore}},
    };
}

std::vector<ElementDef> elements()
{
    const Modes byCorner{"普通2", "普通"};
    const Look stateIcon = picture("状态.png");
    const Look name = label("角色名字", {96, 28}, 18);
    // The labels for life and magic share this look, so a change here reaches both.
    const Look number = label("999", {40, 22}, 18);
    // The order is the stacking order: the background comes first and lies beneath the rest. The
    // "道具" button stands after the three selectionBox() elements and so covers them where they
    // overlap. A new element has to be placed by what it should cover.
    return {
        {.name = "物品背景", .look = picture(screenPicture("布局")), .page = 1, .swap = Swap::Scratch},
        option("武器"),
        option("防具"),
        option("关键道具"),
        layoutPartner("物品窗口列表布局", picture(screenPicture("物品窗口")), 4),
        selectionBox("物品当前选择框", {"内嵌_角色选择框", "普通", "普通"}),
        selectionBox("物品上一个选择框", byCorner),
        selectionBox("物品下一个选择框", byCorner),
        option("道具"),
        {.name = "物品帮助窗口",
         .look = panel({524, 70}),
         .modes = byCorner,
         .kind = Drag::Kind::Full,
         .children = {{.name = "Edit1", .look = label("这里是帮助信息窗口。", {260, 36}), .at = {18, 18}}}},
        {.name = "物品窗口列表",
         .look = panel({524, 380}),
         .modes = {"半中点2", "半中点"},
         .kind = Drag::Kind::Full,
         .keysResize = true,
         .page = 4,
         .children = {{.name = "Label1", .look = label("回复药", {120, 36}), .at = {26, 18}},
                      {.name = "Label2",
                       .look = label("9999", {60, 36}, 20, Qt::white, Qt::AlignRight),
                       .at = {190, 18}}}},
        {.name = "物品隐藏选择框",
         .look = picture(partyPicture("选择框")),
         .modes = byCorner,
         .hidden = true},

        {.name = "物品角色窗口",
         .look = picture(partyPicture("角色窗口")),
         .modes = {"内嵌_角色信息大", "普通", "普通"},
         .page = 3,
         .swap = Swap::Scratch,
         .showsPathOnMiddleClick = true},
        follower("物品角色窗口头像", picture(partyFaces.path(1)), 5),
        follower("物品角色窗口状态", stateIcon),
        follower("物品角色窗口名字", name),

        follower("物品当前选择框血条", picture(partyPicture("生命条")), 0, Swap::Scratch),
        follower("物品当前选择框蓝条", picture(partyPicture("魔法条")), 0, Swap::Scratch),
        follower("物品当前选择框状态", stateIcon),
        textFollower("物品当前选择框生命", "label2", number),
        textFollower("物品当前选择框魔法", "label2", number),
        textFollower("物品当前选择框名字", "label2", name),
    };
}

} // namespace kiv::item
