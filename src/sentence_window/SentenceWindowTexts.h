#pragma once

#include <QString>
#include <QStringList>

// Every text the sentence window shows. Teachers and the documentation know
// this wording, typographic quotes and trailing blanks included; change
// nothing here without a reason.
namespace SentenceWindowTexts {

inline const QString Title = QStringLiteral("Kelvaro - Satzbausteine");

// The five pages, in the order of the tabs.
inline const QStringList TabCaptions = {
    QStringLiteral("Satzliste"),
    QStringLiteral("Nummerneingabe"),
    QStringLiteral("Nummernliste"),
    QStringLiteral("Orientierungsentwurf"),
    QStringLiteral("Standardisierte Form"),
};

// The student fields above the tabs.
inline const QString PrenameLabel = QStringLiteral("Vorname:");
inline const QString SexLabel = QStringLiteral("Geschlecht:");
inline const QString ClassLabel = QStringLiteral("Klasse:");
inline const QStringList SexItems = {QStringLiteral("m"), QStringLiteral("w")};
// The sex pop-up's text for a boy.
inline const QString Male = QStringLiteral("m");

// Labels on the pages and in the status line.
inline const QString SentenceNumberLabel = QStringLiteral("Satznummer:");
inline const QString NumberDash = QStringLiteral("-");
inline const QString NumberListHelp = QStringLiteral(
    "Bitte geben Sie die gewünschten Satznummern durch Komma getrennt ein (Beispiel: 1-2, 3-2, 10-9....):");
inline const QString OrientingHelp = QStringLiteral(
    "Handhabung:\nKriterium anklicken und Beurteilungsstufe eintippen. Pfeiltasten um nach oben/unten zu wechseln.");
inline const QString StdCategoryLabel = QStringLiteral("Kriterium:");
inline const QString StdSentenceLabel = QStringLiteral("Standardisierte Form:");
inline const QString StdAppendixLabel = QStringLiteral("Standardisierte Form mit Ergänzung (optional):");
inline const QString TargetApplicationLabel = QStringLiteral("in Anwendung:");
inline const QString TransferCaption = QStringLiteral("Übernehmen");
inline const QStringList OrientingHeaders = {
    QStringLiteral("Kategorie"), QStringLiteral("Kriterium"), QStringLiteral("Stufe"),
    QStringLiteral("von"),       QStringLiteral("bis"),
};

// The first text of the number list: one blank, so the field is not empty.
inline const QString NumberListInitial = QStringLiteral(" ");

// The only row of a Du-form list whose criterion has no Du-form sentences.
inline const QString NoDuSentencesNotice =
    QStringLiteral("*** Keine Formulierungen zu diesem Kriterium vorhanden! Sie haben bei den Voreinstellungen die "
                   "Du-Form eingestellt! ***");

// Tooltips.
inline const QString SuperCatTip = QStringLiteral("Kategorie hier auswählen");
inline const QString MainCatTip = QStringLiteral("Kriterium hier auswählen");
inline const QString SubCatTip = QStringLiteral("Unterkriterium hier auswählen");
inline const QString SectionTip = QStringLiteral("Stufe hier auswählen");
inline const QString SentenceListTip =
    QStringLiteral("Gewünschten Satz anklicken.\nZusätzlich Alt/Option-Taste gedrückt halten um diesen Satz dem "
                   "Übernahme-Text anzufügen (\"Sammelbox\").");
inline const QString OrientingListTip =
    QStringLiteral("Kriterium (Zeile) anklicken und Beurteilungsstufe per Tastatur eintippen. \nMit den Pfeiltasten "
                   "die Zeile wechseln.");
inline const QString CollectFieldTip =
    QStringLiteral("Übernahme-Text. \nDer Text kann hier vor der Übernahme noch modifiziert werden.");
inline const QString CollectButtonTip = QStringLiteral("Text sammeln (\"Sammelbox\")");
inline const QString TrashcanTip = QStringLiteral("Sammelbox löschen");
inline const QString SexTip = QStringLiteral("Menü zur Auswahl des Geschlechtes (männlich/weiblich)");
inline const QString ClassTip = QStringLiteral("Menü zur Auswahl der Klassenstufe");
inline const QString ActionsTip = QStringLiteral("Menü mit Sonderfunktionen");
inline const QString TransferTip = QStringLiteral(
    "Formulierungen zu ausgewählten Kriterien in Bericht übernehmen:\n"
    "A) Diesen Button an die gewünschte Stelle im Bericht schieben und Maustaste loslassen. \n"
    "B) Alternativ unter Mac: diesen Button anklicken um die Formulierungen in der gewählten Zielanwendung "
    "einzusetzen)\n"
    "C) Diesen Button anklicken, um Formulierungen in die Zwischenablage zu kopieren - dann in Zielanwendung das "
    "Kommando \u201EEinsetzen\u201D oder \u201EEinfügen\u201D wählen (empfohlen für Linux).");

} // namespace SentenceWindowTexts
