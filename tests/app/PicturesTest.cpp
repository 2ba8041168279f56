// The program's pictures: present in every resolution, loaded once, and
// retried when their files were missing.
#include "ShellFixture.h"

#include "app/BackdropCanvas.h"
#include "app/OKDialog.h"
#include "app/Pictures.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// One picture to check: its accessor, its size at scale 1, and how many scales its icon offers.
// Each scale n from 1 to scales is expected at size times n.
struct PictureCase {
    const char *name;
    std::function<QIcon()> accessor;
    QSize size;
    int scales;
};

const PictureCase kPictures[] = {
    {"Action", Pictures::Action, {16, 16}, 3},
    {"closeLock", Pictures::closeLock, {16, 16}, 3},
    {"openlock", Pictures::openlock, {16, 16}, 3},
    {"FormulierungshilfenBuch4A1", Pictures::FormulierungshilfenBuch4A1, {188, 115}, 1},
    {"about_bg_qrv", Pictures::about_bg_qrv, {484, 238}, 3},
    {"RasterKopfnotenformular1", Pictures::RasterKopfnotenformular1, {342, 152}, 1},
    {"Ve11Rerarazeda", Pictures::Ve11Rerarazeda, {371, 46}, 3},
    {"reveal", Pictures::reveal, {19, 19}, 3},
    {"uebernehmenicon", Pictures::uebernehmenicon, {16, 16}, 3},
    {"warning", Pictures::warning, {48, 48}, 3},
    {"AddCart_small", Pictures::AddCart_small, {16, 16}, 3},
    {"Trash_small", Pictures::Trash_small, {16, 16}, 3},
    {"Flag_D", Pictures::Flag_D, {24, 15}, 3},
    {"Flag_CH", Pictures::Flag_CH, {16, 16}, 3},
};

class PicturesTest : public ::testing::Test {
protected:
    // Forgets the pictures loaded by earlier tests, so the filesRead counts below start from
    // unread files.
    void SetUp() override { Pictures::forgetAll(); }
    void TearDown() override
    {
        // Puts the resource folder back before forgetting, because the missing-picture test points
        // the folder at an empty directory.
        Pictures::setFolder(QStringLiteral(":/pictures"));
        Pictures::forgetAll();
    }
};

} // namespace

TEST_F(PicturesTest, EveryPictureComesInItsResolutionsEachReadOnceWhenFirstDrawn)
{
    for (const PictureCase &c : kPictures) {
        SCOPED_TRACE(c.name);
        const int before = Pictures::filesRead();
        const QIcon first = c.accessor();
        ASSERT_FALSE(first.isNull());
        // Building the icon reads no file; a bitmap is read only when a pixmap is first requested.
        EXPECT_EQ(Pictures::filesRead(), before) << "no bitmap read before one is drawn";
        EXPECT_EQ(Pictures::pictureSize(first), c.size);
        QList<QSize> expected;
        for (int scale = 1; scale <= c.scales; ++scale)
            expected << c.size * scale;
        EXPECT_EQ(first.availableSizes(), expected);

        // Drawn on a screen of twice the density, the double-size bitmap is
        // read and used; on an ordinary screen, the scale-1 bitmap.
        EXPECT_EQ(first.pixmap(c.size, 2.0).size(), c.size * (c.scales >= 2 ? 2 : 1));
        // Example: for scales 3, the 2.0 request reads only the double-size file. For scales 1 it
        // reads the only file and returns it at the scale-1 size.
        EXPECT_EQ(Pictures::filesRead() - before, 1);
        const QPixmap normal = first.pixmap(c.size, 1.0);
        EXPECT_EQ(normal.size(), c.size);
        // The scale-1 request reads a second file only when a double-size bitmap was read first.
        const int bitmaps = c.scales >= 2 ? 2 : 1;
        EXPECT_EQ(Pictures::filesRead() - before, bitmaps);

        // A disabled control shows the picture greyed, from the same bitmap.
        const QPixmap disabled = first.pixmap(c.size, 1.0, QIcon::Disabled);
        EXPECT_EQ(disabled.size(), c.size);
        // The disabled pixmap must differ from the normal one yet read no file, which the count at
        // the end confirms.
        EXPECT_NE(disabled.toImage(), normal.toImage());

        const QIcon second = c.accessor();
        // A second call returns the same cached icon, so its pixmap requests use bitmaps already
        // read.
        EXPECT_EQ(second.cacheKey(), first.cacheKey()) << "the same picture";
        second.pixmap(c.size, 2.0);
        second.pixmap(c.size, 1.0);
        EXPECT_EQ(Pictures::filesRead() - before, bitmaps) << "no file read again";
    }
}

TEST_F(PicturesTest, AMissingPictureIsNoneAndIsTriedAgainAtTheNextRequest)
{
    QTemporaryDir empty;
    // In an empty folder every picture file is missing.
    Pictures::setFolder(empty.path());
    const int before = Pictures::filesRead();

    EXPECT_TRUE(Pictures::warning().isNull());
    EXPECT_TRUE(Pictures::Flag_CH().isNull());
    // A missing file gives a null icon and does not count as a read.
    EXPECT_EQ(Pictures::filesRead(), before);
    {
        // The window that shows it opens without it.
        OKDialog box;
        box.show();
        // The dialog's canvas has a null backdrop, yet the dialog still shows.
        EXPECT_TRUE(box.Canvas1()->backdrop().isNull());
        EXPECT_TRUE(box.isVisible());
    }

    // With the resource folder back, the same accessors return pictures, so a missing picture was
    // not cached as none.
    Pictures::setFolder(QStringLiteral(":/pictures"));
    EXPECT_FALSE(Pictures::warning().isNull());
    EXPECT_FALSE(Pictures::Flag_CH().isNull());
    EXPECT_FALSE(Pictures::Flag_CH().pixmap(QSize(16, 16)).isNull());
    // Only the Flag_CH pixmap actually drawn reads a file; the warning icon is never drawn and
    // stays unread.
    EXPECT_EQ(Pictures::filesRead() - before, 1) << "the one bitmap drawn";
}
