/*
 * Tests TabDelimitedImport, which reads tab-separated phrasing, standard and Kopfnoten files and
 * writes rows through RecordWriter into a newly created database. The helpers build input bytes:
 * macRoman encodes text through the MacRoman table, phrasingLine lays out the fields of one
 * phrasing line, and file joins lines with a chosen line end. Each case calls recreate to start
 * from an empty file. refuse installs a trigger that aborts chosen inserts. saetze reads Saetze in
 * insert order for comparison, and FakeUiServices records the message boxes the import shows.
 */
#include "phrasing/TabDelimitedImport.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/MacRoman.h"
#include "phrasing/PhrasingTexts.h"
#include "phrasing/RecordWriter.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Encodes test text the way a Mac editor saves it.
QByteArray macRoman(const QString &text)
{
    // Searches all 256 byte values for the one that maps to each character; a character with no
    // such byte records a test failure.
    QByteArray bytes;
    for (const QChar c : text) {
        int b = 0;
        while (b < 256 && MacRoman::toUnicode(static_cast<unsigned char>(b)) != c.unicode())
            ++b;
        EXPECT_LT(b, 256) << "no Mac OS Roman byte for U+" << std::hex << int(c.unicode());
        bytes.append(char(b));
    }
    return bytes;
}

// One line of a phrasing file: number, classes, the two sentences, then the
// values that come from the last line of a record.
QString phrasingLine(const QString &nr, const QString &from, const QString &to, const QString &sentence,
                     const QString &du = QString(), const QString &note = QStringLiteral("1"),
                     const QString &category = QStringLiteral("Konzentration"),
                     const QString &sub = QStringLiteral("Ausdauer"))
{
    // Field order: super category, grade, number, an empty field, category, subcategory, sentence,
    // Du sentence, start class, end class.
    return QStringList{QStringLiteral("Arbeitsverhalten"), note, nr, QString(), category, sub, sentence, du, from, to}
        .join(u'\t');
}

QByteArray file(const QStringList &lines, const QString &lineEnd = QStringLiteral("\r"))
{
    // A line end follows the last line too, as a saved file normally has.
    return macRoman(lines.join(lineEnd) + lineEnd);
}

// The defaulted == compares every field, so a single differing value fails the row. PrintTo lets
// gtest print rows with CRs shown as "<CR>".
struct SaetzeRow {
    qint64 nr, from, to, note;
    QString sentences, du, category, sub;
    bool operator==(const SaetzeRow &) const = default;
};

void PrintTo(const SaetzeRow &r, std::ostream *os)
{
    *os << "{Nr " << r.nr << ", " << r.from << "-" << r.to << ", Note " << r.note << ", \""
        << QString(r.sentences).replace(u'\r', QStringLiteral("<CR>")).toStdString() << "\", \""
        << QString(r.du).replace(u'\r', QStringLiteral("<CR>")).toStdString() << "\", " << r.category.toStdString()
        << ", " << r.sub.toStdString() << "}";
}

class TabDelimitedImportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    std::shared_ptr<SentenceDatabase> db;
    std::unique_ptr<RecordWriter> writer;
    std::unique_ptr<TabDelimitedImport> import;

    void SetUp() override { recreate(); }

    // import is built from *writer and writer from *db, so both are dropped before db is replaced
    // and are then rebuilt on the new database.
    void recreate()
    {
        import.reset();
        writer.reset();
        db = DatabaseSchema::CreateDB(ui, dir.filePath(QStringLiteral("import.rbd")), true, true, true, true);
        ASSERT_TRUE(db);
        writer = std::make_unique<RecordWriter>(*db, ui);
        import = std::make_unique<TabDelimitedImport>(*writer, ui);
    }

    void refuse(const QString &table, const QString &condition)
    {
        // RAISE(ABORT, 'abgelehnt') fails each insert that meets the condition, and the import
        // must report the refusal using that text.
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 "
                                                  "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END")
                                       .arg(table, condition)));
    }

    QList<SaetzeRow> saetze()
    {
        // Ordering by rowid gives the order in which the import wrote the rows.
        const auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Saetze ORDER BY rowid"));
        EXPECT_TRUE(rs);
        QList<SaetzeRow> rows;
        for (qsizetype i = 0; rs && i < rs->RowCount(); ++i) {
            rows << SaetzeRow{rs->value(i, "Nr").toLongLong(),
                              rs->value(i, "Startklasse").toLongLong(),
                              rs->value(i, "Endklasse").toLongLong(),
                              rs->value(i, "Note").toLongLong(),
                              rs->text(i, "Sentences"),
                              rs->text(i, "DuSentences"),
                              rs->text(i, "Kategorie"),
                              rs->text(i, "Subkategorie")};
        }
        return rows;
    }

    qint64 count(const QString &table)
    {
        // Returns -1 when the select fails, so a missing table cannot be mistaken for an empty
        // one.
        const auto rs = db->SQLSelect(QStringLiteral("SELECT count(*) AS n FROM ") + table);
        return rs ? rs->value(0, "n").toLongLong() : -1;
    }
};

