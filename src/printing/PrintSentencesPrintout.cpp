/*
 * Builds the German plain-text printout of the chosen list rows' sentences. PrintSelectedRows
 * splits each row's area into category and sub-category and asks SentenceTextQueries once for
 * every row and every section from FirstSection to LastSection. It then starts the text with the
 * heading and date of InitPrintContainer and appends, through InsertIntoPrintContainer, one block
 * for each row and section that has lines, calling rowDone after each row.
 */
#include "printing/PrintSentencesPrintout.h"

#include "phrasing/QueryTexts.h"
#include "phrasing/SentenceTextQueries.h"
#include "printing/PrintSentencesTexts.h"

#include <QLocale>

namespace PrintSentencesPrintout {

namespace {

struct AreaParts {
    QString category;
    QString subCategory;
};

// The area's text before the first separator and between the first and a
// second one, exactly as they stand (the names are looked up unchanged).
AreaParts splitArea(const QString &area)
{
    const QString &separator = QueryTexts::CategorySeparator;
    // For an area A, separator, B, separator, C the parts are A and B, and C is dropped; without
    // any separator the whole area is the category and the sub-category is empty.
    const qsizetype first = area.indexOf(separator);
    if (first < 0)
        return {area, QString()};
    const qsizetype start = first + separator.size();
    const qsizetype second = area.indexOf(separator, start);
    // With no second separator, mid with -1 takes the rest of the text.
    return {area.left(first), area.mid(start, second < 0 ? -1 : second - start)};
}

// A class level as the list shows it, cut to a whole number; 0 when it is none.
qint64 classNumber(const QString &cell)
{
    // Text that is no number reads as 0; the cast cuts towards zero, so 7.9 gives 7.
    return qint64(cell.trimmed().toDouble());
}

} // namespace

QString InitPrintContainer(const QDate &today)
{
    // The printout is German whatever language the system speaks.
    const QString date = QLocale(QLocale::German, QLocale::Germany).toString(today, QLocale::LongFormat);
    const QString &eol = PrintSentencesTexts::EndOfLine;
    return PrintSentencesTexts::PrintoutHeading + eol + PrintSentencesTexts::DateLabel + date + eol + eol;
}

void InsertIntoPrintContainer(QString &container, qint64 firstClass, qint64 lastClass, const QString &criterionPath,
                              qint64 section, const QString &sentenceLines)
{
    const QString &eol = PrintSentencesTexts::EndOfLine;
    // Each block opens with the class range, then the criterion path, then the section number on
    // its own line, then the lines and a blank line.
    container += PrintSentencesTexts::ClassLabel + QString::number(firstClass) +
                 PrintSentencesTexts::ClassRangeSeparator + QString::number(lastClass) +
                 PrintSentencesTexts::BeforeCriterion;
    container += criterionPath + eol + PrintSentencesTexts::SectionLabel + QString::number(section) + eol;
    container += sentenceLines + eol + eol;
}

QString criterionPath(const ListRow &row)
{
    const AreaParts parts = splitArea(row.area);
    const QString &separator = QueryTexts::CategorySeparator;
    return row.superCat + separator + parts.category + separator + parts.subCategory;
}

QString PrintSelectedRows(SentenceTextQueries &queries, const QList<ListRow> &rows, bool du, const QDate &today,
                          const std::function<void(qsizetype)> &rowDone)
{
    QList<SentenceTextQueries::CriterionAtClass> criteria;
    criteria.reserve(rows.size());
    for (const ListRow &row : rows) {
        const AreaParts parts = splitArea(row.area);
        // The first class of a row is the class level the sentences are queried for.
        criteria.append({row.superCat, parts.category, parts.subCategory, classNumber(row.firstClass)});
    }
    // blocks[i] holds row i's lines per section, at index section - FirstSection.
    const QList<QStringList> blocks = queries.GetSentencesOfCriteria(criteria, FirstSection, LastSection, du, true);

    QString container = InitPrintContainer(today);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows[i];
        for (int section = FirstSection; section <= LastSection; ++section) {
            const QString &lines = blocks[i][section - FirstSection];
            if (!lines.isEmpty())
                InsertIntoPrintContainer(container, criteria[i].classLevel, classNumber(row.lastClass),
                                         criterionPath(row), section, lines);
        }
        // Called with the row's index once its blocks are appended, also for a row without lines.
        if (rowDone)
            rowDone(i);
    }
    return container;
}

} // namespace PrintSentencesPrintout
