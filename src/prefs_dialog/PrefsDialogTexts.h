/*
 * Holds the preferences dialog's German wording as inline constant QStrings, so every file that
 * includes the header shares one object per text. DuNoteTitle, DuNoteText and DuNoteCaption form
 * the OK sheet that UseDuCheckBox_Action shows when the Du box is ticked while the stored
 * preferences still have the Du form off.
 */
#pragma once

#include "app/EndOfLine.h"

#include <QString>
#include <QStringList>

// Every text of the preferences dialog, as the teacher reads it.
namespace PrefsDialogTexts {

inline const QString Title = QStringLiteral("Voreinstellungen");

// "Doveduduzodezedozuv-Datenbank:"
inline const QString DatabaseGroup = QStringLiteral("Doveduduzodezedozuv-Datenbank:");
// The name and path fields here are filled by SetSentenceDB with the file's name and its absolute
// path in native separators.
inline const QString DatabaseLabel = QStringLiteral("Datenbank:");
inline const QString SelectCaption = QStringLiteral("Auswahl");
inline const QString SelectDBTooltip = QStringLiteral("Klicken Sie hier, um die Satzbaustein-Datenbank auszuwählen.");

// "Darstellung:"
inline const QString DisplayGroup = QStringLiteral("Darstellung:");
// The font pop-up lists the installed families and then SentenceWindowTexts::SystemFontName last;
// a stored font that is not installed selects that last entry.
inline const QString ListFontLabel = QStringLiteral("Schrift für Satzliste:");

// What a screen reader says for the size pop-up beside the font pop-up, which
// the label "Schrift für Satzliste:" names.
inline const QString ListFontSizeName = QStringLiteral("Schriftgröße für Satzliste");
// What a screen reader says for the magnifier beside the database's path.
inline const QString RevealFolderName = QStringLiteral("Ordner der Datenbank öffnen");

// "Formulierungen:"
inline const QString PhrasingGroup = QStringLiteral("Formulierungen:");
inline const QString UseDuCaption = QStringLiteral("\"Du-Form\"");
// Set when the program starts rather than as one literal, because the two sentences are joined
// around Platform::EndOfLine.
inline const QString UseDuTooltip =
    QStringLiteral("Formulierungen in \"Du\"-Form verwenden.") + Platform::EndOfLine +
    QStringLiteral("ACHTUNG: Die \"Du\"-Form ist nur bei den Doveduduzodezedozuv der Normalform verfügbar.");
// Repeats the limits stated in DuNoteText, so the explanation and the note read alike only while
// both are edited together.
inline const QString UseDuExplanation =
    QStringLiteral("Formulierungen in der Du-Form verwenden. Nur für einige Kriterien verfügbar (ab Klasse 3 -> "
                   "Normalform -> Arbeitshaltung und Zusammenarbeit) und nicht in allen Versionen der "
                   "Doveduduzodezedozuv-Datenbanken!");
// The note when the Du form is switched on.
inline const QString DuNoteTitle = QStringLiteral("\"Du\"-Form eingeschränkt verfügbar!");
inline const QString DuNoteText =
    QStringLiteral("Bitte beachten Sie, dass die \"Du\"-Form nur für einige Kriterien (ab Klasse 3 -> Normalform -> "
                   "Arbeitshaltung und Zusammenarbeit) und nicht in allen Versionen der "
                   "Doveduduzodezedozuv-Datenbanken verfügbar ist!");
inline const QString DuNoteCaption = QStringLiteral("OK");

// "Übernehmen in Anwendung:" (kept hidden)
inline const QString TargetGroup = QStringLiteral("Übernehmen in Anwendung:");
inline const QString TargetLabel = QStringLiteral("Zielanwendung:");
// After SelectTargetButton_Action, the label next to this one shows the target process name taken
// back from the preferences.
inline const QString SelectTargetTooltip = QStringLiteral(
    "Klicken Sie hier um ein gerade laufendes Programm als Ziel für das Einsetzen der Textbausteine auszuwählen.");
inline const QString TargetExplanation =
    QStringLiteral("Optional! Hier das Programm wählen, in welches die Beurteilungen durch einfachen Mausklick "
                   "übernommen werden sollen. ");

// "Textübernahme:" (kept hidden)
inline const QString TransferGroup = QStringLiteral("Textübernahme:");
inline const QString CustomTransferCaption = QStringLiteral("Anwendungsspezifisch");
inline const QString CustomTransferExplanation =
    QStringLiteral("Übernahme der Texte über anwendungsspezifische Kommandos (AppleEvents). Empfohlen für RagTime "
                   "6.x und Microsoft Word.");
inline const QString GenericTransferCaption = QStringLiteral("Allgemein");
inline const QString GenericTransferExplanation =
    QStringLiteral("Übernahme der Texte über AppleEvents, die programmunabhängiger verfügbar sind.");

inline const QString CancelCaption = QStringLiteral("Abbrechen");
// SaveButton_Action calls SaveSettings, which writes the values, reopens the database when needed
// and closes the dialog.
inline const QString SaveCaption = QStringLiteral("Sichern");

} // namespace PrefsDialogTexts
