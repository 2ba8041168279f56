#pragma once

#include <QString>

// Texts of the conduct-grade record that the user can see, worded as the
// program has always shown them.
namespace ConductTexts {

// A category result was asked for without a main category: only a catalogue
// row without `Kategorie` leads here.
inline const QString CalcRatingWithoutMainCat = QStringLiteral("FEHLER: in Schueler.calcRating. MainCat =''");

// Keys in the lists the record returns are joined by this.
inline const QString KeySeparator = QStringLiteral("|");

// The student document.
// A document that is not well-formed XML: followed by the XML reader's message.
inline const QString XmlErrorPrefix = QStringLiteral("XML error: ");
inline const QString InvalidFormatHeader = QStringLiteral("Ungültiges Format");
inline const QString InvalidFormatText = QStringLiteral("Dies ist kein gültiges Schülerdokument!");
inline const QString InvalidFormatCaption = QStringLiteral("OK");
inline const QString DocumentNotSaved = QStringLiteral("Das Dokument konnte nicht gesichert werden.");
inline const QString DocumentNotOpened = QStringLiteral("Das Dokument konnte nicht geöffnet werden.");

} // namespace ConductTexts
