#include "editors/mainmenu/canvas.h"

#include "editors/mainmenu/files.h"
#include "editors/mainmenu/names.h"
#include "editors/mainmenu/plugin.h"

namespace kiv::mainmenu {
namespace {

using Elements = std::vector<ElementDef>;

RecordModes recordModes()
{
    // With "头像3" and "头像2" the portraits follow as well: see kivmain::recorded().
    RecordModes modes = {
        {"头像3", {Reference::Owner, Stores::Place}},
        {"头像2", {Reference::Corner, Stores::Place}},
        {"头像", {Reference::Stored}},
        {"中点", {Reference::Centre, Stores::Place}},
        {"中点-X", {Reference::TopCentre, Stores::Place}},
        {"普通", {Reference::Corner, Stores::Place}},
    };
    for (const QString inner : {"内部布局", "最大值偏移内部布局", "最小值偏移内部布局", "等级偏移内部布局"}) {
        modes.insert(inner, {Reference::Corner});
        modes.insert(inner + '2', {Reference::Corner, Stores::Place});
    }
    return modes;
}

/// Every pointer event stores the element while the layout is unlocked.
Modes storing(const QString &mode)
{
    return {mode, mode};
}

/// A sample text in front of its shadow.
ElementDef textDisplay(const QString &name, const QString &text, QSize size, Qt::Alignment alignment)
{
    const auto letters = [&](QColor ink) { return label(text, size, 20, ink, alignment); };
    return {.name = name,
            .look = container(size),
            .children = {{.name = "Label1", .look = letters(Qt::black), .at = {1, 1}},
                         {.name = "Label2", .look = letters(Qt::white)}}};
}

ElementDef numberDisplay(const QString &name, const QString &sample, QSize size)
{
    return {.name = name, .look = container(size), .children = {{.name = "Image1", .look = picture(sample)}}};
}

ElementDef movable(ElementDef display, const QString &mode, int page = 0)
{
    display.modes = storing(mode);
    display.page = page;
    return display;
}

ElementDef menuButton(const QString &name, const QString &path, std::optional<Swap> swap)
{
    return {.name = name, .look = picture(path), .modes = storing("中点"), .page = ButtonPage, .swap = swap};
}

ElementDef customMenuButton(int number)
{
    ElementDef button = menuButton(customButton(number), customPictures.path(number), Swap::Scratch);
    button.swapFile = customPictures.path(number);
    button.table = continuationTable;
    return button;
}

/// All windows hold the same parts and share their fields. Only those of window 1 take the pointer.
Elements windowParts(int window)
{
    const auto part = [window](ElementDef part, const QString &mode, int page = 0) {
        if (window != 1)
            return ElementDef{.name = part.name, .look = part.look, .children = part.children};
        part.modes = {mode + '2', mode + '2', mode};
        part.grip = 1;
        part.page = page;
        part.clearsOnLeave = false;
        return part;
    };
    const auto gauge = [&part](const QString &name) {
        return part(
            {.name = "角色" + name, .look = stretched(menuPicture(name), {114, 10}), .swap = Swap::Scratch},
            "内部布局");
    };
    const auto number = [&part](const QString &name, const QString &digits, const QString &mode) {
        return part(numberDisplay(name, digits + ".png", {10 * int(digits.size()), 16}), mode, OffsetPage);
    };
    const QString sampleName = QString("角色") + QString("一二三四五六七八").at(window - 1);

    return {
        {.name = "角色窗口背景", .look = picture(menuPicture("角色面板"))},
        gauge("魔法条"),
        gauge("生命条"),
        part({.name = "角色1状态", .look = picture("状态.png")}, "内部布局"),
        part(textDisplay("角色1名字", sampleName, {70, 26}, Qt::AlignHCenter), "内部布局"),
        number("角色1生命值", "400", "最小值偏移内部布局"),
        number("角色1生命最大值", "1400", "最大值偏移内部布局"),
        number("角色1魔法值", "400", "最小值偏移内部布局"),
        number("角色1魔法最大值", "1400", "最大值偏移内部布局"),
        number("角色1等级", "20", "等级偏移内部布局"),
    };
}

/// A portrait, and its window in front of it. What is done to the first pair holds for all.
void addActor(Elements &elements, int number)
{
    ElementDef bust{.name = portrait(number), .look = picture(portraits.path(number))};
    ElementDef window{.name = actorWindow(number),
                      .modes = {"头像2", "普通"},
                      .page = WindowPage,
                      .children = windowParts(number)};
    if (number == 1) {
        bust.modes = {"头像3", "头像", "头像"};
        bust.page = WindowPage;
        window.swap = Swap::ClassForm;
        window.swapChild = "角色窗口背景";
    }
    elements.push_back(std::move(bust));
    elements.push_back(std::move(window));
}

Elements canvasElements()
{
    Elements elements = {
        {.name = "主菜单布局图",
         .look = picture(menuPicture("布局")),
         .page = ToolPage,
         .swap = Swap::Scratch},
        {.name = "主菜单魔法圈",
         .look = picture(menuPicture("魔法圈")),
         .modes = storing("中点"),
         .page = CirclePage,
         .swap = Swap::Restorable},
        movable(textDisplay("主菜单时间", "00:00:02", {100, 28}, Qt::AlignLeft), "普通"),
        movable(numberDisplay("主菜单金钱", "999999.png", {96, 28}), "中点-X", SheetPage),
    };
    const CommandButton &item = commandButtons.front();
    for (const CommandButton &command : commandButtons) {
        elements.push_back(menuButton(command.element, buttonPicture(command.picture),
                                      &command == &item ? Swap::NoBackup : Swap::Scratch));
    }
    elements.push_back(
        movable(textDisplay("主菜单按钮名字", "物品", {60, 30}, Qt::AlignHCenter), "普通", ButtonPage));
    elements.push_back(customMenuButton(1));

    addActor(elements, 1);
    elements.push_back(menuButton("主菜单激活按钮", buttonPicture(item.picture), std::nullopt));
    elements.push_back(movable(textDisplay("主菜单位置", "地图名称测试", {150, 28}, Qt::AlignLeft), "普通"));
    for (int number = 2; number <= actorWindowCount; ++number)
        addActor(elements, number);

    for (int number = 1; number <= avatarCount; ++number) {
        elements.push_back({.name = avatar(number),
                            .look = picture(avatars.path(number)),
                            .modes = storing("中点"),
                            .page = AvatarPage,
                            .hidden = true});
    }
    for (int number = 2; number <= customButtonCount; ++number)
        elements.push_back(customMenuButton(number));
    return elements;
}

} // namespace

Screen screen()
{
    return {.form = "kivmain",
            .caption = "KIVMAIN",
            .table = mainTable,
            .thumbnail = "img\\main.jpg",
            .testMap = "data\\主菜单.json",
            .modes = recordModes(),
            .elements = canvasElements(),
            .writePlugins = writePlugins,
            .pack = packList()};
}

} // namespace kiv::mainmenu
