#pragma once

#include <QString>

// What poppler's tools read from a printed PDF file.
namespace PdfText {

// The text, ligatures such as "ﬂ" spelled out; empty when there is no file.
QString text(const QString &pdf);
// pdfinfo's report (page count, page size).
QString info(const QString &pdf);
// The number of marks "X" standing alone in a text.
int marks(const QString &text);

} // namespace PdfText
