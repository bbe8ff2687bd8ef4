/*
 * Gives the tests of screen editors their common steps: opening an editor, reaching a control on a
 * page, reading the status boxes, exporting the layout and checking the design. The editor lives
 * in m_editor, so open() must come before the other methods of the class.
 */
#include "support/editortest.h"

#include <QApplication>
#include <QLineEdit>

namespace kiv::test {
namespace {

/// The game is told of some hidden elements by a place beyond its screen.
bool isParked(const ScreenEditor &editor, const Element &element)
{
    // On a canvas 800 wide, a hidden element stored at x 900 is parked, and one at 800 is not.
    const ElementFields fields = editor.fieldsOf(element);
    return element.isHidden() && fields.record.has(fields.x) && fields.storedXY().x() > editor.cr1().width();
}

} // namespace

QString textsOf(const Record &record, const QString &fields, const QString &prefix)
{
    // The fields "x y" with the prefix "a" read ax and ay and give, say, "3 4".
    QStringList texts;
    for (const QString &field : fields.split(' '))
        texts.append(record.text(prefix + field));
    return texts.join(' ');
}

void EditorTestBase::open(std::unique_ptr<ScreenEditor> editor)
{
    m_editor = std::move(editor);
    showAndActivate(*m_editor);
}

QWidget &EditorTestBase::onPage(int page, const QString &path) const
{
    m_editor->showPage(page);
    return find(m_editor->page(page), path);
}

QString EditorTestBase::readout() const
{
    // Text3 comes first: with 10, 20, 30 and 40 in the others, the result is its text followed by
    // "10,20 30×40".
    const auto box = [this](const QString &name) { return control<QLineEdit>("pf2/" + name).text(); };
    return QString("%1 %2,%3 %4×%5")
        .arg(box("Text3"), box("Text1"), box("Text2"), box("Text4"), box("Text5"));
}

QStringList EditorTestBase::packLayout()
{
    const QString target = outsideFolder();
    // Queued before the click, which opens the folder dialog.
    dialogs.pick(target);
    click(onPage(1, "Command1"));
    EXPECT_THAT(dialogs.takeTexts(), testing::ElementsAre("成功导出文件！"));
    EXPECT_THAT(dialogs.opened(), testing::Contains(target));
    return filesBelow(target);
}

void EditorTestBase::expectSoundDesign()
{
    // SQLite counts here the rows this connection has written, so even rewriting an equal value
    // shows.
    const auto changes = [this] { return workingSet.db().read("SELECT total_changes()"); };
    for (Element *element : m_editor->cr1().findChildren<Element *>()) {
        // A parked element is stored at a place other than the one it has on the canvas.
        if (!element->isMovable() || isParked(*m_editor, *element))
            continue;
        const ElementDef &definition = element->definition();
        SCOPED_TRACE(definition.name.toStdString());
        const auto before = changes();
        // Recording an element that has not moved must write nothing; a write means that the
        // stored fields differed.
        m_editor->记录位置(*element, definition.modes.step);
        EXPECT_TRUE(changes() == before) << "its fields, or those of a follower, disagree with its place";

        // A layout picture is reached by hiding its window.
        const bool isCovered = definition.name.endsWith("布局") && ownerOf(*element);
        if (element->isVisible() && element->takesPointer() && !isCovered) {
            EXPECT_TRUE(reachablePoint(*element, definition.grip + 1)) << "it cannot be grabbed";
        }
    }
    // Counts down so that the first page is the one left showing.
    for (int number = m_editor->pageCount(); number >= 1; --number) {
        m_editor->showPage(number);
        // Lets the page's layout settle before its width is measured.
        QApplication::processEvents();
        const PropertyPage &page = m_editor->page(number);
        EXPECT_LE(page.widget()->width(), page.viewport()->width()) << "page " << number << " is clipped";
    }
}

} // namespace kiv::test
