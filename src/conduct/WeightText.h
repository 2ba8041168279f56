#pragma once

#include <QLocale>
#include <QString>

// A criterion's weight as the criteria list shows it and as the teacher
// types it, in the teacher's locale (the decimal comma in German).
namespace WeightText {

// A whole weight as a plain integer ("2"); any other with one decimal,
// rounded, and the locale's decimal separator ("1,5", "0,5").
QString format(double weight, const QLocale &locale = QLocale());

// The leading number of the text with the locale's decimal separator; text
// that does not begin with a number (an emptied cell) gives 0.
double parse(const QString &text, const QLocale &locale = QLocale());

} // namespace WeightText
