/*
 * Checks how stored paths with backslashes map to the disk, which file names are accepted, and
 * where copies land. The tests write small files into the fixture's folder, run one operation
 * there and compare the listing or the contents afterwards.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "support/programtest.h"

using namespace kiv;
using testing::ElementsAre;
using Files = test::ProgramTest;

TEST_F(Files, StoredPathsIgnoreLetterCaseAndBareNamesAreSearchedFor)
{
    write("img\\Temp2\\Abc.png", "1");
    EXPECT_EQ(folder().resolve("IMG\\temp2\\abc.PNG"), folder().root() + "/img/Temp2/Abc.png");
    // The test makes no such folder, yet the db part comes back as DB, so that spelling does not
    // depend on a match on disk.
    EXPECT_EQ(folder().resolve("new\\db\\a"), folder().root() + "/new/DB/a");
    EXPECT_EQ(folder().locate("主菜单.json"), folder().root() + "/data/主菜单.json");
    EXPECT_EQ(folder().storedPath(folder().root() + "/img/Temp2"), "img\\Temp2");
    // The root with a 2 appended begins with the same characters, so a bare prefix comparison
    // would wrongly accept it.
    EXPECT_FALSE(folder().storedPath(folder().root() + "2/img"));
}

TEST(FileNames, OnlyThoseOfWindowsAreValid)
{
    // CONS and COM10 merely begin like device names, so comparing prefixes would refuse them.
    for (const char *name : {"工程 1", "a.b", ".a", "CONS", "COM10"})
        EXPECT_TRUE(isValidFileName(name)) << name;
    // Device names are refused in either case and with an extension too, as nul.txt shows, and so
    // is a trailing dot or space.
    for (const char *name : {"", ".", "..", "a\\b", "a/b", "a:b", "a*", "a?", "a\"", "a|", "a\n", "a.", "a ",
                             "CON", "nul.txt", "Lpt1"})
        EXPECT_FALSE(isValidFileName(name)) << name;
    EXPECT_FALSE(isValidFileName(QString(256, 'a')));
}

TEST_F(Files, WhereACopyLands)
{
    write("s\\a.jpg", "a");
    write("s\\b.png", "b");
    write("s\\sub\\c.jpg", "c");
    const struct {
        QString source, target;
        QStringList files;
    } cases[] = {
        {"s\\a.jpg", "t\\x\\d.jpg", {"keep", "x\\d.jpg"}},
        {"s\\a.jpg", "t\\x\\", {"keep", "x\\a.jpg"}},
        {"s\\*.jpg", "t\\x", {"keep", "x\\a.jpg"}},
        {"s\\*.*", "t\\", {"a.jpg", "b.png", "keep"}},
        {"s", "t", {"keep", "s\\a.jpg", "s\\b.png", "s\\sub\\c.jpg"}},
        {"s", "t\\x", {"keep", "x\\a.jpg", "x\\b.png", "x\\sub\\c.jpg"}},
    };
    // The target is made anew with one file in it, so t exists and t\x does not. Copying s to t
    // therefore gives s\a.jpg inside it, while copying s to t\x makes x the copy itself.
    for (const auto &[source, target, files] : cases) {
        remove("t");
        write("t\\keep", "");
        myFll::CopyFiles(folder(), source, target);
        EXPECT_EQ(filesBelow("t"), files) << source.toStdString() << " to " << target.toStdString();
    }
    // An empty target stands for the root, so the folder lands there under its own name.
    myFll::CopyFiles(folder(), "s\\sub", "");
    EXPECT_EQ(read("sub\\c.jpg"), "c");
}

TEST_F(Files, ACopyReplacesANameInAnyCaseAndNeverDestroysItsSource)
{
    write("s\\a.png", "new");
    write("t\\s\\A.PNG", "old"); // of the same size, so that only the content tells them apart
    myFll::CopyFiles(folder(), "s", "t");
    EXPECT_THAT(filesBelow("t"), ElementsAre("s\\A.PNG"));
    EXPECT_EQ(read("t\\s\\a.png"), "new");

    // Source and target are one file here, apart from letter case, and the next copy puts s onto
    // itself. Clearing the target first would lose the content that is checked at the end.
    myFll::CopyFiles(folder(), "s\\a.png", "S\\A.png");
    myFll::CopyFiles(folder(), "s", "");
    // A folder copied into itself would keep finding its own copies.
    EXPECT_THROW(myFll::CopyFiles(folder(), "s", "s\\inner"), Failure);
    // The missing source has to be noticed before the existing target is touched.
    EXPECT_THROW(myFll::CopyFiles(folder(), "missing.png", "s\\a.png"), Failure);
    EXPECT_THROW(myFll::DeleteFiles(folder(), ""), Failure);
    EXPECT_THAT(filesBelow("s"), ElementsAre("a.png"));
    EXPECT_EQ(read("s\\a.png"), "new");
}

TEST_F(Files, AnOpenDatabaseIsCopiedAsASnapshotWithoutJournals)
{
    workingSet.xt().set("主分辨率x", 1280);
    // A journal left beside the new copy would not belong to it, so the copy has to remove it.
    write("copy\\db.sqlite-wal", "stale");
    myFll::CopyFiles(folder(), "DB\\*.*", "copy\\");
    EXPECT_THAT(filesBelow("copy"), ElementsAre("db.sqlite"));

    Database copy(folder().resolve("copy\\db.sqlite"));
    copy.open();
    EXPECT_EQ(copy.table("xt").record().integer("主分辨率x"), 1280);
}
