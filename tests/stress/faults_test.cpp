/*
 * Makes storage fail in many ways while forms are in use: a full disk, a damaged or locked
 * database, missing columns and records, bad pictures and blocked folders. The tests on EachForm
 * let a monkey and a press of every button provoke the faults, while those on Faults aim one
 * action at one fault. They share a pattern: take a snapshot of files or design, cause the fault,
 * act, then check that the messages are clear and the snapshot still holds. Whatever the test
 * needs for itself, such as pictures, is made before the fault begins.
 */
#include "controls/dialogs.h"
#include "core/plugins.h"
#include "editors/frame/statusbar.h"
#include "platform/failure.h"
#include "shell/screens.h"
#include "stress/monkey.h"
#include "stress/stresstest.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <csignal>
#include <sys/resource.h>

using namespace testing;

namespace kiv::test {
namespace {

/// While this lives, no file takes another byte.
class FullDisk
{
public:
    FullDisk()
    {
        // A write beyond the limit raises SIGXFSZ, which would end the process. When it is
        // ignored, the write fails with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops to 0. The hard limit keeps its value, because an ordinary
        // process could not raise it again and the destructor would fail to restore the old state.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }
    // A copy would lift the limit when it is destroyed, while the original still counts on it.
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit{};
};

/// Presses every button of `form`, on whichever page it lies.
void pressAllButtons(const Form &form)
{
    // Buttons on hidden pages are found too, and click() works on them without a mouse. It does
    // nothing on a disabled button.
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        if (button->text() != "使用帮助") // it waits for the desktop
            button->click();
    }
}

/// The messages that the monkey gets in `form`.
QStringList provoke(Form &form, Monkey &monkey, DialogScript &dialogs)
{
    // Screen editors start locked; without this tick the monkey would hardly change anything in
    // them.
    if (const auto *editor = qobject_cast<ScreenEditor *>(&form))
        click(find(editor->pf2(), "Check1"));
    while (monkey.events() < setting("KIV_STRESS_EVENTS", 300))
        monkey.gesture(form);
    // The gestures are random and may miss a button, so all are pressed once at the end.
    pressAllButtons(form);
    return dialogs.takeTexts();
}

/// A failure names a file of the sandbox, and gives its reason in Chinese.
MATCHER(IsClear, "")
{
    // A message without a reason passes. One with a reason must hold a path below the temporary
    // folder, and the reason may not begin with a Latin letter, as an untranslated system text
    // would.
    return !arg.contains("原因：") ||
           (arg.contains(QDir::tempPath()) && !arg.contains(QRegularExpression("原因：[A-Za-z]")));
}

TEST_P(EachForm, AFullDiskIsReportedAndChangesNothing)
{
    Monkey monkey(setting("KIV_STRESS_SEED", 2), dialogs, {newPicture()}, outsideFolder());
    open();
    const QStringList design = storedDesign();
    const auto files = storedFiles();

    // FullDisk can be neither copied nor moved, so it is built in place. The optional lets it end
    // before the checks, since the limit holds for the whole process, including output that goes
    // to a file.
    std::optional<FullDisk> fullDisk(std::in_place);
    const QStringList messages = provoke(*form, monkey, dialogs);
    fullDisk.reset();

    EXPECT_THAT(messages, AllOf(Contains(Has("磁盘")), Each(IsClear()), Each(Not(Has("成功")))));
    EXPECT_TRUE(storedDesign() == design);
    // The buttons that delete a picture need no room.
    const auto left = storedFiles();
    // Goes through the files that are left, so a deleted one is accepted, but a new or altered one
    // is not.
    for (const auto &[path, content] : left.asKeyValueRange())
        EXPECT_TRUE(files.contains(path) && files[path] == content) << path.toStdString();
    expectValidPlugins();
}

TEST_P(EachForm, ADatabaseThatIsDamagedInMidSessionIsReported)
{
    Monkey monkey(setting("KIV_STRESS_SEED", 3), dialogs, {newPicture()}, outsideFolder());
    open();
    const auto plugins = storedFiles(pluginPath({}));
    // Until another program has written, SQLite answers from its memory.
    Database other(workingSet.db().path());
    other.open();
    other.write("PRAGMA user_version = 7");
    // Moves the write-ahead log into the main file and empties it. Otherwise SQLite could still
    // read good pages from the log after the main file is overwritten.
    other.write("PRAGMA wal_checkpoint(TRUNCATE)");
    QFile file(other.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, so size() is still that of the database and every byte of it is
    // replaced.
    file.write(QByteArray(file.size(), 'x'));
    file.close();

    EXPECT_THAT(provoke(*form, monkey, dialogs), AllOf(Contains(Has("数据库已损坏")), Each(IsClear())));
    EXPECT_TRUE(storedFiles(pluginPath({})) == plugins);
}

/// Gives each picture dialog a picture, so that what needs one is made.
class PictureGiver : public QObject
{
public:
    PictureGiver(DialogScript &dialogs, QString picture) : m_dialogs(dialogs), m_picture(std::move(picture))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the events of the whole application. It queues the picture as the dialog
        // is shown and returns false, so that the dialog still gets its event.
        const auto *picker = event->type() == QEvent::Show ? qobject_cast<QFileDialog *>(watched) : nullptr;
        if (picker && picker->fileMode() == QFileDialog::ExistingFile)
            m_dialogs.pick(m_picture);
        return false;
    }

private:
    DialogScript &m_dialogs;
    QString m_picture;
};

template <typename Box>
void enterInAll(const Form &form, const QString &text)
{
    for (Box *box : form.findChildren<Box *>()) {
        if (box->isReadOnly() || !box->isEnabled())
            continue;
        box->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, {});
        // event() is protected in QPlainTextEdit but public in QObject, so the call goes through
        // the base class. It also bypasses event filters.
        static_cast<QObject *>(box)->event(&erase);
        QInputMethodEvent entry;
        // Committed as an input method would do it, the text arrives in one piece and not key by
        // key.
        entry.setCommitString(text);
        QApplication::sendEvent(box, &entry);
    }
}

TEST_P(EachForm, HostileTextsStayInTheirBoxes)
{
    const PictureGiver giver(dialogs, newPicture());
    const QDir sandbox(outsideFolder() + "/..");
    const auto outside = [&] { return sandbox.entryList(QDir::AllEntries, QDir::Name); };
    const QStringList before = outside();

    auto plugins = storedFiles(pluginPath({}));
    open();
    for (const QString &text : hostileTexts()) {
        SCOPED_TRACE(text.left(30).toStdString());
        enterInAll<QLineEdit>(*form, text);
        enterInAll<QPlainTextEdit>(*form, text);
        pressAllButtons(*form);
        // Painting the form makes it draw the text as well.
        form->grab();

        // A text that broke out of an SQL statement would show up as a message about the database.
        EXPECT_THAT(dialogs.takeTexts(), Each(AllOf(IsClear(), Not(Has("数据库")))));
        // plugins takes the new state and earlier keeps the one from the previous text, so only
        // scripts that this text changed are run. A new file has no earlier content and counts as
        // changed.
        const auto earlier = std::exchange(plugins, storedFiles(pluginPath({})));
        for (const auto &[file, script] : plugins.asKeyValueRange()) {
            if (script != earlier[file])
                evaluate(file, {});
        }
    }
    EXPECT_THAT(filesBelow({}), Each(Not(Has("逃逸"))));
    // Nothing may appear next to the sandbox except the mark that a started game leaves.
    EXPECT_THAT(outside(), Each(AnyOf(AnyOfArray(before.begin(), before.end()), QString("game-started"))));
    expectValidPlugins();
}

class Faults : public StressTest
{
protected:
    // The cast is unchecked, so name must be that of a screen editor. The reference is valid until
    // form is replaced.
    ScreenEditor &openUnlocked(const QString &name)
    {
        form = openForm(name, workingSet);
        click(find(*form, "pf2/Check1"));
        return static_cast<ScreenEditor &>(*form);
    }

