#pragma once

#include <QString>
#include <QtGlobal>

class Graphics;

namespace RatingBarTexts {
// The labels of the four segments of a result bar, from the lowest level.
inline const QString KNResultLabels = QStringLiteral("ubf,bfr,gut,sgt");
} // namespace RatingBarTexts

// Draws a category result (0, or 1 to 4) as a segmented bar into the box at
// (x, y), w wide and h high: n equal segments starting 3 units right of x,
// a green fill as long as the result's share of the scale 0 to n in whole
// percent, light grey segment outlines over it and dark grey labels
// right-aligned 6 units past each segment's end, their baseline at y + 10.
// The bar sets the text size to labelSize and leaves the colour dark grey;
// font face and boldness stay as the caller set them. Answers the segment
// width; nothing is drawn for fewer than one segment.
int PrintRatingBar(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, double value, qint64 n, qint64 labelSize);
