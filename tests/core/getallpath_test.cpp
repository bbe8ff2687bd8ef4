/*
 * Writes a small folder tree and compares the comma-separated folder list that GetAllPath returns
 * for three starting points.
 */
#include "core/getallpath.h"

#include "support/programtest.h"

namespace kiv::test {

using GetAllPathTest = ProgramTest;

TEST_F(GetAllPathTest, ListsDotlessFoldersBreadthFirstAndInFull)
{
    const QString longName(80, u'长');
    for (const QString &file : QStringList{"b\\x\\深\\f", "a\\y\\f", "v1.2\\inner\\f", "plain",
                                           "a\\" + longName + '\\' + longName + "\\f"})
        write("root\\" + file, {});

    // The file v1.2\inner\f adds neither v1.2 nor inner, and every folder of one depth comes
    // before the deeper ones.
    EXPECT_EQ(GetAllPath(folder(), "root\\"),
              QString("a,b,a\\y,a\\%1,b\\x,a\\%1\\%1,b\\x\\深").arg(longName));
    EXPECT_EQ(GetAllPath(folder(), folder().root() + "/root/b\\"), "x,x\\深");
    EXPECT_EQ(GetAllPath(folder(), "root\\a\\y\\"), "");
}

} // namespace kiv::test
