#pragma once

#include "editors/frame/screeneditor.h"

class QPlainTextEdit;

namespace kiv::prototype {

/// What the two pages of the component panel share.
class ComponentPage : public SettingsBox
{
protected:
    ComponentPage(ScreenEditor &editor, const QString &name, const QString &title,
                  const QString &nameCaption);

    /// A box for the number of a property page, which is shown as it is typed.
    NumberBox &pageNumber(const QString &name, const QString &caption);
    /// The number in such a box; one that no page has is a Failure.
    int pageIn(const NumberBox &box) const;
    /// A read-only box with the button "浏览".
    QLineEdit &pathBox(const QString &name, const QString &caption, Action browse);

    ScreenEditor &m_editor;
    TextBox &m_name;

private:
    bool isPage(double number) const { return number >= 1 && number <= m_editor.pageCount(); }
};

/// Describes a picture component and makes it.
class ImagePage : public ComponentPage
{
public:
    explicit ImagePage(ScreenEditor &editor);

    /// Makes the picture file, the record and the element. Returns false if the name was refused.
    bool create();
    /// Pastes the script that reads the left edge of the named component.
    void pasteLeft();

private:
    void pickPicture();
    void pickTargetFolder();

    QComboBox *m_mode;
    Picture *m_preview;
    QLineEdit *m_folder;
    NumberBox *m_page;
    QPlainTextEdit *m_help;
};

/// Describes a control and puts it on a property page, where it stays until the form closes.
class ControlPage : public ComponentPage
{
public:
    explicit ControlPage(ScreenEditor &editor);

    /// The stored path of the picture whose family a new slot picker shows; empty until one is picked.
    const QString &face() const { return m_face; }

private:
    void create();
    void pickFace();

    QComboBox *m_kind;
    NumberBox *m_length;
    NumberBox *m_page;
    QLineEdit *m_faceBox;
    QString m_face;
};

} // namespace kiv::prototype
