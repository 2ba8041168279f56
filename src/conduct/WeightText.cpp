#include "conduct/WeightText.h"

#include "app/NumberText.h"

#include <cmath>

namespace WeightText {

QString format(double weight, const QLocale &locale)
{
    // Whole when a tenth more precision adds nothing: trunc(10 w) \ 10 == w.
    if (std::isfinite(weight) && std::abs(weight) < 9.0e17) {
        const auto tenths = static_cast<qint64>(weight * 10.0);
        if (static_cast<double>(tenths / 10) == weight)
            return QString::number(tenths / 10);
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(weight, 'f', 1);
}

double parse(const QString &text, const QLocale &locale)
{
    return leadingNumber(text, locale.decimalPoint().at(0));
}

} // namespace WeightText
