/*
 * Describes what stands on the canvas of the save screen, as a tree of element definitions.
 * elements() lists the top level from back to front, and the helpers above it build the windows
 * with their movable parts. The names are shared keys: the settings pages look up children by them
 * and derive record fields from them, and each mode name must match an entry in recordModes().
 * Sample texts only fill the canvas until a page replaces them.
 */
#include "editors/save/canvas.h"

#include "editors/save/files.h"

namespace kiv::save {
namespace {

constexpr int fontSize = 20;
constexpr int lineHeight = 28;
constexpr QSize entrySize(236, lineHeight);

/// A sample value or the word in front of one. The two share a line, one at each end.
ElementDef sample(int number, const QString &text, QPoint at = {})
{
    // Label numbers need to be unique only within one parent; the map and duration parts both have
    // a Label1 and a Label2.
    return {.name = QString("Label%1").arg(number),
            .look = label(text, entrySize, fontSize, Qt::white, Qt::AlignRight),
            .at = at};
}

ElementDef word(int number, const QString &text, QPoint at = {})
{
    return {.name = QString("Label%1").arg(number),
            .look = label(text, entrySize, fontSize, QColor(0xde, 0xba, 0x70)),
            .at = at};
}

/// A part of a window, which moves inside it.
ElementDef part(const QString &name, Look look, int page, std::vector<ElementDef> children)
{
    // The first two mode slots store place and size; the third names the mode without an explicit
    // Stores value. recordModes() defines both.
    return {.name = name,
            .look = std::move(look),
            .modes = {"内部布局2", "内部布局2", "内部布局"},
            .grip = 1,
            .page = page,
            .children = std::move(children)};
}

ElementDef textPart(const QString &name, const QString &text, int width)
{
    const QSize size(width, lineHeight);
    return part(name, container(size), 4, {{.name = "Label1", .look = label(text, size, fontSize)}});
}

// Label numbers are a contract with showParameters: 1 to 6 are titles, 7 and 8 the words for the
// maximums, 9 and 10 their values, and 11 to 16 the values of the six titles.
ElementDef parameterBlock()
{
    // Two columns 252 apart and rows 38 apart: index 5 is at (252, 76), while the maximums at 6
    // and 7 form the fourth row, at y = 114.
    const auto cell = [](int index) { return QPoint(index % 2 * 252, index / 2 * 38); };
    const QStringList titles = {"攻击力", "防御力", "魔法攻击", "魔法防御", "敏捷", "幸运"};
    const QPoint maxHp = cell(6);
    const QPoint maxMp = cell(7);

    std::vector<ElementDef> labels;
    labels.reserve(16);
    for (int index = 0; index < titles.size(); ++index)
        labels.push_back(word(1 + index, titles[index], cell(index)));
    // Taken by value because the items of a braced list are constant. The four start hidden, and
    // the parameter page reveals them.
    for (ElementDef maximum : {word(7, "最大MP", maxMp), word(8, "最大HP", maxHp), sample(9, "1000", maxMp),
                               sample(10, "1000", maxHp)}) {
        maximum.hidden = true;
        labels.push_back(std::move(maximum));
    }
    for (int index = 0; index < titles.size(); ++index)
        labels.push_back(sample(11 + index, "99", cell(index)));
    // The last cell's corner plus one entry gives 488 by 142, which just encloses the whole grid.
    return part("存档角色窗口能力", container(entrySize + QSize(maxMp.x(), maxMp.y())), 5, std::move(labels));
}

ElementDef saveList()
{
    ElementDef cursor = part("存档选择窗口指针", framed({32, 32}), 2,
                             {{.name = "Image2", .look = picture(screenPicture("选择指针"))}});
    // part() leaves swapping unset, so the cursor is completed here. `swapChild` must repeat the
    // name of the child that carries the picture.
    cursor.swap = Swap::Scratch;
    cursor.swapChild = "Image2";
    return {.name = "存档选择窗口",
            .look = framed({236, 546}),
            .modes = {"普通2", "普通2"},
            .kind = Drag::Kind::Full,
            .page = 2,
            .swap = Swap::Scratch,
            .swapChild = "存档序号图片",
            .children = {{.name = "存档序号图片", .look = picture(screenPicture("可选对象"))}, cursor}};
}

// The background comes first among the children, behind the parts laid over it. Only the map and
// duration parts have a Label2, the word that the settings page can change.
ElementDef actorWindow()
{
    return {
        .name = "存档角色窗口",
        .look = framed({536, 290}),
        .modes = {"普通2", "普通"},
        .kind = Drag::Kind::Full,
        .page = 4,
        .swap = Swap::Scratch,
        .swapChild = "存档角色窗口背景",
        .children = {
            {.name = "存档角色窗口背景",
             .look = picture(screenPicture("角色窗口")),
             .modes = {"内部布局2", "内部布局", "内部布局"},
             .grip = 1,
             .takesPointer = false},
            part("存档角色窗口地图", container(entrySize), 4, {sample(1, "地图名称"), word(2, "所在地")}),
            part("存档角色窗口时长", container(entrySize), 4, {sample(1, "00:00:08"), word(2, "游戏时长")}),
            textPart("存档角色窗口名字", "拉尔夫", 120),
            textPart("存档角色窗口等级", "99", 44),
            parameterBlock(),
        }};
}

} // namespace

RecordModes recordModes()
{
    return {
        {"普通2", {Reference::Corner, Stores::PlaceAndSize}},
        {"普通", {Reference::Corner}},
        {"内部布局2", {Reference::Corner, Stores::PlaceAndSize}},
        {"内部布局", {Reference::Corner}},
    };
}

// The `page` numbers must agree with the order in which the kivsave constructor adds its pages.
// The bust starts with slot 1's picture until the bust page stores another.
std::vector<ElementDef> elements()
{
    return {
        {.name = "存档窗口背景",
         .look = picture(screenPicture("整体布局")),
         .page = 1,
         .swap = Swap::Restorable,
         .showsPathOnMiddleClick = true},
        saveList(),
        actorWindow(),
        {.name = "存档截图",
         .look = {.picture = "img\\jietu.jpg", .fit = Picture::Fit::Stretched, .border = true},
         .modes = {"普通2", "普通2"},
         .kind = Drag::Kind::Full,
         .page = 3},
        {.name = "存档立绘",
         .look = picture(busts.path(1)),
         .modes = {"普通2", "普通2", "普通"},
         .page = 6,
         .showsPathOnMiddleClick = true},
    };
}

} // namespace kiv::save
