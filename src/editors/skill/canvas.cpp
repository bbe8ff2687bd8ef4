#include "editors/skill/canvas.h"

#include "editors/skill/files.h"

namespace kiv::skill {
namespace {

Look ownPicture(const QString &name)
{
    return picture(gameImage("menus_skill\\技能界面-" + name + ".png"));
}

/// The item screen shows the same file.
Look itemPicture(const QString &name)
{
    return picture(gameImage("menus_actorwindow\\物品界面-" + name + ".png"));
}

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

ElementDef listEntry(const QString &name, const QString &text, int left, bool takesPointer = false)
{
    return {.name = name, .look = label(text, {80, 36}, 22), .at = {left, 18}, .takesPointer = takesPointer};
}

ElementDef layoutPicture(const QString &name, const QString &file, int page)
{
    return {.name = name,
            .look = ownPicture(file),
            .modes = {"零点", "零点"},
            .keysResize = true,
            .page = page,
            .swap = Swap::Scratch};
}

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

ElementDef selectionBox(const QString &name, std::optional<Swap> swap)
{
    return {.name = name, .look = itemPicture("选择框"), .modes = {"普通", "普通"}, .page = 7, .swap = swap};
}

ElementDef part(const QString &name, Look look, int page = 0, std::optional<Swap> swap = {})
{
    return {.name = name,
            .look = std::move(look),
            .modes = {"内嵌ok", "内嵌", "内嵌"},
            .grip = 1,
            .page = page,
            .swap = swap};
}

ElementDef textPart(const QString &name, const Look &text, int page = 0)
{
    ElementDef box = part(name, container(text.size), page);
    box.children = {{.name = "txt", .look = text}};
    return box;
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

std::vector<ElementDef> elements()
{
    const Look states = picture("状态.png");
    const Look number = label("999", {44, 28});
    const Look smallNumber = label("999", {36, 22}, 16);
    return {
        {.name = "背景", .look = ownPicture("整体布局"), .page = 1, .swap = Swap::Scratch},
        layoutPicture("技能窗口布局", "技能窗口", 2),
        hidden(actorPanel("技能当前选择框", itemPicture("选择框"), "内嵌_角色选择框", 7, Swap::Restorable)),
        hidden(selectionBox("技能上一个选择框", Swap::Restorable)),
        hidden(selectionBox("技能下一个选择框", Swap::Restorable)),
        helpWindow(),
        selectionBox("技能隐藏选择框", std::nullopt),
        actorPanel("技能角色窗口", itemPicture("角色窗口"), "内嵌_角色信息大", 5),
        actorPanel("技能信息窗口", ownPicture("角色框"), "内嵌_角色信息小", 4),
        layoutPicture("技能类型窗口布局", "类型窗口", 3),
        window("技能窗口", "半中点", 2, {listEntry("Label1", "雷电术", 26, true)}),
        window("技能类型窗口", "普通布局", 3,
               {listEntry("Label1", "魔法", 26), listEntry("Label2", "必杀技", 285)}),

        part("技能角色窗口头像", picture(actorFaces.path(1)), 5),
        part("技能角色窗口状态", states),
        part("技能信息窗口血条", ownPicture("角色框生命条"), 0, Swap::Scratch),
        part("技能信息窗口蓝条", ownPicture("角色框魔法条"), 0, Swap::Scratch),
        keepingReadout(part("技能信息窗口状态", states, 4)),
        part("技能信息窗口头像", picture(boxFaces.path(1)), 4),
        hidden(part("技能当前选择框状态", states)),
        hidden(part("技能当前选择框名字", label("角色名字", {80, 28}, 16))),
        hidden(part("技能当前选择框血条", itemPicture("生命条"))),
        hidden(part("技能当前选择框蓝条", itemPicture("魔法条"))),
        textPart("技能信息窗口生命", number, 4),
        textPart("技能信息窗口魔法", number, 4),
        hidden(textPart("技能当前选择框生命", smallNumber)),
        hidden(textPart("技能当前选择框魔法", smallNumber)),
        textPart("技能角色窗口名字", label("角色名字", {88, 28}, 18)),
        textPart("技能信息窗口名字", label("角色名字", {96, 28}), 4),
    };
}

} // namespace kiv::skill
