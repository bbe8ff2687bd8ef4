/*
 * Builds the tabs from which a screen is picked. buttonPages spreads the entries of
 * screenChoices() over pages of six buttons, withPager adds the buttons that turn those pages, and
 * the constructor puts the result in the first tab. A click passes the entry's index to the chosen
 * callback, so the order of that list ties button and screen together.
 */
#include "shell/screenchooser.h"

#include "controls/picture.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "shell/screens.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace kiv {
namespace {

constexpr int columns = 2;
constexpr int buttonsOnPage = 6;

QToolButton *screenButton(const ProgramFolder &folder, const ScreenChoice &screen)
{
    QPixmap thumbnail = loadPicture(folder.resolve(screen.thumbnail));
    // A null pixmap means that the thumbnail could not be loaded, so the button falls back to a
    // stock picture.
    if (thumbnail.isNull())
        thumbnail = loadPicture(folder.locate("没有图.jpg"));

    auto *button = named(stemOf(screen.thumbnail), new QToolButton);
    button->setText(screen.caption);
    button->setIcon(thumbnail);
    button->setIconSize({176, 128});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(192, 150);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QStackedWidget *buttonPages(const ProgramFolder &folder, const std::function<void(int)> &chosen)
{
    auto *pages = new QStackedWidget;
    QGridLayout *grid = nullptr;
    for (int index = 0; index < screenChoices().size(); ++index) {
        const int place = index % buttonsOnPage;
        // Index 0 always enters here, so the grid is set before the first button is added. A
        // seventh screen, index 6, would start a second page.
        if (place == 0) {
            // addWidget returns the new page's index, which widget() turns back into the page that
            // the grid lays out.
            grid = new QGridLayout(pages->widget(pages->addWidget(new QWidget)));
            grid->setContentsMargins({});
            grid->setSpacing(2);
        }
        QToolButton *button = screenButton(folder, screenChoices()[index]);
        // The callback and the index are copied, because the click comes long after this function
        // has returned.
        QObject::connect(button, &QToolButton::clicked, button, [chosen, index] { chosen(index); });
        // Fills row by row: place 3 goes to row 1, column 1.
        grid->addWidget(button, place / columns, place % columns);
    }
    return pages;
}

QWidget *withPager(QStackedWidget *pages)
{
    // The stack ignores the index of a page that it does not have.
    const auto turn = [pages](int step) {
        return [pages, step] { pages->setCurrentIndex(pages->currentIndex() + step); };
    };
    auto *pager = new QHBoxLayout;
    pager->addStretch();
    pager->addWidget(button("上一页", "上一页", turn(-1)));
    pager->addWidget(button("下一页", "下一页", turn(+1)));
    pager->addStretch();

    auto *tab = new QWidget;
    auto *column = new QVBoxLayout(tab);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    column->addWidget(pages, 1);
    // Only here do the pager's buttons get the tab as their parent, since the pager was made
    // without one.
    column->addLayout(pager);
    return tab;
}

// Called once for each tab, as a widget can sit in only one of them.
QWidget *announcement()
{
    QLabel *text = theme::heading("下个版本更新");
    text->setAlignment(Qt::AlignCenter);
    return text;
}

} // namespace

ScreenChooser::ScreenChooser(const ProgramFolder &folder, const std::function<void(int)> &chosen)
{
    addTab(named("Page1", withPager(buttonPages(folder, chosen))), "基础界面");
    addTab(named("Page2", announcement()), "扩展界面");
    addTab(named("Page3", announcement()), "战斗界面");
    setFixedWidth(416);
}

} // namespace kiv
