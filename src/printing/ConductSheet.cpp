#include "printing/ConductSheet.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "conduct/Schueler.h"
#include "conduct/WeightText.h"
#include "printing/FittedText.h"
#include "printing/Graphics.h"
#include "printing/RatingBar.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ConductSheet {

namespace {

// The row height; the text sizes follow from it.
constexpr qint64 Base = 15;
constexpr qint64 TableLeft = 20;
constexpr qint64 TableWidth = 342;
constexpr qint64 FirstTableTop = 53;
constexpr qint64 TableSpacing = 160;
// What a table of nine criteria leaves before the next one: the least room
// between a taller table and the next.
constexpr qint64 TableGap = TableSpacing - (9 + 1) * Base - 2;
constexpr double TitleBaseline = 27;
constexpr double TitleLeft = 20;
constexpr double TitleOnceLeft = 254;
constexpr qint64 ResultSegments = 4;
// The result bars: beside the main category's name, and in a table's first
// row beside the sub-category's name. Their segments start 3 units in.
constexpr qint64 MainBarLeft = 150;
constexpr qint64 SubBarOffset = 114;
constexpr double BarInset = 3;
// A name ends at least this far before the bar's segments, a criterion
// before the weight column.
constexpr double NameGap = 4;
constexpr float SmallestNameSize = 6.0f;
constexpr float NameSizeStep = 0.25f;

QStringList lines(const QString &list)
{
    return list.isEmpty() ? QStringList() : list.split(Platform::EndOfLine);
}

void drawCentred(Graphics &g, const QString &text, double columnLeft, double columnWidth, double baseline)
{
    g.drawString(text, columnLeft + (columnWidth - g.stringWidth(text)) / 2, baseline);
}

// Fits a text into `room` units: at the current text size when it fits,
// else with the text size made as much smaller as it needs, down to
// `smallest`, and cut short with "…" where even that is too long. Answers the
// text to draw; the text size is left at the one it fits at.
QString shrunkToFit(Graphics &g, const QString &text, double room, float smallest = SmallestNameSize)
{
    while (g.stringWidth(text) > room && g.textSize() > smallest)
        g.setTextSize(std::max(smallest, g.textSize() - NameSizeStep));
    return fittedText(g, text, room);
}

// A text that ends `room` units to its right, shortened as it needs: a
// category's name before its result bar (on a blank sheet too, where the bar
// is left off: the name reads the same on both sheets and never runs into
// the column headers), a criterion before the weight column, so that it
// never covers the weight or a mark. The text size is the same as before
// afterwards.
void drawName(Graphics &g, const QString &name, double left, double baseline, double room)
{
    const float size = g.textSize();
    g.drawString(shrunkToFit(g, name, room), left, baseline);
    g.setTextSize(size);
}

// The room for text between a column's lines.
double roomInColumn(double columnWidth)
{
    return columnWidth - 1;
}

// The size a weight may shrink to in a column `columnWidth` wide: small
// enough for the widest weight the teacher can type to print whole, so that
// none is ever cut short; a larger weight, which only another tool can have
// written, shrinks as far and is then cut.
float smallestWeightSize(Graphics &g, double columnWidth)
{
    const float size = g.textSize();
    shrunkToFit(g, WeightText::widestTyped(), roomInColumn(columnWidth), NameSizeStep);
    const float smallest = std::min(g.textSize(), SmallestNameSize);
    g.setTextSize(size);
    return smallest;
}

// A weight as the criteria list shows it, centred in its column and kept
// between the column's lines however long its digits run.
void drawWeight(Graphics &g, double weight, double columnLeft, double columnWidth, float smallest, double baseline)
{
    const float size = g.textSize();
    drawCentred(g, shrunkToFit(g, WeightText::format(weight), roomInColumn(columnWidth), smallest), columnLeft,
                columnWidth, baseline);
    g.setTextSize(size);
}

void drawTitle(Graphics &g, const Schueler &s, bool filled, double left)
{
    QString title = ConductSheetTexts::Title;
    if (filled)
        title += s.vorname + ConductSheetTexts::NameSeparator + s.name;
    g.setTextSize(float(Base * 4) / 5);
    g.drawString(title, left, TitleBaseline);
}

// The head of a page of a main category: the title where every page has
// one, the main category's name and, filled, its result bar.
void drawPageHead(Graphics &g, const Schueler &s, bool filled, Titles titles, const QString &mainCat)
{
    if (titles == Titles::EveryPage)
        drawTitle(g, s, filled, TitleLeft);
    g.setTextSize(float(Base) * 0.75f);
    const float size = g.textSize();
    drawName(g, mainCat, TableLeft, FirstTableTop - size + 2, MainBarLeft + BarInset - NameGap - TableLeft);
    if (filled)
        PrintRatingBar(g, MainBarLeft, qint64(FirstTableTop - size - 6), 212, 14,
                       s.getRating(mainCat, QString(), QString()), ResultSegments, qint64(size * 7 / 12));
}

// The height of a table of n criteria, its frame included.
qint64 tableHeight(qsizetype n, qint64 h)
{
    return (qint64(n) + 1) * h + 2;
}

// The table of a sub-category, or of those of its criteria given.
void drawTable(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, const Schueler &s, const QString &mainCat,
               const QString &subCat, bool filled, const QStringList &groups);

// How many of `count` criteria fit into a table at `top` that ends above
// `bottom`; at least one however small the page, so that every criterion is
// printed.
qsizetype criteriaFitting(double bottom, qint64 top, qsizetype count)
{
    const double rows = std::floor((bottom - double(top) - 2) / double(Base)) - 1;
    if (count == 0 || rows >= double(count))
        return count;
    return std::max(qsizetype(1), qsizetype(rows));
}

// The tables of a main category, 160 apart (further after a taller table).
// Whatever would reach below the printable area goes on a new page under
// the page head: a table that fits on a page whole, and a table longer than
// a page with as many criteria as fit, its others following on the next
// pages under its header row again.
void drawTables(Graphics &g, const Schueler &s, bool filled, Titles titles, const QString &mainCat,
                const QStringList &subCats)
{
    const double bottom = g.pageHeight();
    qint64 top = FirstTableTop;
    for (const QString &subCat : subCats) {
        QStringList rest = Criteria(s, mainCat, subCat);
        do {
            if (top > FirstTableTop && double(top + tableHeight(rest.size(), Base)) > bottom) {
                g.nextPage();
                drawPageHead(g, s, filled, titles, mainCat);
                top = FirstTableTop;
            }
            const QStringList part = rest.first(criteriaFitting(bottom, top, rest.size()));
            rest.remove(0, part.size());
            drawTable(g, TableLeft, top, TableWidth, Base, s, mainCat, subCat, filled, part);
            top += std::max(TableSpacing, tableHeight(part.size(), Base) + TableGap);
        } while (!rest.isEmpty());
    }
}

} // namespace

