#pragma once

#include "phrasing/SentenceDatabase.h"

#include <QString>

#include <memory>

class UiServices;

// The tables of a phrasing database and the creation of a database file.
// There are no keys, indexes or constraints: duplicate rows are stored as
// they come. The declared types go to SQLite exactly as written here, and the
// statements are kept character for character as older databases hold them in
// their schema.
class DatabaseSchema {
public:
    // One column definition a line, each line indented by three blanks after a CR.
    static inline const QString CreateSaetze = QStringLiteral("CREATE TABLE Saetze (\r"
                                                              "   Oberkategorie VarChar, \r"
                                                              "   Endklasse Integer, \r"
                                                              "   id Integer, \r"
                                                              "   Kategorie VarChar, \r"
                                                              "   Note Integer, \r"
                                                              "   Nr Integer, \r"
                                                              "   Sentences Binary, \r"
                                                              "   Startklasse Integer, \r"
                                                              "   Subkategorie VarChar, \r"
                                                              "   DuSentences Binary)");
    static inline const QString CreateStandardsaetze =
        QStringLiteral("CREATE TABLE Standardsaetze (Kategorie varchar, Katnr integer, Satznr integer, Appendixnr "
                       "integer, Sentence varchar)");
    static inline const QString DropKopfnotensaetze = QStringLiteral("DROP TABLE IF EXISTS Kopfnotensaetze");
    static inline const QString CreateKopfnotensaetze =
        QStringLiteral("CREATE TABLE Kopfnotensaetze (Kategorie varchar, Unterkategorie varchar, Satzgruppennr "
                       "integer, Satznr integer, Satz varchar, DuSatz varchar, Gewicht float, Aenderbar integer)");

    // Connects to the database file at `path` with the program's credentials
    // (encrypted with its key) and creates the asked-for tables.
    //  - newFile: an existing file of that name is deleted first (a folder is
    //    left alone; connecting to it then fails) and a new encrypted file is made.
    //  - saetze, standardsaetze: create these tables; in a database that has
    //    them already the "table exists" error is shown and their rows stay.
    //  - kopfnotensaetze: drop the table if it exists and create it empty.
    // A statement that fails shows the database's error message through
    // ui.msgBox and the others still run. Returns the connected database, or
    // nullptr (showing nothing) when no connection could be made. Nothing is
    // committed: every statement is written as it runs.
    static std::shared_ptr<SentenceDatabase> CreateDB(UiServices &ui, const QString &path, bool newFile, bool saetze,
                                                      bool standardsaetze, bool kopfnotensaetze);
};
