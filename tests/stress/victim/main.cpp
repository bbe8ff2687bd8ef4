// stress_victim FOLDER OPERATION MICROSECONDS [PICTURE] works the forms of the program folder FOLDER as a
// user would, and is killed that long after the operation has begun. If it lives, it prints how long that
// took.

#include "controls/application.h"
#include "controls/recordgrid.h"
#include "editors/frame/screeneditor.h"
#include "shell/kivindex.h"
#include "shell/kivlogin.h"
#include "shell/progresspanel.h"
#include "shell/screens.h"
#include "support/dialogscript.h"
#include "support/input.h"
#include "support/screens.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <ctime>

using namespace kiv;
using namespace kiv::test;

namespace {

/// Has the system send SIGKILL. A timer of the parent's would be late on a busy machine.
class Fuse : public QObject
{
public:
    explicit Fuse(qint64 microseconds) : m_microseconds(microseconds) {}

    void light()
    {
        // SIGKILL cannot be caught, so the process ends with no destructor run and no buffer
        // flushed.
        sigevent kill{};
        kill.sigev_notify = SIGEV_SIGNAL;
        kill.sigev_signo = SIGKILL;
        timer_t timer{};
        timer_create(CLOCK_MONOTONIC, &kill, &timer);
        // Seconds and nanoseconds are split because the latter must stay below a thousand million:
        // 2'500'000 µs become 2 s and 500'000'000 ns. A delay of 0 leaves the timer unarmed, so
        // the process lives and reports its time.
        const itimerspec delay{.it_value = {m_microseconds / 1'000'000, m_microseconds % 1'000'000 * 1000}};
        timer_settime(timer, 0, &delay, nullptr);
        m_burning.start();
    }

    /// The operation begins once the next dialog is gone.
    void lightAfterDialog() { qApp->installEventFilter(this); }

    // Needs light() to have run, since the time counts from there. _Exit skips destructors, among
    // them the checks of DialogScript, and does not flush, hence the flush by hand.
    [[noreturn]] void survive() const
    {
        std::printf("%lld", m_burning.nsecsElapsed() / 1000);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Waits for the dialog's destruction, so the time spent answering it is not part of the
        // operation.
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            connect(watched, &QObject::destroyed, this, &Fuse::light);
        return false;
    }

private:
    qint64 m_microseconds;
    QElapsedTimer m_burning;
};

// An aggregate: main() fills the first three members in this order. The DialogScript puts a filter
// on qApp, so the application must exist first.
struct Victim {
    WorkingSet workingSet;
    Fuse fuse;
    QString picture;
    DialogScript dialogs;
    std::unique_ptr<Form> form;

    ScreenEditor &openEditor()
    {
        form = std::ranges::find(screenChoices(), "kivitem", &ScreenChoice::form)->open(workingSet);
        showAndActivate(*form);
        // This box locks and unlocks the layout, and the drag needs it unlocked.
        click(find(*form, "pf2/Check1"));
        return static_cast<ScreenEditor &>(*form);
    }

    template <typename Wanted>
    void open()
    {
        form = std::make_unique<Wanted>(workingSet);
        // Pauses of the progress panel would otherwise stretch the operation being timed.
        find<ProgressPanel>(*form, "pf3").skipPauses();
        showAndActivate(*form);
    }

    /// Prints a dot for each step that has been handled.
    void drag()
    {
        Element &box = openEditor().element("物品当前选择框");
        QPoint pointer = box.mapTo(form.get(), reachablePoint(box, box.definition().grip + 1).value());
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, pointer);
        // Lit after the press, so opening the editor and finding the grip are not timed.
        fuse.light();
        for (int step = 0; step < 40; ++step) {
            // Forty steps of one pixel right and down. Each dot is flushed at once, so twelve dots
            // in the output mean that at least twelve moves had returned before the kill. The
            // button is not released.
            QTest::mouseMove(form->windowHandle(), pointer += {1, 1});
            std::fputc('.', stdout);
            std::fflush(stdout);
        }
    }

    void swap()
    {
        ScreenEditor &editor = openEditor();
        // Ends the process as soon as the element reports the swap, without waiting for the
        // double-click to return.
        QObject::connect(&editor.element("物品武器选项"), &Element::swapped, &fuse, &Fuse::survive);
        // The choice and the fuse must both be ready before the double-click, which brings up the
        // dialog.
        dialogs.pick(picture);
        fuse.lightAfterDialog();
        doubleClick(editor.element("物品武器选项"));
    }

    void test()
    {
        auto &button = find<QAbstractButton>(openEditor().page(1), "Command2");
        fuse.light();
        button.click();
    }

    void switchProject()
    {
        open<kivlogin>();
        auto &grid = find<RecordGrid>(*form, "Grid1");
        // Queued ahead of the double-click on the last row, whose question it answers.
        dialogs.answer(QMessageBox::Yes);
        fuse.lightAfterDialog();
        doubleClickRow(grid, grid.model()->rowCount() - 1);
    }

    void enterName(const QString &opener, const QString &panel, const QString &name)
    {
        click(find(*form, opener));
        type(find(*form, panel + "/Text1"), name);
        // A name already taken leads to a question, so the fuse waits for that dialog to go. With
        // a new name no dialog would light it, and an answer would stay unused.
        if (workingSet.folder().hasFolder("Project\\" + name)) {
            dialogs.answer(QMessageBox::Yes);
            fuse.lightAfterDialog();
        } else {
            fuse.light();
        }
        find<QAbstractButton>(*form, panel + "/Command1").click();
    }

    void newProject()
    {
        open<kivlogin>();
        enterName("新建工程", "pf1", "新");
    }

    void saveAs(const QString &name)
    {
        open<kivindex>();
        enterName("Commandgroup1/Command3", "pf5", name);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    useTestScreens();
    // Keeps the standard paths away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    const QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();

    // The picture may be left out, as only "swap" uses it; the other arguments are required.
    Victim victim{WorkingSet(arguments.at(1)), Fuse(arguments.at(3).toLongLong()), arguments.value(4)};
    const std::map<QString, std::function<void()>> operations = {
        {"drag", [&] { victim.drag(); }},
        {"swap", [&] { victim.swap(); }},
        {"test", [&] { victim.test(); }},
        {"switch", [&] { victim.switchProject(); }},
        {"create", [&] { victim.newProject(); }},
        {"save", [&] { victim.saveAs("新"); }},
        {"overwrite", [&] { victim.saveAs("乙"); }},
    };
    // An unknown operation throws std::out_of_range.
    operations.at(arguments.at(2))();
    // Reached when the operation returns before the fuse has burnt down.
    victim.fuse.survive();
}
