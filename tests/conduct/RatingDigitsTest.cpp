#include "conduct/Schueler.h"

#include "ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ConductFixture;

class RatingDigitsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    RecordingOwner owner;
    std::shared_ptr<SentenceDatabase> db = build(dir.path(), ui);

    Schueler fresh()
    {
        Schueler s(&owner, ui, db);
        EXPECT_TRUE(initKopfnotensaetzeTable(s));
        return s;
    }

    // The criterion ratings of the fixture's seven groups, in group order.
    static std::vector<double> ratings(const Schueler &s)
    {
        std::vector<double> out;
        for (const KNTableRow &row : s.KNTable())
            if (row.isSentenceGroup())
                out.push_back(row.rating);
        return out;
    }
};

TEST_F(RatingDigitsTest, RatingsGoIntoDigitsAndBack)
{
    Schueler s = fresh();
    EXPECT_EQ(s.getKopfnotenString(), QStringLiteral("0000000"));
    const double given[] = {5, 1, 4, 2, 0, 3, 1};
    const char *groups[] = {"1", "2", "3", "4", "5", "6", "7"};
    for (std::size_t i = 0; i < std::size(given); ++i) {
        const KNTableRow &row = s.KNTable()[static_cast<std::size_t>(s.findIndex({}, {}, groups[i]))];
        s.setRating(row.mainCat, row.subCat, row.sgn, given[i]);
    }
    // "1" is the best rating.
    EXPECT_EQ(s.getKopfnotenString(), QStringLiteral("1524035"));

    Schueler back = fresh();
    owner.clear();
    back.setKopfnoten(s.getKopfnotenString());
    EXPECT_EQ(ratings(back), std::vector<double>(std::begin(given), std::end(given)));
    // Every result is recomputed from the read ratings, the same as rating one by one.
    for (std::size_t i = 0; i < s.KNTable().size(); ++i)
        EXPECT_DOUBLE_EQ(back.KNTable()[i].rating, s.KNTable()[i].rating) << "row " << i;
    EXPECT_TRUE(owner.dirty);
    EXPECT_FALSE(owner.refreshes.isEmpty());
}

TEST_F(RatingDigitsTest, OddDigitStrings)
{
    struct Case {
        QString digits;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"1", {5, 0, 0, 0, 0, 0, 0}},          // short: the rest not rated
        {"5432112345", {1, 2, 3, 4, 5, 5, 4}}, // long: the rest ignored
        {"0", {0, 0, 0, 0, 0, 0, 0}},
        {"69a -+\u00b9.", {0, 0, 0, 0, 0, 0, 0}},  // nothing but "1" to "5" is a rating
        {"1\u0663\u00b22", {5, 0, 0, 4, 0, 0, 0}}, // digits of other scripts included
        // Characters outside the basic plane take one place each, as do lone
        // halves of surrogate pairs.
        {"\U0001D7CF\U0001D7D012", {0, 0, 5, 4, 0, 0, 0}},
        {QStringLiteral("\U0001F6003") + QChar(0xD83D) + u'4', {0, 3, 0, 2, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        Schueler s = fresh();
        s.setRating(Arbeit, Sorgfalt, QStringLiteral("1"), 3); // overwritten by every string
        s.setKopfnoten(c.digits);
        EXPECT_EQ(ratings(s), c.want) << c.digits.toStdString();
    }
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(RatingDigitsTest, EveryCriterionKeepsOneCharacter)
{
    // Values the rating cells never store still give one character each, so
    // that the criteria after them keep their places.
    Schueler s = fresh();
    const double given[] = {7, -1, 4.9, 0.5, 1.2, std::nan(""), 5};
    std::size_t i = 0;
    for (const KNTableRow &row : std::vector<KNTableRow>(s.KNTable()))
        if (row.isSentenceGroup())
            s.setRating(row.mainCat, row.subCat, row.sgn, given[i++]);
    EXPECT_EQ(s.getKopfnotenString(), QStringLiteral("1020501"));

    // A table without criteria, and one whose first row is a criterion.
    Schueler empty(nullptr, ui);
    EXPECT_EQ(empty.getKopfnotenString(), QString());
    empty.setKopfnoten(QStringLiteral("12"));
    EXPECT_EQ(empty.rowCount(), 0);

    Schueler headless(nullptr, ui);
    headless.AddKNTableRow(1, QString(), QString(), QStringLiteral("1"), QString(), 1.0, 0.0, false);
    headless.AddKNTableRow(2, QStringLiteral("A"), QString(), QString(), QString(), 1.0, 0.0, false);
    headless.AddKNTableRow(3, QStringLiteral("A"), QStringLiteral("X"), QString(), QString(), 1.0, 0.0, false);
    headless.AddKNTableRow(4, QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2"), QString(), 1.0, 0.0,
                           false);
    headless.setKopfnoten(QStringLiteral("23"));
    EXPECT_EQ(headless.getRating(QString(), QString(), QStringLiteral("1")), 4.0);
    EXPECT_EQ(headless.getRating(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")), 3.0);
    EXPECT_EQ(headless.getKopfnotenString(), QStringLiteral("23"));
}

} // namespace
