#include "PrefsDialogFixture.h"

#include "app/PreferencesStore.h"
#include "phrasing/PhrasingFixtures.h"

#include <QDir>
#include <QFile>

void PrefsDialogTest::start(PreferencesClass prefs)
{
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
    junk.write("SQLite format 3\0 das ist kaputt", 31);
    return junk.fileName();
}