// Consecutive lines with the same number text and the same classes form one row, with sentences
// joined by CR. The grade, category and subcategory come from the last line, and an empty
// subcategory becomes "Alle". Once a record has any text, each further line adds to both texts
// even when empty: three lines with no Du text give "\r\r". Number fields take their leading
// number: "12abc" gives 12, "3.9" gives 3, " 4x" gives 4.
TEST_F(TabDelimitedImportTest, ConsecutiveLinesWithOneKeyFormOneRow)
{
    const QString K = QStringLiteral("Konzentration"), A = QStringLiteral("Ausdauer");
    struct Case {
        const char *what;
        QStringList lines;
        QList<SaetzeRow> rows;
        qsizetype linesRead;
    };
    // "7" and "07" both store 7 but stay separate rows, so the key is compared as text. Lines
    // without a number join the next record, and lines left over at the end are written as number
    // 0 with their own classes.
    const Case cases[] = {
        {"three lines, one key; values from the last line",
         {phrasingLine("3", "1", "4", "a", "du a"), phrasingLine("3", "1", "4", "b", "du b"),
          phrasingLine("3", "1", "4", "c", "du c", "2", "Fleiß", "")},
         {{3, 1, 4, 2, "a\rb\rc", "du a\rdu b\rdu c", "Fleiß", "Alle"}},
         3},
        {"same number, other classes",
         {phrasingLine("3", "1", "4", "a"), phrasingLine("3", "5", "10", "b")},
         {{3, 1, 4, 1, "a", "", K, A}, {3, 5, 10, 1, "b", "", K, A}},
         2},
        {"7 and 07 are different keys",
         {phrasingLine("7", "1", "4", "a"), phrasingLine("07", "1", "4", "b")},
         {{7, 1, 4, 1, "a", "", K, A}, {7, 1, 4, 1, "b", "", K, A}},
         2},
        {"no Du sentences leave CRs only",
         {phrasingLine("1", "1", "4", "a"), phrasingLine("1", "1", "4", "b"), phrasingLine("1", "1", "4", "c")},
         {{1, 1, 4, 1, "a\rb\rc", "\r\r", K, A}},
         3},
        {"empty leading sentences add nothing",
         {phrasingLine("1", "1", "4", ""), phrasingLine("1", "1", "4", "a", "du a")},
         {{1, 1, 4, 1, "a", "du a", K, A}},
         2},
        {"a Du sentence alone starts both texts",
         {phrasingLine("1", "1", "4", "", "du a"), phrasingLine("1", "1", "4", "b", "du b")},
         {{1, 1, 4, 1, "\rb", "du a\rdu b", K, A}},
         2},
        {"lines without number go into the next record",
         {phrasingLine("", "1", "4", "x"), phrasingLine("5", "1", "4", "y")},
         {{5, 1, 4, 1, "x\ry", "\r", K, A}},
         2},
        {"lines without number at the end are written as number 0",
         {phrasingLine("5", "1", "4", "a"), phrasingLine("", "2", "3", "b"), phrasingLine("", "2", "3", "c")},
         {{5, 1, 4, 1, "a", "", K, A}, {0, 2, 3, 1, "b\rc", "\r", K, A}},
         3},
        {"short lines have empty fields",
         {"Deutsch\t2\t9", "Deutsch\t2\t9\t\tLesen"},
         {{9, 0, 0, 2, "", "", "Lesen", "Alle"}},
         2},
        {"number fields read their leading number",
         {phrasingLine("12abc", "3.9", " 4x", "a", "", "-2")},
         {{12, 3, 4, -2, "a", "", K, A}},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        recreate();
        // Every case starts from a fresh database, so the rows compared are only those this input
        // produced.
        const ImportResult result = import->importPhrasing(file(c.lines));
        EXPECT_EQ(saetze(), c.rows);
        EXPECT_EQ(result.linesRead, c.linesRead);
        EXPECT_EQ(result.rowsCreated, c.rows.size());
        EXPECT_EQ(result.rowsRefused, 0);
        // A normal import shows no message, so any box here means an error was reported.
        EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString();
    }
}

// The first two lines merge; the second has no Du text, so the Du block becomes "du a\r". CR, LF,
// CR LF, a missing final line end and extra empty lines must all give these two rows and three
// lines read.
TEST_F(TabDelimitedImportTest, LineEndsAndEmptyLinesDoNotChangeTheRows)
{
    const QStringList lines{phrasingLine("1", "1", "4", "a", "du a"), phrasingLine("1", "1", "4", "b"),
                            phrasingLine("2", "1", "4", "c", "du c")};
    const QList<SaetzeRow> expected{{1, 1, 4, 1, "a\rb", "du a\r", "Konzentration", "Ausdauer"},
                                    {2, 1, 4, 1, "c", "du c", "Konzentration", "Ausdauer"}};
    const QByteArray variants[] = {
        macRoman(lines.join(u'\r')),                             // CR, no line end at the end
        file(lines, QStringLiteral("\r")),                       // CR
        file(lines, QStringLiteral("\n")),                       // LF
        file(lines, QStringLiteral("\r\n")),                     // CR LF
        macRoman(lines.join(QStringLiteral("\n\n")) + "\n\n\n"), // empty lines between and after
    };
    for (const QByteArray &bytes : variants) {
        SCOPED_TRACE(bytes.toStdString());
        recreate();
        const ImportResult result = import->importPhrasing(bytes);
        EXPECT_EQ(saetze(), expected);
        EXPECT_EQ(result.linesRead, 3);
        EXPECT_EQ(result.rowsCreated, 2);
    }
    // The completion message puts the count of lines read and the count of rows created into fixed
    // text.
    EXPECT_EQ(PhrasingTexts::phrasingImportComplete(3, 1),
              QStringLiteral("IMPORT Doveduduzodezedozuv KOMPLETT!\n\n3 Zeilen importiert.\n1 Datensätze erzeugt"));
}

TEST_F(TabDelimitedImportTest, MacRomanBytesArriveAsUmlautsInAllTables)
{
    // The literal is split after some hex escapes because a C++ hex escape consumes every hex
    // digit that follows, and a letter such as "f" or "e" would otherwise become part of the byte.
    const QByteArray phrasing = "Sozialverhalten\t1\t4\t\tH\x9A"
                                "flichkeit\tGr\x9A\xA7"
                                "e\t"
                                "_ gr\x9F\xA7t h\x9A"
                                "flich.\tDu gr\x9F\xA7t.\t1\t4\r";
    ASSERT_EQ(import->importPhrasing(phrasing).rowsCreated, 1);
    EXPECT_EQ(saetze(), (QList<SaetzeRow>{{4, 1, 4, 1, "_ grüßt höflich.", "Du grüßt.", "Höflichkeit", "Größe"}}));

    // The standard and Kopfnoten imports must decode these bytes the same way the phrasing import
    // does.
    ASSERT_EQ(import
                  ->importStandard("Flei\xA7\t2\t1\t0\t\x80rger \x85l \x86"
                                   "bel\r")
                  .rowsCreated,
              1);
    ASSERT_EQ(import->importKopfnoten("M\x8A\xA7igung\tUmgang\t1\t0\tz\x9Egert\tz\x9Egerst\t1\r").rowsCreated, 1);

    const auto st = db->SQLSelect(QStringLiteral("SELECT Kategorie, Sentence FROM Standardsaetze"));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->text(0, "Kategorie"), QStringLiteral("Fleiß"));
    EXPECT_EQ(st->text(0, "Sentence"), QStringLiteral("Ärger Öl Übel"));
    const auto kn = db->SQLSelect(QStringLiteral("SELECT Kategorie, Satz, DuSatz FROM Kopfnotensaetze"));
    ASSERT_TRUE(kn);
    EXPECT_EQ(kn->text(0, "Kategorie"), QStringLiteral("Mäßigung"));
    EXPECT_EQ(kn->text(0, "DuSatz"), QStringLiteral("zûgerst"));
}

