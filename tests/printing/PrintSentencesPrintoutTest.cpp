#include "printing/PrintSentencesPrintout.h"

#include "../phrasing/PhrasingFixtures.h"
#include "phrasing/CategoryQueries.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceTextQueries.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PrintSentencesPrintout::ListRow;

const QDate Day(2024, 2, 5);
const QString Heading = QStringLiteral("SATZLISTENDRUCK Kelvaro\nDatum: Montag, 5. Februar 2024\n\n");

class PrintSentencesPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override { db = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui); }

    QTemporaryDir dir;
    FakeUiServices ui;
    std::shared_ptr<SentenceDatabase> db;
};

// Every criterion of the best grade and of grade 0 with its class range,
// ordered by the range (as numbers: 10 after 4), the super category and
// the sentence number; a criterion with rows for the best grade and grade 0
// is listed once; an empty sub-category reads "Alle".
TEST_F(PrintSentencesPrintoutTest, PrintCategoriesListEveryClassRange)
{
    EXPECT_EQ(CategoryQueries(*db).GetPrintCategories(),
              QStringLiteral("1\\4\\Arbeitsverhalten\\Fleiß : Hausaufgaben\n"
                             "1\\10\\Arbeitsverhalten\\Konzentration : Ausdauer\n"
                             "1\\10\\Sozialverhalten\\Rücksicht : Schüler's Alltag\n"
                             "5\\10\\Sozialverhalten\\Umgang : Alle\n"
                             "5\\10\\Sprachgebrauch\\Ausdruck : Wortschatz\n"
                             "5\\10\\Sprachgebrauch\\Ausdruck : Satzbau"));

    // A database whose best grade could not be read, or that is closed,
    // lists nothing.
    db->pBestNoteString.clear();
    EXPECT_EQ(CategoryQueries(*db).GetPrintCategories(), QString());
    db->pBestNoteString = QStringLiteral("1");
    db->Close();
    EXPECT_EQ(CategoryQueries(*db).GetPrintCategories(), QString());
}

// Two rows, each with the blocks of its grade sections that hold sentences,
// in the form and order of the printout; the Du form prints DuSentences,
// and a section whose Du text is empty has no block.
TEST_F(PrintSentencesPrintoutTest, PrintoutOfTwoRowsInBothForms)
{
    SentenceTextQueries queries(*db);
    const QList<ListRow> rows = {
        {"1", "4", "Arbeitsverhalten", "Fleiß : Hausaufgaben"},
        {"1", "10", "Arbeitsverhalten", "Konzentration : Ausdauer"},
    };
    QList<qsizetype> done;
    const QString normal =
        PrintSentencesPrintout::PrintSelectedRows(queries, rows, false, Day, [&](qsizetype i) { done << i; });
    EXPECT_EQ(normal, Heading + QStringLiteral("Klasse: 1-4  Arbeitsverhalten : Fleiß : Hausaufgaben\n"
                                               "Stufe: 0\n"
                                               "3-1  Hausaufgaben: siehe Heft.\n"
                                               "\n\n"
                                               "Klasse: 1-4  Arbeitsverhalten : Fleiß : Hausaufgaben\n"
                                               "Stufe: 1\n"
                                               "1-1  #Er/Sie# erledigt _s Hausaufgaben sorgfältig.\n"
                                               "1-2  _ arbeitet zügig.\n"
                                               "\n\n"
                                               "Klasse: 1-4  Arbeitsverhalten : Fleiß : Hausaufgaben\n"
                                               "Stufe: 2\n"
                                               "2-1  _ erledigt die Hausaufgaben meist.\n"
                                               "\n\n"
                                               "Klasse: 1-10  Arbeitsverhalten : Konzentration : Ausdauer\n"
                                               "Stufe: 1\n"
                                               "4-1  _ arbeitet ausdauernd.\n"
                                               "\n\n"
                                               "Klasse: 1-10  Arbeitsverhalten : Konzentration : Ausdauer\n"
                                               "Stufe: 3\n"
                                               "5-1  _ lässt sich ablenken.\n"
                                               "\n\n"));
    EXPECT_EQ(done, (QList<qsizetype>{0, 1}));

    const QString du = PrintSentencesPrintout::PrintSelectedRows(queries, rows, true, Day);
    EXPECT_EQ(du, Heading + QStringLiteral("Klasse: 1-4  Arbeitsverhalten : Fleiß : Hausaufgaben\n"
                                           "Stufe: 1\n"
                                           "1-1  Du erledigst deine Hausaufgaben sorgfältig.\n"
                                           "1-2  Du arbeitest zügig.\n"
                                           "\n\n"
                                           "Klasse: 1-10  Arbeitsverhalten : Konzentration : Ausdauer\n"
                                           "Stufe: 1\n"
                                           "4-1  Du arbeitest ausdauernd.\n"
                                           "\n\n"));
}

