#include "conduct/Schueler.h"

#include "ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

using namespace ConductFixture;

// The category of a criterion of the fixture, by group number.
struct Category {
    QString mainCat;
    QString subCat;
};
const std::map<int, Category> GroupCategory = {
    {1, {Arbeit, Sorgfalt}}, {2, {Arbeit, Sorgfalt}}, {3, {Arbeit, Selbst}}, {4, {Arbeit, Selbst}},
    {5, {Sozial, Selbst}},   {6, {Sozial, Koop}},     {7, {Sozial, Koop}},
};

// Every category result of the fixture, in the order of this struct.
struct Results {
    double sorgfalt, arbeitSelbst, arbeit, sozialSelbst, koop, sozial;
};

void rate(Schueler &s, int group, double rating)
{
    const Category &c = GroupCategory.at(group);
    s.setRating(c.mainCat, c.subCat, QString::number(group), rating);
}

Results results(const Schueler &s)
{
    return {s.getRating(Arbeit, Sorgfalt, QString()),  s.getRating(Arbeit, Selbst, QString()),
            s.getRating(Arbeit, QString(), QString()), s.getRating(Sozial, Selbst, QString()),
            s.getRating(Sozial, Koop, QString()),      s.getRating(Sozial, QString(), QString())};
}

class RollUpTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    RecordingOwner owner;
    Schueler s{&owner, ui, build(dir.path(), ui)};

    void SetUp() override { ASSERT_TRUE(initKopfnotensaetzeTable(s)); }
    void rate(int group, double rating) { ::rate(s, group, rating); }
};

void expectResults(const Results &got, const Results &want)
{
    EXPECT_DOUBLE_EQ(got.sorgfalt, want.sorgfalt) << "Arbeitsverhalten/Sorgfalt";
    EXPECT_DOUBLE_EQ(got.arbeitSelbst, want.arbeitSelbst) << "Arbeitsverhalten/Selbstständigkeit";
    EXPECT_DOUBLE_EQ(got.arbeit, want.arbeit) << "Arbeitsverhalten";
    EXPECT_DOUBLE_EQ(got.sozialSelbst, want.sozialSelbst) << "Sozialverhalten/Selbstständigkeit";
    EXPECT_DOUBLE_EQ(got.koop, want.koop) << "Sozialverhalten/Kooperation";
    EXPECT_DOUBLE_EQ(got.sozial, want.sozial) << "Sozialverhalten";
}

