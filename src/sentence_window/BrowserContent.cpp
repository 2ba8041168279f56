#include "sentence_window/BrowserContent.h"

#include "sentence_window/SentenceWindowTexts.h"

#include <algorithm>

namespace BrowserContent {

namespace {

const QString LineEnd = QStringLiteral("\n");

} // namespace

QStringList categoryRows(const QString &lines)
{
    return lines.split(LineEnd, Qt::SkipEmptyParts);
}

QString sentenceListText(const QString &block, bool useDu)
{
    if (useDu && QString(block).remove(LineEnd).isEmpty())
        return SentenceWindowTexts::NoDuSentencesNotice;
    return block;
}

QStringList sentenceRows(const QString &text)
{
    QStringList rows;
    if (!text.isEmpty())
        rows = text.split(LineEnd);
    for (int i = 0; i < EmptySentenceRows; ++i)
        rows << QString();
    return rows;
}

qint64 offeredClassLevel(qint64 storedClass)
{
    return std::clamp(storedClass, LowestClassLevel, HighestClassLevel);
}

QString collected(const QString &fieldText, const QString &sentence, bool append)
{
    return append ? fieldText + QLatin1Char(' ') + sentence : sentence;
}

} // namespace BrowserContent
