#include "listbox/RatingResultCell.h"

#include "listbox/ListboxTexts.h"
#include "printing/Graphics.h"

#include <QSize>
#include <QStringList>

namespace {

const QColor Filled(0, 255, 0);
const QColor Outline(136, 136, 136);
const QColor Label(51, 51, 51);
constexpr int Inset = 3;
constexpr int FreeWidth = 9;
constexpr int Arc = 4;
constexpr double Baseline = 13;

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
    // A result below 0 (negative weights) shows no green rather than a bar
    // drawn backwards.
    const qint64 percent = qBound(qint64(0), qint64(100 * value / double(max)), qint64(100));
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
