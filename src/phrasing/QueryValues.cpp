/*
 * Turns a class level or grade typed as text into the number a query binds, and joins one result
 * column into a list of lines.
 */
#include "phrasing/QueryValues.h"

#include "phrasing/QueryTexts.h"

namespace QueryValues {

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok); // C locale
    if (!ok)
        return std::nullopt;
    return value;
}

QString lines(const RecordSet &rows, const QString &column)
{
    return rows.columnTexts(column).join(QueryTexts::EndOfLine);
}

} // namespace QueryValues
