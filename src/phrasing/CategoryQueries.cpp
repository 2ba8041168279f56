/*
 * Answers the category browser's questions about the sentence table: which super-categories,
 * categories, sub-categories and sections a class level has, and which criteria can be printed.
 * Each method turns the values it filters on (the class level, the best grade or both) into
 * numbers through QueryValues::wholeNumber. It then binds them into one fixed statement and
 * returns an empty result when a value is not a number or the select fails. Lists come back as
 * lines joined with QueryTexts::EndOfLine. The two section queries append sectionOrder to their
 * ORDER BY Note clause.
 */
#include "phrasing/CategoryQueries.h"

#include "phrasing/QueryTexts.h"
#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"

namespace {

// The statements keep the wording older versions ran, values bound in place.
// The DISTINCT lists order by Nr although Nr is not selected: SQLite sorts
// each value by the row it keeps for it, the order the browser has always shown.
const QString SelectCategories =
    QStringLiteral("SELECT Oberkategorie, Kategorie, Subkategorie, Nr FROM Saetze WHERE (Note = ? OR Note = 0) "
                   "and Startklasse <= ? AND Endklasse >= ? ORDER BY Nr");
// The shared filter works in two parts. Note = ? OR Note = 0 keeps sentences of the best grade and
// the general ones. Startklasse <= ? AND Endklasse >= ? keeps class ranges that include the level:
// for level 7, a range 5 to 8 passes and 8 to 10 does not.
const QString SelectSuperCategories =
    QStringLiteral("SELECT DISTINCT Oberkategorie FROM Saetze WHERE (Note = ? OR Note = 0) and Startklasse <= ? "
                   "AND Endklasse >= ? ORDER BY Nr");
// Values are bound in placeholder order: the super-category first, then the grade, then the level
// twice.
const QString SelectMainCats =
    QStringLiteral("SELECT DISTINCT Kategorie FROM Saetze WHERE Oberkategorie = ? and (Note = ? OR Note = 0) and "
                   "Startklasse <= ? AND Endklasse >= ? ORDER BY Nr");
const QString SelectSubCats =
    QStringLiteral("SELECT DISTINCT Subkategorie FROM Saetze WHERE Oberkategorie = ? and Kategorie = ? and "
                   "(Note = ? OR Note = 0) and Startklasse <= ? AND Endklasse >= ? ORDER BY Nr");
// This statement has no grade filter, and it ends in "ORDER BY Note " with a trailing space so
// that sectionOrder can be appended as ASC or DESC.
const QString SelectSections =
    QStringLiteral("SELECT DISTINCT Note FROM Saetze WHERE Oberkategorie = ? and Kategorie = ? and Subkategorie = ? "
                   "and Startklasse <= ? AND Endklasse >= ? ORDER BY Note ");

// Only Note orders these rows, so rows with the same Note come in an order the statement does not
// fix.
const QString SelectClassSections =
    QStringLiteral("SELECT DISTINCT Oberkategorie, Kategorie, Subkategorie, Note FROM Saetze WHERE Startklasse <= ? "
                   "AND Endklasse >= ? ORDER BY Note ");

// A criterion with sentences for the best grade and general ones (grade 0)
// has a row for each; the list stands for criteria, so it is listed once per
// class range. Otherwise selecting it would print its blocks twice.
const QString SelectPrintCategories =
    QStringLiteral("SELECT Startklasse, Endklasse, Oberkategorie, Kategorie, Subkategorie, MIN(Nr) AS Nr FROM Saetze "
                   "WHERE (Note = ? OR Note = 0) GROUP BY Startklasse, Endklasse, Oberkategorie, Kategorie, "
                   "Subkategorie ORDER BY Startklasse, Endklasse, Oberkategorie, Nr");

// These are the column names under which rows->text reads each field; they must match the names
// the statements select.
const QString Startklasse = QStringLiteral("Startklasse");
const QString Endklasse = QStringLiteral("Endklasse");
const QString Oberkategorie = QStringLiteral("Oberkategorie");
const QString Kategorie = QStringLiteral("Kategorie");
const QString Subkategorie = QStringLiteral("Subkategorie");
const QString Note = QStringLiteral("Note");

// The class level and the best grade of the database as numbers; nothing
// when either is no number (the database's best grade is empty when its
// sentences could not be read).
struct Filter {
    qint64 classLevel = 0;
    qint64 bestGrade = 0;
};

// Both values must parse, so one failure makes every filtered query return empty rather than run
// with a guessed value.
std::optional<Filter> filterFor(const SentenceDatabase &db, const QString &classLevel)
{
    const auto level = QueryValues::wholeNumber(classLevel);
    const auto best = QueryValues::wholeNumber(db.pBestNoteString);
    if (!level || !best)
        return std::nullopt;
    return Filter{*level, *best};
}

} // namespace

CategoryQueries::CategoryQueries(SentenceDatabase &db) : m_db(db) {}

