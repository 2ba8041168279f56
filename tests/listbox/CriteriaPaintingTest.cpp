// What the criteria list looks like, read from its pixels: the tint of every
// cell of a criterion row, the selection gradient (active, inactive, dark),
// the rating segments and the result bar.
#include "CriteriaListFixture.h"

#include "ListPixels.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include <QTest>

namespace {

using ListPixels::at;
using ListPixels::background;

// Tint is the background expected behind criterion rows, and DarkTint is the same background in
// the dark appearance.
const QColor Tint(250, 250, 230);
const QColor DarkTint(50, 50, 50);
const QColor Green(0, 255, 0);
const QColor Pale(223, 255, 223);
const QColor NotRated(204, 204, 204);
const QColor Outline(136, 136, 136);

struct Gradient {
    // line is the colour expected on a selected cell's first pixel line; top and bottom are
    // blended on the lines below it.
    QColor top, bottom, line;
};
const Gradient ActiveLight{{190, 191, 203}, {120, 150, 170}, {150, 151, 160}};
const Gradient ActiveDark{{90, 90, 90}, {20, 20, 20}, {50, 51, 60}};
const Gradient InactiveLight{{168, 168, 168}, {121, 121, 121}, {145, 145, 145}};
const Gradient InactiveDark{{68, 68, 68}, {21, 21, 21}, {45, 45, 45}};

// The gradient's colour on line y of a cell `height` pixels high.
QColor gradientLine(const Gradient &g, int y, int height)
{
    // The bottom colour's weight grows linearly with y, and each channel is truncated. For
    // example, ActiveLight at y = 1 with a height of 20 gives 0.05 * 120 + 0.95 * 190 = 186.5, so
    // a red of 186.
    const double bottom = double(y) / height;
    const double top = double(height - y) / height;
    return QColor(int(g.bottom.red() * bottom + g.top.red() * top),
                  int(g.bottom.green() * bottom + g.top.green() * top),
                  int(g.bottom.blue() * bottom + g.top.blue() * top));
}

// Rows after SetUp: 0 Arbeitsverhalten, 1 Sorgfalt, 2 and 3 its criteria
// (group 1 rated 3), 4 Selbstständigkeit, 5 Sozialverhalten, ...
class CriteriaPaintingTest : public CriteriaListTest {
protected:
    // The order matters: fill opens the main categories, row 1 is opened before the window is
    // shown, and the rating is set on row 2, which then exists.
    void SetUp() override
    {
        CriteriaListTest::SetUp();
        loadCatalogue(false);
        fill();
        list->setExpanded(1, true);
        show();
        ratingCell(2)->setRating(3);
        // Every row is taken to be as tall as this rating cell, and the pixel offsets below count
        // from it.
        height = list->cellRect(2, RatingColumn).height();
        ASSERT_GE(height, 18) << "the cells need room for their segments and labels";
    }

    std::shared_ptr<RatingCell> ratingCell(qint64 row) const
    {
        return std::dynamic_pointer_cast<RatingCell>(list->cellObject(row, RatingColumn));
    }
    std::shared_ptr<RatingResultCell> resultCell(qint64 row) const
    {
        return std::dynamic_pointer_cast<RatingResultCell>(list->cellObject(row, RatingColumn));
    }

    QImage grab() { return ListPixels::grab(*list); }

    // Checks the first and last line of the gradient in every cell of a row,
    // away from text and cell objects.
    void expectGradient(const QImage &image, qint64 row, const Gradient &g)
    {
        for (int column = 0; column < 5; ++column) {
            // Two pixels short of the right edge, each column shows only background, clear of the
            // last pixel column that a grid line would take.
            const int x = list->cellRect(row, column).width() - 2;
            EXPECT_EQ(at(*list, image, row, column, x, 0), g.line) << "row " << row << " column " << column;
            EXPECT_EQ(at(*list, image, row, column, x, 1), gradientLine(g, 1, height)) << "column " << column;
            EXPECT_EQ(at(*list, image, row, column, x, height - 1), gradientLine(g, height - 1, height))
                << "column " << column;
        }
    }

