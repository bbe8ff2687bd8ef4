#include "controls/dialogs.h"

#include "platform/failure.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kiv {
namespace {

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
    return box.exec();
}

std::optional<QString> choiceOf(QFileDialog &dialog)
{
    dialog.setViewMode(QFileDialog::List); // the details of Qt's own dialog are not translated
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool attempt(QWidget *parent, const std::function<void()> &work)
{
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
    return showBox(parent, QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool confirmOrCancel(QWidget *parent, const QString &question, const QString &title)
{
    return showBox(parent, QMessageBox::Question, title, question, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QColor> pickColour(QWidget *parent, const QColor &current)
{
    const QColor colour = QColorDialog::getColor(current, windowOf(parent), "选择颜色");
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

std::optional<QString> pickFile(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(windowOf(parent), title, {}, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choiceOf(dialog);
}

std::optional<QString> pickPng(QWidget *parent)
{
    return pickFile(parent, "选择图片", "PNG 图片 (*.png)");
}

std::optional<QString> pickFolder(QWidget *parent, const QString &start, const QString &title,
                                  const QString &prompt)
{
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
