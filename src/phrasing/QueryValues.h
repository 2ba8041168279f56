#pragma once

#include "phrasing/RecordSet.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Small rules shared by the phrasing queries.
namespace QueryValues {

// A class level or grade given as text ("5", "10") as the number the query
// binds. Anything but a plain whole number gives nothing: such a value could
// never select a row, and a query with it answers with an empty list.
std::optional<qint64> wholeNumber(const QString &text);

// One column of every row, in row order, as one list of lines joined by the
// platform line end (none after the last line; no rows give the empty text).
QString lines(const RecordSet &rows, const QString &column);

} // namespace QueryValues