    ListPixels::PaletteScope palette;
    int height = 0;
};

TEST_F(CriteriaPaintingTest, EveryCellOfACriterionRowIsTintedAndCategoryRowsAreNot)
{
    const QImage image = grab();
    // Category rows are expected to show the palette's plain Base colour, not a tint.
    const QColor base = list->viewport()->palette().color(QPalette::Base);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(background(*list, image, 2, column), Tint) << "column " << column;
        EXPECT_EQ(background(*list, image, 3, column), Tint) << "column " << column;
        EXPECT_EQ(background(*list, image, 1, column), base) << "column " << column;
    }
    // The indentation of column 0, under the disclosure marks, too.
    EXPECT_EQ(at(*list, image, 2, 0, 1, height / 2), Tint);
}

TEST_F(CriteriaPaintingTest, GridLinesRunBetweenTheRowsAndColumnsOnlyWhenShown)
{
    QStyleOptionViewItem option;
    // The grid colour comes from the style as a QRgb, so the check follows whatever style the test
    // runs under.
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(list->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, list.get())));
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "grid shown" : "no grid");
        list->setGridLines(shown);
        const QImage image = ListPixels::grab(*list);
        for (const qint64 row : {qint64(0), qint64(2)}) {
            const QRect cell = list->cellRect(row, 0);
            // A grid line would take the cell's last pixel column and its last pixel line, so
            // those two pixels are sampled.
            const QColor rightEdge = at(*list, image, row, 0, cell.width() - 1, cell.height() / 2);
            const QColor bottomEdge = at(*list, image, row, 0, cell.width() / 2, cell.height() - 1);
            // Comparing with the bool makes the grid colour required when the grid is shown and
            // forbidden when it is not.
            EXPECT_EQ(rightEdge == grid, shown) << "between the columns, row " << row;
            EXPECT_EQ(bottomEdge == grid, shown) << "below the row " << row;
        }
    }
}

TEST_F(CriteriaPaintingTest, SelectedRowsShowTheGradientInEveryCell)
{
    list->setSelected(2, true);
    list->setSelected(1, true);
    // show made the list the active window, and that is what selects the active gradient.
    ASSERT_TRUE(list->isActiveWindow());
    QImage image = grab();
    expectGradient(image, 2, ActiveLight);
    expectGradient(image, 1, ActiveLight);

    // Deselected, the criterion row is tinted again.
    list->setSelected(2, false);
    image = grab();
    EXPECT_EQ(background(*list, image, 2, 0), Tint);
}

TEST_F(CriteriaPaintingTest, AnInactiveOrDisabledListShowsTheGreyGradient)
{
    list->setSelected(2, true);
    QWidget other;
    other.show();
    // Activating another window leaves the list inactive but keeps its selection.
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(list->isActiveWindow());
    expectGradient(grab(), 2, InactiveLight);

    QApplication::setActiveWindow(list.get());
    // A disabled list in the active window uses the same grey gradient as an inactive one.
    list->setEnabled(false);
    expectGradient(grab(), 2, InactiveLight);
}

TEST_F(CriteriaPaintingTest, DarkAppearanceUsesTheDarkGradientAndTint)
{
    palette.setDark();
    list->setSelected(1, true);
    const QImage image = grab();
    expectGradient(image, 1, ActiveDark);
    EXPECT_EQ(background(*list, image, 2, 0), DarkTint);
    EXPECT_EQ(background(*list, image, 3, 4), DarkTint);

    list->setEnabled(false);
    expectGradient(grab(), 1, InactiveDark);
}

