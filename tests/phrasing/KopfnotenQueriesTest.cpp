/*
 * Tests KopfnotenQueries against the German fixture database: listing conduct-grade categories,
 * choosing a sentence row from a rating, and writing weights and criterion texts onto a group's
 * first row. Reads go through the connection held by the queries object, while stored() checks
 * writes on a second connection to the same file. Error dialogs collect in the fake UI, and
 * expectErrorDialog checks and clears them one at a time.
 */
#include "phrasing/KopfnotenQueries.h"

#include "PhrasingFixtures.h"
#include "phrasing/DatabaseCredentials.h"
#include "support/FakeUiServices.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Main category and sub-category of group 1 in the fixture, whose rows 0 to 5 hold the criterion
// text and S1 to S5.
const QString Arbeit = QStringLiteral("Arbeitsverhalten");
const QString Leistung = QStringLiteral("Leistungsbereitschaft");

// Members initialise in declaration order, and the fixture depends on it: path uses dir and ui, db
// uses path, and queries uses db.
class KopfnotenQueriesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    QString path = PhrasingFixtures::buildGerman(dir.path(), ui);
    std::shared_ptr<SentenceDatabase> db = PhrasingFixtures::open(path, ui);
    SentenceDatabase other; // a second connection to the same file
    KopfnotenQueries queries{*db, ui};

    // `column` of the rows of group `group`, by `Satznr`, read through a
    // connection of its own: what the next run of the program finds.
    QStringList stored(const QString &column, qint64 group)
    {
        // Connects on first use only, with the program's key.
        if (!other.isConnected()) {
            other.DatabaseFile = path;
            other.EncryptionKey = DatabaseCredentials::EncryptionKey;
            EXPECT_TRUE(other.Connect());
        }
        // The column name is spliced into the SQL text, while the group is bound as a parameter.
        const auto rows = other.SQLSelect(
            QStringLiteral("SELECT %1 FROM Kopfnotensaetze WHERE Satzgruppennr = ? ORDER BY Satznr").arg(column),
            {group});
        // A failed select gives an empty list.
        return rows ? rows->columnTexts(column) : QStringList();
    }

    void expectErrorDialog(const QString &explanation)
    {
        // Exactly one dialog must be pending; clearing it afterwards lets the next call be checked
        // from zero.
        ASSERT_EQ(ui.messageDialogs.size(), 1);
        const MessageDialogRequest &shown = ui.messageDialogs.first();
        EXPECT_EQ(shown.message, QStringLiteral("FEHLER"));
        EXPECT_EQ(shown.explanation, explanation);
        EXPECT_EQ(shown.actionCaption, QStringLiteral("OK"));
        EXPECT_TRUE(shown.alternateCaption.isEmpty());
        EXPECT_TRUE(shown.cancelCaption.isEmpty());
        EXPECT_EQ(shown.window, nullptr);
        ui.messageDialogs.clear();
    }
};

TEST_F(KopfnotenQueriesTest, CategoriesComeInGroupOrder)
{
    // The fixture stores Sozialverhalten's group 3 first, so this order comes from the group
    // numbers, not from insertion order.
    EXPECT_EQ(queries.GetKopfnotenMainCats(), QStringLiteral("Arbeitsverhalten\nSozialverhalten"));
    EXPECT_EQ(queries.GetKopfnotenSubCats(Arbeit), QStringLiteral("Leistungsbereitschaft\nSorgfalt"));
    EXPECT_EQ(queries.GetKopfnotenSubCats(QStringLiteral("Sozialverhalten")),
              QStringLiteral("Rücksicht auf's Miteinander"));
    // A name holding quotes and an OR clause is taken as one literal value and matches nothing.
    EXPECT_EQ(queries.GetKopfnotenSubCats(QStringLiteral("Lernen' OR ''='")), QString());

    // All at once, each list as the select of its main category gives it.
    const QHash<QString, QString> all = queries.GetKopfnotenSubCatsOfAll();
    EXPECT_EQ(all.size(), 2);
    for (const QString &mainCat : queries.GetKopfnotenMainCats().split(u'\n'))
        EXPECT_EQ(all.value(mainCat), queries.GetKopfnotenSubCats(mainCat)) << mainCat.toStdString();
}

TEST_F(KopfnotenQueriesTest, RatingPicksTheSentenceRow)
{
    struct Case {
        QString group;
        qint64 rating;
        bool du;
        QString expected;
    };
    // Ratings 5 down to 1 select rows 1 to 5; for example, rating 4 gives row 2, S2. Ratings of 0
    // and below select row 0. The du flag reads DuSatz with no fallback, so row 3's empty DuSatz
    // gives an empty string. Group 2 has no row 2, so rating 4 finds nothing there.
    const Case cases[] = {
        {QStringLiteral("1"), 5, false, QStringLiteral("S1")},
        {QStringLiteral("1"), 4, false, QStringLiteral("S2")},
        {QStringLiteral("1"), 3, false, QStringLiteral("S3")},
        {QStringLiteral("1"), 2, false, QStringLiteral("S4")},
        {QStringLiteral("1"), 1, false, QStringLiteral("S5")},
        {QStringLiteral("1"), 0, false, QStringLiteral("Zeigt Einsatz")},
        {QStringLiteral("1"), -2, false, QStringLiteral("Zeigt Einsatz")},
        {QStringLiteral("1"), 5, true, QStringLiteral("D1")},
        {QStringLiteral("1"), 3, true, QString()},
        {QStringLiteral("1"), 0, true, QStringLiteral("Du zeigst Einsatz")},
        {QStringLiteral("2"), 5, false, QStringLiteral("_ arbeitet sehr sorgfältig.")},
        {QStringLiteral("2"), 4, false, QString()},
        {QStringLiteral("99"), 5, false, QString()},
        {QString(), 5, false, QString()},
    };
    for (const Case &c : cases) {
        // Both values of male must give the same row.
        for (bool male : {false, true})
            EXPECT_EQ(queries.getKopfnotenSentence(c.group, c.rating, male, c.du), c.expected)
                << "group " << c.group.toStdString() << " rating " << c.rating << " du " << c.du << " male " << male;
    }
}

