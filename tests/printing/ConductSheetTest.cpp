#include "printing/ConductSheet.h"

#include "../conduct/ConductFixture.h"
#include "RecordingGraphics.h"
#include "SheetFixture.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using namespace ConductFixture;
using Call = RecordingGraphics::Call;
using Op = RecordingGraphics::Op;
const QColor DarkGrey(0x33, 0x33, 0x33);

// The centre of column c (0 "G", r for rating r) of a table at x 20, 342 wide.
double columnCentre(int c)
{
    return 272 + 15 * c + 7.5;
}

double centreOf(const Call &text)
{
    return text.x + RecordingGraphics::widthOf(text.text, text.size) / 2;
}

class ConductSheetTest : public SheetTest {
protected:
    RecordingGraphics draw(bool filled, ConductSheet::Titles titles = ConductSheet::Titles::EveryPage)
    {
        RecordingGraphics g;
        ConductSheet::PrintPages(g, *anna, filled, titles);
        return g;
    }
    static QList<Call> select(const QList<Call> &calls, const std::function<bool(const Call &)> &keep)
    {
        QList<Call> kept;
        for (const Call &call : calls)
            if (keep(call))
                kept << call;
        return kept;
    }
    static Call only(const QList<Call> &calls)
    {
        EXPECT_EQ(calls.size(), 1);
        return calls.value(0);
    }
};

TEST_F(ConductSheetTest, FilledPageHeadsWithNamesMainCategoryAndItsResult)
{
    const RecordingGraphics g = draw(true);
    EXPECT_EQ(g.pages(), 2);
    const QList<Call> titles = g.strings(QStringLiteral("Beurteilungsbogen für: Anna Muster"));
    ASSERT_EQ(titles.size(), 2);
    const Call title = titles.first();
    EXPECT_EQ(QPointF(title.x, title.y), QPointF(20, 27));
    EXPECT_EQ(title.size, 12.0f);
    EXPECT_FALSE(title.bold);

    const Call main = only(g.strings(Arbeit));
    EXPECT_EQ(QPointF(main.x, main.y), QPointF(20, 43.75));
    EXPECT_EQ(main.size, 11.25f);

    // The main bar at (150, 35), 212 x 14: result 3.25 of 4 fills 81 % of 200.
    const QList<Call> fills = g.ofKind(Op::FillRoundRect);
    ASSERT_EQ(fills.size(), 1 + 2 + 1 + 2); // per page the main bar and one per sub-category
    EXPECT_EQ(QRectF(fills[0].x, fills[0].y, fills[0].w, fills[0].h),
              QRectF(153, 37, int(anna->getRating(Arbeit, {}, {}) * 25) * 2, 5));
    const Call label = only(select(g.onPage(0), [](const Call &c) { return c.text == "sgt" && c.y == 45; }));
    EXPECT_EQ(label.size, 6.0f);
    EXPECT_FALSE(label.bold);
}

