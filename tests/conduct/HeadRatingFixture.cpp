#include "HeadRatingFixture.h"

#include "app/Menu.h"
#include "app/PreferencesStore.h"
#include "conduct/HeadRatingWindow.h"

#include <QDir>
#include <QFile>

void HeadRatingTest::startOnSample(bool useDu)
{
    const QString sample =
        QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
    databasePath = folder.filePath(QStringLiteral("Kopfnoten-Test.rbd"));
    ASSERT_TRUE(QFile::copy(sample, databasePath)) << sample.toStdString();
    QFile::setPermissions(databasePath, QFile::ReadOwner | QFile::WriteOwner);
    PreferencesClass prefs;
    prefs.SetSentencesDBName(databasePath);
    prefs.SetUseDu(useDu);
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, VersionInfo()));
    app->_ApplicationAddMenuHandlers();
    app->Event_Open();
    settle();
    ASSERT_TRUE(app->pSentenceDB && app->pSentenceDB->isConnected());
}

HeadRatingWindow *HeadRatingTest::newStudent()
{
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSNew")));
    auto *window = qobject_cast<HeadRatingWindow *>(app->Window(0));
    EXPECT_TRUE(window);
    return window;
}
