/*
 * Tests replacePicture on real files: where each variant leaves the old picture, how a backup is
 * swapped back, and that a failure leaves the old picture in place.
 */
#include "controls/pictureswap.h"
#include "platform/failure.h"
#include "support/programtest.h"

using namespace kiv;
using testing::ElementsAre;

namespace {

class PictureSwap : public test::ProgramTest
{
protected:
    // The members are initialised before this body runs, so the path and the old content are ready
    // to be written.
    PictureSwap() { write(path, old); }

    const QString path = "test\\www\\img\\x\\图.png";
    const QByteArray old = read(newPicture());
    const QString chosen = newPicture();
};

} // namespace

TEST_F(PictureSwap, EachVariantKeepsTheOldFileInItsPlace)
{
    // Paths are relative to img, and an empty one means that nothing is kept. Restorable uses
    // full-width brackets in its name, the first two variants plain ones.
    const std::pair<Swap, QString> variants[] = {
        {Swap::Scratch, "temp\\图(备份).png"},
        {Swap::ClassForm, "temp\\图(备份).png"},
        {Swap::Restorable, "temp\\图（备份）.png"},
        {Swap::NoBackup, "123\\temp123png"},
        {Swap::Discard, {}},
    };
    for (const auto &[swap, kept] : variants) {
        // Removes the previous variant's backup, which would otherwise show up in the listing
        // below.
        remove("img");
        write(path, old);
        replacePicture(folder(), path, chosen, swap);
        EXPECT_EQ(read(path), read(chosen));
        EXPECT_EQ(filesBelow("img").join(','), kept);
        EXPECT_TRUE(kept.isEmpty() || read("img\\" + kept) == old);
        EXPECT_TRUE(swap != Swap::ClassForm || !exists("img\\123"));
    }
}

TEST_F(PictureSwap, ChoosingTheBackupExchangesTheTwo)
{
    const QString backup = "img\\temp\\图（备份）.png";
    replacePicture(folder(), path, chosen, Swap::Restorable);
    // The chosen file is the backup itself, which must be read before the old picture takes its
    // place.
    replacePicture(folder(), path, folder().resolve(backup), Swap::Restorable);
    EXPECT_EQ(read(path), old);
    EXPECT_EQ(read(backup), read(chosen));
}

TEST_F(PictureSwap, ThePictureSurvivesWhateverGoesWrong)
{
    replacePicture(folder(), path, folder().resolve(path), Swap::Scratch);

    // Only the first 60 bytes are kept, so the file begins like a picture but is cut short.
    write("broken.png", read(chosen).left(60));
    EXPECT_THROW(replacePicture(folder(), path, folder().resolve("broken.png"), Swap::Scratch), Failure);
    EXPECT_THROW(replacePicture(folder(), path, newPicture({20000, 1}), Swap::Scratch), Failure);
    block("img\\temp");
    EXPECT_THROW(replacePicture(folder(), path, chosen, Swap::Scratch), Failure);

    EXPECT_EQ(read(path), old);
    EXPECT_THAT(filesBelow("test\\www\\img\\x"), ElementsAre("图.png"));
}
