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

} // namespace ConductTexts
