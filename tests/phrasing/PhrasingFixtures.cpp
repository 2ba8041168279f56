/*
 * Builds the sample databases the phrasing tests use: each file is created through DatabaseSchema,
 * filled through RecordWriter and closed, and open() later reconnects to it, either directly or
 * through SentenceDatabaseOpener. Failures are recorded as non-fatal test failures, so the
 * builders still return a path and callers get a null or unconnected database. damagedSampleCopy
 * writes a copy of a shipped sample file with one byte changed on each page from the third page
 * on.
 */
#include "PhrasingFixtures.h"

#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabaseOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace PhrasingFixtures {

namespace {

// One Saetze row in InsertDBRec's argument order; the sentence texts may hold several lines
// separated by \r, as in the rows below.
struct SentenceRow {
    const char *superCat;
    const char *mainCat;
    const char *subCat;
    qint64 note;
    qint64 startClass;
    qint64 endClass;
    qint64 nr;
    const char *sentences;
    const char *duSentences;
};

// A Standardsaetze row; write passes 1 for the argument between category and sentence on every
// row.
struct StandardRow {
    const char *category;
    qint64 sentence;
    qint64 appendix;
    const char *text;
};

// A Kopfnotensaetze row: the group number and the row within the group, where row 0 carries the
// criterion text.
struct ConductRow {
    const char *mainCat;
    const char *subCat;
    qint64 group;
    qint64 row;
    const char *text;
    const char *duText;
};

// Creates a new file with all three tables or none. EXPECT is used instead of ASSERT because
// gtest's ASSERT macros only work in functions returning void, so a failure is recorded and null
// is returned.
std::shared_ptr<SentenceDatabase> create(const QString &path, UiServices &ui, bool tables)
{
    auto db = DatabaseSchema::CreateDB(ui, path, true, tables, tables, tables);
    EXPECT_TRUE(db) << "fixture database not created: " << path.toStdString();
    return db;
}

void write(SentenceDatabase &db, UiServices &ui, std::initializer_list<SentenceRow> sentences,
           std::initializer_list<StandardRow> standards, std::initializer_list<ConductRow> conduct)
{
    RecordWriter writer(db, ui);
    for (const SentenceRow &r : sentences)
        EXPECT_TRUE(writer.InsertDBRec(QString::fromUtf8(r.superCat), QString::fromUtf8(r.mainCat),
                                       QString::fromUtf8(r.subCat), r.note, r.startClass, r.endClass, r.nr,
                                       QString::fromUtf8(r.sentences), QString::fromUtf8(r.duSentences)));
    for (const StandardRow &r : standards)
        EXPECT_TRUE(
            writer.InsertStdDBRec(QString::fromUtf8(r.category), 1, r.sentence, r.appendix, QString::fromUtf8(r.text)));
    for (const ConductRow &r : conduct)
        EXPECT_TRUE(writer.InsertKopfnotenDBRec(QString::fromUtf8(r.mainCat), QString::fromUtf8(r.subCat), r.group,
                                                r.row, QString::fromUtf8(r.text), QString::fromUtf8(r.duText),
                                                r.row == 0 ? QStringLiteral("1") : QStringLiteral("0")));
}

} // namespace

QString buildGerman(const QString &folder, UiServices &ui)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Deutschland.rbd"));
    auto db = create(path, ui, true);
    // The path is returned even when creation failed, so the caller's following open reports the
    // failure.
    if (!db)
        return path;
    write(*db, ui,
          {
              // Class 1 to 4: one criterion with its best grade, grade 2 and a grade-0 row.
              {"Arbeitsverhalten", "Fleiß", "Hausaufgaben", 1, 1, 4, 1,
               "#Er/Sie# erledigt _s Hausaufgaben sorgfältig.\r_ arbeitet zügig.",
               "Du erledigst deine Hausaufgaben sorgfältig.\rDu arbeitest zügig."},
              {"Arbeitsverhalten", "Fleiß", "Hausaufgaben", 2, 1, 4, 2, "_ erledigt die Hausaufgaben meist.", ""},
              {"Arbeitsverhalten", "Fleiß", "Hausaufgaben", 0, 1, 4, 3, "Hausaufgaben: siehe Heft.", ""},
              // Every class level; grade 4 holds an empty block.
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 1, 1, 10, 4, "_ arbeitet ausdauernd.",
               "Du arbeitest ausdauernd."},
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 3, 1, 10, 5, "_ lässt sich ablenken.", ""},
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 4, 1, 10, 8, "", ""},
              // A sub-category with an apostrophe.
              {"Sozialverhalten", "Rücksicht", "Schüler's Alltag", 1, 1, 10, 6, "_ hält sich an's Gespräch.", ""},
              // Class 5 to 10 only; the empty sub-category is stored as "Alle".
              {"Sozialverhalten", "Umgang", "", 1, 5, 10, 7, "_ ist hilfsbereit.", ""},
              {"Sprachgebrauch", "Ausdruck", "Wortschatz", 1, 5, 10, 12, "a\rb\rc", ""},
              {"Sprachgebrauch", "Ausdruck", "Satzbau", 1, 5, 10, 13, "a\rb\r", ""},
              // Overlapping class ranges: classes 5 and 6 find two rows for the same keys.
              {"Sprachgebrauch", "Ausdruck", "Rechtschreibung", 2, 1, 6, 20, "alt A", "Du alt A"},
              {"Sprachgebrauch", "Ausdruck", "Rechtschreibung", 2, 5, 10, 21, "alt B", "Du alt B"},
          },
          {
              // Stored order differs from alphabetical order on purpose.
              {"Zeugnis", 1, 0, "Zuletzt: _ hat sich gut entwickelt."},
              {"Zeugnis", 1, 1, "Weiter so!"},
              {"Zeugnis", 2, 0, "Am Anfang war _ zurückhaltend."},
              {"Zeugnis", 2, 2, "Inzwischen nicht mehr."},
              {"Zeugnis", 2, 1, "Das hat sich geändert."},
              {"Zeugnis", 3, 0, "Mitten im Jahr kam _ in die Klasse."},
              {"arbeit", 1, 0, "_ arbeitet."},
              {"Übergang", 1, 0, "_ wechselt die Schule."},
              {"Abschluss", 1, 0, "_ hat den Abschluss erreicht."},
              {"Zeugnis", 1, 2, "Das war's."},
          },
          {
              // Stored out of group order on purpose.
              {"Sozialverhalten", "Rücksicht auf's Miteinander", 3, 0, "Nimmt Rücksicht", ""},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 0, "Zeigt Einsatz", "Du zeigst Einsatz"},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 1, "S1", "D1"},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 2, "S2", "D2"},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 3, "S3", ""},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 4, "S4", "D4"},
              {"Arbeitsverhalten", "Leistungsbereitschaft", 1, 5, "S5", "D5"},
              {"Arbeitsverhalten", "Sorgfalt", 2, 0, "Arbeitet sorgfältig", ""},
              {"Arbeitsverhalten", "Sorgfalt", 2, 1, "_ arbeitet sehr sorgfältig.", ""},
          });
    // The builder's own connection is closed; tests connect anew through open().
    db->Close();
    return path;
}

