#pragma once

#include <QString>

namespace ListboxTexts {
// Labels of the rating segments 1 to 5, comma-separated.
inline const QString RatingLabels = QStringLiteral("--,-,o,+,++");
// Labels of the four segments of a category result, comma-separated.
inline const QString ResultLabels = QStringLiteral("ubf,bfr,gut,sgt");
} // namespace ListboxTexts
