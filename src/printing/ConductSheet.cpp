#include "printing/ConductSheet.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "conduct/Schueler.h"
#include "printing/Graphics.h"
#include "printing/RatingBar.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace ConductSheet {

namespace {

// The row height; the text sizes follow from it.
constexpr qint64 Base = 15;
constexpr qint64 TableLeft = 20;
constexpr qint64 TableWidth = 342;
constexpr qint64 FirstTableTop = 53;
constexpr qint64 TableSpacing = 160;
constexpr double TitleBaseline = 27;
constexpr double TitleLeft = 20;
constexpr double TitleOnceLeft = 254;
constexpr qint64 ResultSegments = 4;
// The result bars: beside the main category's name, and in a table's first
// row beside the sub-category's name. Their segments start 3 units in.
constexpr qint64 MainBarLeft = 150;
constexpr qint64 SubBarOffset = 114;
constexpr double BarInset = 3;
// A name ends at least this far before the bar's segments.
constexpr double NameGap = 4;
constexpr float SmallestNameSize = 6.0f;
constexpr float NameSizeStep = 0.25f;
constexpr double Unlimited = std::numeric_limits<double>::max();
const QString Ellipsis = QStringLiteral("…");

QStringList lines(const QString &list)
{
    return list.isEmpty() ? QStringList() : list.split(Platform::EndOfLine);
}

// The name as it fits into `room` at the current text size: whole, or as
// many of its first characters as leave room for "…".
QString fittedName(const Graphics &g, const QString &name, double room)
{
    if (g.stringWidth(name) <= room)
        return name;
    for (qsizetype keep = name.size() - 1; keep > 0; --keep) {
        QString cut = name.left(keep);
        while (!cut.isEmpty() && cut.back().isSpace())
            cut.chop(1);
        cut += Ellipsis;
        if (g.stringWidth(cut) <= room)
            return cut;
    }
    return Ellipsis;
}

void drawCentred(Graphics &g, const QString &text, double columnLeft, double columnWidth, double baseline)
{
    g.drawString(text, columnLeft + (columnWidth - g.stringWidth(text)) / 2, baseline);
}

// A category's name, at the current text size unless it would run under the
// result bar `room` units to its right: then as much smaller as it needs to
// end before it, down to the smallest size still legible, and cut short with
// "…" where even that is too long. The text size is the same as before
// afterwards.
void drawName(Graphics &g, const QString &name, double left, double baseline, double room)
{
    const float size = g.textSize();
    while (g.stringWidth(name) > room && g.textSize() > SmallestNameSize)
        g.setTextSize(std::max(SmallestNameSize, g.textSize() - NameSizeStep));
    g.drawString(fittedName(g, name, room), left, baseline);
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

void drawMainCategory(Graphics &g, const Schueler &s, bool filled, const QString &mainCat, const QStringList &subCats)
{
    g.setTextSize(float(Base) * 0.75f);
    const float size = g.textSize();
    const double beforeBar = filled ? MainBarLeft + BarInset - NameGap - TableLeft : Unlimited;
    drawName(g, mainCat, TableLeft, FirstTableTop - size + 2, beforeBar);
    if (filled)
        PrintRatingBar(g, MainBarLeft, qint64(FirstTableTop - size - 6), 212, 14,
                       s.getRating(mainCat, QString(), QString()), ResultSegments, qint64(size * 7 / 12));

    for (qsizetype j = 0; j < subCats.size(); ++j)
        PrintSubTable(g, TableLeft, FirstTableTop + j * TableSpacing, TableWidth, Base, s, mainCat, subCats.at(j),
                      filled);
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

QString WeightText(double weight)
{
    return QString::number(weight);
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
        if (titles == Titles::EveryPage)
            drawTitle(g, s, filled, TitleLeft);
        drawMainCategory(g, s, filled, mainCats.at(i), lines(subCats.value(mainCats.at(i))));
    }
}

void PrintSubTable(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, const Schueler &s, const QString &mainCat,
                   const QString &subCat, bool filled)
{
    const QStringList groups = Criteria(s, mainCat, subCat);
    const qint64 n = groups.size();
    const double baseline = double(y + h - 3);
    // Column c (0 for the weight, r for rating r) is h wide; the six end at
    // the table's right edge.
    const auto columnLeft = [&](qint64 c) { return double(x + w - (6 - c) * h); };

    g.setTextSize(float(h) / 2 + 2);
    g.setBold(true);
    const double nameLeft = double(x + 4);
    const double beforeBar = filled ? double(x + SubBarOffset) + BarInset - NameGap - nameLeft : Unlimited;
    drawName(g, subCat, nameLeft, baseline, beforeBar);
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

    for (qint64 k = 1; k <= n; ++k) {
        const QString &sgn = groups.at(k - 1);
        const double rowBaseline = double(y + (k + 1) * h - 3);
        g.setTextSize(float(h) / 2 + 1);
        g.drawString(s.getSatz2SGN(sgn), double(x + 8), rowBaseline);
        drawCentred(g, WeightText(s.getGewicht(mainCat, subCat, sgn)), columnLeft(0), double(h), rowBaseline);
        const qint64 rating = qint64(s.getRating(mainCat, subCat, sgn));
        if (filled && rating > 0 && rating <= 5) {
            g.setTextSize(float(h) / 2 + 3);
            drawCentred(g, ConductSheetTexts::Mark, columnLeft(rating), double(h), rowBaseline);
        }
        g.drawLine(double(x), double(y + k * h), double(x + w), double(y + k * h));
    }

    for (qint64 c = 1; c <= 6; ++c)
        g.drawLine(double(x + w - c * h), double(y), double(x + w - c * h), double(y + (n + 1) * h));
    g.drawRect(double(x), double(y), double(w + 1), double((n + 1) * h + 2));
}

} // namespace ConductSheet
