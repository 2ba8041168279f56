#pragma once

#include "app/EndOfLine.h"

#include <QString>
#include <QStringList>

// Every text of the sentence-list printout: its window, the printout itself,
// the print file and the messages of the print job. The window texts and the
// messages are worded as the program has always shown them.
namespace PrintSentencesTexts {

inline const QString &EndOfLine = Platform::EndOfLine;

// The window.
inline const QString Title = QStringLiteral("Satzlistendruck");
inline const QString Instruction = QStringLiteral("Wählen Sie in der Liste die gewünschten Satzbereiche aus und "
                                                  "klicken Sie dann auf die Schaltfläche \"Drucken\".");
inline const QStringList ListHeadings = {QStringLiteral("Klasse von"), QStringLiteral("bis"),
                                         QStringLiteral("Kategorie"), QStringLiteral("Bereich")};
// What a screen reader says for the criteria list, after the instruction's word.
inline const QString ListName = QStringLiteral("Satzbereiche");
inline const QString SelectNoneCaption = QStringLiteral("Nichts");
inline const QString SelectAllCaption = QStringLiteral("Alles");
inline const QString PrintCaption = QStringLiteral("Drucken");
inline const QString CancelCaption = QStringLiteral("Abbrechen");

// The strip about the printed book of phrasing aids.
inline const QString BookTip =
    QStringLiteral("Tipp: Sparen Sie Papier und Toner! Alle Formulierungshilfen gibt es auch als handliches Buch "
                   "mit Spiralbindung: \"Formulierungshilfen für Zeugnisse\".");
inline const QString BookInfoCaption = QStringLiteral("Mehr Info...");
inline const QString BookPageUrl = QStringLiteral("https://www.quorvel.example/products/formulierungshilfen-buch/");

// The printout.
inline const QString PrintoutHeading = QStringLiteral("SATZLISTENDRUCK Kelvaro");
inline const QString DateLabel = QStringLiteral("Datum: ");
inline const QString ClassLabel = QStringLiteral("Klasse: ");
inline const QString ClassRangeSeparator = QStringLiteral("-");
inline const QString BeforeCriterion = QStringLiteral("  ");
inline const QString SectionLabel = QStringLiteral("Stufe: ");

// The file handed to the print spooler, and the spooler's command.
inline const QString PrintFileName = QStringLiteral(".KV8-Satzliste.txt");
inline const QString PrintCommand = QStringLiteral("lpr");

// Messages of the print job.
inline const QString OKCaption = QStringLiteral("OK");
inline const QString NoWritePermission = QStringLiteral("Keine Schreiberlaubnis!");
inline const QString PrintFileNotCreated = QStringLiteral("Die temporäre Druckdatei konnte nicht angelegt werden");
inline const QString PrintFileNotWritten = QStringLiteral("Die Druckdatei konnte nicht geschrieben werden");
inline const QString PrinterReportsError = QStringLiteral("Drucker meldet Fehler!");
inline const QString ErrorCodeLabel = QStringLiteral("Fehlercode: ");
// The print command could not be run at all, or did not come back.
inline const QString PrintCommandNotStarted =
    QStringLiteral("Der Druckbefehl \"lpr\" konnte nicht ausgeführt werden. Ist ein Drucksystem installiert?");
inline const QString PrintCommandTimedOut =
    QStringLiteral("Der Druckbefehl \"lpr\" hat nicht geantwortet und wurde abgebrochen.");
inline const QString PrintCommandCrashed = QStringLiteral("Der Druckbefehl \"lpr\" wurde unerwartet beendet.");

} // namespace PrintSentencesTexts
