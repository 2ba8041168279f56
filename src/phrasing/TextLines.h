#pragma once

#include <QString>
#include <QStringList>

// Lines and tab-separated fields of an import text.
namespace TextLines {

// Splits on CR LF, CR or LF, whichever the file uses (classic Mac files end
// their lines in CR). A line end at the very end of the text starts no
// further line; empty lines inside the text are kept.
QStringList splitLines(const QString &text);

// The fields of one line, separated by single tab characters and taken
// exactly as they stand.
QStringList splitFields(const QString &line);

// Field `index` of a split line; a line that is too short has empty fields
// there, so that short lines read like lines with empty trailing fields.
QString field(const QStringList &fields, qsizetype index);

} // namespace TextLines
