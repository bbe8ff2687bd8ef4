/*
 * Builds two settings pages that add components to the screen being edited, one for pictures and
 * one for controls. ComponentPage supplies what both share: the name box, page numbers that switch
 * the editor's view, and path boxes filled by a picker. Each create() checks its input first and
 * only then changes files, records or the screen, throwing a Failure for input that it refuses. An
 * image component is stored as a picture file and a record before its element appears; the control
 * page just places a widget on the chosen page.
 */
#include "prototype/componentpages.h"

#include "controls/dialogs.h"
#include "controls/movecontrol.h"
#include "controls/pwk_putong.h"
#include "platform/failure.h"
#include "prototype/components.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kiv::prototype {
namespace {

QPlainTextEdit *editBox()
{
    auto *box = named("Edit1", new QPlainTextEdit);
    box->setFixedHeight(72);
    return box;
}

} // namespace

ComponentPage::ComponentPage(ScreenEditor &editor, const QString &name, const QString &title,
                             const QString &nameCaption)
    : SettingsBox(name, title), m_editor(editor), m_name(text("Text1", nameCaption))
{
}

NumberBox &ComponentPage::pageNumber(const QString &name, const QString &caption)
{
    NumberBox &box = number(name, caption);
    // While a number is being edited, one that is not a page is ignored; it becomes a Failure only
    // when pageIn() reads it on creation.
    box.onEdit([this, &box] {
        if (isPage(box.value()))
            m_editor.showPage(int(box.value()));
    });
    return box;
}

int ComponentPage::pageIn(const NumberBox &box) const
{
    if (!isPage(box.value()))
        throw Failure(QString("页面必须是 1 到 %1 之间的数字！").arg(m_editor.pageCount()));
    return int(box.value());
}

QLineEdit &ComponentPage::pathBox(const QString &name, const QString &caption, Action browse)
{
    auto *box = named(name, new QLineEdit);
    // The path can be chosen but not typed, so what create() finds here came from a picker.
    box->setReadOnly(true);
    // The layout belongs to the new widget, which thereby becomes the parent of the box and the
    // button.
    auto *row = new QHBoxLayout(&add(caption, new QWidget));
    row->setContentsMargins({});
    row->addWidget(box, 1);
    row->addWidget(button("Command2", "浏览", std::move(browse)));
    return *box;
}

ImagePage::ImagePage(ScreenEditor &editor) : ComponentPage(editor, "Page1", "图像组件", "组件名称:")
{
    m_mode = &add("记录方式", dropDown("Combo2", {"普通", "零点", "半中点", "全中点", "父窗", "子窗",
                                                  "普通父布局", "半中父布局", "普通子布局", "纯图像"}));
    m_preview = &add(named("Image1", new Picture(editor.folder(), Picture::Fit::Preview)));
    m_preview->setFixedHeight(110);
    m_preview->setCursor(Qt::PointingHandCursor);
    onDoubleClick(m_preview, [this] { pickPicture(); });
    note("（双击选择图片）");
    check("Check1", "是否隐藏");
    m_folder = &pathBox("Text2", "组件路径:", [this] { pickTargetFolder(); });
    text("Text3", "横轴代码:");
    text("Text4", "竖轴代码:");
    text("Text5", "宽度代码:");
    text("Text6", "高度代码:");
    m_page = &pageNumber("Text7", "激活页面:");
    m_help = &add("帮助信息:", editBox());
}

void ImagePage::pickPicture()
{
    // A cancelled dialog gives no file and leaves the earlier choice in place.
    if (const auto file = pickPng(this))
        m_preview->setPath(*file);
}

void ImagePage::pickTargetFolder()
{
    const ProgramFolder &folder = m_editor.folder();
    // The backslash at the end lets create() append the file name directly: `test\www\img\` and
    // `a` give `test\www\img\a.png`.
    if (const auto chosen = pickFolder(this, folder.resolve("test\\www\\img"), "选择组件路径", "文件夹"))
        m_folder->setText(pathInGame(folder, *chosen) + '\\');
}

