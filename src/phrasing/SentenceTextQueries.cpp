/*
 * Reads and writes the sentence blocks of Saetze through the given SentenceDatabase. Each read
 * builds a select of the block column and Nr, binds its keys and passes the first returned row
 * through handOut, which swaps the stored line ends for the displayed one and may number the
 * lines. splitKey turns a criterion key into the bound values for ByKey, and linesOf splits
 * handed-out text for the single-line and random reads. GetSentencesOfCriteria answers many
 * criteria at once: it scans the keys in rowid order, repeats the select's class comparison in
 * coversLevel and then fetches only the chosen rows in batches. Writes check for exactly one
 * matching row before updating, then for exactly one changed row.
 */
#include "phrasing/SentenceTextQueries.h"

#include "phrasing/QueryTexts.h"
#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

namespace {

// A column name cannot be bound; it is always one of these two.
QString blockColumn(bool du)
{
    return du ? QStringLiteral("DuSentences") : QStringLiteral("Sentences");
}

const QString Nr = QStringLiteral("Nr");

// Six values are bound in this order: super-category, category, sub-category, section, then the
// class level twice.
const QString ByNames = QStringLiteral("Oberkategorie = ? and Kategorie = ? and Subkategorie = ? and Note = ? and "
                                       "Startklasse <= ? and Endklasse >= ?");
// Five values are bound: category, sub-category, section and the level twice; Oberkategorie is not
// matched.
const QString ByKey =
    QStringLiteral("Kategorie = ? and Subkategorie = ? and Note = ? and Startklasse <= ? and Endklasse >= ?");
const QString ByNumber = QStringLiteral("Nr = ? and Startklasse <= ? and Endklasse >= ?");

QString selectBlockAndNumber(bool du, const QString &where)
{
    // Example: du with ByNumber gives "select DuSentences, Nr from Saetze where Nr = ? and
    // Startklasse <= ? and Endklasse >= ?".
    return QStringLiteral("select ") + blockColumn(du) + QStringLiteral(", Nr from Saetze where ") + where;
}

// The names of a criterion as the table stores them.
struct CriterionNames {
    QString superCat;
    QString mainCat;
    QString subCat;
    // Equality over all three names, together with qHash below, lets CriterionNames serve as a
    // QHash key.
    bool operator==(const CriterionNames &other) const = default;
};

size_t qHash(const CriterionNames &names, size_t seed = 0)
{
    // Hashes all three names, so equal names hash equally.
    return qHashMulti(seed, names.superCat, names.mainCat, names.subCat);
}

// How a stored class bound compares with a class level, in SQLite's order of
// values: nothing for NULL (no comparison holds), numbers by value, and text
// or a blob above every number.
std::optional<int> compareWithLevel(const QVariant &stored, qint64 level)
{
    // Any type not listed, such as a null value, gives no comparison, so that row never covers the
    // level.
    switch (stored.typeId()) {
    case QMetaType::LongLong: {
        const qint64 value = stored.toLongLong();
        return value < level ? -1 : (value > level ? 1 : 0);
    }
    case QMetaType::Double: {
        const double value = stored.toDouble();
        // Example: a stored 2.5 against level 2 compares as 1.
        return value < double(level) ? -1 : (value > double(level) ? 1 : 0);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Text always compares above, so text in Startklasse fails "<= level" while text in
        // Endklasse passes ">= level".
        return 1;
    default:
        return std::nullopt;
    }
}

// Startklasse <= level and Endklasse >= level, as the select compares them.
bool coversLevel(const QVariant &first, const QVariant &last, qint64 level)
{
    const auto fromFirst = compareWithLevel(first, level);
    const auto fromLast = compareWithLevel(last, level);
    // Example: Startklasse 3, Endklasse 6, level 4 gives -1 and 1, so the row covers it; a NULL in
    // either bound never covers.
    return fromFirst && *fromFirst <= 0 && fromLast && *fromLast >= 0;
}

// Names compare as the select compares bound text: stored text only.
std::optional<CriterionNames> storedNames(const RecordSet &rows, qsizetype r)
{
    const QVariant superCat = rows.value(r, QStringLiteral("Oberkategorie"));
    const QVariant mainCat = rows.value(r, QStringLiteral("Kategorie"));
    const QVariant subCat = rows.value(r, QStringLiteral("Subkategorie"));
    // A name stored as a number or NULL makes the whole row count as no criterion, and the scan
    // skips it.
    for (const QVariant *name : {&superCat, &mainCat, &subCat})
        if (name->typeId() != QMetaType::QString)
            return std::nullopt;
    return CriterionNames{superCat.toString(), mainCat.toString(), subCat.toString()};
}

const QString RowId = QStringLiteral("RowId");
// Bound values per select of chosen blocks; SQLite allows 999.
constexpr qsizetype BlocksPerSelect = 500;

QString placeholders(qsizetype count)
{
    // Example: 3 gives "?,?,?".
    QStringList marks(count, QStringLiteral("?"));
    return marks.join(u',');
}

} // namespace

SentenceTextQueries::SentenceTextQueries(SentenceDatabase &db, QRandomGenerator *random)
    : m_db(db), m_random(random ? random : QRandomGenerator::global())
{}

SentenceTextQueries::KeyParts SentenceTextQueries::splitKey(const QString &key, const QString &separator)
{
    KeyParts parts;
    const qsizetype first = key.indexOf(separator);
    // With no separator, the whole trimmed key is the category and the other parts stay empty.
    if (first < 0) {
        parts.category = key.trimmed();
        return parts;
    }
    parts.category = key.left(first).trimmed();
    const qsizetype restStart = first + separator.size();
    // A second separator ends the rest, and whatever follows it is dropped.
    const qsizetype second = key.indexOf(separator, restStart);
    const QString rest = key.mid(restStart, second < 0 ? -1 : second - restStart).trimmed();
    if (!rest.isEmpty()) {
        // Example: "Reading : Fluency 3" with " : " gives rest "Fluency 3", sub-category "Fluency"
        // and section "3". A one-character rest gives an empty sub-category.
        parts.subCategory = rest.chopped(1).trimmed();
        parts.section = rest.right(1).trimmed();
    }
    return parts;
}

QStringList SentenceTextQueries::linesOf(const QString &block)
{
    // Splitting an empty string would give one empty line, so the empty block is handled first.
    if (block.isEmpty())
        return {};
    return block.split(QueryTexts::EndOfLine);
}

QString SentenceTextQueries::handOut(const QString &stored, qint64 nr, bool numbered)
{
    QString block = stored;
    // The stored line ends are replaced first, so the split below and the numbering see the
    // displayed line end.
    block.replace(QueryTexts::StoredLineEnd, QueryTexts::EndOfLine);
    if (!numbered)
        return block;
    // Example: nr 12 with lines "a" and "b" gives "12-1  a", then "12-2  b", each followed by a
    // line end.
    const QString prefix = QString::number(nr) + u'-';
    QString result;
    const QStringList lines = linesOf(block);
    for (qsizetype i = 0; i < lines.size(); ++i)
        result += prefix + QString::number(i + 1) + QStringLiteral("  ") + lines[i] + QueryTexts::EndOfLine;
    return result;
}

QString SentenceTextQueries::readBlock(const QString &sql, const QVariantList &binds, bool du, bool numbered)
{
    const auto rows = m_db.SQLSelect(sql, binds);
    // A failed select and a select with no rows both give the empty text.
    if (!rows || rows->isEmpty())
        return {};
    // Only the first returned row counts.
    return handOut(rows->text(0, blockColumn(du)), rows->value(0, Nr).toLongLong(), numbered);
}

QString SentenceTextQueries::GetSentences2Category(const QString &superCat, const QString &mainCat,
                                                   const QString &subCat, const QString &section, qint64 classLevel,
                                                   bool du, bool numbered)
{
    return readBlock(selectBlockAndNumber(du, ByNames), {superCat, mainCat, subCat, section, classLevel, classLevel},
                     du, numbered);
}

QString SentenceTextQueries::GetSentences2Category(const QString &key, qint64 classLevel, bool du, bool numbered)
{
    // Reads split at CategorySeparator, unlike the update, which splits at a bare colon.
    const KeyParts parts = splitKey(key, QueryTexts::CategorySeparator);
    return readBlock(selectBlockAndNumber(du, ByKey),
                     {parts.category, parts.subCategory, parts.section, classLevel, classLevel}, du, numbered);
}

QString SentenceTextQueries::GetSentences2CatNumber(qint64 nr, const QString &classLevel, bool du)
{
    // A class level that wholeNumber rejects gives the empty text without any query.
    const auto level = QueryValues::wholeNumber(classLevel);
    if (!level)
        return {};
    return readBlock(selectBlockAndNumber(du, ByNumber), {nr, *level, *level}, du, false);
}

QString SentenceTextQueries::getSentence2Number(qint64 nr, qint64 line, const QString &classLevel, bool du)
{
    const QStringList lines = linesOf(GetSentences2CatNumber(nr, classLevel, du));
    if (line < 1 || line > lines.size())
        return {};
    return lines[line - 1];
}

QString SentenceTextQueries::GetRandSentence2Category(const QString &superCat, const QString &mainCat,
                                                      const QString &subCat, const QString &section, qint64 classLevel,
                                                      bool du)
{
    const QStringList lines = linesOf(GetSentences2Category(superCat, mainCat, subCat, section, classLevel, du, false));
    if (lines.isEmpty())
        return {};
    // bounded(n) gives 0 to n-1, and n is at least 1 here because of the check above.
    return lines[qsizetype(m_random->bounded(quint32(lines.size())))];
}

bool SentenceTextQueries::writeBlock(const QString &where, const QVariantList &keys, bool du, const QString &block)
{
    // Only an edit that names exactly one row is written: with overlapping
    // class ranges the same keys would overwrite several blocks at once.
    const auto match = m_db.SQLSelect(
        QStringLiteral("select ") + blockColumn(du) + QStringLiteral(" from Saetze where ") + where, keys);
    // A failed select or any row count other than one writes nothing.
    if (!match || match->RowCount() != 1)
        return false;
    // Stored as UTF-8 bytes, as the import stores blocks: the column's numeric
    // affinity would turn a block such as "1.50" into the number 1.5.
    QVariantList binds{block.toUtf8()};
    // The block comes first because "SET column = ?" precedes the placeholders of the where
    // clause.
    binds += keys;
    if (!m_db.SQLExecute(QStringLiteral("UPDATE Saetze SET ") + blockColumn(du) + QStringLiteral("= ? where ") + where,
                         binds))
        return false;
    // Succeeds only when the connection reports exactly one changed row.
    return m_db.changes() == 1;
}

bool SentenceTextQueries::PutSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                                const QString &section, qint64 classLevel, bool du,
                                                const QString &block)
{
    return writeBlock(ByNames, {superCat, mainCat, subCat, section, classLevel, classLevel}, du, block);
}

