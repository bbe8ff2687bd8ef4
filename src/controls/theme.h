#pragma once

#include <QColor>

class QLabel;
class QPushButton;

namespace kiv {
class NameLabel;
}

/// The editor's own look. It is dark and quiet, so that the game's pictures stand out.
namespace kiv::theme {

inline constexpr QColor window{0x23, 0x27, 0x2f};
inline constexpr QColor card{0x2d, 0x32, 0x3c};
inline constexpr QColor field{0x19, 0x1c, 0x22};
inline constexpr QColor button{0x3c, 0x43, 0x50};
inline constexpr QColor line{0x41, 0x48, 0x56};
inline constexpr QColor text{0xe3, 0xe6, 0xec};
inline constexpr QColor faintText{0x9b, 0xa3, 0xb2};
inline constexpr QColor accent{0xe6, 0xbb, 0x66};
inline constexpr QColor primary{0x2f, 0x6a, 0xa8};
inline constexpr QColor canvas{0x14, 0x1a, 0x26};

/// The heading of a page or panel.
QLabel *heading(const QString &text);
/// The same for a heading that names a project, a file or the like.
NameLabel *nameHeading();
/// The title of a box.
QLabel *title(const QString &text);
/// A remark in small, faint letters, which wraps.
QLabel *note(const QString &text);
/// Marks the button that the user most likely wants.
void makePrimary(QPushButton *button);

} // namespace kiv::theme
