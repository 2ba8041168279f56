#pragma once

#include <QList>
#include <QString>

// What poppler's tools read from a printed PDF file.
namespace PdfText {

// The text, ligatures such as "ﬂ" spelled out; empty when there is no file.
QString text(const QString &pdf);
// pdfinfo's report (page count, page size).
QString info(const QString &pdf);
// The number of marks "X" standing alone in a text.
int marks(const QString &text);

// The size at which every piece of text stands on the page, in points: the
// size its content stream sets times the scale of the text and current
// matrices, in the order drawn.
QList<double> textSizes(const QString &pdf);

// A word as pdftotext places it: its box in points from the top left corner
// of the page.
struct Word {
    QString text;
    int page = 0; // from 1
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
QList<Word> words(const QString &pdf);

} // namespace PdfText
