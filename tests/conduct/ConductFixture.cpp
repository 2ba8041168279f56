/*
 * Builds the conduct-grade catalogue database that the tests run against. The first build in a
 * test program writes the catalogue row by row into a file in a temporary folder that lives as
 * long as the program. Every build then copies that file into the test's own folder and connects
 * to the copy. reopen gives a further connection to a file, as the next run of the program would
 * make.
 */
#include "ConductFixture.h"

#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/KopfnotenQueries.h"
#include "phrasing/RecordWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ConductFixture {

namespace {

struct Criterion {
    QString mainCat;
    QString subCat;
    qint64 group;
    double weight;
    // "1" or "0", handed to the writer as text.
    const char *editable;
    const char *text;
};

// Writes the catalogue into a new database file at `path`.
void write(const QString &path, UiServices &ui)
{
    auto db = DatabaseSchema::CreateDB(ui, path, true, true, true, true);
    EXPECT_TRUE(db) << "fixture database not created";
    if (!db)
        return;
    const Criterion criteria[] = {
        {Arbeit, Sorgfalt, 1, 2.0, "1", "arbeitet sorgfältig"},
        {Arbeit, Sorgfalt, 2, 1.0, "0", "führt Hefte ordentlich"},
        {Arbeit, Selbst, 3, 0.5, "1", "plant die Arbeit selbst"},
        {Arbeit, Selbst, 4, 1.0, "1", "holt sich Hilfe"},
        {Sozial, Selbst, 5, 1.0, "1", "vertritt die eigene Meinung"},
        {Sozial, Koop, 6, 2.0, "1", "hält sich an's Vereinbarte"},
        {Sozial, Koop, 7, 0.5, "1", "hilft anderen"},
    };
    RecordWriter writer(*db, ui);
    KopfnotenQueries queries(*db, ui);
    for (const Criterion &c : criteria) {
        const QString sgn = QString::number(c.group);
        const QString text = QString::fromUtf8(c.text);
        // Row 0 of a group holds the criterion and its "du" form. Rows 1 to 5 hold numbered
        // sentences, such as "Satz 3.2" for group 3, row 2.
        EXPECT_TRUE(writer.InsertKopfnotenDBRec(c.mainCat, c.subCat, c.group, 0, text, QStringLiteral("du ") + text,
                                                QString::fromLatin1(c.editable)));
        for (qint64 row = 1; row <= 5; ++row)
            EXPECT_TRUE(writer.InsertKopfnotenDBRec(
                c.mainCat, c.subCat, c.group, row, QStringLiteral("Satz %1.%2").arg(sgn).arg(row),
                QStringLiteral("Du-Satz %1.%2").arg(sgn).arg(row), QStringLiteral("0")));
        // Only weights other than 1 are written.
        if (c.weight != 1.0) {
            EXPECT_TRUE(queries.PutGewicht2SGN(c.mainCat, c.subCat, sgn, c.weight));
        }
    }
    // The file is closed before anything copies it, so each copy starts from the finished
    // catalogue.
    db->Close();
}

} // namespace

std::shared_ptr<SentenceDatabase> build(const QString &folder, UiServices &ui)
{
    // Written once per test program (every row is its own transaction, which
    // takes a while) and copied for each test.
    static QTemporaryDir master;
    const QString original = master.filePath(QStringLiteral("Kopfnoten.rbd"));
    // A later call finds the file and skips the slow write.
    if (!QFile::exists(original))
        write(original, ui);
    const QString path = QDir(folder).filePath(QStringLiteral("Kopfnoten.rbd"));
    // QFile::copy does not overwrite, so the test's folder must not hold the file yet.
    EXPECT_TRUE(QFile::copy(original, path));
    return reopen(path);
}

std::shared_ptr<SentenceDatabase> reopen(const QString &path)
{
    auto db = std::make_shared<SentenceDatabase>();
    db->DatabaseFile = path;
    db->EncryptionKey = DatabaseCredentials::EncryptionKey;
    EXPECT_TRUE(db->Connect());
    return db;
}

} // namespace ConductFixture
