/*
 * Builds a fresh App for each test and takes it down again, inside a private working folder. SetUp
 * remembers the current folder and moves into the test's temporary folder. It then builds the App
 * on the scripted UI services and records each quit request's exit code in quitCodes instead of
 * ending the program. startUp writes preferences naming a newly made database and opens it.
 * TearDown lets pending events run, deletes each window App still reports, drops the App and
 * returns to the old folder.
 */
#include "ShellFixture.h"

#include "app/PreferencesStore.h"
#include "phrasing/DatabaseSchema.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

void ShellTest::SetUp()
{
    m_oldCurrent = QDir::currentPath();
    // Bare database names are looked up in the working folder: make it ours.
    QDir::setCurrent(folder.path());
    app = std::make_unique<class App>(ui);
    // The App itself is the context object, so this connection ends when app.reset() destroys it
    // in TearDown.
    QObject::connect(app.get(), &App::quitRequested, app.get(), [this](int exitCode) { quitCodes << exitCode; });
}

void ShellTest::TearDown()
{
    settle();
    // Deleting the front window lets Window(0) name the next one, so the loop runs until the App
    // reports no window.
    while (QWidget *window = app->Window(0))
        delete window;
    app.reset();
    settle();
    QDir::setCurrent(m_oldCurrent);
}

void ShellTest::settle()
{
    QCoreApplication::processEvents();
    // processEvents alone leaves deleteLater requests pending, so they are sent here; the second
    // pass runs whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void ShellTest::writePrefs(const QString &databaseName)
{
    PreferencesClass prefs;
    prefs.SetSentencesDBName(databaseName);
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, VersionInfo()));
}

QString ShellTest::makeDatabase(const QString &fileName)
{
    const QString path = folder.filePath(fileName);
    FakeUiServices quiet;
    auto db = DatabaseSchema::CreateDB(quiet, path, true, true, true, true);
    EXPECT_TRUE(db) << path.toStdString();
    // Only the file on disk is needed, so the connection is closed again; a failed creation is
    // reported but the path is still returned.
    if (db)
        db->Close();
    return path;
}

void ShellTest::startUp()
{
    writePrefs(makeDatabase());
    app->Event_Open();
    ASSERT_TRUE(app->pSentenceDB && app->pSentenceDB->isConnected());
    ASSERT_TRUE(quitCodes.isEmpty());
    settle();
}

QStringList ShellTest::tabCycle(QWidget *start)
{
    QStringList names;
    start->window()->activateWindow();
    QApplication::setActiveWindow(start->window());
    start->setFocus(Qt::TabFocusReason);
    // Capped at 40 steps, so a cycle that never comes back to start still ends.
    for (int i = 0; i < 40; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (!next || next == start)
            break;
        // An unnamed part of a control (the tab bar of a tab panel) stands for
        // the control.
        QWidget *named = next->objectName().isEmpty() ? next->parentWidget() : next;
        names << named->objectName();
    }
    return names;
}