QStringList MainCategories()
{
    return lines(App().GetKopfnotenMainCats());
}

QStringList SubCategories(const QString &mainCat)
{
    return lines(App().GetKopfnotenSubCats(mainCat));
}

QStringList Criteria(const Schueler &s, const QString &mainCat, const QString &subCat)
{
    const QString groups = s.getSGNs2Cat(mainCat, subCat);
    return groups.isEmpty() ? QStringList() : groups.split(QLatin1Char('|'));
}

void PrintPages(Graphics &g, const Schueler &s, bool filled, Titles titles)
{
    if (titles == Titles::FirstPageOnly)
        drawTitle(g, s, filled, TitleOnceLeft);
    const QStringList mainCats = MainCategories();
    // The sub-categories of all main categories in one read.
    const QHash<QString, QString> subCats = App().GetKopfnotenSubCatsOfAll();
    for (qsizetype i = 0; i < mainCats.size(); ++i) {
        if (i > 0)
            g.nextPage();
        drawPageHead(g, s, filled, titles, mainCats.at(i));
        drawTables(g, s, filled, titles, mainCats.at(i), lines(subCats.value(mainCats.at(i))));
    }
}

void PrintSubTable(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, const Schueler &s, const QString &mainCat,
                   const QString &subCat, bool filled)
{
    drawTable(g, x, y, w, h, s, mainCat, subCat, filled, Criteria(s, mainCat, subCat));
}

namespace {

void drawTable(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, const Schueler &s, const QString &mainCat,
               const QString &subCat, bool filled, const QStringList &groups)
{
    const qint64 n = groups.size();
    const double baseline = double(y + h - 3);
    // Column c (0 for the weight, r for rating r) is h wide; the six end at
    // the table's right edge.
    const auto columnLeft = [&](qint64 c) { return double(x + w - (6 - c) * h); };

    g.setTextSize(float(h) / 2 + 2);
    g.setBold(true);
    const double nameLeft = double(x + 4);
    drawName(g, subCat, nameLeft, baseline, double(x + SubBarOffset) + BarInset - NameGap - nameLeft);
    if (filled)
        PrintRatingBar(g, x + SubBarOffset, y + 2, 128, 12, s.getRating(mainCat, subCat, QString()), ResultSegments,
                       qint64(g.textSize() * 3 / 4));

    g.setTextSize(float(h) / 2 + 1);
    drawCentred(g, ConductSheetTexts::WeightHeader, columnLeft(0), double(h), baseline);
    const QStringList ratingLabels = ConductSheetTexts::KNRatingLabels.split(QLatin1Char(','));
    for (qint64 r = 1; r <= 5; ++r) {
        g.setBold(true);
        drawCentred(g, ratingLabels.at(r - 1), columnLeft(r), double(h), baseline);
    }
    g.setBold(false);

    const double criterionLeft = double(x + 8);
    const double criterionRoom = columnLeft(0) - NameGap - criterionLeft;
    g.setTextSize(float(h) / 2 + 1);
    const float smallestWeight = smallestWeightSize(g, double(h));
    for (qint64 k = 1; k <= n; ++k) {
        const QString &sgn = groups.at(k - 1);
        const double rowBaseline = double(y + (k + 1) * h - 3);
        g.setTextSize(float(h) / 2 + 1);
        drawName(g, s.getSatz2SGN(sgn), criterionLeft, rowBaseline, criterionRoom);
        drawWeight(g, s.getGewicht(mainCat, subCat, sgn), columnLeft(0), double(h), smallestWeight, rowBaseline);
        const qint64 rating = qint64(s.getRating(mainCat, subCat, sgn));
        if (filled && rating > 0 && rating <= 5) {
            g.setTextSize(float(h) / 2 + 3);
            drawCentred(g, ConductSheetTexts::Mark, columnLeft(rating), double(h), rowBaseline);
        }
        g.drawLine(double(x), double(y + k * h), double(x + w), double(y + k * h));
    }

    for (qint64 c = 1; c <= 6; ++c)
        g.drawLine(double(x + w - c * h), double(y), double(x + w - c * h), double(y + (n + 1) * h));
    g.drawRect(double(x), double(y), double(w + 1), double(tableHeight(n, h)));
}

} // namespace

} // namespace ConductSheet
