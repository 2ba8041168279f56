#include "sentence_window/OrientingDraft.h"

#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <algorithm>

namespace OrientingDraft {

namespace {

const QString CriterionSeparator = QStringLiteral(" : ");

// Every section of every criterion valid for the class level; the rows come
// sorted by section, so each criterion's sections stay in the browser's order.
const QString SelectClassSections =
    QStringLiteral("SELECT DISTINCT Oberkategorie, Kategorie, Subkategorie, Note FROM Saetze WHERE Startklasse <= ? "
                   "AND Endklasse >= ? ORDER BY Note ");

QString criterionKey(const QString &superCat, const QString &category, const QString &subCategory)
{
    // A unit separator never stands in a category name.
    return superCat + QChar(0x1F) + category + QChar(0x1F) + subCategory;
}

bool between(const QString &value, const SectionRange &range)
{
    const QString &low = std::min(range.from, range.to);
    const QString &high = std::max(range.from, range.to);
    return value >= low && value <= high;
}

} // namespace

CriterionParts splitCriterion(const QString &line)
{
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
    return level.size() < 2 && between(level, range);
}

bool keyRates(const QString &key, const SectionRange &range)
{
    return key.size() == 1 && key.at(0).isPrint() && between(key, range);
}

ClassSections ClassSections::load(SentenceDatabase *db, const QString &classLevel)
{
    ClassSections result;
    const auto level = QueryValues::wholeNumber(classLevel);
    if (!db || !level)
        return result;
    const QString direction = db->pHasNoteOrderASC ? QStringLiteral("ASC") : QStringLiteral("DESC");
    const auto rows = db->SQLSelect(SelectClassSections + direction, {*level, *level});
    if (!rows)
        return result;
    for (qsizetype r = 0; r < rows->RowCount(); ++r) {
        const QString key =
            criterionKey(rows->text(r, QStringLiteral("Oberkategorie")), rows->text(r, QStringLiteral("Kategorie")),
                         rows->text(r, QStringLiteral("Subkategorie")));
        result.m_sections[key] << rows->text(r, QStringLiteral("Note"));
    }
    return result;
}

QStringList ClassSections::sections(const QString &superCat, const QString &category, const QString &subCategory) const
{
    return m_sections.value(criterionKey(superCat, category, subCategory));
}

QString draft(const QList<Row> &rows, const SentencePicker &pick)
{
    QString result;
    for (const Row &row : rows) {
        if (row.level == SentenceWindowTexts::NotRated)
            continue;
        const CriterionParts parts = splitCriterion(row.criterion);
        result += QLatin1Char(' ') + pick(row.superCat, parts.category, parts.subCategory, row.level);
    }
    return result;
}

} // namespace OrientingDraft
