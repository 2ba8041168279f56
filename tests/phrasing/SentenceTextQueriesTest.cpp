/*
 * Tests SentenceTextQueries against a German fixture database built fresh in a temporary directory
 * for every test. The lookups covered are: a sentence block by super category, category,
 * subcategory, section and class level; the same block through a "Category : Sub N" key; a block
 * or one line by sentence number; a random line; and one batch read of many criteria. Writes are
 * checked through storedBlocks, which reads the file over a second connection, so a write counts
 * only once it is in the file. Closing db inside a test shows that every query then returns empty
 * or false.
 */
#include "phrasing/SentenceTextQueries.h"

#include "PhrasingFixtures.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/RecordWriter.h"
#include "support/FakeUiServices.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Super category and category shared by most fixture rows; Rechtschreibung is the subcategory of
// rows 20 and 21, whose class ranges overlap.
const QString Sprache = QStringLiteral("Sprachgebrauch");
const QString Ausdruck = QStringLiteral("Ausdruck");
const QString Rechtschreibung = QStringLiteral("Rechtschreibung");

// Members are initialized in declaration order: dir must exist before path is built in it, path
// before db opens it, and db before texts is built on it.
class SentenceTextQueriesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    QString path = PhrasingFixtures::buildGerman(dir.path(), ui);
    // Each test gets its own fixture object, so every test starts from a newly built file and
    // edits never leak between tests.
    std::shared_ptr<SentenceDatabase> db = PhrasingFixtures::open(path, ui);
    // Stays unconnected until storedBlocks first needs it, so tests that never check the file open
    // no second connection.
    SentenceDatabase other; // a second connection to the same file
    // Queries run on the connection db holds; the last two tests close db and expect reads to be
    // empty and writes to fail.
    SentenceTextQueries texts{*db};

    // The stored blocks of sentence number `nr`, read through a connection of
    // its own: what another run of the program would find in the file.
    QStringList storedBlocks(qint64 nr)
    {
        // Uses EXPECT_TRUE, not ASSERT_TRUE, because gtest's ASSERT macros can only be used in
        // functions returning void.
        if (!other.isConnected()) {
            other.DatabaseFile = path;
            other.EncryptionKey = DatabaseCredentials::EncryptionKey;
            EXPECT_TRUE(other.Connect());
        }
        const auto rows =
            other.SQLSelect(QStringLiteral("SELECT Sentences, DuSentences FROM Saetze WHERE Nr = ?"), {nr});
        // No row, or several rows with the same number, gives an empty list, so value(0) yields an
        // empty string and the caller's comparison fails visibly.
        if (!rows || rows->RowCount() != 1)
            return {};
        // Index 0 is the plain block and index 1 the Du block, as the tests read them.
        return {rows->text(0, QStringLiteral("Sentences")), rows->text(0, QStringLiteral("DuSentences"))};
    }
};

// Plain output joins the stored lines with "\n" and adds none at the end. Numbered output prefixes
// each line with "Nr-line" and two spaces and ends every line with "\n". Row 13's stored block
// ends in a CR, so numbered output gains an empty "13-3  " line and plain output keeps a trailing
// "\n".
TEST_F(SentenceTextQueriesTest, BlocksComePlainOrNumberedInEitherForm)
{
    struct Case {
        const char *what;
        QString subCat;
        QString section;
        qint64 classLevel;
        bool du;
        bool numbered;
        QString expected;
    };
    // Class 4 lies below row 12's range, section "2" has no Wortschatz row, and "x" is no number;
    // each of these gives an empty string.
    const Case cases[] = {
        {"plain", QStringLiteral("Wortschatz"), QStringLiteral("1"), 5, false, false, QStringLiteral("a\nb\nc")},
        {"numbered", QStringLiteral("Wortschatz"), QStringLiteral("1"), 5, false, true,
         QStringLiteral("12-1  a\n12-2  b\n12-3  c\n")},
        {"trailing CR gives an empty last line", QStringLiteral("Satzbau"), QStringLiteral("1"), 10, false, true,
         QStringLiteral("13-1  a\n13-2  b\n13-3  \n")},
        {"trailing CR, plain", QStringLiteral("Satzbau"), QStringLiteral("1"), 10, false, false,
         QStringLiteral("a\nb\n")},
        {"empty Du block", QStringLiteral("Wortschatz"), QStringLiteral("1"), 5, true, false, QString()},
        {"empty Du block, numbered", QStringLiteral("Wortschatz"), QStringLiteral("1"), 5, true, true, QString()},
        {"Du form", Rechtschreibung, QStringLiteral("2"), 8, true, false, QStringLiteral("Du alt B")},
        {"class level outside the range", QStringLiteral("Wortschatz"), QStringLiteral("1"), 4, false, false,
         QString()},
        {"grade without row", QStringLiteral("Wortschatz"), QStringLiteral("2"), 5, false, false, QString()},
        {"grade that is no number", QStringLiteral("Wortschatz"), QStringLiteral("x"), 5, false, false, QString()},
    };
    // The message names the failing case. The loop after it checks a row whose plain block is
    // empty, in both plain and numbered forms.
    for (const Case &c : cases)
        EXPECT_EQ(texts.GetSentences2Category(Sprache, Ausdruck, c.subCat, c.section, c.classLevel, c.du, c.numbered),
                  c.expected)
            << c.what;

    // An empty stored block stays empty, numbered or not.
    for (bool numbered : {false, true})
        EXPECT_EQ(texts.GetSentences2Category(QStringLiteral("Arbeitsverhalten"), QStringLiteral("Konzentration"),
                                              QStringLiteral("Ausdauer"), QStringLiteral("4"), 3, false, numbered),
                  QString());
}

