#pragma once

#include <QString>

// The platform's line end: it joins the lines of every text list the program
// passes around and the lines of its messages. Stored sentence blocks use CR.
namespace Platform {
inline const QString EndOfLine = QStringLiteral("\n");
} // namespace Platform
