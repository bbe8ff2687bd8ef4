/*
 * Sets up a screen editor with property pages, sample controls and a component panel over its
 * canvas. When an element is recorded, its place goes back into the component's record and the
 * panel's grid is refreshed. The page numbers used by the sample buttons and by showPage() rest on
 * the order in which the constructor adds the pages, so a page put in between would shift them.
 */
#include "prototype/testkiv.h"

#include "controls/dialogs.h"
#include "controls/movecontrol.h"
#include "editors/frame/statusbar.h"
#include "editors/item/files.h"
#include "editors/item/plugin.h"
#include "platform/desktop.h"
#include "prototype/componentpanel.h"
#include "prototype/components.h"
#include "prototype/filetools.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace kiv {
namespace {

Screen prototypeScreen()
{
    return {.form = "testkiv",
            .caption = "测试工程",
            .thumbnail = item::thumbnail,
            .elements = {{.name = "物品隐藏选择框", .look = picture(partyPicture("选择框")), .hidden = true}},
            .writePlugins = item::writePlugins,
            .pack = item::packList(),
            .openedByHub = false,
            .takesKeys = false,
            .canvasSize = {816, 624}};
}

} // namespace

// The panel is made after the base class, as its constructor already reads the canvas and the
// working set.
testkiv::testkiv(WorkingSet &workingSet)
    : ScreenEditor(workingSet, prototypeScreen()), m_panel(new prototype::ComponentPanel(*this))
{
    for (const char *title : {"选择窗口设置", "", "物品窗口设置", "角色头像设置"})
        addPage(title);
    addToolsPage();
    addSampleButtons();
    addCopyButton();
    addSparePages();
    showPage(6);
}

void testkiv::记录位置(Element &element, const QString &)
{
    // An element that has no record, or whose record has a mode that does not begin with "普通", is
    // left unrecorded.
    const auto component = prototype::componentOf(element, prototype::components(workingSet()));
    if (!component || !component->text("记录方式").startsWith("普通"))
        return;

    // Position and coordinate fields both take the top left corner of the element.
    FieldValues values = {{"组件位置x", element.x()},
                          {"组件位置y", element.y()},
                          {"组件坐标x", element.x()},
                          {"组件坐标y", element.y()}};
    // A negative width means that no size is stored yet. With -1 in the record, an element of 96
    // by 48 stores 96 and 48; later calls find 96 and leave the size alone.
    if (component->number("组件尺寸w") < 0)
        values += {{"组件尺寸w", element.width()}, {"组件尺寸h", element.height()}};
    component->set(values);
    pf2().showNumbers(element.pos(), element.size());
    // The grid shows the position fields, so it has to be filled again.
    m_panel->refresh();
}

void testkiv::addToolsPage()
{
    // The fixed name keeps this to one label: while the canvas has a "text11", another click does
    // nothing.
    const auto placeLabel = [this] {
        if (!findElement(cr1(), "text11"))
            new pvk_label({"text11", *this, folder(), cr1(), {}});
    };
    PropertyPage &page = addPage("自定义物品类型");
    // The first button opens and closes the panel. isHidden() asks for the panel's own state,
    // whether or not its parents are on screen.
    page.addPlainBox("cr1", "组件")
        .addRow({button("Command1", "生成组件", [this] { m_panel->setVisible(m_panel->isHidden()); }),
                 button("Command3", "Command1", placeLabel)});

    auto *list = named("Edit1", new QPlainTextEdit);
    list->setFixedHeight(360);
    SettingsBox &reader = page.addPlainBox("cr2", "读取插件参数");
    reader.add(button("Command2", "Command1", [this, list] { readParameters(*list); }));
    reader.add(list);
}

void testkiv::addSampleButtons()
{
    const auto add = [this](const QString &name, int page, QPoint at,
                            const std::function<void(const Placement &)> &make) {
        // Page, place and maker are copied into the command, as it runs after these parameters are
        // gone.
        pf2().addControl(button(name, "Command1", [=, this] { placeSample(page, at, make); }));
    };
    add("Command2", 2, {50, 50}, [](const Placement &place) { new pvk_lbtxt(place, "左起点X："); });
    add("Command1", 3, {10, 8}, [](const Placement &place) { new pvk_topt(place, "超级无敌大标题"); });
    // The picture is asked for at the click, so the one picked last is used, and an empty path if
    // none has been picked.
    add("Command3", 3, {50, 50}, [this](const Placement &place) {
        new pvk_touxiang(place, m_panel->controlPage().face(), "超级无敌大标题");
    });
}

void testkiv::placeSample(int number, QPoint at, const std::function<void(const Placement &)> &make)
{
    // One name serves all samples, so a page holds one at a time. Two buttons share page 3:
    // whichever is clicked first places its control, and the other then just shows the page.
    QWidget &container = *page(number).widget();
    if (!findElement(container, "text10"))
        make({"text10", *this, folder(), container, at});
    showPage(number);
}

void testkiv::addCopyButton()
{
    // A cancelled choice does nothing. If merging fails, the folder is not opened.
    QPushButton *copy = button("Command1", "Command1", [this] {
        if (const auto exported = pickExportFolder(this)) {
            prototype::mergeIntoGameProject(*exported);
            openOnDesktop(*exported);
        }
    });
    // It belongs to no page, so the pages give up a strip at their foot.
    constexpr int stripHeight = 44;
    // The parent of any page holds them all. If it is 600 high it shrinks to 556; the strip starts
    // there, and the margins leave the button 28 high from 564.
    QWidget &pages = *page(1).parentWidget();
    pages.resize(pages.width(), pages.height() - stripHeight);
    copy->setParent(this);
    copy->setGeometry(
        QRect(pages.x(), pages.height(), pages.width(), stripHeight).marginsRemoved({10, 8, 10, 8}));
}

/// Five empty pages, which no command shows yet. A right-click puts them away.
void testkiv::addSparePages()
{
    auto *pages = named("pf5", new QStackedWidget(this));
    for (int number = 1; number <= 5; ++number)
        pages->addWidget(named(QString("Page%1").arg(number), new Card));
    // They take the same place as the component panel.
    pages->setGeometry(m_panel->geometry());
    pages->hide();
    onClick(
        pages, [pages] { pages->hide(); }, Qt::RightButton);
}

void testkiv::readParameters(QPlainTextEdit &list)
{
    const auto path = pickFile(this, "选择插件文件", "插件文件 (*.txt *.js)");
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return tell(this, "你想读的文件(" + *path + (file.exists() ? ")打不开呀！" : ")不存在！"));
    // New entries go after the text already there, so several files can be read in turn. A script
    // without parameters leaves the list untouched.
    if (const QString parameters = prototype::parametersIn(file.readAll()); !parameters.isEmpty())
        list.setPlainText(trimBlanks(QString(list.toPlainText() + parameters)));
}

} // namespace kiv
