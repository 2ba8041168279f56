/*
 * Tests StandardSentenceQueries on the German fixture: the category list, the sentences of one
 * category and the appendices of one sentence, each returned as a single string joined with "\n".
 * It also checks that a name containing a quote is matched as data, not as query text. Databases
 * without standard sentences, without tables, or never opened all give empty strings.
 */
#include "phrasing/StandardSentenceQueries.h"

#include "PhrasingFixtures.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StandardSentenceQueriesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
};

TEST_F(StandardSentenceQueriesTest, ListsComeInStoredOrderAndCategoriesInByteOrder)
{
    auto db = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui);
    StandardSentenceQueries queries(*db);

    // Byte order puts uppercase ASCII before lowercase, so "arbeit" follows "Zeugnis". "Übergang"
    // comes last because its UTF-8 lead byte is above every ASCII byte.
    EXPECT_EQ(queries.GetStdCategories(), QStringLiteral("Abschluss\nZeugnis\narbeit\nÜbergang"));
    EXPECT_EQ(queries.GetSentences2CategoryStd(QStringLiteral("Zeugnis")),
              QStringLiteral("Zuletzt: _ hat sich gut entwickelt.\nAm Anfang war _ zurückhaltend.\n"
                             "Mitten im Jahr kam _ in die Klasse."));

    struct Case {
        qint64 sentence;
        QString expected;
    };
    // Sentences 1 and 2 have two appendices each. Sentences 3 and 4 have none, and number 0
    // matches no sentence.
    const Case cases[] = {
        {1, QStringLiteral("Weiter so!\nDas war's.")},
        {2, QStringLiteral("Inzwischen nicht mehr.\nDas hat sich geändert.")},
        {3, QString()},
        {4, QString()},
        {0, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(queries.GetAppendices2StdSentences(QStringLiteral("Zeugnis"), c.sentence), c.expected) << c.sentence;

    EXPECT_EQ(queries.GetSentences2CategoryStd(QStringLiteral("Zeugnis' OR ''='")), QString());
    EXPECT_EQ(queries.GetSentences2CategoryStd(QStringLiteral("Unbekannt")), QString());
}

TEST_F(StandardSentenceQueriesTest, NoStandardSentencesGiveEmptyLists)
{
    auto swiss = PhrasingFixtures::open(PhrasingFixtures::buildSwiss(dir.path(), ui), ui);
    auto noTables = PhrasingFixtures::open(PhrasingFixtures::buildEmpty(dir.path(), ui, false), ui);
    SentenceDatabase neverOpened;
    // The same three calls run on a Swiss fixture, on a database built without tables, and on an
    // object that was never connected.
    for (SentenceDatabase *db : {swiss.get(), noTables.get(), &neverOpened}) {
        StandardSentenceQueries queries(*db);
        EXPECT_EQ(queries.GetStdCategories(), QString());
        EXPECT_EQ(queries.GetSentences2CategoryStd(QStringLiteral("Zeugnis")), QString());
        EXPECT_EQ(queries.GetAppendices2StdSentences(QStringLiteral("Zeugnis"), 1), QString());
    }
}

} // namespace