// The sentences are those of the row's first class, under its whole range;
// names with quotes are found; a row whose criterion has no sentences, and
// no rows at all, leave the heading alone.
TEST_F(PrintSentencesPrintoutTest, RowsAreLookedUpAtTheirFirstClass)
{
    SentenceTextQueries queries(*db);
    EXPECT_EQ(PrintSentencesPrintout::PrintSelectedRows(
                  queries, {{"5", "10", "Sozialverhalten", "Rücksicht : Schüler's Alltag"}}, false, Day),
              Heading + QStringLiteral("Klasse: 5-10  Sozialverhalten : Rücksicht : Schüler's Alltag\n"
                                       "Stufe: 1\n"
                                       "6-1  _ hält sich an's Gespräch.\n"
                                       "\n\n"));
    // Class 3 is outside the range of "Umgang" (5 to 10).
    EXPECT_EQ(PrintSentencesPrintout::PrintSelectedRows(queries, {{"3", "10", "Sozialverhalten", "Umgang : Alle"}},
                                                        false, Day),
              Heading);
    EXPECT_EQ(PrintSentencesPrintout::PrintSelectedRows(queries, {}, false, Day), Heading);
}

// Every one-digit grade section that holds sentences is printed, grades 6
// and 9 too, in ascending order whatever order the rows were stored in; the
// blocks of sections 0 to 5 keep their form. A two-digit section is none.
TEST_F(PrintSentencesPrintoutTest, EveryOneDigitGradeSectionPrintsInAscendingOrder)
{
    RecordWriter writer(*db, ui);
    const struct {
        qint64 grade;
        qint64 nr;
        const char *text;
    } added[] = {
        {9, 30, "_ verweigert die Mitarbeit."},
        {10, 31, "zweistellig"},
        {6, 32, "_ arbeitet kaum mit.\r_ gibt schnell auf."},
        {5, 33, "_ braucht viel Hilfe."},
    };
    for (const auto &row : added)
        ASSERT_TRUE(writer.InsertDBRec(QStringLiteral("Arbeitsverhalten"), QStringLiteral("Konzentration"),
                                       QStringLiteral("Ausdauer"), row.grade, 1, 10, row.nr,
                                       QString::fromUtf8(row.text), QString()));
    SentenceTextQueries queries(*db);

    const QString printout = PrintSentencesPrintout::PrintSelectedRows(
        queries, {{"1", "10", "Arbeitsverhalten", "Konzentration : Ausdauer"}}, false, Day);

    const QString head = QStringLiteral("Klasse: 1-10  Arbeitsverhalten : Konzentration : Ausdauer\n");
    EXPECT_EQ(printout, Heading + head + QStringLiteral("Stufe: 1\n4-1  _ arbeitet ausdauernd.\n\n\n") + head +
                            QStringLiteral("Stufe: 3\n5-1  _ lässt sich ablenken.\n\n\n") + head +
                            QStringLiteral("Stufe: 5\n33-1  _ braucht viel Hilfe.\n\n\n") + head +
                            QStringLiteral("Stufe: 6\n32-1  _ arbeitet kaum mit.\n32-2  _ gibt schnell auf.\n\n\n") +
                            head + QStringLiteral("Stufe: 9\n30-1  _ verweigert die Mitarbeit.\n\n\n"));
}

// The criterion path splits the area at its first two separators and keeps
// the names as they stand.
TEST(PrintSentencesPrintoutPathTest, CriterionPathFromTheCells)
{
    const struct {
        const char *area;
        const char *path;
    } cases[] = {
        {"Fleiß : Hausaufgaben", "Arbeit : Fleiß : Hausaufgaben"},
        {"Fleiß", "Arbeit : Fleiß : "},
        {"Fleiß : Haus : aufgaben", "Arbeit : Fleiß : Haus"},
        {" Fleiß  :  Alle ", "Arbeit :  Fleiß  :  Alle "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrintSentencesPrintout::criterionPath({"1", "2", "Arbeit", QString::fromUtf8(c.area)}),
                  QString::fromUtf8(c.path))
            << c.area;
}

} // namespace
