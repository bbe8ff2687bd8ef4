/*
 * Builds the theme's labels and marks primary buttons. The label makers share one template, which
 * sets font and colour on a new label without a parent; the caller has to place it in a layout or
 * widget that owns it.
 */
#include "controls/theme.h"

#include "controls/widgets.h"

#include <QPushButton>

namespace kiv::theme {
namespace {

template <typename Label = QLabel>
Label *label(const QString &text, int pixelSize, const QColor &colour)
{
    auto *label = new Label(text);
    // Names and messages may hold characters such as "<", which automatic rich text could take for
    // markup.
    label->setTextFormat(Qt::PlainText);
    QFont font;
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

QLabel *heading(const QString &text)
{
    return label(text, 17, theme::text);
}

NameLabel *nameHeading()
{
    return label<NameLabel>({}, 17, theme::text);
}

QLabel *title(const QString &text)
{
    return label(text, 13, accent);
}

QLabel *note(const QString &text)
{
    QLabel *note = label(text, 12, faintText);
    note->setWordWrap(true);
    return note;
}

void makePrimary(QPushButton *button)
{
    QPalette palette;
    // The disabled group is left out, so a disabled primary button looks like any other.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Button, primary.darker(130)); // the style lightens it
    button->setPalette(palette);
}

} // namespace kiv::theme
