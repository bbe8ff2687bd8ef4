/*
 * Checks that a Picture holds what it read until reload() is called, even when the file changes.
 */
#include "controls/picture.h"
#include "support/programtest.h"

using namespace kiv;

using PictureFile = test::ProgramTest;

TEST_F(PictureFile, IsShownAsItWasWhenItWasRead)
{
    const QString path = "img\\图.png";
    const QString first = newPicture({30, 20});
    write(path, read(first));
    Picture picture(folder(), Picture::Fit::Natural);
    picture.setPath(path);
    EXPECT_EQ(picture.size(), QSize(30, 20));

    write(path, "no picture");
    EXPECT_EQ(picture.image().toImage(), loadPicture(first).toImage());

    picture.reload();
    EXPECT_TRUE(picture.image().isNull());
    // A failed reload empties the image but keeps the last size.
    EXPECT_EQ(picture.size(), QSize(30, 20));
}
