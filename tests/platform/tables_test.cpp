/*
 * Checks the guarantees of tables and databases: deletion that keeps rows, transactions that roll
 * back, writes that are skipped when nothing changes, and damaged files that are reported
 * untouched. The tests work on the fixture's open working set, and failures are recognised by two
 * parts of their message.
 */
#include "platform/failure.h"
#include "support/programtest.h"

using namespace kiv;
using testing::AllOf;
using testing::Property;
using testing::Throws;
using Tables = test::ProgramTest;

namespace {

auto failsWith(const QString &first, const QString &second)
{
    return Throws<Failure>(Property(&Failure::message, AllOf(Has(first), Has(second))));
}

} // namespace

TEST_F(Tables, DeletedRowsAreHiddenButStay)
{
    Table &projects = workingSet.kiv_project();
    // The spaces around the name are ignored by the search below, and both kinds of quotes have to
    // survive the query.
    const Record added = projects.append({{"工程名称", " 它's \"x\" "}});
    EXPECT_EQ(projects.find("工程名称", "它's \"x\""), added);
    EXPECT_EQ(projects.current(), added);

    added.markDeleted();
    EXPECT_EQ(projects.records().size(), 1);
    EXPECT_EQ(projects.records(Table::Deleted::Included).size(), 2);
    EXPECT_EQ(projects.current(), projects.record());
}

TEST_F(Tables, AFailedTransactionLeavesNothing)
{
    const Record xt = workingSet.xt();
    // The first assignment succeeds and the second names an unknown field, so there is something
    // to roll back.
    const auto half = [&] {
        xt.set("主分辨率X", 1);
        xt.set("没有的字段", 2);
    };
    EXPECT_THAT([&] { workingSet.db().transact(half); }, failsWith("xt", "没有的字段"));
    EXPECT_EQ(xt.integer("主分辨率x"), 816);
}

TEST_F(Tables, AnUnchangedValueNeedsNoLock)
{
    Database other(workingSet.db().path());
    other.open();
    // This takes the write lock on a second connection. The 816.0 equals the stored 816 and passes
    // without a write, whereas 900 needs the lock and fails.
    other.write("BEGIN IMMEDIATE");
    workingSet.db().transact([&] { workingSet.xt().set("主分辨率x", 816.0); });
    EXPECT_THAT([&] { workingSet.xt().set("主分辨率x", 900); }, failsWith("db.sqlite", "占用"));
}

TEST_F(Tables, AMissingOrDamagedDatabaseIsNamedAndLeftAlone)
{
    workingSet.closeTables();
    const QByteArray sound = read("DB\\db.sqlite");
    for (const QByteArray &content :
         {QByteArray(), QByteArray("not a database at all"), sound.left(sound.size() / 2)}) {
        write("DB\\db.sqlite", content);
        EXPECT_THAT([&] { workingSet.openTables(); }, failsWith("db.sqlite", "损坏"));
        // Comparing inside EXPECT_TRUE keeps the binary content out of a failure message.
        EXPECT_TRUE(read("DB\\db.sqlite") == content);
    }
    remove("DB\\db.sqlite");
    EXPECT_THAT([&] { workingSet.openTables(); }, failsWith("db.sqlite", "不存在"));
    // SQLite by default creates a missing file on opening, which would hide the loss behind an
    // empty database.
    EXPECT_FALSE(exists("DB\\db.sqlite"));
}