TEST_F(ConductSheetTest, TablesStack160ApartWithTheirRowsColumnsAndFrame)
{
    const RecordingGraphics g = draw(true);
    const QList<Call> frames = select(g.onPage(0), [](const Call &c) { return c.op == Op::Rect; });
    ASSERT_EQ(frames.size(), 2);
    // Two criteria each: 15 x 3 + 2 high, 343 wide.
    EXPECT_EQ(QRectF(frames[0].x, frames[0].y, frames[0].w, frames[0].h), QRectF(20, 53, 343, 47));
    EXPECT_EQ(QRectF(frames[1].x, frames[1].y, frames[1].w, frames[1].h), QRectF(20, 213, 343, 47));

    const Call sub = only(g.strings(Sorgfalt));
    EXPECT_EQ(QPointF(sub.x, sub.y), QPointF(24, 65));
    EXPECT_EQ(sub.size, 9.5f);
    EXPECT_TRUE(sub.bold);

    // The headers of both tables of page 1, bold, centred in their columns.
    const QStringList headers = {"G", "--", "-", "o", "+", "++"};
    for (int c = 0; c < 6; ++c) {
        const QList<Call> found = select(g.onPage(0), [&](const Call &call) { return call.text == headers[c]; });
        ASSERT_EQ(found.size(), 2) << headers[c].toStdString();
        EXPECT_DOUBLE_EQ(centreOf(found[0]), columnCentre(c));
        EXPECT_EQ(found[0].y, 65);
        EXPECT_EQ(found[1].y, 225);
        EXPECT_TRUE(found[0].bold);
        EXPECT_EQ(found[0].size, 8.5f);
    }

    const Call criterion = only(g.strings(QStringLiteral("arbeitet sorgfältig")));
    EXPECT_EQ(QPointF(criterion.x, criterion.y), QPointF(28, 80));
    EXPECT_EQ(criterion.size, 8.5f);
    EXPECT_FALSE(criterion.bold);
    const Call weight = g.strings(QStringLiteral("0.5")).value(0);
    EXPECT_DOUBLE_EQ(centreOf(weight), columnCentre(0));
    EXPECT_EQ(weight.y, 240); // criterion 1 of the second table

    const QList<Call> lines = select(g.onPage(0), [](const Call &c) { return c.op == Op::Line && c.y == 53; });
    ASSERT_EQ(lines.size(), 6);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(lines[c - 1].x, 362 - 15 * c);
        EXPECT_EQ(lines[c - 1].h, 98); // to Y + 15 (n + 1)
    }
    const QList<Call> rules =
        select(g.onPage(0), [](const Call &c) { return c.op == Op::Line && c.y == c.h && c.y < 200; });
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(QRectF(rules[0].x, rules[0].y, rules[0].w, rules[0].h), QRectF(20, 68, 362, 68));
    EXPECT_EQ(rules[1].y, 83);
}

TEST_F(ConductSheetTest, MarksSitInTheColumnOfTheirRating)
{
    const RecordingGraphics g = draw(true);
    const QList<Call> marks = g.strings(QStringLiteral("X"));
    ASSERT_EQ(marks.size(), RatedCriteria);
    struct Mark {
        int rating;
        double baseline;
    };
    // Page 1: groups 1 (5) and 2 (1) in the first table, 3 (3) in the second;
    // page 2: groups 6 (2) and 7 (4) in the second table.
    const Mark expected[] = {{5, 80}, {1, 95}, {3, 240}, {2, 240}, {4, 255}};
    for (int m = 0; m < RatedCriteria; ++m) {
        EXPECT_DOUBLE_EQ(centreOf(marks[m]), columnCentre(expected[m].rating)) << m;
        EXPECT_EQ(marks[m].y, expected[m].baseline) << m;
        EXPECT_EQ(marks[m].size, 10.5f);
        EXPECT_FALSE(marks[m].bold);
    }
    // Whatever follows a bar keeps its dark grey, on the next page too.
    EXPECT_EQ(marks[0].color, DarkGrey);
    EXPECT_EQ(g.onPage(1).first().color, DarkGrey);
}

TEST_F(ConductSheetTest, BlankSheetIsTheFormWithWeightsOnly)
{
    const RecordingGraphics g = draw(false);
    EXPECT_EQ(g.pages(), 2);
    EXPECT_EQ(g.strings(QStringLiteral("Beurteilungsbogen für: ")).size(), 2);
    EXPECT_TRUE(g.strings(QStringLiteral("X")).isEmpty());
    EXPECT_TRUE(g.ofKind(Op::FillRoundRect).isEmpty());
    EXPECT_TRUE(g.strings(QStringLiteral("ubf")).isEmpty());
    EXPECT_EQ(g.strings(QStringLiteral("2")).size(), 2); // the weights 2 of groups 1 and 6
    EXPECT_EQ(g.strings(QStringLiteral("hilft anderen")).size(), 1);
    for (const Call &call : g.calls)
        EXPECT_EQ(call.color, QColor(Qt::black));
}