bool ImagePage::create()
{
    const auto name = newNameIn(m_name, m_editor.workingSet());
    if (!name)
        return false;
    // All checks come before replacePicture(), so a refused component leaves no picture behind.
    // The name has to be valid as a file name because the picture is named after it.
    requireFreeName(*name, m_editor.cr1());
    requireValidFileName(*name);
    if (m_preview->path().isEmpty())
        throw Failure(noPicture);
    if (m_folder->text().isEmpty())
        throw Failure("还没有选择组件路径！");
    // A component need not have a page.
    const int page = m_page->value() == 0 ? 0 : pageIn(*m_page);

    // The file is named after the component, not after the picture that was picked.
    const QString picture = m_folder->text() + *name + ".png";
    replacePicture(m_editor.folder(), picture, m_preview->path(), Swap::Scratch);
    // The size is read from the file now in place, so the record describes the picture that the
    // component will show.
    const QSize size = loadPicture(m_editor.folder().resolve(picture)).size();
    components(m_editor.workingSet())
        .append({{"组件名称", *name},
                 {"组件类型", "图像类"},
                 {"记录方式", m_mode->currentText()},
                 {"组件图片", picture},
                 {"组件尺寸w", size.width()},
                 {"组件尺寸h", size.height()},
                 {"激活页面", page}});
    // Comes last, as the element is given the stored path and the picture must be there by then.
    new Element(pwk_putong(*name, picture, {}), m_editor, m_editor.folder(), &m_editor.cr1());
    return true;
}

void ImagePage::pasteLeft()
{
    // For a component `a`, this gives `' + cr1.a.Left + ';'`, a piece to be put inside a quoted
    // string. It replaces what the clipboard held and goes in at the cursor of the help box.
    QGuiApplication::clipboard()->setText("' + cr1." + trimBlanks(m_name.text()) + ".Left + ';'");
    m_help->setFocus();
    m_help->paste();
}

ControlPage::ControlPage(ScreenEditor &editor) : ComponentPage(editor, "Page2", "控件组件", "控件名称:")
{
    m_kind = &add("记录方式", dropDown("Combo1", {"纯标题", "文本框", "单选框", "头像框"}));
    m_length = &number("Text2", "文本长度:");
    m_page = &pageNumber("Text6", "所在页面：");
    m_faceBox = &pathBox("Text7", "头像路径:", [this] { pickFace(); });
    add("代码语句:", editBox());
    add(button("Command5", "新建组件", [this] { create(); }));
}

void ControlPage::pickFace()
{
    if (const auto file = pickPng(this)) {
        // The face is kept in two forms: m_face has the path that the component gets, while the
        // box shows the real path in the system's own style.
        m_face = pathInGame(m_editor.folder(), *file);
        m_faceBox->setText(QDir::toNativeSeparators(*file));
    }
}

void ControlPage::create()
{
    const auto name = newNameIn(m_name, m_editor.workingSet());
    const QString kind = m_kind->currentText();
    // A plain title creates nothing here, and neither does a missing name; both end before the
    // page number is checked.
    if (!name || kind == "纯标题")
        return;
    const int number = pageIn(*m_page);
    QWidget &page = *m_editor.page(number).widget();
    // The name needs to be free only on the page that takes the control.
    requireFreeName(*name, page);

    // The kinds differ in little but their place, so this fills in the rest. It refers to local
    // variables and must not outlive this call.
    const auto at = [&](QPoint place) { return Placement{*name, m_editor, m_editor.folder(), page, place}; };
    // The last two branches both belong to the face box: it is made if a face was chosen, and is
    // otherwise a Failure.
    if (kind == "文本框")
        new pvk_lbtxt(at({50, 50}), *name, int(m_length->value()));
    else if (kind == "单选框")
        new pvk_danxuan(at({50, 50}), *name);
    else if (!m_face.isEmpty())
        new pvk_touxiang(at({0, 0}), m_face, *name);
    else
        throw Failure("还没有选择头像路径！");
    // Reached only after a control was made, so a failure leaves the view where it was.
    m_editor.showPage(number);
}

} // namespace kiv::prototype
