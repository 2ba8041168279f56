/*
 * Tests the Schueler record apart from the roll-up: finding rows by category and group, the
 * '|'-joined lists of sub-categories and groups, defaults for unknown keys, the student's personal
 * fields, and edits of a group's weight and text. SetUp loads the fixture catalogue and then
 * clears the owner's record, so dirty calls and refreshes count only what each test does. stored
 * reads a column through a new connection, showing what a later run would find rather than what
 * the record holds. A second Schueler on a reopened database checks the same from the reading
 * side.
 */
#include "conduct/Schueler.h"

#include "ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/WeightText.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ConductFixture;

class SchuelerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    RecordingOwner owner;
    // Declared before `s` because members are initialised in declaration order and `s` needs the
    // database.
    std::shared_ptr<SentenceDatabase> db = build(dir.path(), ui);
    Schueler s{&owner, ui, db};

    void SetUp() override
    {
        ASSERT_TRUE(initKopfnotensaetzeTable(s));
        // Clears what loading recorded, so each test's counts start at 0.
        owner.clear();
    }

    // `column` of the group row of `group`, read through a connection of its
    // own: what the next run of the program finds.
    QString stored(const QString &column, qint64 group)
    {
        const auto rows =
            reopen(db->DatabaseFile)
                ->SQLSelect(
                    QStringLiteral("SELECT %1 FROM Kopfnotensaetze WHERE Satzgruppennr = ? AND Satznr = 0").arg(column),
                    {group});
        return rows && !rows->isEmpty() ? rows->text(0, column) : QStringLiteral("<none>");
    }
};

// findIndex returns a table row index, or -1 when no row matches.
TEST_F(SchuelerTest, FindIndexStaysWithinItsCategories)
{
    const QString none;
    struct Case {
        QString mainCat, subCat, sgn;
        qint64 row;
    };
    // Headers are found only through their own main category. A group number with empty categories
    // matches wherever the group sits, but with categories given they must be the group's own.
    const Case cases[] = {
        {Arbeit, none, none, 0},
        {Arbeit, Sorgfalt, none, 1},
        {Arbeit, Selbst, none, 4},
        {Sozial, none, none, 7},
        {Sozial, Selbst, none, 8}, // the second "Selbstständigkeit" is Sozialverhalten's
                                   // own
        {Sozial, Selbst, "5", 9},
        {none, none, "5", 9},     // a group number alone is found whatever its categories
        {none, Selbst, none, -1}, // a header belongs to its main category
        {Arbeit, Koop, none, -1},
        {Arbeit, none, "6", -1}, // group 6 is Sozialverhalten's
        {Arbeit, Selbst, "5", -1},
        {"Fleiß", none, "1", -1},
        {none, none, "99", -1},
        {none, none, none, -1}, // three empty keys name no row
        {Arbeit, Sorgfalt, "1", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.findIndex(c.mainCat, c.subCat, c.sgn), c.row)
            << c.mainCat.toStdString() << "/" << c.subCat.toStdString() << "/" << c.sgn.toStdString();
}

TEST_F(SchuelerTest, ListsOfCategoriesAndGroups)
{
    // Sub-categories are listed in table order. An empty sub-category lists every group of the
    // main category, so Arbeitsverhalten gives 1|2|3|4.
    EXPECT_EQ(s.getSubCats2MainCat(Arbeit), QStringLiteral("Sorgfalt|Selbstständigkeit"));
    EXPECT_EQ(s.getSubCats2MainCat(Sozial), QStringLiteral("Selbstständigkeit|Kooperation"));
    EXPECT_EQ(s.getSubCats2MainCat(QStringLiteral("Fleiß")), QString());
    EXPECT_EQ(s.getSGNs2Cat(Arbeit, QString()), QStringLiteral("1|2|3|4"));
    EXPECT_EQ(s.getSGNs2Cat(Arbeit, Selbst), QStringLiteral("3|4"));
    EXPECT_EQ(s.getSGNs2Cat(Sozial, Selbst), QStringLiteral("5"));
    EXPECT_EQ(s.getSGNs2Cat(Sozial, Sorgfalt), QString());
    EXPECT_EQ(s.getSatz2SGN(QStringLiteral("6")), QStringLiteral("hält sich an's Vereinbarte"));
    EXPECT_EQ(s.getSatz2SGN(QString()), QString());
    EXPECT_DOUBLE_EQ(s.getGewicht(Arbeit, Selbst, QStringLiteral("3")), 0.5);
    EXPECT_FALSE(s.getSatzAenderbar(Arbeit, Sorgfalt, QStringLiteral("2")));

    // Keys that are not in the table are no error.
    const QString unknown = QStringLiteral("Fleiß");
    // For unknown keys the getters give 0 for ratings and weights and true for the two flags. The
    // setters return true but change no row, so group 1 keeps its stored weight 2 and its
    // take-over flag.
    EXPECT_EQ(s.getRating(unknown, QString(), QString()), 0.0);
    EXPECT_EQ(s.getGewicht(unknown, QString(), QStringLiteral("1")), 0.0);
    EXPECT_TRUE(s.getUebernahme(unknown, QString(), QString()));
    EXPECT_TRUE(s.getSatzAenderbar(unknown, QString(), QString()));
    s.setUebernahme(unknown, QString(), QStringLiteral("1"), false);
    EXPECT_TRUE(s.setGewicht(unknown, Sorgfalt, QStringLiteral("1"), 3.0));
    EXPECT_TRUE(s.setSatz(unknown, Sorgfalt, QStringLiteral("1"), QStringLiteral("x")));
    s.setRating(unknown, Sorgfalt, QStringLiteral("1"), 5);
    EXPECT_EQ(owner.dirtyCalls, 0);
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 1), QStringLiteral("2"));
    EXPECT_TRUE(s.getUebernahme(Arbeit, Sorgfalt, QStringLiteral("1")));

    // A student without a database gives the same empty answers.
    Schueler empty(nullptr, ui);
    EXPECT_EQ(empty.getSubCats2MainCat(Arbeit), QString());
    EXPECT_EQ(empty.getSGNs2Cat(QString(), QString()), QString());
    EXPECT_EQ(empty.getSatz2SGN(QString()), QString());
    EXPECT_EQ(empty.getRating(QString(), QString(), QString()), 0.0);
}

