/*
 * Builds the page of basic settings from boxes that each save on their own. Functions such as
 * menuCursor() only describe a piece as data, and pieceBox() turns that description into pictures,
 * check boxes and number boxes. Every editor is bound to the settings record through
 * SavedBox::editing(), which also makes an edit enable the save button of its box. The constructor
 * spreads the boxes over two inner pages and adds the buttons that turn them.
 */
#include "shell/pages/basicpage.h"

#include "controls/dialogs.h"
#include "controls/pictureswap.h"
#include "controls/settingsbox.h"
#include "controls/theme.h"
#include "core/imagefamily.h"
#include "core/settings.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>

namespace kiv {
namespace {

// Describes the save button of one box: its text, the function that writes the settings out, and
// the message shown afterwards. enabledDuringMessage decides whether the button stays enabled
// while that message is up; afterwards it is disabled in either case.
struct SaveButton {
    QString caption;
    void (*save)(WorkingSet &);
    QString message;
    bool enabledDuringMessage = false;
};

/// A card whose boxes edit the settings record. Each edit enables its button, until that has saved them.
class SavedBox : public SettingsBox
{
public:
    SavedBox(WorkingSet &workingSet, const QString &name, const QString &title, const SaveButton &saveButton)
        : SettingsBox(name, title), m_xt(workingSet.xt())
    {
        // The lambda copies saveButton, because callers pass a temporary, but refers to the
        // working set, which must therefore outlive the box. If save throws, the lines after it
        // are skipped and the button stays enabled for another try.
        m_save = button("Command1", saveButton.caption, [this, &workingSet, saveButton] {
            saveButton.save(workingSet);
            m_save->setEnabled(saveButton.enabledDuringMessage);
            tell(this, saveButton.message);
            m_save->setEnabled(false);
        });
        m_save->setEnabled(false);
        m_save->setMinimumWidth(120);
        theme::makePrimary(m_save);
        addToTitle(m_save);
    }

