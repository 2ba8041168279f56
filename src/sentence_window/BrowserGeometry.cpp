/*
 * Computes the sentence page's heights in one pass from the row height of the list font and where
 * the collect field stands now. The collect field's new height fixes its top, and the sentence
 * list fills the room between the category lists and that top.
 */
#include "sentence_window/BrowserGeometry.h"

namespace BrowserGeometry {

namespace {

constexpr int BrowserRows = 5;
constexpr int CollectRows = 2;
constexpr int CollectPadding = 8;
constexpr int SentenceListOverlap = 1;
constexpr int GapAboveCollectField = 5;

} // namespace

Fit fit(const Input &input)
{
    Fit fit;
    // A row height of 16 gives 5 × 16 + 2 = 82.
    fit.browserHeight = BrowserRows * input.rowHeight + 2;

    // The bottom edge is taken from the input before the height changes, so the field grows or
    // shrinks upward.
    const int collectBottom = input.collectTop + input.collectHeight;
    const int twoRows = CollectRows * input.rowHeight + CollectPadding;
    // With a row height of 16, twoRows is 40. A field 30 high becomes 40, while a field 60 high
    // gets its base height, or twice that in collect mode.
    if (input.collectHeight <= twoRows)
        fit.collectHeight = twoRows;
    else
        fit.collectHeight = input.collectMode ? 2 * input.collectBaseHeight : input.collectBaseHeight;
    fit.collectTop = collectBottom - fit.collectHeight;

    fit.sentenceListTop = input.browserTop + fit.browserHeight - SentenceListOverlap;
    // Browser top 86, browser height 82 and collect top 371 give a list top of 167 and a height of
    // 371 − 167 − 5 = 199.
    fit.sentenceListHeight = fit.collectTop - fit.sentenceListTop - GapAboveCollectField;
    return fit;
}

} // namespace BrowserGeometry
