// What a screen reader reads for the cells that draw themselves in a
// criteria list fed by a student record, and what it is told when a rating
// changes.
#include "CriteriaListFixture.h"
#include "support/ListeningScreenReader.h"

#include "../conduct/ConductFixture.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace ConductFixture;

// After SetUp: 0 Arbeitsverhalten, 1 Sorgfalt, 2 its group 1 (weight 2),
// 3 its group 2, 4 Selbstständigkeit, 5 Sozialverhalten, ...
class SpokenCellsTest : public CriteriaListTest {
protected:
    void SetUp() override
    {
        CriteriaListTest::SetUp();
        showWithSorgfaltOpen();
    }

    QString spoken(qint64 row, int column) const { return spokenCell(list.get(), int(row), column); }

    void clickSegment(qint64 row, int segment)
    {
        // Segments are 20 pixels wide from x = 3.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inCell(row, RatingColumn, 13 + 20 * segment));
    }
};

TEST_F(SpokenCellsTest, EveryRatingIsReadAsWordsAndEveryResultBarAsHowFarItIsGreen)
{
    EXPECT_EQ(spoken(2, RatingColumn), u"nicht bewertet");
    EXPECT_EQ(spoken(1, RatingColumn), u"nicht bewertet");
    // One criterion rated k gives its sub-category, and so its main
    // category, 1 + (k - 1) * 3 / 4 on the four segments of the bar.
    const struct {
        int segment;
        const char16_t *rating;
        const char16_t *result;
    } cases[] = {
        {5, u"plus plus", u"4 von 4"}, {4, u"plus", u"3,3 von 4"},      {3, u"o", u"2,5 von 4"},
        {2, u"minus", u"1,8 von 4"},   {1, u"minus minus", u"1 von 4"}, {0, u"nicht bewertet", u"nicht bewertet"},
        {3, u"o", u"2,5 von 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.segment);
        clickSegment(2, c.segment);
        EXPECT_EQ(spoken(2, RatingColumn), c.rating);
        EXPECT_EQ(spoken(1, RatingColumn), c.result);
        EXPECT_EQ(spoken(0, RatingColumn), c.result);
        EXPECT_EQ(spoken(3, RatingColumn), u"nicht bewertet") << "the other criterion";
        EXPECT_EQ(spoken(4, RatingColumn), u"nicht bewertet") << "the other sub-category";
    }
    EXPECT_EQ(spoken(2, 0), u"arbeitet sorgfältig") << "a text cell reads its text";
}

TEST_F(SpokenCellsTest, ACellSaysWhatItShowsWhateverItsValue)
{
    const auto bar = [this](double value) {
        return std::make_shared<RatingResultCell>(value, 4, Arbeit, QString(), list.get());
    };
    const auto rating = [this](qint64 value) {
        return std::make_shared<RatingCell>(value, Arbeit, Sorgfalt, QStringLiteral("1"), nullptr, list.get());
    };
    const struct {
        CustomCellRef cell;
        const char16_t *said;
    } cases[] = {
        {bar(0), u"nicht bewertet"},
        {bar(0.02), u"nicht bewertet"}, // too little to show any green
        {bar(-1), u"nicht bewertet"},
        {bar(1), u"1 von 4"},
        {bar(2.96), u"3 von 4"},
        {bar(3.04), u"3 von 4"},
        {bar(3.75), u"3,8 von 4"},
        {bar(4), u"4 von 4"},
        {bar(5), u"4 von 4"},      // the bar is full
        {rating(7), u"plus plus"}, // every segment green
        {rating(-2), u"nicht bewertet"},
    };
    for (const auto &c : cases) {
        list->customCell(0, RatingColumn, c.cell);
        EXPECT_EQ(spoken(0, RatingColumn), c.said);
    }
    const auto bar3 = std::make_shared<RatingResultCell>(2.5, 3, Arbeit, QString(), list.get());
    list->customCell(0, RatingColumn, bar3);
    EXPECT_EQ(spoken(0, RatingColumn), u"2,5 von 3") << "a bar of three segments";
}

TEST_F(SpokenCellsTest, AChangedRatingIsAnnouncedForItsCellAndTheResultBarsAsTheySettle)
{
    ListeningScreenReader reader;
    ASSERT_TRUE(reader.listening());
    // Row, column and words, readable in a failure.
    using Said = std::tuple<int, int, std::string>;
    // What the screen reader heard once the click was over, and forgets it.
    const auto heard = [&] {
        settle();
        std::multiset<Said> cells;
        for (const auto &name : reader.heard(QAccessible::NameChanged, list.get()))
            cells.insert({name.row, name.column, name.name.toStdString()});
        reader.forget();
        return cells;
    };

    clickSegment(2, 4);
    const auto dataChanges = reader.heard(QAccessible::TableModelChanged, list.get());
    EXPECT_TRUE(std::any_of(dataChanges.begin(), dataChanges.end(), [](const auto &change) {
        return change.change == QAccessibleTableModelChangeEvent::DataChanged && change.firstColumn == RatingColumn &&
               change.lastColumn == RatingColumn;
    })) << "the list tells of its changed data";
    EXPECT_EQ(heard(), (std::multiset<Said>{
                           {0, RatingColumn, "3,3 von 4"}, {1, RatingColumn, "3,3 von 4"}, {2, RatingColumn, "plus"}}));

    // Nothing changed, nothing to say.
    clickSegment(2, 4);
    EXPECT_TRUE(heard().empty());

    // Rows built anew show their cells for the first time: no change.
    list->setExpanded(1, false);
    list->setExpanded(1, true);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(spoken(2, RatingColumn), u"plus");

    // Selbstständigkeit, after Sorgfalt: rows 5 and 6 are its groups 3 and 4.
    list->setExpanded(4, true);
    settle();
    clickSegment(5, 5);
    EXPECT_EQ(heard(),
              (std::multiset<Said>{
                  {0, RatingColumn, "3,6 von 4"}, {4, RatingColumn, "4 von 4"}, {5, RatingColumn, "plus plus"}}));
    // Taking the first sub-category's rating back runs the main category's
    // mean through "nicht bewertet" on its way to 4: only the 4 is heard.
    clickSegment(2, 0);
    EXPECT_EQ(heard(), (std::multiset<Said>{{0, RatingColumn, "4 von 4"},
                                            {1, RatingColumn, "nicht bewertet"},
                                            {2, RatingColumn, "nicht bewertet"}}));
}

} // namespace
