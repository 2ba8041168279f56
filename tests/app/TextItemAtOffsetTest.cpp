// The word at the caret, and every other piece of a text a screen reader
// asks for, comes back: as Qt answers it wherever Qt answers, and bounded
// where Qt's own search would never end. Qt's answers come from a program of
// their own (qt_text_answers), which can be left hanging.
#include "TextRequestCases.h"

#include "app/TextItemAtOffset.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <tuple>

namespace {

using Case = std::tuple<int, int, int>; // text, offset, boundary
using QtAnswers = std::map<Case, QString>;

// Runs the program that puts every request to Qt alone and reads its output, one request per line:
// text index, offset, boundary number, then the answer. Fields from the fourth on are joined back
// with single blanks, so an answer such as "0 4 416e6e61" stays one value. Lines with fewer than
// four fields, such as the empty one after the last line break, are skipped.
QtAnswers askQtAlone()
{
    QProcess qt;
    qt.start(QStringLiteral(KELVARO_QT_TEXT_ANSWERS), {});
    // A program still running after a minute fails this expectation, yet whatever it printed so
    // far is still read.
    EXPECT_TRUE(qt.waitForFinished(60000));
    QtAnswers answers;
    for (const QByteArray &line : qt.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 4)
            answers[{fields[0].toInt(), fields[1].toInt(), fields[2].toInt()}] =
                QString::fromLatin1(fields.mid(3).join(' '));
    }
    return answers;
}

// Formats our answer the way Qt's answers are printed: start, end and the piece's UTF-8 bytes in
// hex, so blanks and line breaks in the piece cannot split fields. "Anna" from 0 to 4 becomes "0 4
// 416e6e61".
QString ours(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const TextRequestCases::PlainReader reader(text);
    int start = 0;
    int end = 0;
    // PlainReader overrides no textAtOffset, so the lambda hands each lookup to Qt's own
    // implementation.
    const QString piece = TextItemAtOffset::answer(reader, offset, boundary, &start, &end,
                                                   [&reader](int at, QAccessible::TextBoundaryType type, int *s,
                                                             int *e) { return reader.textAtOffset(at, type, s, e); });
    return QStringLiteral("%1 %2 %3").arg(start).arg(end).arg(QString::fromLatin1(piece.toUtf8().toHex()));
}

TEST(TextItemAtOffsetTest, QtsAnswerStandsWhereverItComesAndTheRestIsAPieceOfTheText)
{
    const QtAnswers qt = askQtAlone();
    const QStringList texts = TextRequestCases::texts();
    int hanging = 0;
    for (const auto &[request, qtAnswer] : qt) {
        const auto [t, offset, boundaryNumber] = request;
        const auto boundary = QAccessible::TextBoundaryType(boundaryNumber);
        const QString &text = texts[t];
        SCOPED_TRACE(QStringLiteral("%1 at %2, boundary %3").arg(text).arg(offset).arg(boundaryNumber).toStdString());
        // The prediction must match the table both ways: a request marked "hangs" must be
        // predicted, and an answered one must not be.
        EXPECT_EQ(TextItemAtOffset::hangsInQt(text, offset, boundary), qtAnswer == QLatin1String("hangs"));
        if (qtAnswer != QLatin1String("hangs")) {
            EXPECT_EQ(ours(text, offset, boundary).toStdString(), qtAnswer.toStdString());
            continue;
        }
        // Where Qt never finishes there is no answer to compare, so only the bounds are checked: a
        // range inside the text, and a piece equal to that slice.
        ++hanging;
        int start = 0;
        int end = 0;
        const QString piece = TextItemAtOffset::find(text, offset, boundary, &start, &end);
        EXPECT_TRUE(0 <= start && start <= end && end <= text.size()) << start << " " << end;
        EXPECT_EQ(piece, text.mid(start, end - start));
    }
    // Each text is asked at size + 4 offsets for every boundary. "Anna" gives 8 × 6 = 48 lines, so
    // a missing or extra line fails here.
    EXPECT_EQ(qt.size(), size_t(std::accumulate(texts.begin(), texts.end(), 0, [](int sum, const QString &text) {
                  return sum + int(text.size() + 4) * int(TextRequestCases::boundaries().size());
              })));
    EXPECT_GT(hanging, 0) << "the table holds requests Qt never answers";
}

TEST(TextItemAtOffsetTest, BehindTheLastWordIsTheEmptyWordAtTheEndAndABlankAtTheStartIsAPieceOfItsOwn)
{
    struct Expected {
        QString text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        QString piece;
        int start;
        int end;
    };
    // Every row is a request Qt never finishes, which the assertion below checks, so these rows
    // pin what find gives in that branch.
    const Expected table[] = {
        {QStringLiteral("Anna"), 4, QAccessible::WordBoundary, QString(), 4, 4},
        {QStringLiteral("Anna"), -1, QAccessible::WordBoundary, QString(), 4, 4},
        {QStringLiteral("Anna."), 5, QAccessible::SentenceBoundary, QString(), 5, 5},
        {QStringLiteral(" Anna"), 0, QAccessible::WordBoundary, QStringLiteral(" "), 0, 1},
        {QStringLiteral("  "), 0, QAccessible::WordBoundary, QStringLiteral("  "), 0, 2},
    };
    for (const Expected &expected : table) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(expected.text).arg(expected.offset).toStdString());
        ASSERT_TRUE(TextItemAtOffset::hangsInQt(expected.text, expected.offset, expected.boundary));
        // Seeded with -9, so an output that find leaves unwritten fails the check.
        int start = -9;
        int end = -9;
        EXPECT_EQ(TextItemAtOffset::find(expected.text, expected.offset, expected.boundary, &start, &end),
                  expected.piece);
        EXPECT_EQ(start, expected.start);
        EXPECT_EQ(end, expected.end);
    }
}

} // namespace