QString CategoryQueries::sectionOrder() const
{
    // pHasNoteOrderASC decides whether sections run from the lowest Note to the highest or the
    // other way.
    return m_db.pHasNoteOrderASC ? QStringLiteral("ASC") : QStringLiteral("DESC");
}

CategoryQueries::Criteria CategoryQueries::GetCategories(const QString &classLevel)
{
    const auto filter = filterFor(m_db, classLevel);
    if (!filter)
        return {};
    // The statement is not DISTINCT: there is one line per matching sentence row, so a criterion
    // can appear several times.
    const auto rows = m_db.SQLSelect(SelectCategories, {filter->bestGrade, filter->classLevel, filter->classLevel});
    if (!rows)
        return {};
    QStringList categories;
    QStringList superCategories;
    categories.reserve(rows->RowCount());
    superCategories.reserve(rows->RowCount());
    for (qsizetype r = 0; r < rows->RowCount(); ++r) {
        // Line i of both lists comes from row i, so the two strings stay aligned line by line.
        categories << rows->text(r, Kategorie) + QueryTexts::CategorySeparator + rows->text(r, Subkategorie);
        superCategories << rows->text(r, Oberkategorie);
    }
    return {categories.join(QueryTexts::EndOfLine), superCategories.join(QueryTexts::EndOfLine)};
}

QString CategoryQueries::GetSuperCategories(const QString &classLevel)
{
    const auto filter = filterFor(m_db, classLevel);
    if (!filter)
        return {};
    const auto rows =
        m_db.SQLSelect(SelectSuperCategories, {filter->bestGrade, filter->classLevel, filter->classLevel});
    return rows ? QueryValues::lines(*rows, Oberkategorie) : QString();
}

QString CategoryQueries::GetMainCats(const QString &classLevel, const QString &superCat)
{
    const auto filter = filterFor(m_db, classLevel);
    if (!filter)
        return {};
    const auto rows =
        m_db.SQLSelect(SelectMainCats, {superCat, filter->bestGrade, filter->classLevel, filter->classLevel});
    return rows ? QueryValues::lines(*rows, Kategorie) : QString();
}

QString CategoryQueries::GetSubCats(const QString &classLevel, const QString &superCat, const QString &mainCat)
{
    const auto filter = filterFor(m_db, classLevel);
    if (!filter)
        return {};
    const auto rows =
        m_db.SQLSelect(SelectSubCats, {superCat, mainCat, filter->bestGrade, filter->classLevel, filter->classLevel});
    return rows ? QueryValues::lines(*rows, Subkategorie) : QString();
}

QString CategoryQueries::GetSubCatSections(const QString &classLevel, const QString &superCat, const QString &mainCat,
                                           const QString &subCat)
{
    // This list has no best-grade filter: it shows every section.
    const auto level = QueryValues::wholeNumber(classLevel);
    if (!level)
        return {};
    // The sections are the distinct Note values of one sub-category at this level, 0 for general
    // sentences included.
    const auto rows = m_db.SQLSelect(SelectSections + sectionOrder(), {superCat, mainCat, subCat, *level, *level});
    return rows ? QueryValues::lines(*rows, Note) : QString();
}

QList<CategoryQueries::CriterionSection> CategoryQueries::GetSectionsOfClass(const QString &classLevel)
{
    // Unlike the other lists, this one returns whole records, one CriterionSection per distinct
    // combination, rather than joined lines.
    const auto level = QueryValues::wholeNumber(classLevel);
    if (!level)
        return {};
    const auto rows = m_db.SQLSelect(SelectClassSections + sectionOrder(), {*level, *level});
    if (!rows)
        return {};
    QList<CriterionSection> sections;
    sections.reserve(rows->RowCount());
    for (qsizetype r = 0; r < rows->RowCount(); ++r)
        sections.append(
            {rows->text(r, Oberkategorie), rows->text(r, Kategorie), rows->text(r, Subkategorie), rows->text(r, Note)});
    return sections;
}

QString CategoryQueries::GetPrintCategories()
{
    // Only the best grade filters here, so print categories span every class range, and each line
    // starts with its range.
    const auto best = QueryValues::wholeNumber(m_db.pBestNoteString);
    if (!best)
        return {};
    const auto rows = m_db.SQLSelect(SelectPrintCategories, {*best});
    if (!rows)
        return {};
    QStringList lines;
    lines.reserve(rows->RowCount());
    for (qsizetype r = 0; r < rows->RowCount(); ++r)
        lines << rows->text(r, Startklasse) + QueryTexts::PrintFieldSeparator + rows->text(r, Endklasse) +
                     QueryTexts::PrintFieldSeparator + rows->text(r, Oberkategorie) + QueryTexts::PrintFieldSeparator +
                     rows->text(r, Kategorie) + QueryTexts::CategorySeparator + rows->text(r, Subkategorie);
    // Each line holds Startklasse, Endklasse, Oberkategorie and Kategorie joined by
    // PrintFieldSeparator, followed by CategorySeparator and Subkategorie.
    return lines.join(QueryTexts::EndOfLine);
}
