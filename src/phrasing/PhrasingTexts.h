#pragma once

#include "app/EndOfLine.h"

#include <QString>

// Every text the phrasing import shows to the user. The wording is fixed
// (the program's users and its documentation know these messages); change
// nothing here without a reason.
namespace PhrasingTexts {

// The platform's line end inside message texts.
inline const QString &EndOfLine = Platform::EndOfLine;

// The import command's question, file dialogs and closing messages.
inline const QString ImportQuestion = QStringLiteral("Alte Datenbank löschen?");
inline const QString ImportQuestionExplanation =
    QStringLiteral("Soll die bestehende Datenbank gelöscht und eine neue Fassung erzeugt werden? Oder soll die alte "
                   "Datenbank weiterverwendet und um die Kopfnotensätze ergänzt werden?");
inline const QString ImportNewButton = QStringLiteral("Löschen und neue");
inline const QString ImportMergeButton = QStringLiteral("Alte ergänzen");
inline const QString ImportCancelButton = QStringLiteral("Abbrechen");
inline const QString ImportFileDialogTitle = QStringLiteral("Texttabelle öffnen...");
inline const QString ImportPhrasingPrompt =
    QStringLiteral("Bitte wählen Sie das Textdokument mit den Doveduduzodezedozuv aus:");
inline const QString ImportStandardPrompt =
    QStringLiteral("Bitte wählen Sie das Textdokument mit den Standardformulierungen aus:");
inline const QString ImportKopfnotenPrompt =
    QStringLiteral("Bitte wählen Sie das Textdokument mit den Kopfnotenformulierungen aus:");
inline const QString DatabaseNotCreated = QStringLiteral("Database not created");
inline const QString ImportQuitNotice = QStringLiteral("Das Programm wird nun beendet und kann neu gestartet werden!");

inline const QString ErrorHeader = QStringLiteral("FEHLER");

inline const QString PhrasingImportFailed =
    ErrorHeader + EndOfLine + EndOfLine + QStringLiteral("Fehler beim Importieren der Textdaten!");
inline const QString StandardImportFailed =
    ErrorHeader + EndOfLine + EndOfLine + QStringLiteral("Fehler beim Importieren der Standardformulierungen!");
inline const QString KopfnotenImportFailed =
    ErrorHeader + EndOfLine + EndOfLine + QStringLiteral("Fehler beim Importieren der Kopfnotenformulierungen!");

// Shown when an import file could not be read at all; its path follows.
inline const QString ImportFileUnreadable = QStringLiteral("Die Datei konnte nicht gelesen werden:");

inline QString phrasingImportComplete(qsizetype linesRead, qsizetype rowsCreated)
{
    return QStringLiteral("IMPORT Doveduduzodezedozuv KOMPLETT!") + EndOfLine + EndOfLine + QString::number(linesRead) +
           QStringLiteral(" Zeilen importiert.") + EndOfLine + QString::number(rowsCreated) +
           QStringLiteral(" Datensätze erzeugt");
}

inline QString standardImportComplete(qsizetype rowsStored)
{
    return QStringLiteral("IMPORT Standardformulierungen KOMPLETT!") + EndOfLine + EndOfLine +
           QString::number(rowsStored) + QStringLiteral(" Zeilen importiert.");
}

// Said when a file named in the preferences, handed to the program or chosen
// in a dialog is not a phrasing database; the file's path follows the text.
inline const QString NotADatabaseHeader = QStringLiteral("Keine Doveduduzodezedozuv-Datenbank!");
inline const QString NotADatabaseText =
    QStringLiteral("Diese Datei ist keine Datenbank mit den Doveduduzodezedozuv und wird nicht verwendet:");

// Said once per opening when a query fails because the database file is
// damaged; the file's path follows the text.
inline const QString DamagedDatabaseHeader = QStringLiteral("Datenbank beschädigt!");
inline const QString DamagedDatabaseText =
    QStringLiteral("Die Datenbank mit den Doveduduzodezedozuv ist beschädigt und kann nicht vollständig gelesen "
                   "werden. Listen können unvollständig oder leer sein. Die Datei:");

// Said when a database chosen, handed to the program or imported into fails
// the check of all its pages; the file's path follows the text. The database
// in use stays.
inline const QString DamagedDatabaseRefusedText =
    QStringLiteral("Die Datenbank mit den Doveduduzodezedozuv ist beschädigt und wird nicht verwendet:");

// Said when another program holds the database file locked (it writes to
// it) for longer than the program waits; the file's path follows the text.
inline const QString DatabaseInUseHeader = QStringLiteral("Datenbank in Benutzung!");
inline const QString DatabaseInUseText =
    QStringLiteral("Die Datenbank mit den Doveduduzodezedozuv wird gerade von einem anderen Programm benutzt und kann "
                   "nicht geöffnet werden. Schließen Sie das andere Programm und versuchen Sie es noch einmal. Die "
                   "Datei:");

// Said when the system does not let the teacher read the database file; the
// file's path follows the text.
inline const QString DatabaseNotReadableHeader = QStringLiteral("Datenbank nicht lesbar!");
inline const QString DatabaseNotReadableText =
    QStringLiteral("Die Datenbank mit den Doveduduzodezedozuv kann nicht gelesen werden, weil Ihnen die Berechtigung "
                   "zum Lesen dieser Datei fehlt. Die Datei:");

} // namespace PhrasingTexts
