#pragma once

#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindowFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The program started on the German fixture database with the sentence
// window open, and the preferences dialog reached as the menu reaches it.
class PrefsDialogTest : public SentenceWindowTest {
protected:
    // Writes these preferences (the German fixture database unless they
    // name another) as this version's file and starts the program on them.
    void start(PreferencesClass prefs);
    // The dialog as "Voreinstellungen..." shows it.
    PrefsDialog *openDialog();
    // The preferences file as it is on disk; empty when there is none.
    QByteArray prefsFileBytes() const;
    // The value of one key in the preferences file.
    QString storedValue(const QString &key) const;
    // A copy of a sample database of the build in the test's folder.
    QString sampleDatabase(const char *fileName) const;
    // A file named like a database that is none.
    QString junkDatabase() const;
    // A refused choice left everything as it was: no dialog open, the
    // working database in use and in the preferences, and still answering
    // with the sentences it showed before.
    void expectWorkingDatabaseKept(const std::shared_ptr<SentenceDatabase> &working, const QStringList &sentences);
};
