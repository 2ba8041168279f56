#pragma once

#include <QByteArrayView>
#include <QString>

// Text files written on classic Mac systems use the Mac OS Roman character
// set. Qt has no converter for it without the compatibility module, so the
// upper half of the table is kept here.
namespace MacRoman {

// The character a single Mac OS Roman byte stands for; bytes below 0x80 are ASCII.
char16_t toUnicode(unsigned char byte);

// Decodes a whole text. Every byte has a character, so nothing is lost or rejected.
QString decode(QByteArrayView bytes);

} // namespace MacRoman