// A UTF-8 source with a byte order mark, umlauts and typographic quotes; the mark must not end up
// in the first field, and the text must arrive unchanged.
TEST_F(TabDelimitedImportTest, UtfEightSourcesReadTheSameWhenAsked)
{
    TabDelimitedImport utf8(*writer, ui, ImportEncoding::Utf8);
    const QString line = phrasingLine("1", "1", "4", "_ grüßt „höflich“.", "", "1", "Höflichkeit");
    EXPECT_EQ(utf8.importPhrasing("\xEF\xBB\xBF" + line.toUtf8() + "\n").rowsCreated, 1);
    EXPECT_EQ(saetze(), (QList<SaetzeRow>{{1, 1, 4, 1, "_ grüßt „höflich“.", "", "Höflichkeit", "Ausdauer"}}));
}

TEST_F(TabDelimitedImportTest, RefusedRowsAreReportedAndNotCounted)
{
    refuse(QStringLiteral("Saetze"), QStringLiteral("NEW.Nr = 2"));
    const ImportResult phrasing = import->importPhrasing(
        file({phrasingLine("1", "1", "4", "a"), phrasingLine("1", "1", "4", "b"), phrasingLine("1", "1", "4", "c"),
              phrasingLine("2", "1", "4", "d"), phrasingLine("2", "1", "4", "e")}));
    EXPECT_EQ(phrasing.linesRead, 5);
    EXPECT_EQ(phrasing.rowsCreated, 1);
    EXPECT_EQ(phrasing.rowsRefused, 1);
    EXPECT_EQ(ui.msgBoxes, (QStringList{"abgelehnt: 10002", "FEHLER\n\nFehler beim Importieren der Textdaten!"}));
    EXPECT_EQ(count("Saetze"), 1);

    ui.msgBoxes.clear();
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("DROP TRIGGER refuse")));
    refuse(QStringLiteral("Standardsaetze"), QStringLiteral("NEW.Satznr = 11"));
    // Satznr 11 is refused, so three of the four lines become rows. The completion text reports
    // that count.
    const ImportResult standard = import->importStandard(
        file({"Versetzung\t1\t1\t0\ta", "Versetzung\t1\t1\t1\tb", "Fleiß\t2\t11\t0\tc", "Fleiß\t2\t12\t0\td"}));
    EXPECT_EQ(standard.linesRead, 4);
    EXPECT_EQ(standard.rowsCreated, 3);
    EXPECT_EQ(ui.msgBoxes,
              (QStringList{"abgelehnt: Fleiß-2110", "FEHLER\n\nFehler beim Importieren der Standardformulierungen!"}));
    EXPECT_EQ(PhrasingTexts::standardImportComplete(standard.rowsCreated),
              QStringLiteral("IMPORT Standardformulierungen KOMPLETT!\n\n3 Zeilen importiert."));

    ui.msgBoxes.clear();
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("DROP TRIGGER refuse")));
    refuse(QStringLiteral("Kopfnotensaetze"), QStringLiteral("NEW.Satznr = 5"));
    // The second line has Satznr 5 and is refused, so only the first line's row is written.
    const ImportResult kopfnoten =
        import->importKopfnoten(file({"Verhalten\tUmgang\t3\t0\tGruppe\t\t1", "Verhalten\tUmgang\t3\t5\tSatz\tDu\t0"}));
    EXPECT_EQ(kopfnoten.rowsCreated, 1);
    EXPECT_EQ(kopfnoten.rowsRefused, 1);
    EXPECT_EQ(ui.msgBoxes, (QStringList{"abgelehnt: Verhalten-35Satz",
                                        "FEHLER\n\nFehler beim Importieren der Kopfnotenformulierungen!"}));
}