// The key form has no super category: category and subcategory are split at the colon and
// surrounding spaces are trimmed. The number that ends the subcategory part is the section. Text
// after a second separator is ignored, and a key without a separator, or an empty key, gives
// nothing.
TEST_F(SentenceTextQueriesTest, CriterionKeyIsSplitAtTheSeparator)
{
    struct Case {
        QString key;
        qint64 classLevel;
        bool du;
        QString expected;
    };
    // Placeholders such as "#Er/Sie#" and "_s" come back exactly as stored, and an apostrophe in
    // the subcategory name is matched as plain text.
    const Case cases[] = {
        {QStringLiteral("Fleiß : Hausaufgaben 1"), 2, false,
         QStringLiteral("#Er/Sie# erledigt _s Hausaufgaben sorgfältig.\n_ arbeitet zügig.")},
        {QStringLiteral("  Fleiß :  Hausaufgaben 2 "), 2, false, QStringLiteral("_ erledigt die Hausaufgaben meist.")},
        {QStringLiteral("Fleiß : Hausaufgaben 1"), 2, true,
         QStringLiteral("Du erledigst deine Hausaufgaben sorgfältig.\nDu arbeitest zügig.")},
        {QStringLiteral("Rücksicht : Schüler's Alltag 1"), 9, false, QStringLiteral("_ hält sich an's Gespräch.")},
        {QStringLiteral("Fleiß : Hausaufgaben 1 : Rest"), 2, false,
         QStringLiteral("#Er/Sie# erledigt _s Hausaufgaben sorgfältig.\n_ arbeitet zügig.")},
        {QStringLiteral("Fleiß Hausaufgaben 1"), 2, false, QString()},
        {QString(), 2, false, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(texts.GetSentences2Category(c.key, c.classLevel, c.du, false), c.expected) << c.key.toStdString();
    // Class 6 lies inside row 12's range, as class 5 does, so the numbered key form gives the same
    // block as the seven-argument call.
    EXPECT_EQ(texts.GetSentences2Category(QStringLiteral("Ausdruck : Wortschatz 1"), 6, false, true),
              QStringLiteral("12-1  a\n12-2  b\n12-3  c\n"));
}

// GetSentences2CatNumber gives a whole block. getSentence2Number picks one line of it, counting
// from 1. The class level arrives as a string, so an empty or non-numeric string must give empty
// output just like a class outside the range.
TEST_F(SentenceTextQueriesTest, SentenceNumberGivesTheBlockOrOneOfItsLines)
{
    EXPECT_EQ(texts.GetSentences2CatNumber(12, QStringLiteral("5"), false), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(texts.GetSentences2CatNumber(4, QStringLiteral("3"), true), QStringLiteral("Du arbeitest ausdauernd."));

    struct Case {
        qint64 nr;
        qint64 line;
        QString classLevel;
        bool du;
        QString expected;
    };
    const Case cases[] = {
        {12, 1, QStringLiteral("5"), false, QStringLiteral("a")},
        {12, 3, QStringLiteral("10"), false, QStringLiteral("c")},
        {1, 2, QStringLiteral("4"), true, QStringLiteral("Du arbeitest zügig.")},
        {12, 0, QStringLiteral("5"), false, QString()},
        {12, 4, QStringLiteral("5"), false, QString()},
        {12, -1, QStringLiteral("5"), false, QString()},
        {12, 1, QStringLiteral("2"), false, QString()},
        {12, 1, QStringLiteral("5"), true, QString()},
        {99, 1, QStringLiteral("5"), false, QString()},
        {12, 1, QString(), false, QString()},
        {12, 1, QStringLiteral("fünf"), false, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(texts.getSentence2Number(c.nr, c.line, c.classLevel, c.du), c.expected)
            << c.nr << "-" << c.line << " class " << c.classLevel.toStdString() << " du " << c.du;
}

// The fixed seed makes the draws repeatable. Sixty draws from a three-line block must hit each of
// its lines, a one-line block must always give that line, and an empty Du block must give an empty
// string.
TEST_F(SentenceTextQueriesTest, RandomLineIsOneOfTheBlocksLines)
{
    QRandomGenerator seeded(4711);
    // seeded is declared before randomTexts, so it is destroyed after it and lives as long as the
    // generator pointer is in use.
    SentenceTextQueries randomTexts(*db, &seeded);
    QSet<QString> seen;
    for (int i = 0; i < 60; ++i)
        seen << randomTexts.GetRandSentence2Category(Sprache, Ausdruck, QStringLiteral("Wortschatz"),
                                                     QStringLiteral("1"), 5, false);
    EXPECT_EQ(seen, (QSet<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(randomTexts.GetRandSentence2Category(QStringLiteral("Arbeitsverhalten"),
                                                       QStringLiteral("Konzentration"), QStringLiteral("Ausdauer"),
                                                       QStringLiteral("1"), 3, false),
                  QStringLiteral("_ arbeitet ausdauernd."));
    EXPECT_EQ(randomTexts.GetRandSentence2Category(Sprache, Ausdruck, QStringLiteral("Wortschatz"), QStringLiteral("1"),
                                                   5, true),
              QString());
}

// A write succeeds only when exactly one row matches the keys, the section and the class level.
// Class 5 lies in both ranges and is refused with neither row changed. Section 3 at class 2 has no
// row, and class 0 lies in neither range.
TEST_F(SentenceTextQueriesTest, EditedBlockIsStoredOnlyForExactlyOneRow)
{
    // Rows 20 (classes 1-6) and 21 (classes 5-10) share their keys.
    EXPECT_FALSE(texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 5, false,
                                             QStringLiteral("neu")));
    EXPECT_EQ(storedBlocks(20).value(0), QStringLiteral("alt A"));
    EXPECT_EQ(storedBlocks(21).value(0), QStringLiteral("alt B"));

    EXPECT_FALSE(texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("3"), 2, false,
                                             QStringLiteral("neu")));
    EXPECT_FALSE(texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 0, false,
                                             QStringLiteral("neu")));

    // Class 2 matches only row 20, so the write succeeds. Only its plain block is replaced; its Du
    // block and row 21 stay as they were.
    EXPECT_TRUE(texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 2, false,
                                            QStringLiteral("neu A")));
    EXPECT_EQ(storedBlocks(20), (QStringList{QStringLiteral("neu A"), QStringLiteral("Du alt A")}));
    EXPECT_EQ(storedBlocks(21).value(0), QStringLiteral("alt B"));

    // The key form names no super category and splits at the colon alone.
    EXPECT_TRUE(
        texts.PutSentences2Category(QStringLiteral("Ausdruck:Rechtschreibung 2"), 9, true, QStringLiteral("Du neu B")));
    // Class 9 matches only row 21, and du=true replaces its Du block alone; row 20 keeps the
    // earlier edit.
    EXPECT_EQ(storedBlocks(21), (QStringList{QStringLiteral("alt B"), QStringLiteral("Du neu B")}));
    EXPECT_EQ(storedBlocks(20), (QStringList{QStringLiteral("neu A"), QStringLiteral("Du alt A")}));
}

// Round trip of text that could be mistaken for something else: apostrophes and double quotes,
// umlauts, number-like strings that must stay text, SQL syntax that must be stored as data, and
// the empty string. Class 1 matches only row 20, so every write goes there.
TEST_F(SentenceTextQueriesTest, EditedBlocksReadBackUnchanged)
{
    const QString blocks[] = {
        QStringLiteral("Jonas' Mappe ist ordentlich.\r_ sagt: \"Geht's?\""),
        QStringLiteral("Größe, Maß und Übung."),
        QStringLiteral("1.50"),
        QStringLiteral("12"),
        QStringLiteral("'; DROP TABLE Saetze; --"),
        QString(),
    };
    for (const QString &block : blocks) {
        for (bool du : {false, true}) {
            ASSERT_TRUE(
                texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 1, du, block))
                << block.toStdString();
            // In the file at once, byte for byte, and handed out with platform line ends.
            EXPECT_EQ(storedBlocks(20).value(du ? 1 : 0), block) << block.toStdString();
            // The expected block is derived by turning each stored CR into "\n". For example,
            // "ordentlich.\r_ sagt" is read back as "ordentlich.\n_ sagt".
            EXPECT_EQ(
                texts.GetSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 1, du, false),
                QString(block).replace(u'\r', u'\n'))
                << block.toStdString();
        }
    }
}

// The printout reads the blocks of many criteria at once. Whatever the rows
// hold, each block must be the one the single select gives: the first row
// of the table among several that match, class bounds stored as numbers,
// text or nothing, grades stored as reals, names with quotes, sections that
// are out of range, criteria asked for twice or not in the table at all.
TEST_F(SentenceTextQueriesTest, BlocksOfManyCriteriaAreThoseOfTheSingleSelect)
{
    // RecordWriter is the program's own insert path, used here for rows whose values a normal edit
    // could store.
    RecordWriter writer(*db, ui);
    const QString quoted = QStringLiteral("Schüler's Alltag");
    // Matching rows in an order other than their sentence numbers: the
    // first row written is the first the single select finds.
    ASSERT_TRUE(writer.InsertDBRec(Sprache, Ausdruck, quoted, 2, 3, 8, 91, QStringLiteral("erst\rA"),
                                   QStringLiteral("du erst")));
    // This is a second row for section 2 whose range also covers class 5. It has a lower number
    // than row 91 but is written after it, so the batch read must not prefer it by number.
    ASSERT_TRUE(writer.InsertDBRec(Sprache, Ausdruck, quoted, 2, 1, 10, 90, QStringLiteral("zweit"),
                                   QStringLiteral("du zweit")));
    // Section 0 exists only at class 2 and has an empty plain block but a Du block, so the same
    // criterion reads differently depending on du.
    ASSERT_TRUE(writer.InsertDBRec(Sprache, Ausdruck, quoted, 0, 2, 2, 92, QString(), QStringLiteral("nur du")));
    // Section 6 is part of the 0 to 6 batch read below, but lies outside the 0 to 5 read at class
    // 5.
    ASSERT_TRUE(writer.InsertDBRec(Sprache, Ausdruck, quoted, 6, 1, 10, 93, QStringLiteral("Stufe 6"), QString()));
    // The trailing CR must become a trailing "\n" in both the batch read and the single read.
    ASSERT_TRUE(writer.InsertDBRec(Sprache, Ausdruck, quoted, 5, 4, 6, 94, QStringLiteral("fünf\r"), QString()));
    // Values no writer of the program stores, as a file from elsewhere may hold them.
    const QString insert = QStringLiteral("INSERT INTO Saetze (Oberkategorie, Kategorie, Subkategorie, Note, "
                                          "Startklasse, Endklasse, Nr, Sentences, DuSentences) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // At class 5, a grade stored as the real 3.0 still matches section "3". Rows 96 and 97 match
    // no class at all. Row 98's bounds 2.5 to 7.5 cover class 5. Grade 1.5 matches no whole
    // section, so section 1 stays empty.
    const QVariantList odd[] = {
        {Sprache, Ausdruck, quoted, 3.0, 1, QStringLiteral("bis"), 95, QStringLiteral("Note real, Ende Text"), {}},
        {Sprache, Ausdruck, quoted, 4, QStringLiteral("ab"), 10, 96, QStringLiteral("Anfang Text"), {}},
        {Sprache, Ausdruck, quoted, 4, 2.5, QVariant(), 97, QStringLiteral("Ende fehlt"), {}},
        {Sprache, Ausdruck, quoted, 4, 2.5, 7.5, 98, QStringLiteral("halbe Klassen"), {}},
        {Sprache, Ausdruck, quoted, 1.5, 1, 10, 99, QStringLiteral("halbe Note"), {}},
    };
    // Values are bound to the question marks in order, so each QVariant keeps its type (real, text
    // or null) in the file.
    for (const QVariantList &row : odd)
        ASSERT_TRUE(db->SQLExecute(insert, row)) << db->ErrorMessage().toStdString();

    // Every key triple in the table, fixture rows included, so the batch read is compared on all
    // stored data.
    const auto all =
        db->SQLSelect(QStringLiteral("SELECT DISTINCT Oberkategorie, Kategorie, Subkategorie FROM Saetze"));
    ASSERT_TRUE(all);
    QList<SentenceTextQueries::CriterionAtClass> criteria;
    // Levels 0 to 11 reach past the 1 to 10 bounds the rows above use, so classes outside every
    // range are asked for too.
    for (qint64 level = 0; level <= 11; ++level) {
        for (qsizetype r = 0; r < all->RowCount(); ++r)
            criteria.append({all->text(r, QStringLiteral("Oberkategorie")), all->text(r, QStringLiteral("Kategorie")),
                             all->text(r, QStringLiteral("Subkategorie")), level});
        // The quoted triple is already in the distinct list, so appending it again asks for the
        // same criterion twice. "fehlt" has no rows at all.
        criteria.append({Sprache, Ausdruck, quoted, level});
        criteria.append({Sprache, Ausdruck, QStringLiteral("fehlt"), level});
    }

    // Counts non-empty blocks so the comparison cannot pass merely because both reads return empty
    // strings.
    int blocks = 0;
    for (const bool du : {false, true})
        for (const bool numbered : {true, false}) {
            // Sections 0 to 6 give seven entries per criterion. The result holds one list per
            // criterion, in the order given.
            const QList<QStringList> many = texts.GetSentencesOfCriteria(criteria, 0, 6, du, numbered);
            ASSERT_EQ(many.size(), criteria.size());
            for (qsizetype i = 0; i < criteria.size(); ++i) {
                const auto &c = criteria[i];
                ASSERT_EQ(many[i].size(), 7);
                for (int section = 0; section <= 6; ++section) {
                    const QString single = texts.GetSentences2Category(
                        c.superCat, c.mainCat, c.subCat, QString::number(section), c.classLevel, du, numbered);
                    EXPECT_EQ(many[i][section], single) << c.subCat.toStdString() << " class " << c.classLevel
                                                        << " section " << section << " du " << du;
                    blocks += single.isEmpty() ? 0 : 1;
                }
            }
        }
    // With dozens of key triples, twelve levels, seven sections and four du and numbered
    // combinations, more than 100 non-empty blocks show that real data was compared.
    EXPECT_GT(blocks, 100);
    // At class 5: the first of two matching rows; an end stored as text
    // covers every class, a start stored as text or a missing end none.
    const QList<QStringList> five = texts.GetSentencesOfCriteria({{Sprache, Ausdruck, quoted, 5}}, 0, 5, false, false);
    // Sections 0 to 5 at class 5. Section 0 is empty because its only row covers class 2. Section
    // 1 is empty because 1.5 matches no whole section. Section 2 holds the first row written.
    // Sections 3 and 4 come from the odd rows, and section 5 keeps its trailing line end.
    EXPECT_EQ(five.value(0), (QStringList{{},
                                          {},
                                          QStringLiteral("erst\nA"),
                                          QStringLiteral("Note real, Ende Text"),
                                          QStringLiteral("halbe Klassen"),
                                          QStringLiteral("fünf\n")}));

    // Nothing asked, nothing to read; a closed connection reads nothing.
    EXPECT_TRUE(texts.GetSentencesOfCriteria({}, 0, 5, false, true).isEmpty());
    // After Close the result keeps its shape: one list of six empty strings for the one criterion,
    // not an empty list.
    db->Close();
    EXPECT_EQ(texts.GetSentencesOfCriteria({{Sprache, Ausdruck, quoted, 5}}, 0, 5, false, true),
              QList<QStringList>{QStringList(6)});
}

// Every read through the closed connection must be empty and the write must return false. The
// second connection then confirms that row 20 still holds its original text.
TEST_F(SentenceTextQueriesTest, ClosedConnectionReadsNothingAndStoresNothing)
{
    db->Close();
    EXPECT_EQ(texts.GetSentences2Category(Sprache, Ausdruck, QStringLiteral("Wortschatz"), QStringLiteral("1"), 5,
                                          false, true),
              QString());
    EXPECT_EQ(texts.GetSentences2Category(QStringLiteral("Ausdruck : Wortschatz 1"), 5, false, false), QString());
    EXPECT_EQ(texts.getSentence2Number(12, 1, QStringLiteral("5"), false), QString());
    EXPECT_EQ(
        texts.GetRandSentence2Category(Sprache, Ausdruck, QStringLiteral("Wortschatz"), QStringLiteral("1"), 5, false),
        QString());
    EXPECT_FALSE(texts.PutSentences2Category(Sprache, Ausdruck, Rechtschreibung, QStringLiteral("2"), 2, false,
                                             QStringLiteral("neu")));
    EXPECT_EQ(storedBlocks(20).value(0), QStringLiteral("alt A"));
}

} // namespace
