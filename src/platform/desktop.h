#pragma once

#include <QString>

namespace kiv {

/// Starts a program in its own folder and does not wait for it. Throws a Failure if it cannot start.
void startProgram(const QString &realPath);

/// Whether the desktop is known to have no program for files of this kind. openOnDesktop() cannot tell: on a
/// free desktop it succeeds as soon as the launcher has started.
bool desktopLacksProgramFor(const QString &realPath);

/// Opens a file or folder with the program that the desktop has for it. Throws a Failure if it is missing or
/// the desktop refuses.
void openOnDesktop(const QString &realPath);

} // namespace kiv