TEST_F(KopfnotenQueriesTest, WeightIsStoredOnTheGroupRowInTheCLocale)
{
    const QLocale previous;
    // The German locale would format 1.25 with a comma; the stored text must still use a dot.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool written = queries.PutGewicht2SGN(Arbeit, Leistung, QStringLiteral("1"), 1.25);
    // The default is restored before the assert, so a failure cannot leave German as the default
    // for later tests.
    QLocale::setDefault(previous);
    ASSERT_TRUE(written);

    // Only group 1's row 0 takes the weight; its other rows, and group 2, keep 1.
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 1), (QStringList{"1.25", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 2), (QStringList{"1", "1"}));
    // The keys must all match: the wrong sub-category changes nothing.
    EXPECT_TRUE(queries.PutGewicht2SGN(Arbeit, QStringLiteral("Sorgfalt"), QStringLiteral("1"), 3.0));
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 1).value(0), QStringLiteral("1.25"));
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

TEST_F(KopfnotenQueriesTest, CriterionTextWithQuotesIsStoredOnTheGroupRow)
{
    const QString text = QStringLiteral("Hält sich an's \"Wir\"; DROP TABLE Kopfnotensaetze; --");
    ASSERT_TRUE(queries.PutSatz2SGN(Arbeit, Leistung, QStringLiteral("1"), text));

    // Rating 0 reads row 0, so the written text comes back exactly, quotes and semicolons
    // included.
    EXPECT_EQ(queries.getKopfnotenSentence(QStringLiteral("1"), 0, true, false), text);
    EXPECT_EQ(stored(QStringLiteral("Satz"), 1), (QStringList{text, "S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(stored(QStringLiteral("DuSatz"), 1).value(0), QStringLiteral("Du zeigst Einsatz"));
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

TEST_F(KopfnotenQueriesTest, FailedUpdateShowsTheErrorCodeAndKeepsTheOldValue)
{
    // The database refuses every change of the table, as a locked or damaged file would.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON Kopfnotensaetze "
                                              "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));

    EXPECT_FALSE(queries.PutGewicht2SGN(Arbeit, Leistung, QStringLiteral("1"), 2.5));
    // The number after the colon is the error code of the refused statement.
    expectErrorDialog(QStringLiteral("Fehler beim Aktualisieren der Kopfnoten-Gewichtung:19"));
    EXPECT_EQ(stored(QStringLiteral("Gewicht"), 1).value(0), QStringLiteral("1"));

    EXPECT_FALSE(queries.PutSatz2SGN(Arbeit, Leistung, QStringLiteral("1"), QStringLiteral("neu")));
    expectErrorDialog(QStringLiteral("Fehler beim Aktualisieren der SGN-Formulierung:19"));
    EXPECT_EQ(stored(QStringLiteral("Satz"), 1).value(0), QStringLiteral("Zeigt Einsatz"));
}

TEST_F(KopfnotenQueriesTest, MissingTableOrConnectionGivesEmptyListsAndReportsUpdates)
{
    SentenceDatabase neverOpened;
    KopfnotenQueries unopened(neverOpened, ui);
    auto empty = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(dir.path(), ui, true), ui);
    KopfnotenQueries noRows(*empty, ui);
    auto noTables = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(dir.path(), ui, false), ui);
    KopfnotenQueries withoutTable(*noTables, ui);

    // None of the three sources yields rows (never connected, tables without rows, no tables), so
    // reads give empty results and show no dialog.
    for (KopfnotenQueries *q : {&unopened, &noRows, &withoutTable}) {
        EXPECT_EQ(q->GetKopfnotenMainCats(), QString());
        EXPECT_EQ(q->GetKopfnotenSubCats(Arbeit), QString());
        EXPECT_TRUE(q->GetKopfnotenSubCatsOfAll().isEmpty());
        EXPECT_EQ(q->getKopfnotenSentence(QStringLiteral("1"), 5, false, false), QString());
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty());

    // After the shared connection is closed, reads stay silent, but a failed update still shows
    // its dialog.
    db->Close();
    EXPECT_EQ(queries.GetKopfnotenMainCats(), QString());
    EXPECT_FALSE(queries.PutGewicht2SGN(Arbeit, Leistung, QStringLiteral("1"), 2.0));
    ASSERT_EQ(ui.messageDialogs.size(), 1);
    EXPECT_TRUE(ui.messageDialogs.first().explanation.startsWith(
        QStringLiteral("Fehler beim Aktualisieren der Kopfnoten-Gewichtung:")));
}

} // namespace