// Standard lines hold the category, Katnr, Satznr, Appendixnr and sentence. "1x" reads as 1 and
// "2.7" as 2, a missing sentence stays empty, and the empty line writes nothing.
TEST_F(TabDelimitedImportTest, StandardAndConductGradeLinesMapTheirFields)
{
    const ImportResult standard =
        import->importStandard(file({"Versetzung\t1\t2\t0\t_ wird versetzt.", "Versetzung\t1x\t2.7\t1", ""}));
    EXPECT_EQ(standard.rowsCreated, 2);
    const auto s = db->SQLSelect(QStringLiteral("SELECT * FROM Standardsaetze ORDER BY rowid"));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->RowCount(), 2);
    EXPECT_EQ(s->text(0, "Sentence"), QStringLiteral("_ wird versetzt."));
    EXPECT_EQ(s->value(1, "Katnr").toLongLong(), 1);
    EXPECT_EQ(s->value(1, "Satznr").toLongLong(), 2);
    EXPECT_EQ(s->value(1, "Appendixnr").toLongLong(), 1);
    EXPECT_EQ(s->text(1, "Sentence"), QString());

    // For Kopfnoten, a field after the Aenderbar value is ignored. A short line leaves DuSatz
    // empty, and Gewicht still reads as 1.0.
    const ImportResult kopfnoten =
        import->importKopfnoten(file({"Arbeitsverhalten\tFleiß\t7\t0\tarbeitet fleißig\tarbeitest fleißig\t1\textra",
                                      "Arbeitsverhalten\tFleiß\t7\t2\t_ arbeitet fleißig."}));
    EXPECT_EQ(kopfnoten.rowsCreated, 2);
    const auto k = db->SQLSelect(QStringLiteral("SELECT * FROM Kopfnotensaetze ORDER BY rowid"));
    ASSERT_TRUE(k);
    ASSERT_EQ(k->RowCount(), 2);
    EXPECT_EQ(k->text(0, "Unterkategorie"), QStringLiteral("Fleiß"));
    EXPECT_EQ(k->value(0, "Satzgruppennr").toLongLong(), 7);
    EXPECT_EQ(k->text(0, "DuSatz"), QStringLiteral("arbeitest fleißig"));
    EXPECT_EQ(k->value(0, "Aenderbar").toLongLong(), 1);
    EXPECT_EQ(k->value(1, "Satznr").toLongLong(), 2);
    EXPECT_EQ(k->text(1, "DuSatz"), QString());
    EXPECT_EQ(k->value(1, "Gewicht").toDouble(), 1.0);
}

