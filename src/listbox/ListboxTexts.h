#pragma once

#include <QString>

namespace ListboxTexts {
// Labels of the rating segments 1 to 5, comma-separated.
inline const QString RatingLabels = QStringLiteral("--,-,o,+,++");
// The rating labels as a speech synthesizer says them whatever its
// punctuation setting: a bare "--" it may read as nothing at all.
inline const QString SpokenRatings = QStringLiteral("minus minus,minus,o,plus,plus plus");
// Labels of the four segments of a category result, comma-separated.
inline const QString ResultLabels = QStringLiteral("ubf,bfr,gut,sgt");
// Said for a criterion without rating and for a category with no result.
inline const QString NotRated = QStringLiteral("nicht bewertet");
// Said for a result bar: how many of its segments are green, of how many.
inline const QString GreenOfSegments = QStringLiteral("%1 von %2");
} // namespace ListboxTexts
