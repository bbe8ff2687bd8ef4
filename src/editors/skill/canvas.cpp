/*
 * Describes the skill screen's canvas as data: recordModes() defines how named modes measure and
 * store a place, and elements() lists the pictures, windows and follower parts that use those
 * modes. An element refers to its mode by name, so a name used in elements() needs its entry in
 * recordModes(). Element names matter outside too, as the editor looks elements up by them and the
 * plugin writer reads design fields that begin with them.
 */
#include "editors/skill/canvas.h"

#include "editors/frame/followers.h"
#include "editors/skill/files.h"

namespace kiv::skill {
namespace {

// ownPicture("角色框") asks for menus_skill\技能界面-角色框.png, so callers pass just the part that varies.
Look ownPicture(const QString &name)
{
    return picture(gameImage("menus_skill\\技能界面-" + name + ".png"));
}

Look sharedPicture(const QString &name)
{
    return picture(partyPicture(name));
}

// Derives both mode names from one: "半中点" gives "半中点2", which stores place and size and takes
// followers along, and then plain "半中点". A new base name needs both entries in recordModes().
ElementDef window(const QString &name, const QString &mode, int page, std::vector<ElementDef> samples)
{
    return {.name = name,
            .look = framed({546, 72}),
            .modes = {mode + "2", mode},
            .kind = Drag::Kind::Full,
            .keysResize = true,
            .page = page,
            .children = std::move(samples)};
}

// At top 18 the 36-high label sits in the middle of the 72-high frame, since 18 + 36 + 18 = 72. It
// takes the pointer itself, unlike the labels from sampleType().
ElementDef sampleSkill(const QString &text)
{
    return {.name = "Label1", .look = label(text, {80, 36}, 22), .at = {26, 18}, .takesPointer = true};
}

ElementDef sampleType(const QString &name, const QString &text, int left)
{
    return {.name = name, .look = label(text, {80, 36}, 22, Qt::lightGray), .at = {left, 18}};
}

// The sample text is 510 wide and starts at 18, which leaves the same 18 free at the right of the
// 546-wide frame.
ElementDef helpWindow()
{
    return {.name = "技能帮助窗口",
            .look = framed({546, 92}),
            .modes = {"普通", "普通", "普通"},
            .children = {{.name = "Edit1",
                          .look = label("这里是帮助信息窗口，字体大小，位置等都可以修改。", {510, 36}),
                          .at = {18, 18}}}};
}

/// A picture that carries its parts along in `mode`.
ElementDef actorPanel(const QString &name, Look look, const QString &mode, int page,
                      Swap swap = Swap::Scratch)
{
    return {
        .name = name, .look = std::move(look), .modes = {mode, "普通", "普通"}, .page = page, .swap = swap};
}

// The swap is optional because 技能隐藏选择框 is built with none, while the previous and next boxes are
// Restorable.
ElementDef selectionBox(const QString &name, std::optional<Swap> swap)
{
    return {
        .name = name, .look = sharedPicture("选择框"), .modes = {"普通", "普通"}, .page = 7, .swap = swap};
}

ElementDef hidden(ElementDef element)
{
    element.hidden = true;
    return element;
}

ElementDef keepingReadout(ElementDef element)
{
    element.clearsOnLeave = false;
    return element;
}

} // namespace

RecordModes recordModes()
{
    using enum Reference;
    // Shared by the three panels with parts of their own: the panel stores its place but no size,
    // and its followers are moved and stored with it.
    constexpr RecordMode withParts{Corner, Stores::Place, Followers::MoveAndStore};
    return {
        {"普通布局2", {Corner, Stores::PlaceAndSize, Followers::MoveAndStore}},
        {"普通布局", {Corner}},
        {"半中点2", {HalfCentre, Stores::PlaceAndSize, Followers::MoveAndStore}},
        {"半中点", {HalfCentre}},
        {"普通", {Corner, Stores::PlaceAndSize}},
        {"零点", {Owner, Stores::Place}},
        {"内嵌ok", {Owner, Stores::Place}},
        {"内嵌", {Owner}},
        {"内嵌_角色选择框", withParts},
        {"内嵌_角色信息大", withParts},
        {"内嵌_角色信息小", withParts},
    };
}

// The page numbers must match the order in which the kivskill constructor adds its pages. Parts of
// 技能当前选择框 start hidden like the box itself, and showPanel() finds them by the box's name plus a
// suffix, so a new part has to be added there as well.
std::vector<ElementDef> elements()
{
    const Look states = picture("状态.png");
    const Look number = label("999", {44, 28});
    const Look smallNumber = label("999", {36, 22}, 16);
    return {
        {.name = "背景", .look = ownPicture("整体布局"), .page = 1, .swap = Swap::Scratch},
        layoutPartner("技能窗口布局", ownPicture("技能窗口"), 2),
        hidden(actorPanel("技能当前选择框", sharedPicture("选择框"), "内嵌_角色选择框", 7, Swap::Restorable)),
        hidden(selectionBox("技能上一个选择框", Swap::Restorable)),
        hidden(selectionBox("技能下一个选择框", Swap::Restorable)),
        helpWindow(),
        selectionBox("技能隐藏选择框", std::nullopt),
        actorPanel("技能角色窗口", sharedPicture("角色窗口"), "内嵌_角色信息大", 5),
        actorPanel("技能信息窗口", ownPicture("角色框"), "内嵌_角色信息小", 4),
        layoutPartner("技能类型窗口布局", ownPicture("类型窗口"), 3),
        window("技能窗口", "半中点", 2, {sampleSkill("雷电术")}),
        window("技能类型窗口", "普通布局", 3,
               {sampleType("Label1", "魔法", 26), sampleType("Label2", "必杀技", 285)}),

        follower("技能角色窗口头像", picture(actorFaces.path(1)), 5),
        follower("技能角色窗口状态", states),
        follower("技能信息窗口血条", ownPicture("角色框生命条"), 0, Swap::Scratch),
        follower("技能信息窗口蓝条", ownPicture("角色框魔法条"), 0, Swap::Scratch),
        keepingReadout(follower("技能信息窗口状态", states, 4)),
        follower("技能信息窗口头像", picture(boxFaces.path(1)), 4),
        hidden(follower("技能当前选择框状态", states)),
        hidden(follower("技能当前选择框名字", label("角色名字", {80, 28}, 16))),
        hidden(follower("技能当前选择框血条", sharedPicture("生命条"))),
        hidden(follower("技能当前选择框蓝条", sharedPicture("魔法条"))),
        textFollower("技能信息窗口生命", "txt", number, 4),
        textFollower("技能信息窗口魔法", "txt", number, 4),
        hidden(textFollower("技能当前选择框生命", "txt", smallNumber)),
        hidden(textFollower("技能当前选择框魔法", "txt", smallNumber)),
        textFollower("技能角色窗口名字", "txt", label("角色名字", {88, 28}, 18)),
        textFollower("技能信息窗口名字", "txt", label("角色名字", {96, 28}), 4),
    };
}

} // namespace kiv::skill
