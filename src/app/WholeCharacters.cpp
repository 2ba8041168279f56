/*
 * Copies the text unit by unit, keeping whole surrogate pairs and dropping lone halves.
 */
#include "app/WholeCharacters.h"

QString wholeCharacters(const QString &text, bool (*keep)(char16_t))
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair passes without asking keep, which only ever sees single units.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else if (!c.isSurrogate() && (!keep || keep(c.unicode()))) {
            kept += c;
        }
    }
    return kept;
}
