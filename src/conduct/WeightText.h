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

// A weight the teacher types has at most this many digits before its
// decimal mark, 0 to 99.9…, and decimals as many as wanted: the weight
// column of the printed sheet holds every such weight whole.
constexpr int TypedWholeDigits = 2;

// Whether the teacher may type a text as a weight: parse() reads it, and no
// more than TypedWholeDigits digits stand before its mark.
bool typeable(const QString &text);

// The widest text format() gives a weight the teacher can type: the weights
// from 99.95 on show rounded, as "100,0" in a German locale.
QString widestTyped(const QLocale &locale = QLocale());

} // namespace WeightText
