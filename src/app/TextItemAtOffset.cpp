#include "app/TextItemAtOffset.h"

#include <QTextBoundaryFinder>

#include <optional>

namespace {

std::optional<QTextBoundaryFinder::BoundaryType> finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        // Lines, paragraphs and the whole text are found without stepping.
        return std::nullopt;
    }
}

// The offset Qt steps back from, or nothing where Qt answers without a
// search: an empty text, an offset outside it, the character at the end.
std::optional<qsizetype> searchedFrom(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const qsizetype from = offset == -1 ? text.size() : offset;
    if (text.isEmpty() || from < 0 || from > text.size() || !finderType(boundary))
        return std::nullopt;
    if (from == text.size() && boundary == QAccessible::CharBoundary)
        return std::nullopt;
    return from;
}

bool atItemEdge(const QTextBoundaryFinder &finder)
{
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// The step back: the edge at or before `from`; at the start the search stops
// without asking, and before the start (-1) when it began at the start
// without an edge there.
QTextBoundaryFinder steppedBack(const QString &text, qsizetype from, QAccessible::TextBoundaryType boundary)
{
    QTextBoundaryFinder finder(*finderType(boundary), text);
    finder.setPosition(from);
    while (!atItemEdge(finder) && finder.toPreviousBoundary() > 0) {
    }
    return finder;
}

} // namespace

namespace TextItemAtOffset {

bool hangsInQt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const auto from = searchedFrom(text, offset, boundary);
    if (!from)
        return false;
    const qsizetype edge = steppedBack(text, *from, boundary).position();
    return edge < 0 || edge >= text.size();
}

QString find(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    const auto from = searchedFrom(text, offset, boundary);
    if (!from)
        return QString();
    QTextBoundaryFinder finder = steppedBack(text, *from, boundary);
    if (finder.position() < 0)
        finder.toStart();
    *startOffset = int(finder.position());
    qsizetype next = finder.position();
    while (next >= 0 && next < text.size()) {
        next = finder.toNextBoundary();
        if (atItemEdge(finder))
            break;
    }
    *endOffset = next < 0 ? int(text.size()) : int(next);
    return text.mid(*startOffset, *endOffset - *startOffset);
}

} // namespace TextItemAtOffset
