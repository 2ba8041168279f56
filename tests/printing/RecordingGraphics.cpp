/*
 * RecordingGraphics implements Graphics without drawing anything. Each drawing call goes through
 * record, which appends a Call holding the arguments together with the colour, text size, bold
 * flag and font in effect at that moment. The query methods filter this list afterwards by kind,
 * by text or by page, using NextPage calls as page breaks.
 */
#include "RecordingGraphics.h"

QList<RecordingGraphics::Call> RecordingGraphics::ofKind(Op op) const
{
    QList<Call> found;
    for (const Call &call : calls)
        if (call.op == op)
            found.append(call);
    return found;
}

QList<RecordingGraphics::Call> RecordingGraphics::strings(const QString &text) const
{
    QList<Call> found;
    for (const Call &call : calls)
        if (call.op == String && call.text == text)
            found.append(call);
    return found;
}

QList<RecordingGraphics::Call> RecordingGraphics::onPage(int page) const
{
    QList<Call> found;
    // Pages count from 0: calls before the first NextPage belong to page 0, and the breaks
    // themselves are never returned.
    int current = 0;
    for (const Call &call : calls) {
        if (call.op == NextPage)
            ++current;
        else if (current == page)
            found.append(call);
    }
    return found;
}

int RecordingGraphics::pages() const
{
    // An empty recording is still one page, and each break adds one more.
    return int(ofKind(NextPage).size()) + 1;
}

void RecordingGraphics::record(Op op, const QString &text, double x, double y, double w, double h)
{
    // The state is taken at call time, so tests can check which colour or size each single call
    // was made with.
    calls.append({op, text, x, y, w, h, color(), textSize(), bold(), textFont()});
}

void RecordingGraphics::drawString(const QString &text, double x, double y)
{
    record(String, text, x, y, 0, 0);
}

// Measures with the same formula tests use: "gut" at size 7 is 0.5 × 7 × 3 = 10.5 wide.
double RecordingGraphics::stringWidth(const QString &text) const
{
    return widthOf(text, textSize());
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    record(Line, {}, x1, y1, x2, y2);
}

void RecordingGraphics::fillRect(double x, double y, double width, double height)
{
    record(FillRect, {}, x, y, width, height);
}

void RecordingGraphics::drawRect(double x, double y, double width, double height)
{
    record(Rect, {}, x, y, width, height);
}

// The arc sizes are not recorded, only the rectangle.
void RecordingGraphics::drawRoundRect(double x, double y, double width, double height, double, double)
{
    record(RoundRect, {}, x, y, width, height);
}

void RecordingGraphics::fillRoundRect(double x, double y, double width, double height, double, double)
{
    record(FillRoundRect, {}, x, y, width, height);
}

void RecordingGraphics::nextPage()
{
    record(NextPage, {}, 0, 0, 0, 0);
}
