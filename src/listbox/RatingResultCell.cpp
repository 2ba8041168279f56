#include "listbox/RatingResultCell.h"

#include "listbox/ListboxTexts.h"
#include "printing/Graphics.h"

#include <QLocale>
#include <QSize>
#include <QStringList>

#include <cmath>

namespace {

const QColor Filled(0, 255, 0);
const QColor Outline(136, 136, 136);
const QColor Label(51, 51, 51);
constexpr int Inset = 3;
constexpr int FreeWidth = 9;
constexpr int Arc = 4;
constexpr double Baseline = 13;

// The share of the bar that is green, in percent, as it is drawn. A result
// below 0 (negative weights) shows no green rather than a bar drawn
// backwards.
qint64 greenPercent(double value, qint64 max)
{
    return qBound(qint64(0), qint64(100 * value / double(max)), qint64(100));
}

} // namespace

RatingResultCell::RatingResultCell(double value, qint64 max, const QString &mainCat, const QString &subCat,
                                   CustomCellListbox *ownerListBox)
    : value(value), max(max), pMainCat(mainCat), pSubCat(subCat), pOwnerListBox(ownerListBox)
{}

void RatingResultCell::cellPaint(Graphics &g, const QSize &size, qint64)
{
    // A bar needs at least one segment.
    if (max < 1)
        return;
    const qint64 s = qint64((size.width() - FreeWidth) / double(max));
    pSegmentWidth = s;
    const qint64 percent = greenPercent(value, max);
    const qint64 green = qint64(double(percent * (s * max)) / 100);
    const double height = size.height() - 2 * Inset;
    g.setColor(Filled);
    g.fillRoundRect(Inset, Inset, double(green), height, Arc, Arc);
    const QStringList labels = ListboxTexts::ResultLabels.split(QLatin1Char(','));
    for (qint64 i = 0; i < max; ++i) {
        g.setColor(Outline);
        g.drawRoundRect(double(Inset + i * s), Inset, double(s), height, Arc, Arc);
        g.setColor(Label);
        const QString label = labels.value(i);
        g.drawString(label, double((i + 1) * s) - g.stringWidth(label), Baseline);
    }
}

QString RatingResultCell::accessibleText() const
{
    // The bar shows no number: a sighted teacher reads how much of it is
    // green, the result on the scale of its segments. That is said, to one
    // decimal, as a German teacher writes it.
    if (max < 1 || greenPercent(value, max) == 0)
        return ListboxTexts::NotRated;
    const double green = std::round(qMin(value, double(max)) * 10) / 10;
    return ListboxTexts::GreenOfSegments.arg(
        QLocale(QLocale::German).toString(green, 'g', QLocale::FloatingPointShortest), QString::number(max));
}
