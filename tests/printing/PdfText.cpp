/*
 * Reads a printed PDF back for the tests. Text, the info report and word boxes come from poppler's
 * pdftotext and pdfinfo, run as child processes. textSizes instead scans the file's raw content
 * streams. streams() cuts out every stream, inflating those marked FlateDecode, and textSizes runs
 * their tokens through a small interpreter of PDF operators: q/Q save and restore the current
 * matrix, cm multiplies into it, and Tf sets the font size, so each Tm yields one size on the
 * page.
 */
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Failures are recorded with EXPECT and the test goes on; standard output is returned whatever
    // happened, empty when the tool wrote nothing.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The content streams of a PDF file, inflated where they are compressed.
QList<QByteArray> streams(const QString &pdf)
{
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QByteArray bytes = file.readAll();
    QList<QByteArray> found;
    for (qsizetype at = bytes.indexOf("stream"); at >= 0; at = bytes.indexOf("stream", at + 6)) {
        // The search for "stream" also hits the tail of every "endstream".
        if (at > 0 && bytes[at - 1] == 'd')
            continue; // "endstream"
        qsizetype begin = at + 6;
        // A stream keyword is followed by CRLF or LF; a "stream" without either is not a stream
        // start and is skipped.
        if (bytes.mid(begin, 2) == "\r\n")
            begin += 2;
        else if (bytes.mid(begin, 1) == "\n")
            ++begin;
        else
            continue;
        const qsizetype end = bytes.indexOf("endstream", begin);
        if (end < 0)
            break;
        // The dictionary runs from the last " obj" before the keyword up to it, so the filter
        // check sees only this object's own dictionary.
        const qsizetype object = bytes.lastIndexOf(" obj", at);
        const QByteArray dictionary = bytes.mid(object, at - object);
        QByteArray data = bytes.mid(begin, end - begin);
        if (dictionary.contains("/FlateDecode")) {
            // qUncompress wants zlib data behind the expected size; it grows
            // its buffer when the guess is short.
            const quint32 guess = quint32(data.size()) * 8;
            // Four bytes of the guessed size in big-endian order, e.g. 100 compressed bytes give a
            // guess of 800: 00 00 03 20.
            QByteArray sized(4, '\0');
            for (int i = 0; i < 4; ++i)
                sized[i] = char((guess >> (24 - 8 * i)) & 0xff);
            data = qUncompress(sized + data);
        }
        found << data;
        // The loop's own +6 then resumes the search at end + 9, just past the nine letters of
        // "endstream".
        at = end + 3; // the search goes on behind "endstream"
    }
    return found;
}

using Matrix = std::array<double, 6>;

// m1 then m2, as PDF concatenates matrices.
Matrix times(const Matrix &m1, const Matrix &m2)
{
    // Matrices are [a b c d e f], standing for the 3x3 matrix with rows (a b 0), (c d 0) and (e f
    // 1), multiplied with points as row vectors.
    return {m1[0] * m2[0] + m1[1] * m2[2],         m1[0] * m2[1] + m1[1] * m2[3],
            m1[2] * m2[0] + m1[3] * m2[2],         m1[2] * m2[1] + m1[3] * m2[3],
            m1[4] * m2[0] + m1[5] * m2[2] + m2[4], m1[4] * m2[1] + m1[5] * m2[3] + m2[5]};
}

Matrix lastSix(const QList<double> &operands)
{
    // Fewer than six operands give the identity, so a malformed cm or Tm changes nothing.
    Matrix m{1, 0, 0, 1, 0, 0};
    if (operands.size() >= 6)
        for (int i = 0; i < 6; ++i)
            m[i] = operands[operands.size() - 6 + i];
    return m;
}

} // namespace

namespace PdfText {

QList<double> textSizes(const QString &pdf)
{
    QList<double> sizes;
    for (const QByteArray &stream : streams(pdf)) {
        // Each stream starts afresh with the identity matrix and an empty save stack.
        Matrix current{1, 0, 0, 1, 0, 0};
        QList<Matrix> saved;
        QList<double> operands;
        double fontSize = 0;
        // simplified() collapses all whitespace to single spaces, so splitting on ' ' yields the
        // tokens; a token such as "(Name)Tj" is neither a number nor an operator handled here.
        for (const QByteArray &token : stream.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands << value;
                continue;
            }
            if (token == "q") {
                saved << current;
            } else if (token == "Q" && !saved.isEmpty()) {
                current = saved.takeLast();
            } else if (token == "cm") {
                current = times(lastSix(operands), current);
            } else if (token == "Tf" && !operands.isEmpty()) {
                // A font name such as "/F1" does not clear the operands, so after "/F1 9 Tf" the
                // last operand is the size, 9.
                fontSize = operands.last();
            } else if (token == "Tm") {
                // The height of an em on the page: the length of the
                // transformed vertical unit.
                const Matrix m = times(lastSix(operands), current);
                // Example: after "1 Tf" and "9 0 0 9 72 700 Tm" under the identity, the vertical
                // unit becomes (0, 9), and hypot gives a size of 9 points.
                sizes << fontSize * std::hypot(m[2], m[3]);
            }
            // Only operator tokens end an operand list; names stay so that Tf still finds its size
            // after the font name.
            if (!token.startsWith('/'))
                operands.clear();
        }
    }
    return sizes;
}

QList<Word> words(const QString &pdf)
{
    // With -bbox, pdftotext writes XHTML with page and word elements carrying the box of each
    // word; "-" sends it to standard output.
    QXmlStreamReader xml(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QList<Word> found;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Pages are numbered from 1 in the order their elements appear.
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto at = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
            Word word{{}, page, at("xMin"), at("yMin"), at("xMax"), at("yMax")};
            word.text = xml.readElementText();
            found << word;
        }
    }
    return found;
}

QString text(const QString &pdf)
{
    // Compatibility normalisation spells ligatures out, e.g. "ﬂ" becomes "fl", so tests can search
    // plain words.
    return poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
}

QString info(const QString &pdf)
{
    return poppler(QStringLiteral("pdfinfo"), {pdf});
}

int marks(const QString &text)
{
    // An X counts only with no non-space on either side, so "X" between spaces counts but "XY" or
    // "aX" does not.
    return int(text.count(QRegularExpression(QStringLiteral("(?<!\\S)X(?!\\S)"))));
}

} // namespace PdfText
