// The rating cells in a criteria list fed by a student record: clicks rate
// and roll up, result cells take clicks without change, rows are found by
// their cells' keys, refused clicks beep, rows sort by their cells' keys.
#include "CriteriaListFixture.h"

#include "../conduct/ConductFixture.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include <QTest>

namespace {

using namespace ConductFixture;

// After fill(): 0 Arbeitsverhalten, 1 Sorgfalt, 2 Selbstständigkeit,
// 3 Sozialverhalten, 4 Selbstständigkeit, 5 Kooperation. Expanding
// Sorgfalt adds its groups 1 and 2 as rows 2 and 3.
class RatingCellsTest : public CriteriaListTest {
protected:
    void SetUp() override
    {
        CriteriaListTest::SetUp();
        // Runs after the base SetUp, which provides list, s and ui. Every row number in these
        // tests assumes this expanded layout.
        showWithSorgfaltOpen();
    }

    std::shared_ptr<RatingCell> ratingCell(qint64 row) const
    {
        // dynamic_pointer_cast yields null when the rating column of that row holds another kind
        // of cell. Callers that dereference the result rely on the row holding the expected cell
        // type.
        return std::dynamic_pointer_cast<RatingCell>(list->cellObject(row, RatingColumn));
    }
    std::shared_ptr<RatingResultCell> resultCell(qint64 row) const
    {
        return std::dynamic_pointer_cast<RatingResultCell>(list->cellObject(row, RatingColumn));
    }
    void click(qint64 row, int x)
    {
        // Clicks at the cell-relative offset x; inCell turns the offset into a viewport point
        // inside the rating column of the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inCell(row, RatingColumn, x));
    }
};

// A cell that refuses every click and counts them.
class RefusingCell : public CustomListboxCell {
public:
    int clicks = 0;
    bool cellClick(int, int) override
    {
        ++clicks;
        // Returning false marks the click as unhandled, which makes the list beep and handle the
        // click itself, as the refusal test checks.
        return false;
    }
    void cellPaint(Graphics &, const QSize &, qint64) override {}
    // A constant key, so any two rows holding this cell compare equal.
    qint64 compareValue() const override { return 0; }
    void setOwner(CustomCellListbox *) override {}
};

TEST_F(RatingCellsTest, AClickOnASegmentRatesTheCriterionWithoutSelectingTheRow)
{
    ASSERT_EQ(list->Cell(2, 0), QStringLiteral("arbeitet sorgfältig"));
    // Selecting row 0 first lets the test see whether a click on row 2 moves the selection.
    list->setListIndex(0);
    // Segments are 20 pixels wide from x = 3: segment k covers 3 + 20k to 22 + 20k.
    const struct {
        int x;
        double rating;
    } cases[] = {{2, 0}, {12, 0}, {22, 0}, {23, 1}, {42, 1}, {73, 3}, {82, 3}, {83, 4}, {103, 5}, {122, 5}, {126, 5}};
    for (const auto &c : cases) {
        click(2, c.x);
        EXPECT_EQ(ratingCell(2)->rating, c.rating) << "x = " << c.x;
        EXPECT_EQ(s->getRating(Arbeit, Sorgfalt, QStringLiteral("1")), c.rating) << "x = " << c.x;
    }
    EXPECT_EQ(ratingCell(2)->pSegmentWidth, 20);
    EXPECT_FALSE(list->Selected(2));
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(ui.beeps, 0);

    // The record rolled the last rating up into the result cells shown.
    EXPECT_EQ(resultCell(1)->value, s->getRating(Arbeit, Sorgfalt, QString()));
    // Nonzero because the loop ends on a rating of 5.
    EXPECT_GT(resultCell(1)->value, 0.0);
    EXPECT_EQ(resultCell(0)->value, s->getRating(Arbeit, QString(), QString()));
    // Row 5 belongs to Selbstständigkeit, which received no rating.
    EXPECT_EQ(resultCell(5)->value, 0.0) << "another sub-category keeps its result";
}

TEST_F(RatingCellsTest, ADoubleClickOnARatingCellIsTwoClicksAndOpensNothing)
{
    int doubleClicks = 0;
    list->DoubleClick = [&] { ++doubleClicks; };
    // Both clicks land at x = 53, inside segment 2 (43..62). The single click and the double click
    // therefore leave the rating at 2, and the list's DoubleClick handler never runs.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inCell(2, RatingColumn, 53));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, inCell(2, RatingColumn, 53));
    EXPECT_EQ(ratingCell(2)->rating, 2);
    EXPECT_EQ(doubleClicks, 0);
    EXPECT_FALSE(list->Selected(2));
}

TEST_F(RatingCellsTest, RatingsSetByCodeAreClampedAndReachTheRecord)
{
    const std::shared_ptr<RatingCell> cell = ratingCell(3);
    // 7 is clamped to 5 and -1 to 0, and each kept value is written to criterion 2 in the record.
    // The final 4 is also the value compareValue reports afterwards.
    for (const auto &[given, kept] : {std::pair{7.0, 5.0}, {-1.0, 0.0}, {4.0, 4.0}}) {
        cell->setRating(given);
        EXPECT_EQ(cell->getRating(), kept);
        EXPECT_EQ(s->getRating(Arbeit, Sorgfalt, QStringLiteral("2")), kept);
    }
    EXPECT_EQ(cell->compareValue(), 4);
}

TEST_F(RatingCellsTest, ACellNeverPaintedTakesTheClickPositionItselfAndACellWithoutRecordTellsNobody)
{
    // No record and no list are given, and the cell is never painted. The expected ratings fit one
    // pixel per segment from x = 3: x = 5 gives 2, and x = 20 gives 17, kept at 5.
    RatingCell cell(3, Arbeit, Sorgfalt, QStringLiteral("1"), nullptr, nullptr);
    // The rating passed to the constructor is the cell's compare value.
    EXPECT_EQ(cell.compareValue(), 3);
    for (const auto &[x, rating] : {std::pair{2, 0.0}, {5, 2.0}, {20, 5.0}}) {
        EXPECT_TRUE(cell.cellClick(x, 0));
        EXPECT_EQ(cell.rating, rating) << "x = " << x;
    }
    // The record is still 0 because this cell was given a null record.
    EXPECT_EQ(s->getRating(Arbeit, Sorgfalt, QStringLiteral("1")), 0.0);

    // Made with a rating, a cell tells the record nothing.
    RatingCell told(4, Arbeit, Sorgfalt, QStringLiteral("1"), s.get(), list.get());
    // Constructing a cell with rating 4 and a record does not write the 4 into the record.
    EXPECT_EQ(s->getRating(Arbeit, Sorgfalt, QStringLiteral("1")), 0.0);
}

TEST_F(RatingCellsTest, AClickOnAResultCellChangesNothingAndCountsAsHandled)
{
    resultCell(1)->setValue(2.5);
    click(1, 50);
    EXPECT_EQ(resultCell(1)->value, 2.5);
    EXPECT_FALSE(list->Selected(1));
    EXPECT_EQ(ui.beeps, 0);
    resultCell(1)->setValue(3.75);
    // 3.75 compares as 3, so the key drops the fraction rather than rounding it.
    EXPECT_EQ(resultCell(1)->compareValue(), 3);
}

TEST_F(RatingCellsTest, ARefusedClickBeepsOnceAndGoesOnToTheList)
{
    auto refusing = std::make_shared<RefusingCell>();
    list->customCell(3, RatingColumn, refusing);
    click(3, 50);
    EXPECT_EQ(refusing->clicks, 1);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(list->Selected(3)) << "an unhandled click selects the row";

    // Column 0 of row 2 holds a text cell with no cell object, so the click goes straight to the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inCell(2, 0, 150));
    EXPECT_EQ(ui.beeps, 1) << "a cell without object does not beep";
    EXPECT_TRUE(list->Selected(2));
}

TEST_F(RatingCellsTest, ANewCellReplacesTheOldOneForClicks)
{
    // A weak_ptr watches the old cell without keeping it alive, so expired() shows whether
    // replacing it destroyed it.
    const std::weak_ptr<RatingCell> old = ratingCell(2);
    auto refusing = std::make_shared<RefusingCell>();
    list->customCell(2, RatingColumn, refusing);
    EXPECT_TRUE(old.expired()) << "the tag held the only reference";
    click(2, 50);
    EXPECT_EQ(refusing->clicks, 1);
    // The click went to the refusing cell, so criterion 1 keeps its unrated 0.
    EXPECT_EQ(s->getRating(Arbeit, Sorgfalt, QStringLiteral("1")), 0.0);
}

TEST_F(RatingCellsTest, FindrowFindsTheFirstShownRowWithTheKeys)
{
    // With Sorgfalt open, the rows from the old row 2 down move by two. Sozialverhalten and its
    // sub-categories are therefore rows 5 to 7. A match needs all three keys equal, and an empty
    // key is matched only by an empty key.
    const struct {
        QString mainCat, subCat, sgn;
        qint64 row;
    } cases[] = {
        {Arbeit, {}, {}, 0},
        {Arbeit, Sorgfalt, {}, 1},
        {Arbeit, Sorgfalt, QStringLiteral("1"), 2},
        {Arbeit, Sorgfalt, QStringLiteral("2"), 3},
        {Arbeit, Selbst, {}, 4},
        {Sozial, {}, {}, 5},
        {Sozial, Selbst, {}, 6},
        {Sozial, Koop, {}, 7},
        {Arbeit, Selbst, QStringLiteral("3"), -1}, // its sub-category is collapsed
        {Arbeit, {}, QStringLiteral("1"), -1},     // a criterion needs all three keys
        {Arbeit, Koop, {}, -1},
        {{}, {}, {}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(list->findrow(c.mainCat, c.subCat, c.sgn), c.row)
            << c.mainCat.toStdString() << "/" << c.subCat.toStdString() << "/" << c.sgn.toStdString();

    // Collapsing Sorgfalt removes its criterion rows, so that criterion is no longer found.
    list->setExpanded(1, false);
    EXPECT_EQ(list->findrow(Arbeit, Sorgfalt, QStringLiteral("1")), -1);
    // Removing row 1 repeatedly leaves only row 0, Arbeitsverhalten.
    while (list->ListCount() > 1)
        list->RemoveRow(1);
    EXPECT_EQ(list->findrow(Arbeit, {}, {}), 0);
    EXPECT_EQ(list->findrow(Sozial, {}, {}), -1);
    list->DeleteAllRows();
    EXPECT_EQ(list->findrow(Arbeit, {}, {}), -1);
}

TEST_F(RatingCellsTest, BuildingRowsByCodeRaisesNoEditingEvents)
{
    // The window stores weights, texts and take-over marks from these events;
    // rows it builds itself must store nothing.
    int events = 0;
    list->CellTextChange = [&](qint64, int) { ++events; };
    list->CellAction = [&](qint64, int) { ++events; };
    fill();
    // Expanding from the last row upward means rows inserted below a row never shift the rows
    // still to be visited.
    for (qint64 row = list->ListCount() - 1; row >= 0; --row)
        list->setExpanded(row, true);
    // Collapsing and re-expanding row 0 rebuilds its children a second time, which must also raise
    // no events.
    list->setExpanded(0, false);
    list->setExpanded(0, true);
    EXPECT_GT(list->ListCount(), 6) << "criterion rows were built";
    EXPECT_EQ(events, 0);
}

TEST_F(RatingCellsTest, RowsCompareByTheirCellsKeys)
{
    ratingCell(2)->setRating(3);
    ratingCell(3)->setRating(5);
    qint64 result = 99;
    // Returns true when the column's cells supplied the result, here 3 - 5 = -2.
    ASSERT_TRUE(list->CompareRows(2, 3, RatingColumn, result));
    EXPECT_EQ(result, -2);
    ASSERT_TRUE(list->CompareRows(3, 3, RatingColumn, result));
    EXPECT_EQ(result, 0);
    result = 99;
    // Column 0 holds text cells, so CompareRows declines and leaves result at 99; column 4 does
    // the same.
    EXPECT_FALSE(list->CompareRows(2, 3, 0, result)) << "text cells sort by text";
    EXPECT_FALSE(list->CompareRows(2, 3, 4, result));
    EXPECT_EQ(result, 99);
}

} // namespace
