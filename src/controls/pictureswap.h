#pragma once

#include "controls/picture.h"

namespace kiv {

/// What becomes of the file that a swap replaces.
enum class Swap {
    Scratch,    ///< kept in img\temp as stem + "(备份)"
    ClassForm,  ///< the same, and the scratch folder img\123 is removed afterwards
    Restorable, ///< kept in img\temp as stem + "（备份）"
    NoBackup,   ///< left in the scratch folder, until the next swap
    Discard,    ///< gone
};

/// The content of a file that the user picked. One that is no picture, or too large for a game, is a Failure.
QByteArray readPickedPicture(const QString &realPath);

/// Gives the picture file `path` the content of the picked file `chosen`.
///
/// The old picture stays in place until the new one replaces it. Choosing the backup exchanges the two, and
/// choosing the file itself changes nothing.
void replacePicture(const ProgramFolder &folder, const QString &path, const QString &chosen, Swap swap);

/// Asks for a PNG file and replaces `path` by it. Every Picture of that file in `widget`'s window is
/// reloaded. Returns false if the user cancelled.
bool swapPicture(QWidget *widget, const ProgramFolder &folder, const QString &path, Swap swap);

/// A preview of the file `path`, which a double-click swaps.
Picture *swappablePreview(const ProgramFolder &folder, const QString &path, Swap swap = Swap::Scratch);

} // namespace kiv
