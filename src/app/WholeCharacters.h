#pragma once

#include <QString>

// Text made of whole characters only: a half of a surrogate pair on its own
// is no character, no file can store it, and the XML writer fails on it.
// Characters for which `keep` answers false are left out as well.
QString wholeCharacters(const QString &text, bool (*keep)(char16_t) = nullptr);
