/*
 * Turns criterion weights into text and back. format() prints a whole weight as an integer and any
 * other with one decimal in the locale. parse() accepts only digits and at most one comma or
 * point. typeable() adds the limit on digits before the mark, and widestTyped() formats the
 * largest weight that can be typed.
 */
#include "conduct/WeightText.h"

#include <algorithm>
#include <cmath>

namespace WeightText {

QString format(double weight, const QLocale &locale)
{
    // Whole when a tenth more precision adds nothing: trunc(10 w) \ 10 == w.
    if (std::isfinite(weight) && std::abs(weight) < 9.0e17) {
        // The cast truncates toward zero. Weight 2.0 gives 20 tenths, and 20 / 10 = 2 equals 2.0,
        // so the result is "2"; 1.5 gives 15 tenths, 15 / 10 = 1 is not 1.5, so the decimal path
        // follows. The 9e17 bound keeps weight * 10 inside qint64.
        const auto tenths = static_cast<qint64>(weight * 10.0);
        if (static_cast<double>(tenths / 10) == weight)
            return QString::number(tenths / 10);
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(weight, 'f', 1);
}

std::optional<double> parse(const QString &text)
{
    qsizetype digits = 0;
    qsizetype marks = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u',' || c == u'.')
            ++marks;
        else
            return std::nullopt;
    }
    if (digits == 0 || marks > 1)
        return std::nullopt;
    QString number = text;
    number.replace(u',', u'.');
    bool ok = false;
    const double weight = number.toDouble(&ok); // QString::toDouble reads the C locale
    if (!ok || !std::isfinite(weight))
        return std::nullopt;
    return weight;
}

bool typeable(const QString &text)
{
    if (!parse(text))
        return false;
    // parse() allows one mark at most: the other index is -1.
    const qsizetype mark = std::max(text.indexOf(u','), text.indexOf(u'.'));
    // Counts the digits before the mark, or the whole length without one: "12,5" has its mark at 2
    // and passes, while "123" has length 3 and fails.
    return (mark < 0 ? text.size() : mark) <= TypedWholeDigits;
}

QString widestTyped(const QLocale &locale)
{
    // The largest double below 100 is not whole, so format() rounds it to one decimal.
    return format(std::nextafter(std::pow(10.0, TypedWholeDigits), 0.0), locale);
}

} // namespace WeightText
