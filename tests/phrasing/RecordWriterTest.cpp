/*
 * Checks the record writer against a fresh database built by the program's own schema code. Each
 * test inserts rows through RecordWriter and reads them back with plain SQL, so both the stored
 * values and their SQLite storage types are pinned. The fake UI collects message boxes, so a
 * refused insert can be checked by its text.
 */
#include "phrasing/RecordWriter.h"
#include "phrasing/DatabaseSchema.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class RecordWriterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    std::shared_ptr<SentenceDatabase> db;

    void SetUp() override
    {
        // Every test starts from a new file in its own temporary folder. ASSERT_TRUE inside SetUp
        // stops the test before its body can run against a null database.
        db = DatabaseSchema::CreateDB(ui, dir.filePath(QStringLiteral("w.rbd")), true, true, true, true);
        ASSERT_TRUE(db);
    }

    RecordSet select(const QString &sql)
    {
        // A failed query is reported with the database's error text but still yields an empty
        // RecordSet. The following ASSERT_EQ on the row count then fails cleanly instead of
        // dereferencing an empty optional.
        auto rs = db->SQLSelect(sql);
        EXPECT_TRUE(rs) << db->ErrorMessage().toStdString();
        return rs.value_or(RecordSet());
    }
};

TEST_F(RecordWriterTest, SentenceRowGetsIdAlleAndBlocksThatReadBackByteForByte)
{
    RecordWriter writer(*db, ui);
    // The arguments run top category, category, subcategory, grade 2, first class 3, last class 4
    // and number 17, then the sentence block and its Du form.
    ASSERT_TRUE(writer.InsertDBRec("Arbeitsverhalten", "Konzentration", "", 2, 3, 4, 17, "1.50", "0012"));
    ASSERT_TRUE(
        writer.InsertDBRec("Deutsch", "Lesen", "Vortrag", 0, 1, 10, 5, "_ liest\r#Er/Sie# mag O'Brien.", QString()));

    const RecordSet rs = select(QStringLiteral("SELECT Oberkategorie, Kategorie, Subkategorie, Note, Startklasse, "
                                               "Endklasse, Nr, id, Sentences, DuSentences, typeof(Sentences) AS t "
                                               "FROM Saetze ORDER BY rowid"));
    ASSERT_EQ(rs.RowCount(), 2);
    // The id 30017 is first class 3 times 10000 plus number 17. The second row gives 1 times 10000
    // plus 5, that is 10005.
    EXPECT_EQ(rs.value(0, "id").toLongLong(), 30017);
    // An empty subcategory is stored as Alle, while a given one, such as Vortrag in the second
    // row, is kept.
    EXPECT_EQ(rs.text(0, "Subkategorie"), QStringLiteral("Alle"));
    EXPECT_EQ(rs.value(0, "Note").toLongLong(), 2);
    EXPECT_EQ(rs.value(0, "Endklasse").toLongLong(), 4);
    EXPECT_EQ(rs.value(0, "Nr").toLongLong(), 17);
    // NUMERIC affinity would turn these texts into numbers; stored as bytes they stay.
    EXPECT_EQ(rs.value(0, "Sentences").toByteArray(), QByteArray("1.50"));
    EXPECT_EQ(rs.value(0, "DuSentences").toByteArray(), QByteArray("0012"));
    EXPECT_EQ(rs.text(0, "t"), QStringLiteral("blob"));

    EXPECT_EQ(rs.value(1, "id").toLongLong(), 10005);
    EXPECT_EQ(rs.text(1, "Subkategorie"), QStringLiteral("Vortrag"));
    // The carriage return, the template signs and the apostrophe all come back unchanged.
    EXPECT_EQ(rs.text(1, "Sentences"), QStringLiteral("_ liest\r#Er/Sie# mag O'Brien."));
    // A null Du form reads back as an empty string.
    EXPECT_EQ(rs.text(1, "DuSentences"), QString());
    // No message box means that neither insert reported a failure.
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(RecordWriterTest, ConductGradeRowsWeighOneAndDuplicatesAreStored)
{
    RecordWriter writer(*db, ui);
    // The sixth argument becomes DuSatz. The last argument becomes Aenderbar: "1" reads back as 1
    // and "0" as 0.
    ASSERT_TRUE(writer.InsertKopfnotenDBRec("Sozialverhalten", "Umgang", 4, 0, "hilft anderen", "hilfst", "1"));
    ASSERT_TRUE(writer.InsertKopfnotenDBRec("Sozialverhalten", "Umgang", 4, 2, "_ hilft gern.", "Du hilfst.", "0"));
    // The same row is accepted twice and stored twice, as is the repeated standard sentence below.
    ASSERT_TRUE(writer.InsertKopfnotenDBRec("Sozialverhalten", "Umgang", 4, 2, "_ hilft gern.", "Du hilfst.", "0"));
    ASSERT_TRUE(writer.InsertStdDBRec("Fleiß", 2, 11, 0, "Satz"));
    ASSERT_TRUE(writer.InsertStdDBRec("Fleiß", 2, 11, 0, "Satz"));

    const RecordSet k = select(QStringLiteral("SELECT Satznr, Gewicht, typeof(Gewicht) AS t, Aenderbar, DuSatz "
                                              "FROM Kopfnotensaetze ORDER BY rowid"));
    ASSERT_EQ(k.RowCount(), 3);
    for (qsizetype row = 0; row < 3; ++row) {
        // Gewicht is never passed in, yet every conduct row gets 1.0 stored as a real.
        EXPECT_EQ(k.value(row, "Gewicht").toDouble(), 1.0) << row;
        EXPECT_EQ(k.text(row, "t"), QStringLiteral("real")) << row;
    }
    EXPECT_EQ(k.value(0, "Aenderbar").toLongLong(), 1);
    EXPECT_EQ(k.value(1, "Aenderbar").toLongLong(), 0);
    EXPECT_EQ(k.text(1, "DuSatz"), QStringLiteral("Du hilfst."));

    const RecordSet s = select(QStringLiteral("SELECT Kategorie, Katnr, Satznr, Appendixnr FROM Standardsaetze"));
    ASSERT_EQ(s.RowCount(), 2);
    EXPECT_EQ(s.text(1, "Kategorie"), QStringLiteral("Fleiß"));
    EXPECT_EQ(s.value(1, "Satznr").toLongLong(), 11);
}

TEST_F(RecordWriterTest, RefusedRowIsNamedInTheMessageAndNotStored)
{
    for (const char *table : {"Saetze", "Standardsaetze", "Kopfnotensaetze"}) {
        // A BEFORE INSERT trigger on each table aborts every insert with the text abgelehnt. Each
        // writer method thus meets a failing statement on an otherwise sound database.
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END")
                                       .arg(QLatin1String(table))));
    }
    RecordWriter writer(*db, ui);
    struct Case {
        const char *what;
        std::function<bool()> insert;
        QString message;
    };
    // Each expected message is the error text, a colon, then the row. For the sentence it is the
    // id 30017. For the standard sentence it is the category, a dash, then 2, 11 and 0 run
    // together. For the conduct row it is the category, a dash, then 3, 1 and the sentence text.
    const Case cases[] = {
        {"Saetze", [&] { return writer.InsertDBRec("O", "K", "", 1, 3, 4, 17, "s", ""); },
         QStringLiteral("abgelehnt: 30017")},
        {"Standardsaetze", [&] { return writer.InsertStdDBRec("Fleiß", 2, 11, 0, "Satz"); },
         QStringLiteral("abgelehnt: Fleiß-2110")},
        {"Kopfnotensaetze", [&] { return writer.InsertKopfnotenDBRec("Verhalten", "U", 3, 1, "Satz", "Du", "0"); },
         QStringLiteral("abgelehnt: Verhalten-31Satz")},
    };
    for (const Case &c : cases) {
        // The list is cleared per case, so it holds only the box from that one insert.
        ui.msgBoxes.clear();
        EXPECT_FALSE(c.insert()) << c.what;
        EXPECT_EQ(ui.msgBoxes, QStringList{c.message}) << c.what;
        // A row count of 0 shows the refused insert left nothing behind.
        EXPECT_EQ(
            select(QStringLiteral("SELECT count(*) AS n FROM ") + QLatin1String(c.what)).value(0, "n").toLongLong(), 0)
            << c.what;
    }
}

TEST_F(RecordWriterTest, EachRowIsCommittedAtOnce)
{
    // Even inside a transaction someone else opened, every row reaches the file
    // before the next one is written.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("BEGIN")));
    // The writer is used while the BEGIN above is still open.
    ASSERT_TRUE(RecordWriter(*db, ui).InsertStdDBRec("Versetzung", 1, 1, 0, "versetzt"));

    // A second connection sees only committed rows. A count of 1 there shows the row was committed
    // despite the open transaction.
    SentenceDatabase other;
    other.DatabaseFile = db->DatabaseFile;
    other.EncryptionKey = db->EncryptionKey;
    ASSERT_TRUE(other.Connect());
    const auto rs = other.SQLSelect(QStringLiteral("SELECT count(*) AS n FROM Standardsaetze"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0, "n").toLongLong(), 1);
}

} // namespace
