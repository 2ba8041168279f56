#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the page "Nummerneingabe", without widgets: how the two number
// fields are read, how the arrows step the line number, and what is shown
// when a number has no line in the form the preferences ask for.
namespace NumberEntry {

// Typing that pauses this long has finished a number.
inline constexpr int TypingPauseMs = 800;

// The number a field holds: the number at the start of its text, a fraction
// cut off toward zero; 0 for an empty text or one without a leading number.
qint64 fieldNumber(const QString &text);

// Both numbers are greater than 0; only then is a line looked up.
bool isComplete(qint64 sentenceNumber, qint64 lineNumber);

// The line number field's text after a click on the upper or lower arrow:
// its number plus or minus one, rounded to a whole number. There is no upper
// bound ("99" gives "100"); the lower arrow never gives less than "1".
QString stepUp(const QString &lineText);
QString stepDown(const QString &lineText);

// The line of the other form stands in for a line missing in the form asked
// for; the sheet says which form is shown, or that there is none.
struct MissingLine {
    QString message;
    bool otherFormUsed = false;
};
// `otherLine` is the line found in the other form ("" when none); `du` says
// whether the Du form was asked for.
MissingLine missingLine(const QString &otherLine, bool du);

} // namespace NumberEntry
