#pragma once

#include "phrasing/SentenceDatabase.h"

#include <QString>

#include <memory>

class UiServices;

// The outcome of opening a phrasing database by name.
struct DatabaseOpening {
    // Always set: a connected database, or the unconnected one that failed.
    std::shared_ptr<SentenceDatabase> database;
    bool connected = false;
    // The file the user picked in the chooser, when the name was not found;
    // the caller remembers it in the preferences once it has connected.
    QString chosenFile;
};

// Finds a phrasing database by the name kept in the preferences (a path, or a
// file in the current folder, or the user's choice), opens it with the
// program's credentials (falling back to no key) and reads its best grade.
class SentenceDatabaseOpener {
public:
    SentenceDatabaseOpener(UiServices &ui, QString applicationFolder);

    DatabaseOpening open(const QString &name);

    // Lets the user pick a database file; empty when cancelled.
    QString ChooseDB();

    // The grade section of sentence number 1 at the class level: "1" when
    // there is no such row, empty when the select fails.
    static QString GetSectionFromCatNum1(SentenceDatabase &db, const QString &classLevel);

    // True when the open database file may be written.
    static bool SentenceDBisEditable(const SentenceDatabase *db);

private:
    QString findFile(const QString &name, bool &chosen);
    static bool connectWithFallback(SentenceDatabase &db);

    UiServices &m_ui;
    QString m_applicationFolder;
};