TEST_F(CriteriaPaintingTest, ARatingCellShowsItsSegmentsAndLabels)
{
    // Segments are 20 pixels wide from x = 3; the fill lies one pixel inside.
    // Its last row lies below the labels' baseline.
    const QImage image = grab();
    const int middle = height / 2;
    const int belowLabels = height - 5;
    // With the rating at 3, segment 0 is expected grey, segments 1 to 3 green and segments 4 and 5
    // pale; each is sampled at its centre, so segment 4 is sampled at x = 93.
    const QColor fills[] = {NotRated, Green, Green, Green, Pale, Pale};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(at(*list, image, 2, RatingColumn, 3 + i * 20 + 10, belowLabels), fills[i]) << "segment " << i;
        // y = 3 is expected to lie on each segment's top outline.
        EXPECT_EQ(at(*list, image, 2, RatingColumn, 3 + i * 20 + 10, 3), Outline) << "segment " << i;
    }
    // x = 125 lies past the sixth segment's end at 123 but still inside the 129-pixel column.
    EXPECT_EQ(at(*list, image, 2, RatingColumn, 3 + 6 * 20 + 2, middle), Tint) << "the right end stays free";

    // The label of the rating shows dark, the labels below it white, the
    // labels above it grey.
    const auto segment = [&](int i) {
        // The area starts 2 pixels into the segment and 4 below the cell's top and is 16 by height
        // - 8 pixels, so it stays clear of the outline.
        return QRect(list->cellRect(2, RatingColumn).left() + 3 + i * 20 + 2, list->cellRect(2, RatingColumn).top() + 4,
                     16, height - 8);
    };
    const auto darkest = [&](int i) {
        // Starting at 255, the greatest possible lightness, any darker pixel lowers the result.
        int found = 255;
        const QRect area = segment(i);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found = qMin(found, image.pixelColor(x, y).lightness());
        return found;
    };
    // White text over the green fill is the only red there.
    const auto hasWhite = [&](int i) {
        const QRect area = segment(i);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).red() > 200)
                    return true;
        return false;
    };
    // The test expects the rating's own label to be dark, the labels below it white over green,
    // and the labels above it grey, with lightness between 100 and 200.
    EXPECT_LT(darkest(3), 100) << "\"o\" is dark";
    EXPECT_TRUE(hasWhite(1) && hasWhite(2)) << "\"--\" and \"-\" are white";
    EXPECT_GE(darkest(1), 100);
    EXPECT_GE(darkest(4), 100) << "\"+\" is grey";
    EXPECT_LT(darkest(4), 200);
}

TEST_F(CriteriaPaintingTest, AResultBarIsGreenInProportionToTheResult)
{
    // Four segments of 30 pixels: a result of 1.5 is 37 % of 120 pixels, 44.
    const int low = height - 5;
    const struct {
        double value;
        int greenEnd; // last green pixel, or 0 for none
    } cases[] = {{0, 0}, {1.5, 3 + 44 - 1}, {4, 3 + 120 - 1}, {5, 3 + 120 - 1}, {-2, 0}};
    for (const auto &c : cases) {
        resultCell(1)->setValue(c.value);
        list->InvalidateCell(1, RatingColumn);
        const QImage image = grab();
        // The pixels are sampled 3 pixels inside and 3 pixels past the expected end, so the exact
        // edge pixel does not matter. For a result of 0, only the pixel at x = 6 is checked.
        const QColor first = at(*list, image, 1, RatingColumn, 6, low);
        const QColor inside = at(*list, image, 1, RatingColumn, c.greenEnd - 3, low);
        const QColor after = at(*list, image, 1, RatingColumn, c.greenEnd + 3, low);
        if (c.greenEnd == 0) {
            EXPECT_NE(first, Green) << "value " << c.value;
        } else {
            EXPECT_EQ(inside, Green) << "value " << c.value;
            EXPECT_NE(after, Green) << "value " << c.value;
        }
    }
    // The outlines start every 30 pixels and stand over the green.
    const QImage image = grab();
    // The outlines are expected at x = 3, 33, 63 and 93.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(*list, image, 1, RatingColumn, 3 + i * 30, height / 2), Outline) << "segment " << i;
}

TEST_F(CriteriaPaintingTest, ARatingClickRepaintsItsCellAndTheResultsAtOnce)
{
    // x = 108 lies in the sixth segment (from 103 to 122) of criterion row 3, so the click rates
    // that criterion 5.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inCell(3, RatingColumn, 3 + 5 * 20 + 5));
    list->viewport()->repaint();
    const QImage image = grab();
    // Only a viewport repaint follows the click, and the test itself invalidates no cell, so the
    // click's own path has to refresh both result bars.
    EXPECT_EQ(at(*list, image, 3, RatingColumn, 3 + 5 * 20 + 10, height - 5), Green);
    EXPECT_EQ(at(*list, image, 1, RatingColumn, 6, height - 5), Green) << "the sub-category has a result";
    EXPECT_EQ(at(*list, image, 0, RatingColumn, 6, height - 5), Green) << "the main category has a result";
}

} // namespace
