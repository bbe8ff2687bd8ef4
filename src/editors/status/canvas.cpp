/*
 * Describes the status screen's canvas as data. Small builders make elements of a few kinds, and
 * elements() combines them with sample values so that the design can be judged without a running
 * game. The modes store a place and no size, so moving an element is what gets recorded.
 */
#include "editors/status/canvas.h"

#include "editors/status/files.h"

namespace kiv::status {
namespace {

constexpr int lineHeight = 28;

/// An element that stores its corner and can be grabbed all over.
ElementDef movable(const QString &name, Look look, int page = 0)
{
    return {.name = name,
            .look = std::move(look),
            .modes = {"普通布局2", "普通布局", "普通布局"},
            .grip = 1,
            .page = page};
}

// The label fills its container exactly and does not take the pointer, unlike the one in
// profile().
ElementDef labelBox(const QString &name, const QString &sample, int width)
{
    const QSize size(width, lineHeight);
    ElementDef box = movable(name, container(size));
    box.children = {{.name = "Label1", .look = label(sample, size)}};
    return box;
}

/// Its label swallows the pointer, so the box is grabbed beside it.
ElementDef profile()
{
    ElementDef box = movable("状态帮助窗口", framed({668, 56}), 2);
    box.children = {
        {.name = "Label1", .look = label("简介信息", {84, lineHeight}), .at = {4, 1}, .takesPointer = true}};
    return box;
}

// The kind serves as picture name and as name suffix: "生命条" becomes 状态角色生命条, the name under which
// the kivstatus constructor looks the meter up.
ElementDef meter(const QString &kind)
{
    ElementDef meter = movable("状态角色" + kind, stretched(screenPicture(kind), {228, 10}));
    meter.swap = Swap::Scratch;
    return meter;
}

} // namespace

// The radar uses the 中点 pair and is placed by its centre; the elements from movable() are placed
// by their corner.
RecordModes recordModes()
{
    return {
        {"普通布局2", {Reference::Corner, Stores::Place}},
        {"普通布局", {Reference::Corner}},
        {"中点2", {Reference::Centre, Stores::Place}},
        {"中点", {Reference::Centre}},
    };
}

// The page numbers rely on the page order in the kivstatus constructor: the radar and the profile
// belong to page 2, the bust to page 4.
std::vector<ElementDef> elements()
{
    return {
        {.name = "状态背景窗口",
         .look = picture(screenPicture("整体布局")),
         .page = 1,
         .swap = Swap::Restorable},
        profile(),
        labelBox("状态等级", "20", 48),
        labelBox("状态经验", "40899", 110),
        labelBox("状态下一级经验", "6262", 110),
        labelBox("状态装备槽1", "长剑", 130),
        labelBox("状态装备槽2", "盾牌", 130),
        labelBox("状态装备槽3", "羽毛帽", 130),
        labelBox("状态装备槽4", "皮布衣", 130),
        labelBox("状态装备槽5", "力量戒指", 130),
        labelBox("状态名字", "拉尔夫", 104),
        labelBox("状态职业", "Hero", 80),
        movable("状态窗口", picture("img\\状态.png")),
        labelBox("状态生命值", "400  /  1400", 128),
        labelBox("状态魔法值", "280  /     280", 128),
        labelBox("状态怒气值", "100", 48),
        meter("怒气条"),
        meter("魔法条"),
        meter("生命条"),
        {.name = "状态雷达",
         .look = picture(screenPicture("雷达图")),
         .modes = {"中点2", "中点", "中点"},
         .grip = 1,
         .page = 2},
        labelBox("状态防御", "50", 44),
        labelBox("状态魔防", "50", 44),
        labelBox("状态幸运", "50", 44),
        movable("状态立绘", picture(busts.path(1)), 4),
        labelBox("状态攻击力", "50", 44),
        labelBox("状态魔力", "50", 44),
        labelBox("状态敏捷", "50", 44),
    };
}

} // namespace kiv::status
