#include "printing/RatingBar.h"

#include "printing/Graphics.h"

#include <QColor>
#include <QStringList>

namespace {

const QColor FillColor(0x00, 0xFF, 0x00);
const QColor OutlineColor(0xCC, 0xCC, 0xCC);
const QColor LabelColor(0x33, 0x33, 0x33);

constexpr int Inset = 3;      // the bar starts this far right of the box
constexpr int SpareWidth = 9; // of the box's width that no segment takes
constexpr int LabelOverhang = 6;
constexpr int LabelBaseline = 10;
constexpr int Arc = 3;

// The result's share of the scale in whole percent, truncated. Results are 0
// or 1 to n; anything above the scale fills the bar, and a value that is no
// share of it (negative, not a number) fills nothing.
qint64 fillPercent(double value, qint64 n)
{
    const double percent = value * 100.0 / double(n);
    if (!(percent > 0))
        return 0;
    if (percent > 100)
        return 100;
    return qint64(percent);
}

} // namespace

int PrintRatingBar(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, double value, qint64 n, qint64 labelSize)
{
    if (n < 1)
        return 0;
    const qint64 segmentWidth = qint64(double(w - SpareWidth) / double(n));
    const qint64 barLength = segmentWidth * n;
    const qint64 fillLength = qint64(double(fillPercent(value, n) * barLength) / 100.0);

    g.setColor(FillColor);
    g.fillRoundRect(x + Inset, y + 2, fillLength, h - 9, Arc, Arc);

    g.setTextSize(float(labelSize));
    for (qint64 k = 0; k < n; ++k) {
        g.setColor(OutlineColor);
        g.drawRoundRect(x + Inset + k * segmentWidth, y + 1, segmentWidth, h - 7, Arc, Arc);
    }

    const QStringList labels = RatingBarTexts::KNResultLabels.split(QLatin1Char(','));
    for (qint64 k = 0; k < n; ++k) {
        g.setColor(LabelColor);
        const QString label = k < labels.size() ? labels.at(k) : QString();
        const double right = double(x + Inset + (k + 1) * segmentWidth + LabelOverhang);
        g.drawString(label, right - g.stringWidth(label), double(y + LabelBaseline));
    }
    return int(segmentWidth);
}
