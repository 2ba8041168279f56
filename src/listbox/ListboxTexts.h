#pragma once

#include <QString>

namespace ListboxTexts {
// The font name that stands for the platform's system font.
inline const QString SystemFontName = QStringLiteral("System");
// Labels of the rating segments 1 to 5, comma-separated.
inline const QString RatingLabels = QStringLiteral("--,-,o,+,++");
// Labels of the four segments of a category result, comma-separated.
inline const QString ResultLabels = QStringLiteral("ubf,bfr,gut,sgt");
} // namespace ListboxTexts
