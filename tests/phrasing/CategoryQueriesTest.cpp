/*
 * Tests CategoryQueries on sentence databases built in temporary directories. These include a
 * German one with best grade 1, a Swiss one with best grade 6 in descending grade order, and empty
 * ones. The queries return newline-joined lists of super, main and sub categories and of grade
 * sections for a class level. The last test feeds them every kind of unusable database and class
 * level. TearDown fails any test that raised a message box, so empty results must arrive silently.
 */
#include "phrasing/CategoryQueries.h"

#include "PhrasingFixtures.h"
#include "support/FakeUiServices.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CategoryQueriesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;

    void TearDown() override { EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString(); }
};

TEST_F(CategoryQueriesTest, GermanListsShowBestGradeAndGradeZeroRowsOfTheClassLevel)
{
    auto db = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui);
    ASSERT_EQ(db->pBestNoteString, QStringLiteral("1"));
    CategoryQueries queries(*db);

    // One line per row in Nr order: the grade-0 row of "Fleiß" repeats its line.
    const CategoryQueries::Criteria criteria = queries.GetCategories(QStringLiteral("2"));
    // Four lines for four rows: the repeated line comes from Fleiß's grade-0 row, and
    // superCategories lines up with categories line by line.
    EXPECT_EQ(criteria.categories, QStringLiteral("Fleiß : Hausaufgaben\nFleiß : Hausaufgaben\n"
                                                  "Konzentration : Ausdauer\nRücksicht : Schüler's Alltag"));
    EXPECT_EQ(criteria.superCategories,
              QStringLiteral("Arbeitsverhalten\nArbeitsverhalten\nArbeitsverhalten\nSozialverhalten"));

    // Distinct names here, unlike GetCategories. Level 7 adds Sprachgebrauch.
    EXPECT_EQ(queries.GetSuperCategories(QStringLiteral("2")), QStringLiteral("Arbeitsverhalten\nSozialverhalten"));
    EXPECT_EQ(queries.GetSuperCategories(QStringLiteral("7")),
              QStringLiteral("Arbeitsverhalten\nSozialverhalten\nSprachgebrauch"));
    EXPECT_EQ(queries.GetMainCats(QStringLiteral("2"), QStringLiteral("Arbeitsverhalten")),
              QStringLiteral("Fleiß\nKonzentration"));
    EXPECT_EQ(queries.GetSubCats(QStringLiteral("2"), QStringLiteral("Arbeitsverhalten"), QStringLiteral("Fleiß")),
              QStringLiteral("Hausaufgaben"));
    EXPECT_EQ(queries.GetSubCats(QStringLiteral("7"), QStringLiteral("Sozialverhalten"), QStringLiteral("Umgang")),
              QStringLiteral("Alle"));
    // A name with an apostrophe is an ordinary value, and no name can change the statement.
    EXPECT_EQ(queries.GetSubCats(QStringLiteral("2"), QStringLiteral("Sozialverhalten"), QStringLiteral("Rücksicht")),
              QStringLiteral("Schüler's Alltag"));
    // A name full of quotes is matched as plain text, so it finds nothing and returns empty rather
    // than every row.
    EXPECT_EQ(queries.GetMainCats(QStringLiteral("2"), QStringLiteral("x' OR ''='")), QString());

    // Sections list every grade, grade 0 included, ascending.
    EXPECT_EQ(queries.GetSubCatSections(QStringLiteral("2"), QStringLiteral("Arbeitsverhalten"),
                                        QStringLiteral("Fleiß"), QStringLiteral("Hausaufgaben")),
              QStringLiteral("0\n1\n2"));
    // Level 10 lists 1, 3 and 4, so the sections need not be consecutive.
    EXPECT_EQ(queries.GetSubCatSections(QStringLiteral("10"), QStringLiteral("Arbeitsverhalten"),
                                        QStringLiteral("Konzentration"), QStringLiteral("Ausdauer")),
              QStringLiteral("1\n3\n4"));
    EXPECT_EQ(queries.GetSubCatSections(QStringLiteral("2"), QStringLiteral("Sozialverhalten"),
                                        QStringLiteral("Rücksicht"), QStringLiteral("Schüler's Alltag")),
              QStringLiteral("1"));
}

