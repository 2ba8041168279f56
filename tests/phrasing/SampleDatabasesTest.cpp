#include "phrasing/DatabaseCredentials.h"
#include "phrasing/SentenceDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The databases the build makes from data/de and data/ch: encrypted with the
// program's key and filled in all three tables.
TEST(SampleDatabasesTest, BothVariantsOpenWithTheKeyAndHoldRows)
{
    for (const char *name : {"Zuveruzirodereruzed2010.rbd", "Zuveruzirodereruzed2010-Schweiz.rbd"}) {
        SCOPED_TRACE(name);
        const QString file = QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QLatin1String(name));

        SentenceDatabase withoutKey;
        withoutKey.DatabaseFile = file;
        EXPECT_FALSE(withoutKey.Connect());

        SentenceDatabase db;
        db.DatabaseFile = file;
        db.EncryptionKey = DatabaseCredentials::EncryptionKey;
        ASSERT_TRUE(db.Connect()) << file.toStdString();
        for (const char *table : {"Saetze", "Standardsaetze", "Kopfnotensaetze"}) {
            const auto rs = db.SQLSelect(QStringLiteral("SELECT count(*) AS n FROM ") + QLatin1String(table));
            ASSERT_TRUE(rs) << table;
            EXPECT_GT(rs->value(0, "n").toLongLong(), 0) << table;
        }
        // Sentence blocks are stored as text bytes, never as numbers.
        const auto types = db.SQLSelect(QStringLiteral("SELECT DISTINCT typeof(Sentences) AS t FROM Saetze"));
        ASSERT_TRUE(types);
        EXPECT_EQ(types->columnTexts("t"), QStringList{"blob"});
    }
}

} // namespace
