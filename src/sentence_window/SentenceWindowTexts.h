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

// The actions button's menu.
inline const QString ListEditableItem = QStringLiteral("Liste änderbar");
inline const QString ListNotEditableItem = QStringLiteral("Liste nicht änderbar");
inline const QString PreferencesItem = QStringLiteral("Voreinstellungen...");

// Edit mode refused, since the phrasing database cannot be written; the
// teacher may quit to give the file the rights it needs.
inline const QString DatabaseReadOnly = QStringLiteral("Doveduduzodezedozuv-Datenbank schreibgeschützt!");
inline const QString DatabaseReadOnlyExplanation = QStringLiteral(
    "Doveduduzodezedozuv-Datenbank ist schreibgeschützt! Änderungen in den Doveduduzodezedozuv und "
    "Kopfnotenkriterien (Gewichtungen) können nicht gesichert werden! \r"
    "Soll das Programm jetzt beendet werden, damit Sie der Doveduduzodezedozuv-Datenbank die notwendigen "
    "Schreib-/Leserechte geben können?");
inline const QString QuitCaption = QStringLiteral("Beenden");
inline const QString ContinueCaption = QStringLiteral("Weiter");

// An edited list that could not be stored.
inline const QString ChangeNotStored = QStringLiteral("Die Änderung konnte nicht gespeichert werden.");

// The hidden criterion pop-ups were asked to fill the list without a
// selection; the two lines after it name the selected rows.
inline const QString LegacyFillError = QStringLiteral("Runtime ERROR: FillSentenceListBox");
inline const QString LegacySectionIndex = QStringLiteral("theCatSectionIndex: ");
inline const QString LegacyCategoryIndex = QStringLiteral("theCategoriesIndex: ");

// The list font name that stands for the system font.
inline const QString SystemFontName = QStringLiteral("System");

// Tooltips.
inline const QString SuperCatTip = QStringLiteral("Kategorie hier auswählen");
inline const QString MainCatTip = QStringLiteral("Kriterium hier auswählen");
inline const QString SubCatTip = QStringLiteral("Unterkriterium hier auswählen");
// What a screen reader says of a level typed into the orienting draft.
inline const QString SpokenLevel = QStringLiteral("Stufe %1");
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

// What a screen reader says for the controls that no label or caption names:
// the lists after what they hold, the fields whose text is handed over after
// the collect field's tooltip, and the stepper after the line number it steps.
inline const QString SuperCatListName = QStringLiteral("Kategorien");
inline const QString MainCatListName = QStringLiteral("Kriterien");
inline const QString SubCatListName = QStringLiteral("Unterkriterien");
inline const QString SectionListName = QStringLiteral("Stufen");
inline const QString SentenceListName = QStringLiteral("Sätze");
inline const QString TransferTextName = QStringLiteral("Übernahme-Text");
inline const QString LineNumberName = QStringLiteral("Zeilennummer");
inline const QString LineUpName = QStringLiteral("Zeilennummer erhöhen");
inline const QString LineDownName = QStringLiteral("Zeilennummer verringern");

// Number entry: the sheet for a number without a line in the form the
// preferences ask for, and what it says for each case.
inline const QString NumberInvalidTitle = QStringLiteral("Nummer ungültig!");
inline const QString NoLineForNumber = QStringLiteral("Eine Formulierung mit dieser Nummer ist nicht vorhanden.");
inline const QString NoDuLineNormalUsed =
    QStringLiteral("Eine \u201EDu\u201C-Formulierungen mit dieser Nummer ist nicht vorhanden. Die korrespondierende "
                   "normale Formulierung wird verwendet.");
inline const QString NoNormalLineDuUsed =
    QStringLiteral("Eine Formulierungen mit dieser Nummer ist nicht vorhanden. Die korrespondierende "
                   "\u201EDu\u201C-Formulierung wird verwendet.");
inline const QString OKCaption = QStringLiteral("OK");

// Orienting draft: the wait message while the list is built, the message
// for a hand-over from an empty list, and the level of a criterion not rated.
inline const QString OrientingListBuilding = QStringLiteral("Die Liste wird aufgebaut...");
inline const QString OrientingListEmpty = QStringLiteral("Die Liste ist leer!");
inline const QString NotRated = QStringLiteral("-");

// Standard form: a fill reached with no standard category selected.
inline const QString StdSentenceFillError = QStringLiteral("Runtime ERROR: FillStdSentenceListBox");
inline const QString StdAppendixFillError = QStringLiteral("Runtime ERROR: FillSentenceListBoxStdAppendix");

} // namespace SentenceWindowTexts
