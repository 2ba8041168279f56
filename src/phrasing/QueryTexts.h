#pragma once

#include "app/EndOfLine.h"

#include <QString>

// Texts of the phrasing queries and the sentence composition: the separators
// the windows rely on and every message the user can see. The messages are
// worded as the program has always shown them; change nothing here without a
// reason.
namespace QueryTexts {

// Lines of every list handed to the windows are joined by the platform's
// line end; stored sentence blocks separate their lines with CR.
inline const QString &EndOfLine = Platform::EndOfLine;
inline const QString StoredLineEnd = QStringLiteral("\r");

// Category and sub-category of a criterion line ("Fleiß : Hausaufgaben").
inline const QString CategorySeparator = QStringLiteral(" : ");
// The fields of a line of the print categories: class range, super
// category and criterion: 3\4\Arbeitsverhalten\Fleiß : Hausaufgaben.
inline const QString PrintFieldSeparator = QStringLiteral("\\");

// The marker that stands in a composed number list for a sentence that does
// not exist: " ***", the item as typed, ": ", the message(s) and "*** ".
inline const QString MissingMarkerStart = QStringLiteral(" ***");
inline const QString MissingMarkerItemEnd = QStringLiteral(": ");
inline const QString MissingMarkerEnd = QStringLiteral("*** ");
inline const QString NoSentenceForNumber = QStringLiteral("Kein Formulierungsbaustein mit dieser Satznummer!");
inline const QString DuFormIsSet = QStringLiteral("Sie haben bei den Voreinstellungen die Du-Form eingestellt!");

// The dialog after a failed update of a conduct-grade group; the error code
// follows the explanation directly.
inline const QString ErrorMessage = QStringLiteral("FEHLER");
inline const QString WeightUpdateFailed = QStringLiteral("Fehler beim Aktualisieren der Kopfnoten-Gewichtung:");
inline const QString GroupTextUpdateFailed = QStringLiteral("Fehler beim Aktualisieren der SGN-Formulierung:");
inline const QString OKButton = QStringLiteral("OK");

} // namespace QueryTexts