    /// Another program's hold on the design, which lasts as long as the result.
    std::unique_ptr<Database> lock(const QStringList &statements)
    {
        auto other = std::make_unique<Database>(workingSet.db().path());
        other->open();
        for (const QString &statement : statements)
            other->write(statement);
        return other;
    }

    std::unique_ptr<Form> form;
};

TEST_F(Faults, ADatabaseThatIsLockedAtTheStartIsNamed)
{
    workingSet.closeTables();
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read; the exclusive locking mode
    // shuts them out too. The program's own tables are closed first, as their connection could
    // prevent the lock.
    const auto other = lock({"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE"});

    EXPECT_FALSE(attempt(nullptr, [&] { workingSet.openTables(); }));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has("db.sqlite"), Has("其他程序占用"))));
}

TEST_F(Faults, ALockEndsADragWithOneMessageAndWorkGoesOnAfterIt)
{
    ScreenEditor &editor = openUnlocked("kivitem");
    Element &window = editor.element("物品帮助窗口");
    const QPoint place = window.pos();

    // Other connections cannot write now. The drag fails when it stores the new place, and the
    // window has to return to where it was.
    auto other = lock({"BEGIN IMMEDIATE"});
    drag(window, {9, 9}, {}, 3);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has("db.sqlite"), Has("其他程序占用"))));
    EXPECT_EQ(window.pos(), place);

    other.reset();
    drag(window, {9, 9}, {}, 3);
    EXPECT_EQ(editor.fieldsOf(window).storedPlace(), place + QPoint(9, 9));
}

