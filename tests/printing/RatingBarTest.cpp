/*
 * Tests the printed rating bar by drawing it into a RecordingGraphics and checking each recorded
 * call's kind, rectangle, colour and text size in order. For one bar the recorded order is the
 * green fill, then one grey outline per segment, then one dark-grey label per segment. A
 * KNRatingBarCanvas widget is painted by grabbing it, and its colours are then read back from
 * pixels. The last test checks that KNFormText shows text at pixel size 9 after Open, whatever
 * size it had before.
 */
#include "printing/RatingBar.h"

#include "RecordingGraphics.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Call = RecordingGraphics::Call;
const QColor Green(0x00, 0xFF, 0x00);
const QColor LightGrey(0xCC, 0xCC, 0xCC);
const QColor DarkGrey(0x33, 0x33, 0x33);

struct FillCase {
    double value;
    double fill;
};

// The printed main-category bar: 212 x 14 at (150, 35), segments 50 wide,
// the bar 200 long from x 153.
TEST(RatingBarTest, FillGrowsInWholePercentOfTheBar)
{
    // The fill is a whole percent of the 200-unit bar: 2.5 of 4 is 62.5 %, cut to 62 %, which is
    // 124 units, and 3.99 gives 99 % or 198. Values below 0 or NaN fill nothing, and values above
    // the maximum fill the whole bar.
    const FillCase cases[] = {{0, 0},
                              {1, 50},
                              {2, 100},
                              {3, 150},
                              {4, 200},
                              {2.5, 124},
                              {3.99, 198},
                              {5, 200},
                              {-1, 0},
                              {std::nan(""), 0},
                              {std::numeric_limits<double>::infinity(), 200}};
    for (const FillCase &c : cases) {
        RecordingGraphics g;
        // The return value is the segment width: 200 divided over 4 segments gives 50.
        EXPECT_EQ(PrintRatingBar(g, 150, 35, 212, 14, c.value, 4, 6), 50);
        const QList<Call> fills = g.ofKind(RecordingGraphics::FillRoundRect);
        ASSERT_EQ(fills.size(), 1);
        EXPECT_EQ(fills[0].x, 153);
        // The fill is 2 below the bar's top, at 37, and 5 high.
        EXPECT_EQ(fills[0].y, 37);
        EXPECT_EQ(fills[0].w, c.fill) << "value " << c.value;
        EXPECT_EQ(fills[0].h, 5);
        EXPECT_EQ(fills[0].color, Green);
    }
}

TEST(RatingBarTest, OutlinesThenLabelsRightAlignedPastEachSegment)
{
    RecordingGraphics g;
    // The bar is 116 long, 12 less than the width of 128, so each of the 4 segments is 29 wide and
    // the first starts at 137, 3 in from x.
    PrintRatingBar(g, 134, 55, 128, 12, 2, 4, 7); // a printed sub-category bar
    // One fill, four outlines and four labels, in that order.
    ASSERT_EQ(g.calls.size(), 9);
    EXPECT_EQ(g.calls[0].op, RecordingGraphics::FillRoundRect);
    EXPECT_EQ(g.calls[0].w, 58); // 50 % of 116
    const QStringList labels = {"ubf", "bfr", "gut", "sgt"};
    for (int k = 0; k < 4; ++k) {
        const Call &outline = g.calls[1 + k];
        EXPECT_EQ(outline.op, RecordingGraphics::RoundRect);
        EXPECT_EQ(outline.x, 137 + 29 * k);
        EXPECT_EQ(outline.y, 56);
        EXPECT_EQ(outline.w, 29);
        EXPECT_EQ(outline.h, 5);
        EXPECT_EQ(outline.color, LightGrey);
        EXPECT_EQ(outline.size, 7.0f);

        const Call &label = g.calls[5 + k];
        EXPECT_EQ(label.op, RecordingGraphics::String);
        EXPECT_EQ(label.text, labels[k]);
        EXPECT_EQ(label.color, DarkGrey);
        EXPECT_EQ(label.y, 65);
        // Each label is placed so that its right edge, measured with the recorder's character
        // width, ends 6 past its segment's right end.
        EXPECT_DOUBLE_EQ(label.x + RecordingGraphics::widthOf(labels[k], 7), 137 + 29 * (k + 1) + 6);
    }
    // What the bar leaves behind for whoever draws next.
    EXPECT_EQ(g.color(), DarkGrey);
    EXPECT_EQ(g.textSize(), 7.0f);
}

TEST(RatingBarTest, SegmentsBeyondTheFourthHaveNoLabelAndNoSegmentsDrawNothing)
{
    RecordingGraphics five;
    // With five segments, value 5 of 5 fills all five segments of 20, which is 100.
    EXPECT_EQ(PrintRatingBar(five, 0, 0, 109, 12, 5, 5, 8), 20);
    EXPECT_EQ(five.ofKind(RecordingGraphics::RoundRect).size(), 5);
    const QList<Call> labels = five.ofKind(RecordingGraphics::String);
    ASSERT_EQ(labels.size(), 5);
    // Only four labels exist, so the fifth segment gets an empty string and is still drawn.
    EXPECT_EQ(labels[4].text, QString());
    EXPECT_EQ(five.ofKind(RecordingGraphics::FillRoundRect)[0].w, 100);

    RecordingGraphics none;
    // Zero segments returns a width of 0 and records no call at all.
    EXPECT_EQ(PrintRatingBar(none, 0, 0, 212, 16, 1, 0, 8), 0);
    EXPECT_TRUE(none.calls.isEmpty());
}

TEST(RatingBarTest, CanvasDrawsTheBarOverItsBounds)
{
    KNRatingBarCanvas bar;
    EXPECT_EQ(bar.max, 4);
    EXPECT_EQ(bar.value, 0.0);
    // The segment width stays 0 until the first paint computes it.
    EXPECT_EQ(bar.pSegmentWidth, 0);
    EXPECT_EQ(bar.pFontSize, 6);

    bar.resize(212, 16);
    bar.setValue(2);
    QImage half = bar.grab().toImage();
    EXPECT_EQ(bar.pSegmentWidth, 50);
    // Green up to x 103 (3 + 100), none beyond, on the fill's middle row.
    EXPECT_EQ(half.pixelColor(60, 5), Green);
    EXPECT_NE(half.pixelColor(120, 5), Green);

    bar.setMax(2); // shows at the next paint: the same value now fills it
    EXPECT_EQ(bar.max, 2);
    const QImage full = bar.grab().toImage();
    // setMax only stores the maximum; the segment width is computed again at the grab that paints
    // it.
    EXPECT_EQ(bar.pSegmentWidth, 101);
    EXPECT_EQ(full.pixelColor(150, 5), Green);
}

TEST(RatingBarTest, FormTextShowsSizeNineOnceOpen)
{
    KNFormText text;
    QFont large = text.font();
    large.setPixelSize(14);
    text.setFont(large);
    text.Open();
    EXPECT_EQ(text.font().pixelSize(), 9);
}

} // namespace
