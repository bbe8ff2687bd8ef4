#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kiv {

inline constexpr auto 系统信息 = "系统信息";
inline constexpr auto 系统提示 = "系统提示";

/// Runs `work` and returns whether it succeeded; if not, the user has been told why.
///
/// This is the one place where a Failure ends. None may pass through Qt's event loop, so every handler that
/// can fail runs in here.
bool attempt(QWidget *parent, const std::function<void()> &work);

/// An OK box without an icon. Without a title of its own it bears the program's name.
void tell(QWidget *parent, const QString &text, const QString &title = {});
/// The same, with `explanation` below the text.
void tellWhy(QWidget *parent, const QString &text, const QString &explanation);
/// An OK box with the information icon and the title "系统信息".
void inform(QWidget *parent, const QString &text);
/// A Yes/No question; true for Yes.
bool confirm(QWidget *parent, const QString &question, const QString &title);
/// An OK/Cancel question whose default is Cancel; true for OK.
bool confirmOrCancel(QWidget *parent, const QString &question, const QString &title);

/// The colour that the user picks in place of `current`, or nothing if the user cancels.
std::optional<QColor> pickColour(QWidget *parent, const QColor &current);

// The file pickers return a real path, or nothing if the user cancels.

std::optional<QString> pickFile(QWidget *parent, const QString &title, const QString &filter);
std::optional<QString> pickPng(QWidget *parent);
std::optional<QString> pickFolder(QWidget *parent, const QString &start, const QString &title,
                                  const QString &prompt);
std::optional<QString> pickExportFolder(QWidget *parent);

} // namespace kiv
