// The application object keeps the preferences in step with the database the
// user picked, and leaves them alone when the stored name was found.
#include "ShellFixture.h"

#include "app/PreferencesStore.h"

#include <QFileInfo>

namespace {

QString storedDatabaseName(const QString &home)
{
    return PreferencesStore::ReadPrefs(home, VersionInfo()).prefs->GetSentencesDBName();
}

} // namespace

TEST_F(ShellTest, APickedDatabaseIsRememberedInThePreferencesAtOnce)
{
    writePrefs(QStringLiteral("weg.rbd"));
    app->pPrefs = PreferencesStore::ReadPrefs(home.path(), VersionInfo()).prefs;
    const QString picked = makeDatabase(QStringLiteral("Gewählt.rbd"));
    ui.openFileAnswers << picked;

    ASSERT_TRUE(app->OpenSentenceDBwithName(QStringLiteral("weg.rbd")));

    const QString absolute = QFileInfo(picked).absoluteFilePath();
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), absolute);
    EXPECT_EQ(storedDatabaseName(home.path()), absolute) << "the choice must survive a crash";
}

TEST_F(ShellTest, AFoundOrUnopenableDatabaseLeavesThePreferencesAsTheyWere)
{
    const QString found = makeDatabase();
    writePrefs(found);
    app->pPrefs = PreferencesStore::ReadPrefs(home.path(), VersionInfo()).prefs;
    ASSERT_TRUE(app->OpenSentenceDBwithName(found));
    EXPECT_TRUE(ui.openFileRequests.isEmpty());

    const QString junk = folder.filePath(QStringLiteral("keine.rbd"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keine Datenbank");
    file.close();
    ui.openFileAnswers << junk;
    EXPECT_FALSE(app->OpenSentenceDBwithName(QStringLiteral("weg.rbd")));

    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), found);
    EXPECT_EQ(storedDatabaseName(home.path()), found);
}