    /// Lets `box` edit a field, whose name it takes.
    template <typename Box>
    Box *editing(const QString &field, Box *box)
    {
        // The field name does double duty, as the key into the record and as the name of the box.
        // The box is returned in its own type, so that callers can go on to set its width or add
        // it to a layout.
        box->bind(bound(m_xt, field));
        box->onEdit([this] { m_save->setEnabled(true); });
        return named(field, box);
    }

private:
    Record m_xt;
    QPushButton *m_save;
};

/// A caption with the name of a field or of a picture in the game's system folder.
struct Entry {
    // For a picture, name is the file name without folder and extension; for a check or a number,
    // it is the field to edit. An empty caption on a picture leaves out the label below it.
    QString caption;
    QString name;
};

/// A piece that all the menus of the game share.
struct Piece {
    // pieceBox() reads this only while it builds the box, so a temporary will do.
    QString name;
    QString title;
    QList<Entry> pictures;
    QList<Entry> checks;
    QList<Entry> numbers;
    SaveButton saveButton;
};

// There is a single picture here and its caption is empty, so it gets the whole height of the
// frame area.
Piece menuCursor()
{
    return {.name = "Container2",
            .title = "菜单指针：",
            .pictures = {{"", "菜单指针"}},
            .checks = {{"使用GIF指针", "指针gif动画"}, {"指针使用滑动动画", "指针滑动动画"}},
            .numbers = {{"GIF动画帧数:", "指针gif动画帧数"},
                        {"GIF动画速度:", "指针gif动画速度"},
                        {"指针偏移X:", "指针偏移x"},
                        {"指针偏移Y:", "指针偏移y"}},
            .saveButton = {"保存菜单指针", writeCursorPlugin, "菜单指针设置保存成功！"}};
}

// This is the one piece that keeps its save button enabled while the success message is shown.
Piece optionFrame()
{
    return {.name = "Container3",
            .title = "菜单选项框：",
            .pictures = {{"边角图片", "菜单选项外框-边角"}, {"边线图片", "菜单选项外框-边线"}},
            .checks = {{"显示边角", "外框是否显示边角"},
                       {"显示边线", "外框是否显示边线"},
                       {"边角滑动效果", "外框是否使用边角滑动效果"}},
            .numbers = {{"边距X:", "外框边角间距x"},
                        {"边距Y:", "外框边角间距y"},
                        {"偏移X:", "平移_外框x"},
                        {"偏移Y:", "平移_外框y"}},
            .saveButton = {"保存选项外框", writeBorderPlugin, "选项外框设置保存成功！", true}};
}

// The two pictures share the frame area equally, since each column has the same stretch.
Piece scrollBar()
{
    return {.name = "Container4",
            .title = "滚动条：",
            .pictures = {{"外框", "滚动条-外框"}, {"内条", "滚动条-内条"}},
            .checks = {{"是否一直显示滚动条", "滚动条是否一直存在"}},
            .numbers = {{"外框X:", "外框偏移x"},
                        {"外框Y:", "外框偏移y"},
                        {"内条X:", "内条偏移x"},
                        {"内条Y:", "内条偏移y"}},
            .saveButton = {"保存滚动条", writeScrollbarPlugin, "滚动条设置保存成功！"}};
}

QWidget *resolutionBox(WorkingSet &workingSet)
{
    auto *box = new SavedBox(workingSet, "Container1", "主分辨率：",
                             {"保存分辨率", saveResolution, "分辨率保存成功！"});
    auto *row = new QHBoxLayout(&box->add(new QWidget));
    row->setContentsMargins({});
    // Each call appends to the row, so the order of the calls puts the X label between the two
    // sides.
    const auto addSide = [&](const QString &field) {
        NumberBox *side = box->editing(field, new NumberBox);
        side->setFixedWidth(96);
        row->addWidget(side);
    };
    addSide("主分辨率x");
    row->addWidget(new QLabel("X"));
    addSide("主分辨率y");
    row->addStretch();
    return box;
}

QWidget *pictureFrames(const ProgramFolder &folder, const QList<Entry> &pictures)
{
    auto *frames = new QWidget;
    // The fixed size keeps the settings beside the pictures aligned from box to box, whether a
    // piece has one picture or two.
    frames->setFixedSize(216, 124);
    auto *row = new QHBoxLayout(frames);
    row->setContentsMargins({});
    for (const auto &[caption, name] : pictures) {
        auto *column = new QVBoxLayout;
        row->addLayout(column, 1);
        // The name becomes a path in the system folder: 滚动条-内条 leads to system\滚动条-内条.png. The
        // stretch of 1 gives the picture all the height that its caption does not need.
        column->addWidget(named(name, swappablePreview(folder, gameImage("system\\" + name + ".png"))), 1);
        if (!caption.isEmpty())
            column->addWidget(new QLabel(caption), 0, Qt::AlignHCenter);
    }
    return frames;
}

QLayout *pieceSettings(SavedBox &box, const Piece &piece)
{
    auto *checks = new QHBoxLayout;
    for (const auto &[caption, field] : piece.checks)
        checks->addWidget(box.editing(field, new CheckBox(caption)));

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    grid->addLayout(checks, 0, 0, 1, 4);
    for (int index = 0; index < piece.numbers.size(); ++index) {
        const auto &[caption, field] = piece.numbers[index];
        // Row 0 holds the checks, so the numbers start at row 1, two to a row, each taking a label
        // column and a box column. Index 0 lands in row 1, column 0; index 1 in row 1, column 2;
        // index 3 in row 2, column 2.
        const int row = 1 + index / 2;
        const int column = index % 2 * 2;
        NumberBox *number = box.editing(field, new NumberBox);
        // The label is a separate widget with no link to the box, so the box needs the caption as
        // its own accessible name.
        number->setAccessibleName(caption);
        grid->addWidget(new QLabel(caption), row, column);
        grid->addWidget(number, row, column + 1);
    }
    // With four numbers the grid has rows 0 to 2, so rowCount() is 3 and the stretch goes to an
    // empty row below them, which keeps the settings at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

QWidget *pieceBox(WorkingSet &workingSet, const Piece &piece)
{
    auto *box = new SavedBox(workingSet, piece.name, piece.title, piece.saveButton);
    auto *row = new QHBoxLayout(&box->add(new QWidget));
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(18);
    row->addWidget(pictureFrames(workingSet.folder(), piece.pictures));
    row->addLayout(pieceSettings(*box, piece), 1);
    return box;
}

QWidget *innerPage(const QString &name, const QList<QWidget *> &boxes)
{
    auto *page = named(name, new QWidget);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    for (QWidget *box : boxes)
        column->addWidget(box);
    // The stretch takes up the spare height, so that a page with few boxes keeps them at the top.
    column->addStretch(1);
    return page;
}

} // namespace

BasicPage::BasicPage(WorkingSet &workingSet)
{
    auto *pages = named("Pageframe1", new QStackedWidget(this));
    pages->addWidget(innerPage("Inner1", {resolutionBox(workingSet), pieceBox(workingSet, menuCursor()),
                                          pieceBox(workingSet, optionFrame())}));
    pages->addWidget(innerPage("Inner2", {pieceBox(workingSet, scrollBar())}));

    // The stack ignores a page that it does not have.
    const auto turnBy = [pages](int step) {
        // The inner lambda copies the pointer and the step, since turnBy is gone by the time a
        // button is clicked. The current index is read at the click, not when the button is made.
        return [pages, step] { pages->setCurrentIndex(pages->currentIndex() + step); };
    };
    auto *pager = new QHBoxLayout;
    pager->addWidget(theme::note("双击图片可以替换它。"), 1);
    pager->addWidget(button("上一页", "上一页", turnBy(-1)));
    pager->addWidget(button("下一页", "下一页", turnBy(1)));

    auto *column = new QVBoxLayout(this);
    column->addWidget(pages, 1);
    column->addLayout(pager);
}

} // namespace kiv
