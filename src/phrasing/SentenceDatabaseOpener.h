#pragma once

#include "phrasing/SentenceDatabase.h"

#include <QString>

#include <memory>

class UiServices;

// What a file offered as a phrasing database turned out to be. A file in use
// or not readable may well be a phrasing database: the teacher is told
// which, since closing the other program or asking for the right to read it
// is what helps.
enum class DatabaseVerdict {
    Phrasing,
    NotPhrasing,
    Damaged,
    InUse,        // another program held it locked longer than a connection waits
    NotPermitted, // this user may not read it
};

// The file a name stands for, connected as a phrasing database or not.
struct NamedDatabase {
    QString file; // empty when the name stands for no file
    std::shared_ptr<SentenceDatabase> database;
    DatabaseVerdict verdict = DatabaseVerdict::NotPhrasing;
};

// The outcome of opening a phrasing database by name.
struct DatabaseOpening {
    // Always set: a connected database, or the unconnected one that failed.
    std::shared_ptr<SentenceDatabase> database;
    bool connected = false;
    // The file the user picked in the chooser, when the name was not found;
    // the caller remembers it in the preferences once it has connected.
    QString chosenFile;
};

// Finds a phrasing database by the name kept in the preferences (a path, a
// file in the current folder or in the folder of the databases that come with
// the program, or the user's choice), opens it with the program's credentials
// (falling back to no key) and reads its best grade.
//
// A file counts as a phrasing database only when it opens, with the key or
// without, and holds the table `Saetze`. Anything else (a text file named
// .rbd, an empty file, some other database) is said to the user with its
// path and never opened as the program's database; when the preferences name
// such a file, the user is offered the chooser as for a missing one, so that
// a wrong name can never lock the user out.
class SentenceDatabaseOpener {
public:
    // `databaseFolder` holds the databases that come with the program: a bare
    // name missing from the working folder is looked up there, and the
    // chooser opens there.
    SentenceDatabaseOpener(UiServices &ui, QString databaseFolder);

    DatabaseOpening open(const QString &name);
    // The same, from a connection made beforehand by connectNamed.
    DatabaseOpening open(NamedDatabase named);
    // Opens the database of that name to take the place of the working one
    // (the file `workingFile`): a name that finds no file, a file that is no
    // phrasing database and one that fails the whole check are said, and no
    // chooser follows, since the teacher goes on with the working database.
    // The working file itself is not checked again.
    DatabaseOpening openInPlaceOf(const QString &name, const QString &workingFile);

    // Looks the name up (findByName) and connects to the file with the
    // program's credentials, without a word to the user and on any thread:
    // connecting to an encrypted file derives its key, which takes as long as
    // building a window, so start-up does both at once. open() says what went
    // wrong.
    static NamedDatabase connectNamed(const QString &name, const QString &workingFolder, const QString &databaseFolder);
    // The file a database name stands for: the name as a path, else the file
    // of that name in `workingFolder`, else in `databaseFolder`. Empty when
    // none of them is a file.
    static QString findByName(const QString &name, const QString &workingFolder, const QString &databaseFolder);

    // Lets the user pick a phrasing database; a picked file that is none is
    // said and the chooser offered again. Empty when cancelled.
    QString ChooseDB();

    // Opens the file on its own connection to find out whether it is a
    // phrasing database that reads whole (see readsWhole).
    static DatabaseVerdict examine(const QString &path);
    // Has SQLite read every page of the connected database and check it; an
    // encrypted page that was changed in any byte fails its authentication.
    // Opening reads the schema only, so a damaged file opens all the same.
    // Reading all pages takes time, so this is done for a file that is about
    // to become the working database, not at each start.
    static bool readsWhole(SentenceDatabase &db);
    // A query that fails because the file is damaged tells the user, once.
    static void watchForDamage(SentenceDatabase &db, UiServices &ui);
    // Tells the user what the file is instead of a usable phrasing database.
    void reportRefused(const QString &path, DatabaseVerdict verdict);

    // The grade section of sentence number 1 at the class level: "1" when
    // there is no such row, empty when the select fails.
    static QString GetSectionFromCatNum1(SentenceDatabase &db, const QString &classLevel);

    // True when the open database file may be written.
    static bool SentenceDBisEditable(const SentenceDatabase *db);

private:
    QString chooseFile();
    static void setCredentials(SentenceDatabase &db);
    static void readBestGrade(SentenceDatabase &db);
    // Connects db to the file and proves it holds the sentences: Phrasing,
    // or why not (db is closed then).
    static DatabaseVerdict connectAsPhrasingDatabase(SentenceDatabase &db, const QString &file);

    UiServices &m_ui;
    QString m_databaseFolder;
};
