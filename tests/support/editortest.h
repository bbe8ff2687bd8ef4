#pragma once

#include "editors/frame/screeneditor.h"
#include "support/programtest.h"

namespace kiv::test {

/// What `record` holds in the blank-separated `fields`, each name after `prefix`, joined by blanks.
QString textsOf(const Record &record, const QString &fields, const QString &prefix = {});

/// A test that works an editor.
class EditorTestBase : public ProgramTest
{
protected:
    /// The control at `path` ("Page2/Container2/Text10") of the open editor.
    template <typename Widget = QWidget>
    Widget &control(const QString &path) const
    {
        return find<Widget>(*m_editor, path);
    }

    /// The same, with its property page shown.
    QWidget &onPage(int page, const QString &path) const;
    /// The element at `path` ("装备槽窗口/装备槽窗口布局") below the canvas.
    Element &element(const QString &path) const { return find<Element>(m_editor->cr1(), path); }

    void unlock() const { click(control("pf2/Check1")); }
    /// The status bar as "name x,y width×height".
    QString readout() const;
    /// Presses "测试布局".
    void testLayout() const { click(onPage(1, "Command2")); }
    /// Presses "导出布局", picks a new folder, expects success and returns the files of the pack.
    QStringList packLayout();

    /// Expects that recording every element where it stands changes no field, that each element which is
    /// shown can be grabbed, and that no page is too wide. The editor must be fresh.
    void expectSoundDesign();

    void open(std::unique_ptr<ScreenEditor> editor);
    std::unique_ptr<ScreenEditor> m_editor;
};

template <typename Editor>
class EditorTest : public EditorTestBase
{
protected:
    /// Opens the editor anew, on the design as it is now.
    Editor &open()
    {
        m_editor.reset();
        EditorTestBase::open(std::make_unique<Editor>(workingSet));
        return editor();
    }

    Editor &editor() const { return static_cast<Editor &>(*m_editor); }
};

} // namespace kiv::test