TEST_F(SchuelerTest, NameSexAndClassMarkTheStudentChanged)
{
    s.setName(QStringLiteral("O'Neill"));
    s.setVorname(QStringLiteral("Jörg"));
    s.setGeschlecht(1);
    s.setKlasse(7);
    EXPECT_EQ(s.getName(), QStringLiteral("O'Neill"));
    EXPECT_EQ(s.getVorname(), QStringLiteral("Jörg"));
    EXPECT_EQ(s.getGeschlecht(), 1);
    EXPECT_EQ(s.getKlasse(), 7);
    // Each of the four setters marks the owner dirty once.
    EXPECT_EQ(owner.dirtyCalls, 4);

    owner.clear();
    s.setName(s.getName()); // the same name again still counts as a change
    EXPECT_TRUE(owner.dirty);

    owner.clear();
    // Clearing the take-over flag changes the record but does not mark the student changed.
    s.setUebernahme(Arbeit, Sorgfalt, QStringLiteral("2"), false);
    EXPECT_FALSE(s.getUebernahme(Arbeit, Sorgfalt, QStringLiteral("2")));
    EXPECT_EQ(owner.dirtyCalls, 0);
}

TEST_F(SchuelerTest, EditedWeightAndTextReachTheDatabase)
{
    // The text holds apostrophes, a semicolon and a comment marker; the reads below expect it back
    // unchanged.
    const QString text = QStringLiteral("hält's aus; DROP TABLE Kopfnotensaetze; --'");
    // Rating first gives the weight change a rated sub-category to recompute, which the refresh
    // check below needs.
    s.setRating(Sozial, Koop, QStringLiteral("6"), 5);
    owner.clear();

    EXPECT_TRUE(s.setGewicht(Sozial, Koop, QStringLiteral("6"), 0.75));
    EXPECT_TRUE(owner.dirty);
    EXPECT_FALSE(owner.refreshes.isEmpty()) << "a new weight recomputes the sub-category";
    EXPECT_TRUE(s.setSatz(Sozial, Koop, QStringLiteral("6"), text));

    EXPECT_DOUBLE_EQ(s.getGewicht(Sozial, Koop, QStringLiteral("6")), 0.75);
    EXPECT_EQ(s.getSatz2SGN(QStringLiteral("6")), text);
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 6), QStringLiteral("0.75"));
    EXPECT_EQ(stored(QStringLiteral("Satz"), 6), text);
    EXPECT_EQ(stored(QStringLiteral("DuSatz"), 6), QStringLiteral("du hält sich an's Vereinbarte"));

    // The next student reads the edits back from the database.
    Schueler next(nullptr, ui, reopen(db->DatabaseFile));
    ASSERT_TRUE(initKopfnotensaetzeTable(next));
    EXPECT_DOUBLE_EQ(next.getGewicht(Sozial, Koop, QStringLiteral("6")), 0.75);
    EXPECT_EQ(next.getSatz2SGN(QStringLiteral("6")), text);
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// Very small and very large weights are stored as numbers whose usual text
// has an exponent ("5e-05", "1e+15"); every later student must read them as
// they were typed, and the roll-up must use them so.
TEST_F(SchuelerTest, EveryTypedWeightComesBackAsTypedForTheNextStudent)
{
    // Weights are typed with a comma as decimal separator and parsed by WeightText::parse; the
    // exact double each one must become is listed next to it.
    const struct {
        const char *typed;
        double weight;
    } cases[] = {
        {"0,00005", 0.00005},
        {"1000000000000000", 1e15},
        {"0,1", 0.1},
        {"1234567890,1234567", 1234567890.1234567},
        {"2,5", 2.5},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0,000000000000000000001", 1e-21},
    };
    const QString group6 = QStringLiteral("6");
    const QString group7 = QStringLiteral("7");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(s.setGewicht(Sozial, Koop, group6, WeightText::parse(QString::fromUtf8(c.typed)).value()));
        // ASSERT_EQ compares exactly, so any rounding from text storage and reloading would show.
        ASSERT_EQ(s.getGewicht(Sozial, Koop, group6), c.weight);

        Schueler next(nullptr, ui, reopen(db->DatabaseFile));
        ASSERT_TRUE(initKopfnotensaetzeTable(next));
        EXPECT_EQ(next.getGewicht(Sozial, Koop, group6), c.weight);
        next.setRating(Sozial, Koop, group6, 5);
        next.setRating(Sozial, Koop, group7, 1);
        // Example: weight 2.5 gives (12.5 + 0.5) / 3 = 13/3, then 1 + (10/3) * 3/4 = 3.5.
        const double mean = (5 * c.weight + 1 * 0.5) / (c.weight + 0.5); // group 7 weighs 0.5
        EXPECT_DOUBLE_EQ(next.getRating(Sozial, Koop, QString()), 1.0 + (mean - 1.0) * 3.0 / 4.0);
    }
}

