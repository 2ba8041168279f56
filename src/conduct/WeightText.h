#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A criterion's weight as the criteria list shows it and as the teacher
// types it.
namespace WeightText {

// A whole weight as a plain integer ("2"); any other with one decimal,
// rounded, and the locale's decimal separator ("1,5", "0,5").
QString format(double weight, const QLocale &locale = QLocale());

// The weight a text states: digits with at most one decimal mark, a comma or
// a point whatever the locale ("1,5" and "1.5" are both 1.5; "1," is 1 and
// ",5" is 0.5). Nothing for any other text: an empty one, a sign, an
// exponent, a blank, a second mark, a number too large for a double.
std::optional<double> parse(const QString &text);

} // namespace WeightText
