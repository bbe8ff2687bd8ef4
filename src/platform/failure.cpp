/*
 * Turns failed steps into messages for the user. The constructor with three parts puts the
 * system's reason into Chinese and builds one text, which the exception carries as UTF-8. A series
 * of steps goes through collect(), one call for each, and ends with throwIfAny(), which joins the
 * gathered texts into a single exception.
 */
#include "platform/failure.h"

#include <QDir>

namespace kiv {
namespace {

/// The system words its errors in English; those that a user can do something about are put into Chinese.
QString inChinese(const QString &reason)
{
    // The first match wins, so a longer wording must stand before one that it contains: "Not a
    // directory" would otherwise be caught by "a directory", which is there for "Is a directory".
    static constexpr std::pair<const char *, const char *> wordings[] = {
        {"No such file or directory", "文件或文件夹不存在"},
        {"Permission denied", "没有访问权限"},
        {"Operation not permitted", "没有访问权限"},
        {"is not writable", "文件是只读的"},
        {"Read-only file system", "磁盘是只读的"},
        {"No space left on device", "磁盘空间不足"},
        {"disk is full", "磁盘空间不足"},
        {"quota exceeded", "磁盘空间不足"},
        {"File too large", "文件过大，磁盘无法容纳"},
        {"File name too long", "文件名过长"},
        {"Not a directory", "同名文件占用了文件夹的位置"},
        {"File exists", "同名文件占用了这个位置"},
        {"a directory", "同名文件夹占用了文件的位置"},
        {"Directory not empty", "同名文件夹占用了这个位置"},
        {"Exec format error", "不是可以运行的程序"},
        {"is locked", "数据库正被其他程序占用"},
        {"malformed", "数据库已损坏"},
        {"not a database", "数据库已损坏"},
        {"readonly database", "数据库是只读的"},
        {"unable to open database", "数据库文件无法访问"},
        {"disk I/O error", "磁盘读写错误，或磁盘空间不足"},
    };
    for (const auto &[english, chinese] : wordings) {
        if (reason.contains(QLatin1String(english), Qt::CaseInsensitive))
            return chinese;
    }
    // A reason that is in Chinese already, or matches no wording, passes through unchanged.
    return reason;
}

} // namespace

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

Failure::Failure(const QString &step, const QString &file, const QString &reason)
    : Failure(QString("%1：%2\n原因：%3").arg(step, QDir::toNativeSeparators(file), inChinese(reason)))
{
}

void Failures::collect(const std::function<void()> &step)
{
    // Only a Failure is held back; other exceptions leave at once and end the series.
    try {
        step();
    } catch (const Failure &failure) {
        if (!m_messages.contains(failure.message()))
            m_messages.append(failure.message());
    }
}

void Failures::throwIfAny() const
{
    // More than this would push the message box's button off the screen.
    constexpr qsizetype mostShown = 6;
    if (m_messages.isEmpty())
        return;
    // With 8 messages, 6 are shown and the last line counts the other 2.
    QStringList shown = m_messages.mid(0, mostShown);
    if (m_messages.size() > mostShown)
        shown.append(QString("另有 %1 个文件也未能处理。").arg(m_messages.size() - mostShown));
    throw Failure(shown.join("\n\n"));
}

} // namespace kiv
