/*
 * Turns the sentence list's rows back into text: listText joins the rows with the program's line
 * end and trims the trailing line ends, and storedBlock also drops the Du notice and swaps each
 * line end for CR.
 */
#include "sentence_window/SentenceListBlock.h"

#include "app/EndOfLine.h"
#include "sentence_window/SentenceWindowTexts.h"

namespace SentenceListBlock {

namespace {

// The line end the database uses inside a stored block.
const QString StoredLineEnd = QStringLiteral("\r");

} // namespace

QString listText(const QStringList &rows)
{
    QString text;
    for (const QString &row : rows)
        text += row + Platform::EndOfLine;
    // The loop removes every trailing line end: the rows "a", "", "" give "a\n\n\n", which becomes
    // "a".
    while (text.endsWith(Platform::EndOfLine))
        text.chop(Platform::EndOfLine.size());
    return text;
}

QString storedBlock(QStringList rows)
{
    // Every row equal to the notice is removed before joining, so no empty line is left where the
    // notice stood.
    rows.removeAll(SentenceWindowTexts::NoDuSentencesNotice);
    return listText(rows).replace(Platform::EndOfLine, StoredLineEnd);
}

} // namespace SentenceListBlock