bool SentenceTextQueries::PutSentences2Category(const QString &key, qint64 classLevel, bool du, const QString &block)
{
    // Trimming makes "A : B 3" split the same as "A:B 3" into category A, sub-category B and
    // section 3.
    const KeyParts parts = splitKey(key, QStringLiteral(":"));
    return writeBlock(ByKey, {parts.category, parts.subCategory, parts.section, classLevel, classLevel}, du, block);
}

QList<QStringList> SentenceTextQueries::GetSentencesOfCriteria(const QList<CriterionAtClass> &criteria,
                                                               int firstSection, int lastSection, bool du,
                                                               bool numbered)
{
    // A range with lastSection below firstSection gives zero sections, so each criterion gets an
    // empty list. Example: sections 1 to 6 give 6.
    const qsizetype sections = std::max(0, lastSection - firstSection + 1);
    // Prefilled with empty strings, so any entry without a match stays empty.
    QList<QStringList> blocks(criteria.size(), QStringList(sections));
    if (criteria.isEmpty() || sections == 0)
        return blocks;

    QHash<CriterionNames, QList<qsizetype>> byNames;
    // Several criteria may share names at different class levels, so each name lists every index
    // that uses it.
    for (qsizetype i = 0; i < criteria.size(); ++i)
        byNames[{criteria[i].superCat, criteria[i].mainCat, criteria[i].subCat}] << i;

    // The sections compare with Note as the bound section text does: as numbers.
    QVariantList sectionValues;
    for (int section = firstSection; section <= lastSection; ++section)
        sectionValues << qint64(section);
    // Without an index a select walks the table in rowid order and the first
    // match is the row with the lowest rowid; walking it in that order here
    // picks the same rows.
    const auto keys = m_db.SQLSelect(
        QStringLiteral("select rowid as RowId, Oberkategorie, Kategorie, Subkategorie, Note, Startklasse, Endklasse "
                       "from Saetze where Note in (") +
            placeholders(sections) + QStringLiteral(") order by rowid"),
        sectionValues);
    // A failed select leaves every block empty.
    if (!keys)
        return blocks;

    // -1 marks an entry that has no row yet.
    QList<QList<qint64>> chosen(criteria.size(), QList<qint64>(sections, -1));
    QList<qint64> chosenRows;
    for (qsizetype r = 0; r < keys->RowCount(); ++r) {
        const auto names = storedNames(*keys, r);
        const auto found = names ? byNames.constFind(*names) : byNames.constEnd();
        if (found == byNames.constEnd())
            continue;
        // The row's offset in the section range. Example: Note 4 with firstSection 1 gives 3.
        const qsizetype s = qsizetype(keys->value(r, QStringLiteral("Note")).toLongLong()) - firstSection;
        const QVariant first = keys->value(r, QStringLiteral("Startklasse"));
        const QVariant last = keys->value(r, QStringLiteral("Endklasse"));
        for (const qsizetype i : *found) {
            // The first covering row in rowid order wins and later matches are skipped, just as
            // the single select takes its first match.
            if (chosen[i][s] >= 0 || !coversLevel(first, last, criteria[i].classLevel))
                continue;
            chosen[i][s] = keys->value(r, RowId).toLongLong();
            // The same rowid may be added for several criteria; readChosenBlocks removes the
            // duplicates.
            chosenRows << chosen[i][s];
        }
    }

    const QHash<qint64, QString> texts = readChosenBlocks(chosenRows, du, numbered);
    for (qsizetype i = 0; i < criteria.size(); ++i)
        for (qsizetype s = 0; s < sections; ++s)
            if (chosen[i][s] >= 0)
                blocks[i][s] = texts.value(chosen[i][s]);
    return blocks;
}

