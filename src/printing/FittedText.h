#pragma once

#include <QString>

class Graphics;

// The text as it fits into `room` units at the current text size of `g`:
// whole, or as many of its first characters as leave room for "…", the
// blanks before the "…" left off; "…" alone where not even one character
// fits. However long the text (another tool may store any length), it is
// measured about twice as many times as its length can be halved, not once
// per character; a text a few characters too long, a few times.
QString fittedText(const Graphics &g, const QString &text, double room);