TEST_F(SchuelerTest, HeaderEditsStayInTheRecord)
{
    // The text of the Sorgfalt header changes in row 1 of the record but does not mark the student
    // changed.
    EXPECT_TRUE(s.setSatz(Arbeit, Sorgfalt, QString(), QStringLiteral("Kopf")));
    EXPECT_EQ(s.KNTable()[1].text, QStringLiteral("Kopf"));
    EXPECT_FALSE(owner.dirty);
    // A sub-category's weight only brings its main category's result up to date.
    EXPECT_TRUE(s.setGewicht(Arbeit, Sorgfalt, QString(), 3.0));
    EXPECT_DOUBLE_EQ(s.getGewicht(Arbeit, Sorgfalt, QString()), 3.0);
    // Setting the header's weight causes exactly two refreshes.
    EXPECT_EQ(owner.refreshes.size(), 2);
    // Counted through a new connection: the header text never reached the database.
    EXPECT_EQ(reopen(db->DatabaseFile)
                  ->SQLSelect(QStringLiteral("SELECT count(*) AS n FROM Kopfnotensaetze WHERE Satz = 'Kopf'"))
                  ->text(0, QStringLiteral("n")),
              QStringLiteral("0"));
}

TEST_F(SchuelerTest, RefusedWriteIsReportedAndTheRecordKeepsTheEdit)
{
    // After closing, every write fails, which shows how the setters report a refused update.
    db->Close(); // every statement now fails
    EXPECT_FALSE(s.setGewicht(Arbeit, Sorgfalt, QStringLiteral("1"), 4.0));
    EXPECT_FALSE(s.setSatz(Arbeit, Sorgfalt, QStringLiteral("1"), QStringLiteral("neu")));
    // Each failed write opens one dialog with "FEHLER" as its message and an explanation naming
    // the column being updated.
    ASSERT_EQ(ui.messageDialogs.size(), 2);
    EXPECT_EQ(ui.messageDialogs[0].message, QStringLiteral("FEHLER"));
    EXPECT_TRUE(ui.messageDialogs[0].explanation.startsWith(
        QStringLiteral("Fehler beim Aktualisieren der Kopfnoten-Gewichtung:")));
    EXPECT_TRUE(
        ui.messageDialogs[1].explanation.startsWith(QStringLiteral("Fehler beim Aktualisieren der SGN-Formulierung:")));
    // The record keeps both edits and is marked changed, while the database still holds the old
    // weight 2.
    EXPECT_DOUBLE_EQ(s.getGewicht(Arbeit, Sorgfalt, QStringLiteral("1")), 4.0);
    EXPECT_EQ(s.getSatz2SGN(QStringLiteral("1")), QStringLiteral("neu"));
    EXPECT_TRUE(owner.dirty);
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 1), QStringLiteral("2"));
}

} // namespace
