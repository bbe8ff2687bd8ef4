#pragma once

#include "controls/form.h"
#include "editors/frame/propertypage.h"
#include "editors/frame/screen.h"

class QStackedWidget;

namespace kiv {

/// The frame of every editor: the canvas `cr1`, the property pages `pf1` to its right, the status bar `pf2`
/// below.
///
/// It makes the elements and the tool page from a Screen. An editor's own constructor then restores the
/// places, adds its pages and ties them to the canvas.
class ScreenEditor : public Form, public ElementHost
{
    Q_OBJECT

public:
    ScreenEditor(WorkingSet &workingSet, Screen screen);

    QWidget &cr1() const { return *m_canvas; }
    StatusBar &pf2() const { return *m_statusBar; }
    /// The element `name` that lies directly on the canvas. It must exist.
    Element &element(const QString &name) const;
    /// Pages are numbered from 1, the tool page.
    PropertyPage &page(int number) const;
    int pageCount() const;
    int shownPage() const;

    /// The files of the pictures on the canvas, shown or not, and of those in the containers that the pack
    /// names.
    QStringList canvasPictures() const;
    void writePlugins();
    void storeThumbnail();
    /// Gives `table` the four place fields of every element on the canvas. Those that it has keep their
    /// values.
    void 生成字段(Table &table) const;

    virtual ElementFields fieldsOf(const Element &element) const;

    bool isLocked() const override;
    void 记录位置(Element &element, const QString &zblx) override;
    void showName(Element &element) override;
    void clearReadout() override;
    void showPage(int number) override;

signals:
    /// The user has left the editor, and its thumbnail is stored.
    void done();

protected:
    /// The record of the screen's table.
    Record design() const;
    Binding field(const QString &name) const { return bound(design(), name); }
    /// From now on elements store into `table`.
    void selectTable(const QString &table) { m_screen.table = table; }

    PropertyPage &addPage(const QString &title);
    /// Adds an element to the canvas, in front of all others.
    Element &addElement(ElementDef definition);
    void setShown(const QStringList &elements, bool shown) const;

    /// Puts `element` where its fields say, at the size that they say, as far as the table has them.
    void restorePlace(Element &element) const;
    /// The same for all elements, nested ones included.
    void restorePlaces() const;

    /// Runs within the recorder's transaction, once `element` is stored.
    virtual void recorded(Element & /*element*/, const QString & /*zblx*/) {}
    /// "导出布局", once the user has picked the folder `target`.
    virtual void packLayout(const QString &target);
    /// "测试布局"
    virtual void testLayout();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void addToolPage();
    void returnToHub();

    void store(Element &element, const RecordMode &mode, QPoint xy);
    void carryFollowers(const Element &owner, Followers followers);

    bool handleKey(const QKeyEvent &key);
    void stepPage(int direction);
    void nudge(Element &element, const QKeyEvent &key);

    Screen m_screen;
    QWidget *m_canvas;
    QStackedWidget *m_pages;
    StatusBar *m_statusBar;
    /// A box has had a key since the pointer was last seen on an element.
    bool m_typing = false;
};

} // namespace kiv
