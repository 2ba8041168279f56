/*
 * Turns the newline-joined texts of the phrasing queries into rows for the sentence window's
 * lists, and maps a stored class level and a pick to what the window shows. Each function depends
 * only on its arguments.
 */
#include "sentence_window/BrowserContent.h"

#include "app/EndOfLine.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <algorithm>

namespace BrowserContent {

namespace {} // namespace

QStringList categoryRows(const QString &lines)
{
    // SkipEmptyParts drops blank lines and a trailing line end, so "A\n\nB\n" gives the two rows
    // "A" and "B".
    return lines.split(Platform::EndOfLine, Qt::SkipEmptyParts);
}

QString sentenceListText(const QString &block, bool useDu)
{
    // The check works on a copy with every line end removed, so a Du block of bare line ends also
    // counts as empty. An empty normal-form block is returned unchanged.
    if (useDu && QString(block).remove(Platform::EndOfLine).isEmpty())
        return SentenceWindowTexts::NoDuSentencesNotice;
    return block;
}

QStringList sentenceRows(const QString &text)
{
    QStringList rows;
    // Splitting an empty string would give one empty row, which would make six blank rows instead
    // of five.
    if (!text.isEmpty())
        rows = text.split(Platform::EndOfLine);
    for (int i = 0; i < EmptySentenceRows; ++i)
        rows << QString();
    return rows;
}

qint64 offeredClassLevel(qint64 storedClass)
{
    // For example, a stored 0 gives 1 and a stored 42 gives 10.
    return std::clamp(storedClass, LowestClassLevel, HighestClassLevel);
}

QString collected(const QString &fieldText, const QString &sentence, bool append)
{
    // Appending to an empty field still puts the blank first: "" and "Satz" give " Satz".
    return append ? fieldText + QLatin1Char(' ') + sentence : sentence;
}

} // namespace BrowserContent
