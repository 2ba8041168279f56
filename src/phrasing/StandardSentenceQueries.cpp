/*
 * Runs three fixed SELECTs on the Standardsaetze table through the shared SentenceDatabase. Each
 * result becomes one text of lines through QueryValues::lines, which reads the Kategorie column
 * for the category list and the Sentence column for the other two. The only state is the database
 * reference, so the calls may come in any order.
 */
#include "phrasing/StandardSentenceQueries.h"

#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"

namespace {

const QString Sentence = QStringLiteral("Sentence");

const QString SelectCategories = QStringLiteral("SELECT DISTINCT Kategorie FROM Standardsaetze ORDER BY Kategorie");
// A table scan happens to return the stored order, but SQLite promises no
// order without ORDER BY; the row id is the order of insertion.
const QString SelectSentences =
    QStringLiteral("select Sentence from Standardsaetze where Kategorie = ? and Appendixnr = 0 ORDER BY rowid");
// Finds the appendices of one sentence: the same category and Satznr, and any Appendixnr above 0.
// Both values are passed as bound parameters, not pasted into the text.
const QString SelectAppendices = QStringLiteral(
    "select Sentence from Standardsaetze where Kategorie = ? and Satznr = ? and Appendixnr > 0 ORDER BY rowid");

} // namespace

StandardSentenceQueries::StandardSentenceQueries(SentenceDatabase &db) : m_db(db) {}

QString StandardSentenceQueries::GetStdCategories()
{
    const auto rows = m_db.SQLSelect(SelectCategories);
    return rows ? QueryValues::lines(*rows, QStringLiteral("Kategorie")) : QString();
}

QString StandardSentenceQueries::GetSentences2CategoryStd(const QString &category)
{
    const auto rows = m_db.SQLSelect(SelectSentences, {category});
    return rows ? QueryValues::lines(*rows, Sentence) : QString();
}

QString StandardSentenceQueries::GetAppendices2StdSentences(const QString &category, qint64 satznr)
{
    const auto rows = m_db.SQLSelect(SelectAppendices, {category, satznr});
    return rows ? QueryValues::lines(*rows, Sentence) : QString();
}
