// The program's pictures: present in every resolution, loaded once, and
// retried when their files were missing.
#include "ShellFixture.h"

#include "app/BackdropCanvas.h"
#include "app/OKDialog.h"
#include "app/Pictures.h"

#include <QTemporaryDir>

#include <functional>

namespace {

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
    void SetUp() override { Pictures::forgetAll(); }
    void TearDown() override
    {
        Pictures::setFolder(QStringLiteral(":/pictures"));
        Pictures::forgetAll();
    }
};

} // namespace

TEST_F(PicturesTest, EveryPictureComesInItsResolutionsAndIsReadOnce)
{
    for (const PictureCase &c : kPictures) {
        SCOPED_TRACE(c.name);
        const int before = Pictures::filesRead();
        const QIcon first = c.accessor();
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(Pictures::filesRead() - before, c.scales);
        EXPECT_EQ(Pictures::pictureSize(first), c.size);
        QList<QSize> expected;
        for (int scale = 1; scale <= c.scales; ++scale)
            expected << c.size * scale;
        EXPECT_EQ(first.availableSizes(), expected);
        // Drawn on a screen of twice the density, the double-size bitmap is used.
        EXPECT_EQ(first.pixmap(c.size, 2.0).size(), c.size * (c.scales >= 2 ? 2 : 1));

        const QIcon second = c.accessor();
        EXPECT_EQ(second.cacheKey(), first.cacheKey()) << "the same picture";
        EXPECT_EQ(Pictures::filesRead() - before, c.scales) << "no file read again";
    }
}

TEST_F(PicturesTest, AMissingPictureIsNoneAndIsTriedAgainAtTheNextRequest)
{
    QTemporaryDir empty;
    Pictures::setFolder(empty.path());
    const int before = Pictures::filesRead();

    EXPECT_TRUE(Pictures::warning().isNull());
    EXPECT_TRUE(Pictures::Flag_CH().isNull());
    EXPECT_EQ(Pictures::filesRead(), before);
    {
        // The window that shows it opens without it.
        OKDialog box;
        box.show();
        EXPECT_TRUE(box.Canvas1()->backdrop().isNull());
        EXPECT_TRUE(box.isVisible());
    }

    Pictures::setFolder(QStringLiteral(":/pictures"));
    EXPECT_FALSE(Pictures::warning().isNull());
    EXPECT_FALSE(Pictures::Flag_CH().isNull());
    EXPECT_EQ(Pictures::filesRead() - before, 6);
}
