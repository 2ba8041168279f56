/*
 * Helpers for the preferences dialog tests: start() writes a preferences file into the test's home
 * folder and opens the program on it, building the German fixture database at most once per test
 * when no other is named and keeping its path in databasePath. Later checks read the file straight
 * from disk through prefsFileBytes and storedValue, and expectWorkingDatabaseKept compares against
 * databasePath, so start() must run before them.
 */
#include "PrefsDialogFixture.h"

#include "app/PreferencesStore.h"
#include "phrasing/PhrasingFixtures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

void PrefsDialogTest::start(PreferencesClass prefs)
{
    // A name equal to the default means the test named no database.
    if (prefs.GetSentencesDBName() == PreferencesClass().GetSentencesDBName()) {
        if (databasePath.isEmpty()) {
            FakeUiServices quiet;
            databasePath = PhrasingFixtures::buildGerman(folder.path(), quiet);
        }
        prefs.SetSentencesDBName(databasePath);
    }
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, VersionInfo()));
    app->Event_Open();
    settle();
    window = SentenceWindow::existing();
    ASSERT_TRUE(window);
    ASSERT_TRUE(app->pSentenceDB && app->pSentenceDB->isConnected());
}

PrefsDialog *PrefsDialogTest::openDialog()
{
    PrefsDialog::instance()->Show();
    settle();
    return PrefsDialog::existing();
}

QByteArray PrefsDialogTest::prefsFileBytes() const
{
    QFile file(prefsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrefsDialogTest::storedValue(const QString &key) const
{
    const QString prefix = key + QLatin1Char('=');
    // Lines are "key=value" and the first with that key wins: "ListFontSize=24" gives "24"; a
    // missing key or file gives an empty string.
    for (const QString &line : QString::fromUtf8(prefsFileBytes()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

QString PrefsDialogTest::sampleDatabase(const char *fileName) const
{
    const QString copy = folder.filePath(QLatin1String(fileName));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QLatin1String(fileName)), copy));
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

QString PrefsDialogTest::junkDatabase() const
{
    QFile junk(folder.filePath(QStringLiteral("Beschädigt.rbd")));
    EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
    // 31 bytes: the SQLite header text with its zero byte and words after it, so the file begins
    // like a database but is none.
    junk.write("SQLite format 3\0 das ist kaputt", 31);
    return junk.fileName();
}

void PrefsDialogTest::expectWorkingDatabaseKept(const std::shared_ptr<SentenceDatabase> &working,
                                                const QStringList &sentences)
{
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << "no word of a database in use";
    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(app->pSentenceDB, working);
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), databasePath);
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), databasePath);
    // Switching the class away and back makes the window ask the database for its rows again.
    window->ClassesPopupMenu()->setCurrentIndex(5);
    window->ClassesPopupMenu()->setCurrentIndex(6);
    EXPECT_EQ(rows(window->SentenceListBox()), sentences);
}
