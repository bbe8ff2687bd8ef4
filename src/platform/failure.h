#pragma once

#include <QStringList>

#include <functional>
#include <stdexcept>

namespace kiv {

/// A step that could not be done. Its message is written for the user, and `attempt()` shows it.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);
    /// `step` ("无法写入文件") failed on `file` for `reason`.
    Failure(const QString &step, const QString &file, const QString &reason);

    QString message() const { return QString::fromUtf8(what()); }
};

/// Lets a series of independent steps go on after one has failed.
class Failures
{
public:
    void collect(const std::function<void()> &step);
    /// Throws one Failure that tells of all, if there were any.
    void throwIfAny() const;

private:
    QStringList m_messages;
};

} // namespace kiv
