/*
 * Cuts decoded import text into lines, and lines into tab fields. Field access checks its bounds,
 * so a short line reads as empty fields.
 */
#include "phrasing/TextLines.h"

QStringList TextLines::splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // A CR directly followed by LF is a single line end: "a\r\nb" gives "a" and "b", with no
        // empty line between them.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

QStringList TextLines::splitFields(const QString &line)
{
    return line.split(u'\t');
}

QString TextLines::field(const QStringList &fields, qsizetype index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}
