#include "sentence_window/SentenceListBlock.h"

#include "sentence_window/SentenceWindowTexts.h"

namespace SentenceListBlock {

namespace {

const QString LineEnd = QStringLiteral("\n");
const QString StoredLineEnd = QStringLiteral("\r");

} // namespace

QString listText(const QStringList &rows)
{
    QString text;
    for (const QString &row : rows)
        text += row + LineEnd;
    while (text.endsWith(LineEnd))
        text.chop(LineEnd.size());
    return text;
}

QString storedBlock(QStringList rows)
{
    rows.removeAll(SentenceWindowTexts::NoDuSentencesNotice);
    return listText(rows).replace(LineEnd, StoredLineEnd);
}

} // namespace SentenceListBlock
