// Pictures of the criteria list on the sample catalogue for looking at,
// written only when KELVARO_SCREENSHOT_DIR names a folder. Run once more
// with QT_SCALE_FACTOR=2 for the pictures at twice the pixel ratio.
#include "CriteriaListFixture.h"

#include "ListPixels.h"
#include "listbox/RatingCell.h"

#include <QDir>

namespace {

class CriteriaScreenshotTest : public CriteriaListTest {};

TEST_F(CriteriaScreenshotTest, SampleCatalogueLightAndDark)
{
    const QString folder = qEnvironmentVariable("KELVARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KELVARO_SCREENSHOT_DIR not set";
    ListPixels::PaletteScope palette;
    loadCatalogue(true);
    list->resize(640, 520);
    fill();
    show();
    // Open the first two sub-categories, rate a few criteria, select some rows.
    list->setExpanded(2, true);
    list->setExpanded(1, true);
    int rating = 0;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        if (auto cell = std::dynamic_pointer_cast<RatingCell>(list->cellObject(row, RatingColumn)))
            cell->setRating(rating++ % 6);
    list->setSelected(2, true);
    list->setSelected(4, true);
    list->setSelected(0, true);
    settle();

    const QString ratio = QString::number(list->devicePixelRatioF());
    const auto save = [&](const QString &name) {
        settle();
        ASSERT_TRUE(
            list->grab().save(QDir(folder).filePath(name + QStringLiteral("-") + ratio + QStringLiteral("x.png"))));
    };
    save(QStringLiteral("criteria-light"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    save(QStringLiteral("criteria-light-inactive"));
    QApplication::setActiveWindow(list.get());
    palette.setDark();
    save(QStringLiteral("criteria-dark"));
}

} // namespace
