#include "phrasing/SentenceTextQueries.h"

#include "phrasing/QueryTexts.h"
#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"

#include <QRandomGenerator>

namespace {

// A column name cannot be bound; it is always one of these two.
QString blockColumn(bool du)
{
    return du ? QStringLiteral("DuSentences") : QStringLiteral("Sentences");
}

const QString Nr = QStringLiteral("Nr");

const QString ByNames = QStringLiteral("Oberkategorie = ? and Kategorie = ? and Subkategorie = ? and Note = ? and "
                                       "Startklasse <= ? and Endklasse >= ?");
const QString ByKey =
    QStringLiteral("Kategorie = ? and Subkategorie = ? and Note = ? and Startklasse <= ? and Endklasse >= ?");
const QString ByNumber = QStringLiteral("Nr = ? and Startklasse <= ? and Endklasse >= ?");

QString selectBlockAndNumber(bool du, const QString &where)
{
    return QStringLiteral("select ") + blockColumn(du) + QStringLiteral(", Nr from Saetze where ") + where;
}

} // namespace

SentenceTextQueries::SentenceTextQueries(SentenceDatabase &db, QRandomGenerator *random)
    : m_db(db), m_random(random ? random : QRandomGenerator::global())
{}

SentenceTextQueries::KeyParts SentenceTextQueries::splitKey(const QString &key, const QString &separator)
{
    KeyParts parts;
    const qsizetype first = key.indexOf(separator);
    if (first < 0) {
        parts.category = key.trimmed();
        return parts;
    }
    parts.category = key.left(first).trimmed();
    const qsizetype restStart = first + separator.size();
    const qsizetype second = key.indexOf(separator, restStart);
    const QString rest = key.mid(restStart, second < 0 ? -1 : second - restStart).trimmed();
    if (!rest.isEmpty()) {
        parts.subCategory = rest.chopped(1).trimmed();
        parts.section = rest.right(1).trimmed();
    }
    return parts;
}

QStringList SentenceTextQueries::linesOf(const QString &block)
{
    if (block.isEmpty())
        return {};
    return block.split(QueryTexts::EndOfLine);
}

QString SentenceTextQueries::handOut(const QString &stored, qint64 nr, bool numbered)
{
    QString block = stored;
    block.replace(QueryTexts::StoredLineEnd, QueryTexts::EndOfLine);
    if (!numbered)
        return block;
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
    if (!rows || rows->isEmpty())
        return {};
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
    const KeyParts parts = splitKey(key, QueryTexts::CategorySeparator);
    return readBlock(selectBlockAndNumber(du, ByKey),
                     {parts.category, parts.subCategory, parts.section, classLevel, classLevel}, du, numbered);
}

QString SentenceTextQueries::GetSentences2CatNumber(qint64 nr, const QString &classLevel, bool du)
{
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
    return lines[qsizetype(m_random->bounded(quint32(lines.size())))];
}

bool SentenceTextQueries::writeBlock(const QString &where, const QVariantList &keys, bool du, const QString &block)
{
    // Only an edit that names exactly one row is written: with overlapping
    // class ranges the same keys would overwrite several blocks at once.
    const auto match = m_db.SQLSelect(
        QStringLiteral("select ") + blockColumn(du) + QStringLiteral(" from Saetze where ") + where, keys);
    if (!match || match->RowCount() != 1)
        return false;
    // Stored as UTF-8 bytes, as the import stores blocks: the column's numeric
    // affinity would turn a block such as "1.50" into the number 1.5.
    QVariantList binds{block.toUtf8()};
    binds += keys;
    if (!m_db.SQLExecute(QStringLiteral("UPDATE Saetze SET ") + blockColumn(du) + QStringLiteral("= ? where ") + where,
                         binds))
        return false;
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
    const KeyParts parts = splitKey(key, QStringLiteral(":"));
    return writeBlock(ByKey, {parts.category, parts.subCategory, parts.section, classLevel, classLevel}, du, block);
}