// Weights: 1 -> 2, 2 -> 1, 3 -> 0.5, 4 -> 1, 5 -> 1, 6 -> 2, 7 -> 0.5.
// A sub-category's result is 1 + (weighted mean - 1) * 3/4; a main category's
// the mean of its sub-category results above 0.
TEST_F(RollUpTest, ResultsOfATableOfRatings)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, double>> ratings;
        Results want;
    };
    const Case cases[] = {
        {"nothing rated", {}, {0, 0, 0, 0, 0, 0}},
        {"one criterion rated 5", {{2, 5}}, {4.0, 0, 4.0, 0, 0, 0}},
        {"one criterion rated 1", {{2, 1}}, {1.0, 0, 1.0, 0, 0, 0}},
        {"one criterion rated 3", {{2, 3}}, {2.5, 0, 2.5, 0, 0, 0}},
        // (5*2 + 1*1) / 3 = 11/3 -> 1 + 8/3 * 3/4 = 3
        {"5 with weight 2 and 1 with weight 1", {{1, 5}, {2, 1}}, {3.0, 0, 3.0, 0, 0, 0}},
        // (4*0.5 + 2*1) / 1.5 = 8/3 -> 2.25; main (3 + 2.25) / 2
        {"two sub-categories", {{1, 5}, {2, 1}, {3, 4}, {4, 2}}, {3.0, 2.25, 2.625, 0, 0, 0}},
        // Sozialverhalten's "Selbstständigkeit" never touches Arbeitsverhalten's.
        {"shared sub-category name", {{5, 5}}, {0, 0, 0, 4.0, 0, 4.0}},
        {"shared name, both rated", {{4, 1}, {5, 5}}, {0, 1.0, 1.0, 4.0, 0, 4.0}},
        // (3*2 + 1*0.5) / 2.5 = 2.6 -> 2.2; main (4 + 2.2) / 2
        {"everything rated",
         {{1, 5}, {2, 1}, {3, 4}, {4, 2}, {5, 5}, {6, 3}, {7, 1}},
         {3.0, 2.25, 2.625, 4.0, 2.2, 3.1}},
        {"rated and reset to 0", {{6, 4}, {6, 0}}, {0, 0, 0, 0, 0, 0}},
        // Ratings the cells never give: below 0 counts as not rated.
        {"negative rating", {{6, -3}, {7, 5}}, {0, 0, 0, 0, 4.0, 4.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Schueler fresh(&owner, ui, s.database());
        ASSERT_TRUE(initKopfnotensaetzeTable(fresh));
        for (const auto &[group, rating] : c.ratings)
            ::rate(fresh, group, rating);
        expectResults(results(fresh), c.want);
    }
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(RollUpTest, WeightsOfZeroOrBelowLeaveTheirCriterionOut)
{
    ASSERT_TRUE(s.setGewicht(Sozial, Koop, QStringLiteral("6"), 0.0));
    rate(6, 4);
    EXPECT_EQ(s.getRating(Sozial, Koop, QString()), 0.0) << "no weight, no result, no division by zero";

    rate(7, 5);
    ASSERT_TRUE(s.setGewicht(Sozial, Koop, QStringLiteral("6"), -2.0));
    EXPECT_DOUBLE_EQ(s.getRating(Sozial, Koop, QString()), 4.0) << "only group 7 counts";

    ASSERT_TRUE(s.setGewicht(Sozial, Koop, QStringLiteral("6"), 2.0));
    // (4*2 + 5*0.5) / 2.5 = 4.2 -> 3.4
    EXPECT_DOUBLE_EQ(s.getRating(Sozial, Koop, QString()), 3.4);
}

// Weights another tool may have written, at the ends of what a double holds:
// the weighted mean stays between the ratings it averages, so a rated
// sub-category always has a result, and its main category with it.
TEST_F(RollUpTest, ExtremeWeightsGiveAMeanBetweenTheRatings)
{
    constexpr double Max = std::numeric_limits<double>::max();
    constexpr double Tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        const char *name;
        double weight1, rating1; // group 1 of Sorgfalt
        double weight2, rating2; // group 2 of Sorgfalt; a rating of 0 leaves it out
        double want;
    } cases[] = {
        {"1.7e308 alone", 1.7e308, 3, 1, 0, 2.5},
        {"1.7e308 twice", 1.7e308, 5, 1.7e308, 1, 2.5},
        {"the largest double twice", Max, 5, Max, 1, 2.5},
        // (5 + 1/3) / (4/3) = 4 -> 3.25
        {"the largest and a third of it", Max, 5, Max / 3, 1, 3.25},
        {"the largest beside 1", Max, 5, 1, 1, 4.0},
        {"the largest beside the smallest denormal", Max, 1, Tiny, 5, 1.0},
        {"the smallest denormal alone", Tiny, 4, 1, 0, 3.25},
        {"the smallest denormal twice", Tiny, 5, Tiny, 1, 2.5},
        // (5 + 2) / 3 = 7/3 -> 2
        {"denormals one and two", Tiny, 5, 2 * Tiny, 1, 2.0},
        {"the smallest normal double beside a denormal", std::numeric_limits<double>::min(), 5, Tiny, 1, 4.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Schueler fresh(&owner, ui, s.database());
        ASSERT_TRUE(initKopfnotensaetzeTable(fresh));
        ASSERT_TRUE(fresh.setGewicht(Arbeit, Sorgfalt, QStringLiteral("1"), c.weight1));
        ASSERT_TRUE(fresh.setGewicht(Arbeit, Sorgfalt, QStringLiteral("2"), c.weight2));
        ::rate(fresh, 1, c.rating1);
        ::rate(fresh, 2, c.rating2);
        const double result = fresh.getRating(Arbeit, Sorgfalt, QString());
        EXPECT_DOUBLE_EQ(result, c.want);
        EXPECT_DOUBLE_EQ(fresh.getRating(Arbeit, QString(), QString()), c.want) << "the main category's result";
    }
}

TEST_F(RollUpTest, OneRatingTellsTheWindowEveryStep)
{
    rate(3, 5); // Arbeitsverhalten/Selbstständigkeit 4.0
    owner.clear();

    rate(1, 1); // Sorgfalt becomes 1.0; the running mean goes 1.0, then (1 + 4) / 2
    EXPECT_TRUE(owner.dirty);
    const QList<std::tuple<QString, QString, double>> want = {
        {Arbeit, QString(), 1.0},
        {Arbeit, QString(), 2.5}, // from storing Sorgfalt's result
        {Arbeit, Sorgfalt, 1.0},  // Sorgfalt's own cell; the main category
    };                            // is not computed a second time
    ASSERT_EQ(owner.refreshes.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        EXPECT_EQ(owner.refreshes[i].mainCat, std::get<0>(want[i])) << i;
        EXPECT_EQ(owner.refreshes[i].subCat, std::get<1>(want[i])) << i;
        EXPECT_DOUBLE_EQ(owner.refreshes[i].value, std::get<2>(want[i])) << i;
    }
}

TEST_F(RollUpTest, StoringACategoryResult)
{
    // A main category's result is stored as given and starts nothing.
    s.setRating(Arbeit, QString(), QString(), 3.5);
    EXPECT_EQ(s.getRating(Arbeit, QString(), QString()), 3.5);
    EXPECT_TRUE(owner.dirty);
    EXPECT_TRUE(owner.refreshes.isEmpty());

    // A sub-category's result recomputes its main category.
    s.setRating(Arbeit, Sorgfalt, QString(), 2.0);
    EXPECT_EQ(s.getRating(Arbeit, QString(), QString()), 2.0);

    // Keys that are not in the table store nothing and change nothing.
    owner.clear();
    s.setRating(Sozial, Sorgfalt, QStringLiteral("1"), 5);
    s.setRating(QString(), QString(), QString(), 5);
    EXPECT_EQ(owner.dirtyCalls, 0);
    EXPECT_EQ(s.getRating(Arbeit, Sorgfalt, QStringLiteral("1")), 0.0);

    // A fresh student's results stay 0 when they are recomputed.
    s.calcRating(Sozial, Koop);
    s.calcRating(Sozial, QString());
    EXPECT_EQ(s.getRating(Sozial, Koop, QString()), 0.0);
    EXPECT_EQ(s.getRating(Sozial, QString(), QString()), 0.0);
}

TEST_F(RollUpTest, ResultWithoutMainCategoryIsReportedAndOverwritesNothing)
{
    rate(1, 5);
    const double before = s.getRating(Arbeit, Sorgfalt, QString());
    s.calcRating(QString(), Sorgfalt);
    ASSERT_FALSE(ui.msgBoxes.isEmpty());
    EXPECT_EQ(ui.msgBoxes.first(), QStringLiteral("FEHLER: in Schueler.calcRating. MainCat =''"));
    EXPECT_EQ(s.getRating(Arbeit, Sorgfalt, QString()), before);
    EXPECT_EQ(s.KNTable().front().rating, 4.0) << "row 0 keeps its main category's result";
}

TEST_F(RollUpTest, RecordWithoutOwnerComputesAlone)
{
    Schueler alone(nullptr, ui, s.database());
    ASSERT_TRUE(initKopfnotensaetzeTable(alone));
    alone.setRating(Sozial, Koop, QStringLiteral("7"), 5);
    EXPECT_EQ(alone.getRating(Sozial, QString(), QString()), 4.0);
    EXPECT_EQ(alone.pOwnerWindow(), nullptr);
}

} // namespace
