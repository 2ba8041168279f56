// The rating digit string in which the student document keeps the ratings.
#include "conduct/Schueler.h"

#include <cmath>

namespace {

constexpr int BestRating = 5;

// "0" for not rated, otherwise 6 - rating: "1" is the best rating. A value
// the rating cells never store (below 1 or above 5) gives one character all
// the same, so that the ratings after it stay at their places.
QChar digitForRating(double rating)
{
    const double whole = std::trunc(rating);
    if (!(whole >= 1.0))
        return u'0';
    const int r = whole >= BestRating ? BestRating : static_cast<int>(whole);
    return QChar(u'0' + (BestRating + 1 - r));
}

double ratingForDigit(char32_t digit)
{
    if (digit < U'1' || digit > U'5')
        return 0.0;
    return BestRating + 1 - int(digit - U'0');
}

// The character at `k` as one code point; `k` moves past it. A surrogate
// pair is one character, a lone half of one is a character of its own.
char32_t nextCharacter(const QString &text, qsizetype &k)
{
    const QChar c = text[k++];
    if (c.isHighSurrogate() && k < text.size() && text[k].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[k++]);
    return c.unicode();
}

} // namespace

// Every criterion row has its character, the first row of the table
// included: a catalogue whose first criterion has no category must not lose
// that criterion's rating. A table that starts with a header row, as every
// catalogue with categories does, gives the same string either way.
QString Schueler::getKopfnotenString() const
{
    QString digits;
    for (const KNTableRow &row : m_rows)
        if (row.isSentenceGroup())
            digits += digitForRating(row.rating);
    return digits;
}

// The string is read by character, not by UTF-16 unit: a character outside
// the basic plane (a mathematical digit, an emoji) takes one criterion's
// place, as every other character does, and moves no rating after it.
void Schueler::setKopfnoten(const QString &digits)
{
    qsizetype k = 0;
    for (KNTableRow &row : m_rows) {
        if (!row.isSentenceGroup())
            continue;
        row.rating = k < digits.size() ? ratingForDigit(nextCharacter(digits, k)) : 0.0;
    }
    // From the last row to the first, so that each main category is rolled
    // up after its sub-categories.
    for (auto row = m_rows.crbegin(); row != m_rows.crend(); ++row)
        if (!row->isSentenceGroup())
            calcRating(row->mainCat, row->subCat);
}
