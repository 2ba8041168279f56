/*
 * Paints one criterion's rating as a row of segments, turns a click into a rating, and speaks the
 * rating for accessibility. cellPaint records the segment width that cellClick divides by, so a
 * click maps to a segment only after a paint. setRating clamps the value and passes it, with the
 * cell's categories and pSGN, to the Schueler given at construction.
 */
#include "listbox/RatingCell.h"

#include "app/ShellFonts.h"
#include "conduct/Schueler.h"
#include "listbox/ListboxTexts.h"
#include "printing/Graphics.h"

#include <QSize>

namespace {

const QColor NotRatedFill(204, 204, 204);
const QColor RatedFill(0, 255, 0);
const QColor OpenFill(223, 255, 223);
const QColor Outline(136, 136, 136);
const QColor RatedLabel(255, 255, 255);
const QColor RatingLabel(51, 51, 51);
constexpr int LabelTextSize = 11;
constexpr int Inset = 3;
constexpr int FreeWidth = 9;
constexpr int Segments = 6;
constexpr int Arc = 5;
constexpr double Baseline = 13;
constexpr double HighestRating = 5;

// Picks the entry at position segment, counted from 1, of a comma list; 0 or below gives an empty
// string.
QString nthOf(const QString &list, qint64 segment)
{
    return segment >= 1 ? list.section(QLatin1Char(','), int(segment - 1), int(segment - 1)) : QString();
}

QString labelOf(qint64 segment)
{
    return nthOf(ListboxTexts::RatingLabels, segment);
}

// Fill, outline and label of segment i, each in its colour.
void drawSegment(Graphics &g, qint64 i, qint64 s, double height, const QColor &fill, const QColor &label)
{
    g.setColor(fill);
    // The fill sits one pixel inside the rounded outline drawn next, starting at x = Inset + i *
    // s.
    g.fillRect(double(Inset + 1 + i * s), Inset + 1, double(s - 2), height - 2 * (Inset + 1));
    g.setColor(Outline);
    g.drawRoundRect(double(Inset + i * s), Inset, double(s), height - 2 * Inset, Arc, Arc);
    if (i < 1)
        return;
    const QString text = labelOf(i);
    g.setColor(label);
    g.drawString(text, Inset + i * s + (s - g.stringWidth(text)) / 2, Baseline);
}

} // namespace

RatingCell::RatingCell(qint64 rating, const QString &mainCat, const QString &subCat, const QString &sgn,
                       Schueler *notifyThis, CustomCellListbox *ownerListBox)
    : rating(double(rating)), pMainCat(mainCat), pSubCat(subCat), pSGN(sgn), pNotifyThis(notifyThis),
      pOwnerListBox(ownerListBox)
{}

bool RatingCell::cellClick(int x, int)
{
    // With s = 20, a click at x = 50 gives (50 - 3) / 20 = 2, rating "-"; x = 200 gives 9, which
    // setRating clamps to 5. Before a paint, the raw pixel offset is clamped instead.
    qint64 t = x - Inset;
    // Before the first paint there is no segment width to divide by.
    if (pSegmentWidth != 0)
        t /= pSegmentWidth;
    setRating(double(t));
    return true;
}

void RatingCell::setRating(double x)
{
    x = qBound(0.0, x, HighestRating);
    rating = x;
    if (pNotifyThis)
        pNotifyThis->setRating(pMainCat, pSubCat, pSGN, x);
}

qint64 RatingCell::compareValue() const
{
    // Truncates, so sorting goes by whole ratings.
    return qint64(rating);
}

QString RatingCell::accessibleText() const
{
    // As painted: a rating above 5 fills every segment, one below 1 none.
    const qint64 shown = qBound(qint64(0), qint64(rating), qint64(HighestRating));
    return shown == 0 ? ListboxTexts::NotRated : nthOf(ListboxTexts::SpokenRatings, shown);
}

void RatingCell::cellPaint(Graphics &g, const QSize &size, qint64)
{
    g.setTextFont(ShellFonts::SystemFontName);
    g.setTextSize(LabelTextSize);
    // Truncated, so spare pixels fall at the right: a width of 129 gives s = (129 - 9) / 6 = 20.
    const qint64 s = qint64((size.width() - FreeWidth) / double(Segments));
    pSegmentWidth = s;
    const double height = size.height();

    // Segment 0 stays grey whatever the rating.
    drawSegment(g, 0, s, height, NotRatedFill, QColor());
    if (rating > 0) {
        for (qint64 i = 1; i <= rating; ++i)
            drawSegment(g, i, s, height, RatedFill, RatedLabel);
        // The label of the rating itself shows dark over its white copy.
        const QString text = labelOf(qint64(rating));
        g.setColor(RatingLabel);
        g.drawString(text, Inset + s * rating + (s - g.stringWidth(text)) / 2, Baseline);
    }
    if (rating < HighestRating) {
        // With rating 3, segments 4 and 5 are drawn pale; with rating 5, the test above skips
        // them.
        for (qint64 i = qint64(rating + 1); i <= Segments - 1; ++i)
            drawSegment(g, i, s, height, OpenFill, Outline);
    }
}