QString buildSwiss(const QString &folder, UiServices &ui)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Schweiz.rbd"));
    auto db = create(path, ui, true);
    if (!db)
        return path;
    // Uses grades up to 6 and stores rows out of number order; it has no standard or conduct rows.
    write(*db, ui,
          {
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 6, 1, 6, 1, "_ arbeitet stets konzentriert.",
               "Du arbeitest stets konzentriert."},
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 4, 1, 6, 3, "_ arbeitet meist konzentriert.", ""},
              {"Arbeitsverhalten", "Konzentration", "Ausdauer", 5, 1, 6, 2, "_ arbeitet konzentriert.", ""},
              {"Arbeitsverhalten", "Fleiß", "Hausaufgaben", 0, 1, 6, 4, "Hausaufgaben: siehe Heft.", ""},
              {"Sozialverhalten", "Umgang", "", 6, 1, 6, 5, "_ ist hilfsbereit.", ""},
              {"Sozialverhalten", "Umgang", "", 1, 1, 6, 6, "_ stört oft.", ""},
          },
          {}, {});
    db->Close();
    return path;
}

QString buildEmpty(const QString &folder, UiServices &ui, bool tables)
{
    // Different file names keep the variant with tables and the one without apart in one folder.
    const QString path =
        QDir(folder).filePath(tables ? QStringLiteral("leer.rbd") : QStringLiteral("ohne-tabellen.rbd"));
    // Closes only when creation succeeded; the path is returned either way.
    if (auto db = create(path, ui, tables))
        db->Close();
    return path;
}

std::shared_ptr<SentenceDatabase> open(const QString &path, UiServices &ui)
{
    // When examine reports NotPhrasing, the file is connected to directly with the program's key;
    // otherwise SentenceDatabaseOpener opens it, given the system temp folder.
    if (SentenceDatabaseOpener::examine(path) == DatabaseVerdict::NotPhrasing) {
        auto db = std::make_shared<SentenceDatabase>();
        db->DatabaseFile = path;
        db->EncryptionKey = DatabaseCredentials::EncryptionKey;
        EXPECT_TRUE(db->Connect()) << path.toStdString();
        return db;
    }
    SentenceDatabaseOpener opener(ui, QDir::tempPath());
    DatabaseOpening opening = opener.open(path);
    // A failed open is recorded, yet whatever database the opening carries is still returned.
    EXPECT_TRUE(opening.connected) << path.toStdString();
    return opening.database;
}

QString damagedSampleCopy(const char *fileName, const QString &target)
{
    // The page size SQLCipher writes its files with.
    constexpr qint64 PageSize = 1024;
    QFile sample(QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QLatin1String(fileName)));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << fileName;
    QByteArray bytes = sample.readAll();
    // More than three pages guarantee that at least page 2 is complete and gets altered.
    EXPECT_GT(bytes.size(), 3 * PageSize);
    // Pages 0 and 1 stay intact; from page 2 on, each complete page has the low bit of its middle
    // byte flipped. For a 5000-byte file, pages 2 and 3 end at 3072 and 4096, so bytes 2560 and
    // 3584 change. Page 4 would end at 5120 and is skipped.
    for (qint64 page = 2; (page + 1) * PageSize <= bytes.size(); ++page)
        bytes[page * PageSize + PageSize / 2] = char(bytes.at(page * PageSize + PageSize / 2) ^ 0x01);
    QFile copy(target);
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write(bytes);
    // The absolute path lets callers open the copy from any working directory.
    return QFileInfo(target).absoluteFilePath();
}

} // namespace PhrasingFixtures
