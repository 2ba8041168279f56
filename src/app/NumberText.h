#pragma once

#include <QString>
#include <QtGlobal>

// Numbers typed by people or stored in text files are read the same way
// everywhere: optional blanks, an optional sign, digits, an optional decimal
// point with digits. Whatever follows is ignored; no number at all reads as 0.
// Always C locale.
double leadingNumber(const QString &text);
// The same with another decimal separator: what people type in their own
// locale (a comma in German).
double leadingNumber(const QString &text, QChar decimalPoint);

// leadingNumber truncated toward zero and clamped to the 64-bit range.
qint64 leadingInteger(const QString &text);