QHash<qint64, QString> SentenceTextQueries::readChosenBlocks(QList<qint64> rowIds, bool du, bool numbered)
{
    std::sort(rowIds.begin(), rowIds.end());
    // Sorting and removing duplicates: [7,3,7] becomes [3,7].
    rowIds.erase(std::unique(rowIds.begin(), rowIds.end()), rowIds.end());
    QHash<qint64, QString> texts;
    texts.reserve(rowIds.size());
    // Batches keep the bound values within SQLite's limit. Example: 1200 ids are read as 500, 500
    // and 200.
    for (qsizetype start = 0; start < rowIds.size(); start += BlocksPerSelect) {
        const QList<qint64> part = rowIds.mid(start, BlocksPerSelect);
        const auto rows =
            m_db.SQLSelect(QStringLiteral("select rowid as RowId, ") + blockColumn(du) +
                               QStringLiteral(", Nr from Saetze where rowid in (") + placeholders(part.size()) + u')',
                           QVariantList(part.cbegin(), part.cend()));
        if (!rows)
            return {};
        for (qsizetype r = 0; r < rows->RowCount(); ++r)
            texts.insert(rows->value(r, RowId).toLongLong(),
                         handOut(rows->text(r, blockColumn(du)), rows->value(r, Nr).toLongLong(), numbered));
    }
    return texts;
}
