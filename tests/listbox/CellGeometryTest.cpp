// Where the rating cells draw, recorded call by call.
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include "../printing/RecordingGraphics.h"

#include <QSize>

#include <gtest/gtest.h>

namespace {

using Op = RecordingGraphics::Op;

// The x of each recorded call, in drawing order.
QList<double> xs(const QList<RecordingGraphics::Call> &calls)
{
    QList<double> found;
    for (const auto &call : calls)
        found.append(call.x);
    return found;
}

TEST(CellGeometryTest, ARatingCellLaysItsSixSegmentsOutFromItsWidth)
{
    RatingCell cell(3, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"), nullptr, nullptr);
    RecordingGraphics g;
    // A 69 by 20 cell gives segments 10 wide.
    cell.cellPaint(g, QSize(69, 20), 0);
    EXPECT_EQ(cell.pSegmentWidth, 10);

    // The outlines start at x 3 and step by the segment width. With y 3 and height 14, they leave
    // 3 pixels above and below in the 20-high cell.
    const auto outlines = g.ofKind(Op::RoundRect);
    EXPECT_EQ(xs(outlines), (QList<double>{3, 13, 23, 33, 43, 53}));
    for (const auto &outline : outlines) {
        EXPECT_EQ(outline.y, 3);
        EXPECT_EQ(outline.w, 10);
        EXPECT_EQ(outline.h, 14);
        EXPECT_EQ(outline.color, QColor(136, 136, 136));
    }
    const auto fills = g.ofKind(Op::FillRect);
    // Each fill sits 1 pixel inside its outline, which is why it is 8 by 12 rather than 10 by 14.
    EXPECT_EQ(xs(fills), (QList<double>{4, 14, 24, 34, 44, 54}));
    EXPECT_EQ(fills.first().w, 8);
    EXPECT_EQ(fills.first().h, 12);

    // Labels centred in their segments on baseline 13, in the system font at
    // 11; "o" once white and once dark over it.
    const auto labels = g.ofKind(Op::String);
    ASSERT_EQ(labels.size(), 6);
    for (const auto &label : labels) {
        EXPECT_EQ(label.y, 13);
        EXPECT_EQ(label.size, 11);
        EXPECT_EQ(label.font, QStringLiteral("System"));
    }
    const double width = RecordingGraphics::widthOf(QStringLiteral("--"), 11);
    // "--" is centred in the second segment, which starts at x 13 and is 10 wide.
    EXPECT_DOUBLE_EQ(g.strings(QStringLiteral("--")).first().x, 13 + (10 - width) / 2);
    const auto o = g.strings(QStringLiteral("o"));
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o.at(0).color, QColor(255, 255, 255));
    EXPECT_EQ(o.at(1).color, QColor(51, 51, 51));
    // "+" is drawn in the same grey as the outlines.
    EXPECT_EQ(g.strings(QStringLiteral("+")).first().color, QColor(136, 136, 136));
}

TEST(CellGeometryTest, AResultBarLaysItsFourSegmentsOutAndFillsInProportion)
{
    // The result 2.5 is shown on a bar of 4 segments.
    RatingResultCell cell(2.5, 4, QStringLiteral("A"), QString(), nullptr);
    RecordingGraphics g;
    g.setTextSize(13);
    // An 89 by 20 cell gives segments 20 wide, starting at x 3.
    cell.cellPaint(g, QSize(89, 20), 0);
    EXPECT_EQ(cell.pSegmentWidth, 20);
    EXPECT_EQ(xs(g.ofKind(Op::RoundRect)), (QList<double>{3, 23, 43, 63}));
    const auto green = g.ofKind(Op::FillRoundRect);
    ASSERT_EQ(green.size(), 1);
    // A single green fill, 49 wide for 2.5 of the four 20-wide segments.
    EXPECT_EQ(green.first().w, 49);
    EXPECT_EQ(green.first().h, 14);
    const auto sgt = g.strings(QStringLiteral("sgt"));
    ASSERT_EQ(sgt.size(), 1);
    // The "sgt" label is placed so that its right edge ends at x 80.
    EXPECT_DOUBLE_EQ(sgt.first().x + RecordingGraphics::widthOf(QStringLiteral("sgt"), 13), 80);
    EXPECT_EQ(sgt.first().size, 13) << "the labels keep the list's text size";
}

} // namespace
