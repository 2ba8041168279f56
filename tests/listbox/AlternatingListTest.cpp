// The alternating list paints every cell background itself and hands it on;
// the text of a selected row is bold, its colour follows the appearance.
#include "listbox/AlternatingList.h"

#include "ListPixels.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records every cell whose background was handed on.
class RecordingList : public AlternatingList {
public:
    using AlternatingList::AlternatingList;
    // The (row, column) pair of each cell handed on, in call order; repaints may add the same pair
    // again.
    QList<QPair<qint64, int>> painted;

protected:
    // Records the cell instead of drawing, so the base class's own fill is what the grabbed pixels
    // show.
    void cellBackgroundPaint(QPainter &, const QSize &, qint64 row, int column) override
    {
        painted.append({row, column});
    }
};

class AlternatingListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tab in the heading makes two columns.
        list.setHeading(QStringLiteral("Eins\tZwei"));
        list.resize(300, 200);
        list.setRootIsDecorated(false);
        // Extended selection lets the tests select several rows at once.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const char *text : {"Zeile null", "Zeile eins", "Zeile zwei", "Zeile drei"})
            list.AddRow(QString::fromLatin1(text));
        list.show();
        // The list must be shown on screen before grabbing, or the image would have no painted
        // cells.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    RecordingList list;
    ListPixels::PaletteScope palette;
};

TEST_F(AlternatingListTest, WithoutAlternateRowsNothingIsFilledAndEveryCellIsHandedOn)
{
    // Even the selected row 1 keeps the base colour while alternate rows are off.
    list.setSelected(1, true);
    const QImage image = ListPixels::grab(list);
    const QColor base = list.palette().color(QPalette::Base);
    for (qint64 row = 0; row < 4; ++row)
        EXPECT_EQ(ListPixels::background(list, image, row, 1), base) << "row " << row;
    for (qint64 row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_TRUE(list.painted.contains({row, column})) << row << "," << column;
}

// Row 0 (even) takes the alternate colour and row 1 keeps the base. Selected rows 2 and 3, one
// even and one odd, both get the same selection fill.
TEST_F(AlternatingListTest, AlternateRowsFillEvenRowsAndSelectedRowsAlike)
{
    list.alternateRows = true;
    list.alternateColor = QColor(10, 200, 30);
    list.setSelected(2, true);
    list.setSelected(3, true);
    const QImage image = ListPixels::grab(list);
    const QColor base = list.palette().color(QPalette::Base);
    EXPECT_EQ(ListPixels::background(list, image, 0, 0), QColor(10, 200, 30));
    EXPECT_EQ(ListPixels::background(list, image, 1, 1), base);
    EXPECT_EQ(ListPixels::background(list, image, 2, 0), QColor(30, 30, 100));
    EXPECT_EQ(ListPixels::background(list, image, 3, 1), QColor(30, 30, 100));
}

TEST_F(AlternatingListTest, SelectedRowsAreBoldInEveryColumn)
{
    // Text is put in column 1 too, so both columns have ink to measure.
    list.setCell(1, 1, QStringLiteral("Zeile eins"));
    list.setCell(2, 1, QStringLiteral("Zeile zwei"));
    const QImage plain = ListPixels::grab(list);
    list.setSelected(1, true);
    const QImage selected = ListPixels::grab(list);
    for (int column = 0; column < 2; ++column) {
        // Bold must add more than a tenth to the inked pixels. The unselected row 2 must not
        // change, and deselecting row 1 brings back the plain ink.
        EXPECT_GT(ListPixels::ink(list, selected, 1, column), ListPixels::ink(list, plain, 1, column) * 11 / 10)
            << "column " << column;
        EXPECT_EQ(ListPixels::ink(list, selected, 2, column), ListPixels::ink(list, plain, 2, column));
    }
    list.setSelected(1, false);
    EXPECT_EQ(ListPixels::ink(list, ListPixels::grab(list), 1, 0), ListPixels::ink(list, plain, 1, 0));
}

TEST_F(AlternatingListTest, TextIsBlackInLightAndWhiteInDarkAppearance)
{
    // Row 0 is selected and row 1 is not, so the colour must not depend on selection.
    list.setSelected(0, true);
    QImage image = ListPixels::grab(list);
    for (qint64 row : {0, 1}) {
        EXPECT_EQ(ListPixels::darkest(list, image, row, 0), QColor(0, 0, 0)) << "row " << row;
    }

    // After switching to the dark palette, the lightest text pixel must be pure white in both
    // rows.
    palette.setDark();
    image = ListPixels::grab(list);
    for (qint64 row : {0, 1}) {
        EXPECT_EQ(ListPixels::lightest(list, image, row, 0), QColor(255, 255, 255)) << "row " << row;
    }
}

} // namespace