TEST_F(CategoryQueriesTest, SwissListsFilterByGradeSixAndCountSectionsDown)
{
    auto db = PhrasingFixtures::open(PhrasingFixtures::buildSwiss(dir.path(), ui), ui);
    ASSERT_EQ(db->pBestNoteString, QStringLiteral("6"));
    ASSERT_FALSE(db->pHasNoteOrderASC);
    CategoryQueries queries(*db);

    // The Swiss file lists Konzentration before Fleiß, unlike the German one.
    const CategoryQueries::Criteria criteria = queries.GetCategories(QStringLiteral("3"));
    EXPECT_EQ(criteria.categories, QStringLiteral("Konzentration : Ausdauer\nFleiß : Hausaufgaben\nUmgang : Alle"));
    EXPECT_EQ(criteria.superCategories, QStringLiteral("Arbeitsverhalten\nArbeitsverhalten\nSozialverhalten"));
    EXPECT_EQ(queries.GetMainCats(QStringLiteral("3"), QStringLiteral("Arbeitsverhalten")),
              QStringLiteral("Konzentration\nFleiß"));
    // Sections run down from the best grade 6 because the grade order is descending.
    EXPECT_EQ(queries.GetSubCatSections(QStringLiteral("3"), QStringLiteral("Arbeitsverhalten"),
                                        QStringLiteral("Konzentration"), QStringLiteral("Ausdauer")),
              QStringLiteral("6\n5\n4"));
    EXPECT_EQ(queries.GetSubCatSections(QStringLiteral("3"), QStringLiteral("Sozialverhalten"),
                                        QStringLiteral("Umgang"), QStringLiteral("Alle")),
              QStringLiteral("6\n1"));
}

TEST_F(CategoryQueriesTest, SectionsOfAClassMatchTheSectionsAskedCriterionByCriterion)
{
    // Each build gets its own temporary directory, so the German and Swiss files never share a
    // path.
    for (const bool swiss : {false, true}) {
        SCOPED_TRACE(swiss ? "Swiss" : "German");
        QTemporaryDir own;
        auto db = PhrasingFixtures::open(
            swiss ? PhrasingFixtures::buildSwiss(own.path(), ui) : PhrasingFixtures::buildGerman(own.path(), ui), ui);
        CategoryQueries queries(*db);
        int criteriaSeen = 0;
        for (const QString &classLevel : {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("10")}) {
            QMap<QString, QStringList> grouped;
            for (const auto &row : queries.GetSectionsOfClass(classLevel))
                grouped[row.superCat + u'|' + row.mainCat + u'|' + row.subCat] << row.section;
            criteriaSeen += grouped.size();
            for (auto it = grouped.cbegin(); it != grouped.cend(); ++it) {
                const QStringList criterion = it.key().split(u'|');
                // Joining a group's sections with newlines must give exactly GetSubCatSections'
                // string, order included.
                EXPECT_EQ(it.value().join(u'\n'),
                          queries.GetSubCatSections(classLevel, criterion[0], criterion[1], criterion[2]))
                    << classLevel.toStdString() << " " << it.key().toStdString();
            }
        }
        // At least two criteria across the three levels, so the comparison cannot pass on empty
        // results alone.
        EXPECT_GT(criteriaSeen, 1);
    }
}

TEST_F(CategoryQueriesTest, NothingToListGivesEmptyListsWithoutError)
{
    const QString germanPath = PhrasingFixtures::buildGerman(dir.path(), ui);
    auto german = PhrasingFixtures::open(germanPath, ui);
    // buildEmpty with true and with false gives the two empty databases the cases below name: one
    // without rows and one without tables.
    auto empty = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(dir.path(), ui, true), ui);
    auto noTables = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(dir.path(), ui, false), ui);
    // A second connection to the German file, closed at once.
    auto closed = PhrasingFixtures::open(germanPath, ui);
    closed->Close();
    SentenceDatabase neverOpened;

    struct Case {
        const char *what;
        // A reference member, so each case uses the databases above as they are.
        SentenceDatabase &db;
        QString classLevel;
    };
    const Case cases[] = {
        {"class level without rows", *german, QStringLiteral("11")},
        {"empty class level", *german, QString()},
        {"class level that is no number", *german, QStringLiteral("5 OR 1=1")},
        {"database without rows", *empty, QStringLiteral("2")},
        {"database without tables", *noTables, QStringLiteral("2")},
        {"closed connection", *closed, QStringLiteral("2")},
        {"connection never opened", neverOpened, QStringLiteral("2")},
    };
    for (const Case &c : cases) {
        CategoryQueries queries(c.db);
        const CategoryQueries::Criteria criteria = queries.GetCategories(c.classLevel);
        EXPECT_TRUE(criteria.categories.isEmpty()) << c.what;
        EXPECT_TRUE(criteria.superCategories.isEmpty()) << c.what;
        EXPECT_TRUE(queries.GetSuperCategories(c.classLevel).isEmpty()) << c.what;
        const QString superCat = QStringLiteral("Arbeitsverhalten");
        EXPECT_TRUE(queries.GetMainCats(c.classLevel, superCat).isEmpty()) << c.what;
        EXPECT_TRUE(queries.GetSubCats(c.classLevel, superCat, QStringLiteral("Fleiß")).isEmpty()) << c.what;
        EXPECT_TRUE(
            queries.GetSubCatSections(c.classLevel, superCat, QStringLiteral("Fleiß"), QStringLiteral("Hausaufgaben"))
                .isEmpty())
            << c.what;
    }
}

} // namespace
