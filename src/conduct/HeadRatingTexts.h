#pragma once

#include <QString>
#include <QStringList>

// Every text of the conduct-grade window. The German wording is fixed (the
// teachers and the documentation know it); change nothing here without a
// reason.
namespace HeadRatingTexts {

inline const QString Title = QStringLiteral("Kelvaro - Kopfnoten");

// The student fields.
inline const QString PrenameLabel = QStringLiteral("Vorname:");
inline const QString NameLabel = QStringLiteral("Nachname:");
inline const QString SexLabel = QStringLiteral("Geschlecht:");
inline const QStringList SexItems = {QStringLiteral("m"), QStringLiteral("w")};
inline const QString SexTip = QStringLiteral("Menü zur Auswahl des Geschlechtes (männlich/weiblich)");

// The criteria list: its five headings, joined by tabs.
inline const QString ListHeadings = QStringLiteral("Kriterium\t\tW\tBewertung\tÜ");

// What a screen reader says for the criteria list, which no label names.
inline const QString CriteriaListName = QStringLiteral("Kriterien");
// What a screen reader says the criteria list does with its keys.
inline const QString CriteriaListKeys = QStringLiteral(
    "Ziffern 1 bis 5 bewerten die ausgewählten Kriterien, 0 nimmt die Bewertung zurück; Pfeil rechts öffnet, Pfeil "
    "links schließt eine Zeile; F2 ändert die Gewichtung, Umschalt+F2 den Text des Kriteriums; die Leertaste setzt "
    "oder löscht das Ü für die Übernahme.");

// What a criterion row tells a screen reader beyond its text: its rating in
// words, its weight and whether its sentence is taken over.
inline const QString SpokenCriterion = QStringLiteral("%1, Gewichtung %2, %3");
inline const QString SpokenTakenOver = QStringLiteral("wird übernommen");
inline const QString SpokenNotTakenOver = QStringLiteral("wird nicht übernommen");

// The hand-over.
inline const QString TransferCaption = QStringLiteral("Übernehmen");
inline const QString TransferTip = QStringLiteral(
    "Formulierungen zu ausgewählten Kriterien in Bericht übernehmen (Diesen Button an die gewünschte Stelle im "
    "Bericht schieben und Maustaste loslassen. Alternativ unter Mac: diesen Button anklicken um die Formulierungen "
    "in der gewählten Zielanwendung einzusetzen)");
inline const QString TargetApplicationLabel = QStringLiteral("in Anwendung:");

// The question before a window with unsaved changes closes.
inline const QString SaveQuestion = QStringLiteral("Änderungen sichern?");
inline const QString SaveQuestionExplanation =
    QStringLiteral("Das Dokument enthält ungesicherte Änderungen! Sollen diese vor dem Schließen gesichert werden?");
inline const QString SaveButton = QStringLiteral("Sichern");
inline const QString DontSaveButton = QStringLiteral("Nicht sichern");
inline const QString CancelButton = QStringLiteral("Abbrechen");

} // namespace HeadRatingTexts
