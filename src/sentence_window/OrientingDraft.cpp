/*
 * Splits criterion lines, checks typed levels and keys against a criterion's first and last grade
 * section, caches the sections of one class level, and builds the draft by calling the picker once
 * for each rated row. The cache is keyed by the three category names joined with a separator. It
 * holds sections only after load has run for a class level; draft reads the rows and calls the
 * picker in row order.
 */
#include "sentence_window/OrientingDraft.h"

#include "phrasing/CategoryQueries.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <algorithm>

namespace OrientingDraft {

namespace {

// The blanks belong to the separator, so a name holding a bare ":" is not split there.
const QString CriterionSeparator = QStringLiteral(" : ");

// Because of the separator, ("ab", "c") and ("a", "bc") give different keys.
QString criterionKey(const QString &superCat, const QString &category, const QString &subCategory)
{
    // A unit separator never stands in a category name.
    return superCat + QChar(0x1F) + category + QChar(0x1F) + subCategory;
}

bool between(const QString &value, const SectionRange &range)
{
    // std::min and std::max return references to the range's own strings. QString compares by
    // UTF-16 code units, so "10" sorts before "2".
    const QString &low = std::min(range.from, range.to);
    const QString &high = std::max(range.from, range.to);
    return value >= low && value <= high;
}

} // namespace

CriterionParts splitCriterion(const QString &line)
{
    // Parts after the second are dropped, and value() gives an empty string for a missing part.
    const QStringList parts = line.split(CriterionSeparator);
    return {parts.value(0), parts.value(1)};
}

SectionRange rangeOf(const QStringList &sections)
{
    if (sections.isEmpty())
        return {};
    return {sections.first(), sections.last()};
}

bool levelFits(const QString &level, const SectionRange &range)
{
    if (level == SentenceWindowTexts::NotRated)
        return true;
    // The length test rejects "12" even when it lies between the bounds as text. An empty level
    // passes only when both bounds are empty, that is, for a criterion without sections.
    return level.size() < 2 && between(level, range);
}

bool keyRates(const QString &key, const SectionRange &range)
{
    // Key text of length one is required, so arrow keys, whose text is empty, fail before the
    // range check.
    return key.size() == 1 && key.at(0).isPrint() && between(key, range);
}

ClassSections ClassSections::load(SentenceDatabase *db, const QString &classLevel)
{
    ClassSections result;
    // A null database leaves the hash empty, so every later sections() call gives an empty list.
    if (!db)
        return result;
    // Each result row is appended to its criterion's list, so each list keeps the order the query
    // returns.
    for (const auto &row : CategoryQueries(*db).GetSectionsOfClass(classLevel))
        result.m_sections[criterionKey(row.superCat, row.mainCat, row.subCat)] << row.section;
    return result;
}

QStringList ClassSections::sections(const QString &superCat, const QString &category, const QString &subCategory) const
{
    // An unknown criterion gives the empty list that QHash::value returns by default.
    return m_sections.value(criterionKey(superCat, category, subCategory));
}

QString draft(const QList<Row> &rows, const SentencePicker &pick)
{
    QString result;
    for (const Row &row : rows) {
        if (row.level == SentenceWindowTexts::NotRated)
            continue;
        const CriterionParts parts = splitCriterion(row.criterion);
        // The blank comes before each sentence, so the draft starts with a blank as soon as any
        // row is rated.
        result += QLatin1Char(' ') + pick(row.superCat, parts.category, parts.subCategory, row.level);
    }
    return result;
}

} // namespace OrientingDraft
