#pragma once

#include "app/App.h"
#include "support/FakeUiServices.h"
#include "support/TempHome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// An application object with scripted dialogs in a private home folder. The
// quit requests it makes are recorded instead of ending the test program;
// every window it still knows is deleted at the end of the test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes this version's preferences file naming the database.
    void writePrefs(const QString &databaseName);
    // Creates an empty phrasing database in the test's folder.
    QString makeDatabase(const QString &fileName = QStringLiteral("Kelvaro-Test.rbd"));
    // Event_Open on a database that opens, without a first-launch chooser.
    void startUp();
    QString prefsFile() const { return home.file(QStringLiteral("de.quorvel.kv11.prf")); }
    // Runs posted events, deferred deletes included.
    static void settle();
    // The controls that Tab reaches from `start` on, in order, until it comes
    // back to `start`: the object names.
    static QStringList tabCycle(QWidget *start);

    TempHome home;
    QTemporaryDir folder;
    FakeUiServices ui;
    std::unique_ptr<class App> app;
    QList<int> quitCodes;

private:
    QString m_oldCurrent;
};
