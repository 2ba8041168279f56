#include "app/NumberText.h"

#include <cmath>
#include <limits>

double leadingNumber(const QString &text)
{
    return leadingNumber(text, u'.');
}

double leadingNumber(const QString &text, QChar decimalPoint)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // Only ASCII digits count, because isDigit alone also accepts the digits of other scripts.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && text[i] == decimalPoint) {
        qsizetype j = i + 1;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // The separator counts only with a digit on one side. ".5" reads 0.5, but a lone "."
        // leaves no digit, so the scan stops before it and the result is 0.
        if (j > i + 1 || anyDigit) {
            anyDigit = anyDigit || j > i + 1;
            i = j;
        }
    }
    if (!anyDigit)
        return 0.0;
    bool ok = false;
    QString number = text.mid(start, i - start);
    number.replace(decimalPoint, u'.');
    const double value = number.toDouble(&ok); // QString::toDouble is C locale
    return ok && std::isfinite(value) ? value : 0.0;
}

qint64 leadingInteger(const QString &text)
{
    const double value = std::trunc(leadingNumber(text));
    // Clamp before the cast, since converting a double at or beyond 2^63 to qint64 is undefined.
    // For example, "99999999999999999999" reads about 1e20 and returns the maximum.
    constexpr double maxValue = 9223372036854774784.0; // largest double below 2^63
    if (value >= maxValue)
        return std::numeric_limits<qint64>::max();
    if (value <= -maxValue)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}
