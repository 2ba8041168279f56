// How the conduct-grade sheet shortens a name or criterion that does not fit:
// the longest cut that fits, found by measuring a few cuts, not every one.
#include "printing/FittedText.h"

#include "RecordingGraphics.h"
#include "printing/PainterGraphics.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QString Ellipsis = QStringLiteral("…");

// The first `keep` characters as the sheet draws them when it cuts there:
// without the blanks at their end, followed by "…".
QString cutAfter(const QString &text, qsizetype keep)
{
    QString cut = text.left(keep);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + Ellipsis;
}

// What the sheet has always printed: the whole text where it fits, else the
// cut that keeps the most characters and fits (all but the last at most),
// else "…" alone. `widths[keep]` is the width of the cut after `keep`.
QString longestCutThatFits(const QString &text, const QList<double> &widths, double wholeWidth, double room)
{
    if (wholeWidth <= room)
        return text;
    for (qsizetype keep = text.size() - 1; keep > 0; --keep)
        if (widths[keep] <= room)
            return cutAfter(text, keep);
    return Ellipsis;
}

// A page of a PDF file, set up as the sheet's: one unit a point, text at
// exactly its size in the face the sheet prints in.
struct PrintedPage {
    PrintedPage()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        printer.setPageOrientation(QPageLayout::Landscape);
        painter.begin(&printer);
        painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    }
    ~PrintedPage() { painter.end(); }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
};

// Texts whose cuts try every rule: blanks of all kinds at the end of a cut,
// kerned pairs, characters of two halves (the first half alone measures
// wider than some, narrower than others: "𝔐" and "😀"), marks on a letter,
// a text of blanks only, the shortest texts.
const QStringList Texts = {
    QStringLiteral("Bewältigt auch schwierige Aufgaben stets mit großer Ausdauer"),
    QStringLiteral("Arbeitet  sorgfältig,\u00a0\u00a0genau   und\tzügig   "),
    QStringLiteral("AVAWAY To Ta Ty LT „Übung“ – Fortschritt… f.f,"),
    QStringLiteral("Rechnet 𝔐𝔞𝔱𝔥𝔢 gern 😀😀 und 𝄞 singt"),
    QStringLiteral("Übe\u0332r\u0332 die Stri\u0308che geschrieben"),
    QStringLiteral("     "),
    QStringLiteral("W"),
    QString(),
};

// At every width where the result changes (a cut's width, and just below
// it), in the sizes and weights the sheet prints names and criteria in, the
// result is the cut the search character by character found.
TEST(FittedTextTest, CutsWhereTheSearchCharacterByCharacterCut)
{
    PrintedPage page;
    PainterGraphics g(page.painter);
    const struct {
        float size;
        bool bold;
    } fonts[] = {{8.5f, false}, {6.0f, false}, {9.5f, true}};
    for (const auto &font : fonts) {
        g.setTextSize(font.size);
        g.setBold(font.bold);
        for (const QString &text : Texts) {
            SCOPED_TRACE(QStringLiteral("%1 pt%2: \"%3\"")
                             .arg(font.size)
                             .arg(font.bold ? QStringLiteral(" bold") : QString(), text)
                             .toStdString());
            QList<double> widths;
            for (qsizetype keep = 0; keep <= text.size(); ++keep)
                widths << g.stringWidth(cutAfter(text, keep));
            const double wholeWidth = g.stringWidth(text);
            QList<double> rooms = widths;
            rooms << wholeWidth << -1 << 0;
            for (const double width : QList<double>(rooms))
                rooms << std::nextafter(width, -std::numeric_limits<double>::infinity());
            for (const double room : rooms)
                EXPECT_EQ(fittedText(g, text, room).toStdString(),
                          longestCutThatFits(text, widths, wholeWidth, room).toStdString())
                    << "room " << room;
        }
    }
}

// The rules, with every character 5 units wide.
TEST(FittedTextTest, KeepsWhatFitsBeforeTheEllipsis)
{
    RecordingGraphics g;
    g.setTextSize(10);
    const struct {
        QString text;
        double room;
        QString fitted;
    } cases[] = {
        {QStringLiteral("Sorgfalt und Fleiß"), 90, QStringLiteral("Sorgfalt und Fleiß")},
        {QStringLiteral("Sorgfalt und Fleiß"), 89.9, QStringLiteral("Sorgfalt und Fle…")},
        // The blank after "Sorgfalt" is left off, though it would fit.
        {QStringLiteral("Sorgfalt und Fleiß"), 54.9, QStringLiteral("Sorgfalt…")},
        {QStringLiteral("Sorgfalt   und"), 60, QStringLiteral("Sorgfalt…")},
        {QStringLiteral("Sorgfalt"), 10, QStringLiteral("S…")},
        // Not even one character fits.
        {QStringLiteral("Sorgfalt"), 9.9, Ellipsis},
        {QStringLiteral("   Sorgfalt"), 15, Ellipsis},
        {QString(), -1, Ellipsis},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fittedText(g, c.text, c.room).toStdString(), c.fitted.toStdString())
            << c.text.toStdString() << " in " << c.room;
}

// Graphics that counts how often a width is asked for.
class CountingGraphics : public RecordingGraphics {
public:
    double stringWidth(const QString &text) const override
    {
        ++measured;
        return RecordingGraphics::stringWidth(text);
    }
    mutable qsizetype measured = 0;
};

// The longest text the criteria editor takes, and four times as much, which
// another tool may write: cut short after a few measurements, however much
// of it fits.
TEST(FittedTextTest, ALongTextIsMeasuredAFewTimesOnly)
{
    for (const qsizetype length : {32767, 4 * 32767}) {
        const QString text = QStringLiteral("Arbeitet mit. ").repeated(length / 14 + 1).left(length);
        const double whole = RecordingGraphics::widthOf(text, 12);
        for (const double room : {40.0, whole / 2, whole - 1}) {
            SCOPED_TRACE(QStringLiteral("%1 characters into %2").arg(length).arg(room).toStdString());
            CountingGraphics g;
            g.setTextSize(12);
            const QString fitted = fittedText(g, text, room);
            EXPECT_TRUE(fitted.endsWith(Ellipsis));
            EXPECT_LE(RecordingGraphics::widthOf(fitted, 12), room);
            // The whole text once, then steps back from its end that double
            // and halve: twice as many as its length can be halved.
            EXPECT_LE(g.measured, 1 + 2 * qsizetype(std::ceil(std::log2(double(length)))));
        }
    }
}

} // namespace
