/*
 * Reads the two number fields of the number-entry page, steps the line number for the arrow
 * buttons, and chooses the message shown when a number has no line in the form asked for. Each
 * function depends only on its arguments.
 */
#include "sentence_window/NumberEntry.h"

#include "app/NumberText.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <algorithm>
#include <cmath>

namespace NumberEntry {

namespace {

constexpr qint64 LowestLine = 1;

// To the nearest whole number, within the range a line number can take.
qint64 rounded(double value)
{
    // The value is clamped before std::llround, because llround has no defined result outside the
    // long long range. 9.0e18 lies just below the qint64 maximum.
    constexpr double limit = 9.0e18;
    return std::llround(std::clamp(value, -limit, limit));
}

} // namespace

qint64 fieldNumber(const QString &text)
{
    return leadingInteger(text);
}

bool isComplete(qint64 sentenceNumber, qint64 lineNumber)
{
    return sentenceNumber > 0 && lineNumber > 0;
}

QString stepUp(const QString &lineText)
{
    // A text whose number is 2.6 gives 3.6, which is rounded to "4".
    return QString::number(rounded(leadingNumber(lineText) + 1));
}

QString stepDown(const QString &lineText)
{
    // The floor is applied after rounding: a number of 0.3 gives −0.7, which rounds to −1 and is
    // raised to "1".
    return QString::number(std::max(rounded(leadingNumber(lineText) - 1), LowestLine));
}

MissingLine missingLine(const QString &otherLine, bool du)
{
    // With no line in the other form either, nothing stands in, so otherFormUsed stays false.
    if (otherLine.isEmpty())
        return {SentenceWindowTexts::NoLineForNumber, false};
    return {du ? SentenceWindowTexts::NoDuLineNormalUsed : SentenceWindowTexts::NoNormalLineDuUsed, true};
}

} // namespace NumberEntry