TEST_F(TabDelimitedImportTest, EmptyOrOddInputWritesNothingAndNeverFails)
{
    // Input that is empty or holds only line ends gives zero lines read for each of the three
    // imports.
    const QByteArray nothing[] = {QByteArray(), "\r", "\r\n\n\r", "\n\n"};
    for (const QByteArray &bytes : nothing) {
        EXPECT_EQ(import->importPhrasing(bytes).linesRead, 0);
        EXPECT_EQ(import->importStandard(bytes).linesRead, 0);
        EXPECT_EQ(import->importKopfnoten(bytes).linesRead, 0);
    }
    EXPECT_EQ(count("Saetze") + count("Standardsaetze") + count("Kopfnotensaetze"), 0);

    // Every byte value, tabs and line ends in odd places: rows of odd text, no failure.
    QByteArray noise;
    for (int i = 0; i < 2048; ++i)
        noise.append(char((i * 37 + i / 7) % 256));
    // Odd bytes may produce rows of odd text, but no import may refuse a row or show a message.
    EXPECT_EQ(import->importPhrasing(noise).rowsRefused, 0);
    EXPECT_EQ(import->importStandard(noise).rowsRefused, 0);
    EXPECT_EQ(import->importKopfnoten(noise).rowsRefused, 0);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

// A path that does not exist and a directory path both fail with a message. The first message
// names the missing path, and no table gains a row.
TEST_F(TabDelimitedImportTest, UnreadableFileIsReportedAndWritesNothing)
{
    const QString missing = dir.filePath(QStringLiteral("fehlt.txt"));
    EXPECT_FALSE(import->importPhrasingFile(missing));
    EXPECT_FALSE(import->importStandardFile(dir.path()));
    ASSERT_EQ(ui.msgBoxes.size(), 2);
    EXPECT_EQ(ui.msgBoxes[0], QStringLiteral("Die Datei konnte nicht gelesen werden:\n") + missing);
    EXPECT_EQ(count("Saetze") + count("Standardsaetze"), 0);
}

} // namespace
