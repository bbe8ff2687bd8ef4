/*
 * Shows modal boxes and pickers and turns their outcomes into plain results. A call blocks until
 * the user has answered, and a cancelled picker returns nothing. The simple messages and questions
 * share showBox(), while file and folder pickers share choiceOf(), which tidies the dialog first.
 * attempt() connects them to work that can fail: it turns a Failure or a lack of memory into a
 * warning and returns false.
 */
#include "controls/dialogs.h"

#include "platform/failure.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSplitter>
#include <QToolButton>

namespace kiv {
namespace {

// Dialogs are to belong to the whole window, not to the small widget that asked for them. Null is
// passed on as null.
QWidget *windowOf(QWidget *widget)
{
    return widget ? widget->window() : nullptr;
}

int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::Ok)
{
    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationName() : title, text, buttons,
                    windowOf(parent));
    box.setTextFormat(Qt::PlainText); // texts quote what the user typed
    box.setDefaultButton(defaultButton);
    // Around a short text the box would be too narrow for its title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->setColumnMinimumWidth(grid->columnCount() - 1, 260);
    return box.exec();
}

/// Where the system has no file dialog, Qt's own is cramped, and its view of details is not translated.
void tidy(QFileDialog &dialog)
{
    dialog.setViewMode(QFileDialog::List);
    for (const char *name : {"listModeButton", "detailModeButton"}) {
        // A native dialog need not have these parts, so each is looked up before it is used.
        if (auto *viewButton = dialog.findChild<QToolButton *>(name))
            viewButton->hide();
    }
    if (auto *splitter = dialog.findChild<QSplitter *>()) {
        dialog.resize(760, 460);
        splitter->setSizes({150, 590});
    }
}

std::optional<QString> choiceOf(QFileDialog &dialog)
{
    tidy(dialog);
    // An accepted dialog without a selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool attempt(QWidget *parent, const std::function<void()> &work)
{
    // The text is kept and shown only after the handlers, so the exception is gone before the box
    // starts its event loop. Exceptions of other types go on to the caller.
    QString message;
    try {
        work();
        return true;
    } catch (const Failure &failure) {
        message = failure.message();
    } catch (const std::bad_alloc &) {
        message = "内存不足，操作没有完成。";
    }
    showBox(parent, QMessageBox::Warning, {}, message);
    return false;
}

void tell(QWidget *parent, const QString &text, const QString &title)
{
    showBox(parent, QMessageBox::NoIcon, title, text);
}

void tellWhy(QWidget *parent, const QString &text, const QString &explanation)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    windowOf(parent));
    box.setInformativeText(explanation);
    box.exec();
}

void inform(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Information, 系统信息, text);
}

bool confirm(QWidget *parent, const QString &question, const QString &title)
{
    // Enter means yes here, and closing the box counts as no.
    return showBox(parent, QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool confirmOrCancel(QWidget *parent, const QString &question, const QString &title)
{
    // Enter cancels here, the opposite of confirm(), so going ahead takes a deliberate choice.
    return showBox(parent, QMessageBox::Question, title, question, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QColor> pickColour(QWidget *parent, const QColor &current)
{
    const QColor colour = QColorDialog::getColor(current, windowOf(parent), "选择颜色");
    // getColor() returns an invalid colour when the user cancels.
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

std::optional<QString> pickFile(QWidget *parent, const QString &title, const QString &filter)
{
    // Qt remembers one folder for all dialogs, so an export would make it forget where the pictures are.
    constexpr auto lastFolder = "folderOfLastPickedFile";
    QFileDialog dialog(windowOf(parent), title, qApp->property(lastFolder).toString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto file = choiceOf(dialog);
    // Only a completed choice moves the remembered folder; a cancelled dialog leaves it alone.
    if (file)
        qApp->setProperty(lastFolder, QFileInfo(*file).path());
    return file;
}

std::optional<QString> pickPng(QWidget *parent)
{
    return pickFile(parent, "选择图片", "PNG 图片 (*.png)");
}

std::optional<QString> pickFolder(QWidget *parent, const QString &start, const QString &title,
                                  const QString &prompt)
{
    // A start that is no folder, such as "d:\\" on a system without that drive, gives way to the
    // home folder. The folder that pickFile() remembers is neither read nor changed.
    QFileDialog dialog(windowOf(parent), title, QFileInfo(start).isDir() ? start : QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    return choiceOf(dialog);
}

std::optional<QString> pickExportFolder(QWidget *parent)
{
    return pickFolder(parent, "d:\\", "KIV可视化编辑器设计导出", "选择一个导出目录");
}

} // namespace kiv