TEST_F(ConductSheetTest, EmptyNamesLeaveTwoBlanksAndTheTitleCanGoOnceOnTheFirstPage)
{
    anna->vorname.clear();
    anna->name.clear();
    EXPECT_EQ(draw(true).strings(QStringLiteral("Beurteilungsbogen für:  ")).size(), 2);

    const RecordingGraphics once = draw(true, ConductSheet::Titles::FirstPageOnly);
    EXPECT_EQ(once.pages(), 2);
    const Call title = only(once.strings(QStringLiteral("Beurteilungsbogen für:  ")));
    EXPECT_EQ(QPointF(title.x, title.y), QPointF(254, 27));
    EXPECT_EQ(once.calls.first().text, title.text);
}

// On the blank sheet too, where the bar is left off, the name ends where the
// bar would begin: it reads the same on both sheets.
TEST_F(ConductSheetTest, ALongSubCategoryNameShrinksToEndBeforeItsBar)
{
    const QString longName = QStringLiteral("Leistungsbereitschaft und Ausdauer");
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        RecordingGraphics g;
        ConductSheet::PrintSubTable(g, 20, 53, 342, 15, *anna, Arbeit, longName, filled);
        const Call name = only(g.strings(longName));
        EXPECT_LT(name.size, 9.5f);
        EXPECT_LE(name.x + RecordingGraphics::widthOf(longName, name.size), 20 + 114 + 3 - 4);
        // The bar's labels keep the size the name would have had.
        if (filled) {
            EXPECT_EQ(g.strings(QStringLiteral("ubf")).value(0).size, 7.0f);
        }
    }
}

// The lowest point a drawing call reaches.
double bottomOf(const Call &call)
{
    switch (call.op) {
    case Op::String:
        return call.y;
    case Op::Line:
        return std::max(call.y, call.h);
    default:
        return call.y + call.h;
    }
}

// Everything is drawn inside the printable area: a table that does not fit
// below the one before it begins a new page under the page's head, and one
// longer than the page goes on over the next pages under its header row
// again; every criterion is drawn once.
TEST_F(ConductSheetTest, WhatDoesNotFitOnThePageGoesOnOnTheNext)
{
    const struct {
        const char *name;
        double height;
        int pages;
        int tables; // header rows drawn
    } cases[] = {
        {"no pages", std::numeric_limits<double>::infinity(), 2, 4},
        {"two tables fit exactly", 213 + 47, 2, 4},
        {"a table a page", 213 + 46, 4, 4},
        {"one criterion a page", 53 + 32, 7, 7},
    };
    const QStringList criteria = {"arbeitet sorgfältig", "führt Hefte ordentlich",      "plant die Arbeit selbst",
                                  "holt sich Hilfe",     "vertritt die eigene Meinung", "hält sich an's Vereinbarte",
                                  "hilft anderen"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingGraphics g;
        g.printableHeight = c.height;
        ConductSheet::PrintPages(g, *anna, true);

        EXPECT_EQ(g.pages(), c.pages);
        EXPECT_EQ(g.strings(QStringLiteral("G")).size(), c.tables);
        for (const QString &criterion : criteria)
            EXPECT_EQ(g.strings(criterion).size(), 1) << criterion.toStdString();
        for (int page = 0; page < g.pages(); ++page) {
            const QList<Call> calls = g.onPage(page);
            EXPECT_EQ(select(calls, [](const Call &call) { return call.text.startsWith(u"Beurteilungsbogen"); }).size(),
                      1)
                << "page " << page;
            EXPECT_EQ(select(calls, [](const Call &call) { return call.text == Arbeit || call.text == Sozial; }).size(),
                      1)
                << "page " << page;
            for (const Call &call : calls)
                EXPECT_LE(bottomOf(call), c.height) << call.text.toStdString() << " on page " << page;
        }
    }
}

TEST_F(ConductSheetTest, NoMainCategoriesDrawNothing)
{
    app->pSentenceDB.reset();
    EXPECT_TRUE(draw(true).calls.isEmpty());
}

} // namespace