TEST_F(Faults, APointerThatCrossesTheCanvasIsToldOfAFaultOnce)
{
    ScreenEditor &editor = openUnlocked("kivmain");
    workingSet.db().write("DELETE FROM kiv_main");

    // The first element comes up again at the end, and even then the fault is not told a second
    // time.
    for (const char *name : {"主菜单时间", "主菜单金钱", "主菜单位置", "主菜单时间"})
        hover(editor.element(name));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has("db.sqlite"), Has("kiv_main 没有记录"))));
}

TEST_F(Faults, WhatATableLacksIsNamedAndNoPluginIsWrittenWithoutIt)
{
    const struct {
        QString form, table, field;
    } gaps[] = {
        {"kivmain", "kiv_main", "主菜单时间x"},
        {"kivmain", "kiv_main", "主菜单时间top"},
        {"kivmain", "kiv_main_2", "主菜单代码上"},
        {"kivitem", "kiv_item", "物品窗口列表高"},
        {"kivskill", "kiv_skill", "技能代码中"},
        {"kivequip", "kiv_equip", "装备槽窗口y"},
        {"kivstatus", "kiv_status", "状态雷达半径"},
        {"kivsave", "kiv_save", "存档代码上"},
        {"kivsave", "xt", "主分辨率x"},
        {"kivindex", "kiv_bg", "所属菜单"},
        {"kivitem", "kiv_itemplus2", "菜单物品类型"},
        {"kivindex", "xt", "当前设计"},
    };
    const auto rename = [&](const QString &table, const QString &from, const QString &to) {
        // The form goes first, because it works on the tables that are closed below. Opening them
        // again makes the program meet the renamed column.
        form.reset();
        workingSet.db().write(QString("ALTER TABLE %1 RENAME %2 TO %3").arg(table, from, to));
        workingSet.closeTables();
        workingSet.openTables();
    };
    const auto plugins = storedFiles(pluginPath({}));
    const QStringList design = storedDesign();

    for (const auto &[name, table, field] : gaps) {
        rename(table, field, "gone");
        // Some gaps show when the form opens and others only when its plugin is written, so the
        // button is pressed if the form did open. Either way there must be exactly one message,
        // naming database, table and field.
        if (attempt(nullptr, [&] { form = openForm(name, workingSet); }))
            click(find(*form, "pf1/Page1/Command2"));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has("db.sqlite"), Has(table), Has(field))));
        rename(table, "gone", field);
    }
    EXPECT_TRUE(storedFiles(pluginPath({})) == plugins);
    EXPECT_TRUE(storedDesign() == design);
}

TEST_F(Faults, AnEditorWhoseTableHasNoRecordSaysSo)
{
    for (const ScreenChoice &screen : screenChoices()) {
        // The table's name comes from the form's: kivitem becomes kiv_item.
        const QString table = QString(screen.form).insert(3, '_');
        workingSet.db().write("DELETE FROM " + table);
        EXPECT_FALSE(attempt(nullptr, [&] { screen.open(workingSet); }));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has("db.sqlite"), Has(table + " 没有记录"))));
    }
}

TEST_F(Faults, APickedFileThatIsNoPictureReplacesNothing)
{
    const QStringList pictures = badPictures();
    const auto files = storedFiles();
    ScreenEditor &editor = openUnlocked("kivitem");
    for (const QString &picture : pictures) {
        dialogs.pick(picture);
        doubleClick(editor.element("物品武器选项"));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(Has(picture), IsClear())));
    }
    EXPECT_TRUE(storedFiles() == files);
}

TEST_P(EachForm, MissingAndUnwritableFoldersAreReported)
{
    Monkey monkey(setting("KIV_STRESS_SEED", 4), dialogs, {newPicture()}, outsideFolder());
    // The folders are spoiled before the form opens, so opening it already has to cope with them.
    remove("data\\主菜单.json");
    remove("test\\www\\js");
    for (const char *path : {"test\\www\\img", "img", "Project"})
        block(path);

    EXPECT_THAT(provoke(open(), monkey, dialogs), AllOf(Contains(Has("原因：")), Each(IsClear())));
}

} // namespace
} // namespace kiv::test
