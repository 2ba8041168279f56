#pragma once

#include <QAccessible>
#include <QString>

// The character, word or sentence of a text at an offset, as a screen reader
// asks for it (the word at the caret, say). Qt 6.4 finds it by stepping back
// from the offset to the nearest edge of an item and then forward to the next
// edge. Where the step back ends at the very end of the text (the offset
// behind a last word or sentence) or before its start (a blank at the start),
// the step forward never ends: the program hangs with the teacher's unsaved
// work. Those requests are answered here; every other one goes to Qt, whose
// answer stands.
namespace TextItemAtOffset {

// Whether Qt's own search for the item at `offset` of `text` never ends.
bool hangsInQt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

// The item at `offset`, searched as Qt searches for it, but with the search
// ending at the ends of the text: behind the last item the item is the empty
// one at the end, and a search that stepped back before the start goes on
// from the start.
QString find(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset);

// The answer to a request for the item at `offset` of what `reader` reads:
// Qt's (`askQt`) wherever that comes, ours where it never would.
template <typename AskQt>
QString answer(const QAccessibleTextInterface &reader, int offset, QAccessible::TextBoundaryType boundary,
               int *startOffset, int *endOffset, AskQt askQt)
{
    const QString text = reader.text(0, reader.characterCount());
    if (hangsInQt(text, offset, boundary))
        return find(text, offset, boundary, startOffset, endOffset);
    return askQt(offset, boundary, startOffset, endOffset);
}

} // namespace TextItemAtOffset
