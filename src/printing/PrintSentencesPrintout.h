#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class SentenceTextQueries;

// The text of a sentence-list printout: a heading with the date, then for
// every chosen criterion and each of its grade sections 0 to 9 that has
// sentences a block of the numbered sentence lines. Lines end with the
// platform line end; blocks are followed by two empty lines.
namespace PrintSentencesPrintout {

// A criterion as the print window's list shows it: its four cells.
struct ListRow {
    QString firstClass; // "Klasse von"
    QString lastClass;  // "bis"
    QString superCat;   // "Kategorie"
    QString area;       // "Bereich": "Kategorie : Subkategorie"
};

// The grade sections a printout looks at, in this order: every one-digit
// section, so that the best grade of a database that counts down from 6 (and
// any grade beyond 5 a database defines) is printed too.
inline constexpr int FirstSection = 0;
inline constexpr int LastSection = 9;

// The three heading lines, dated with the German long form of `today`.
QString InitPrintContainer(const QDate &today);

// Appends one block: "Klasse: first-last", two blanks and the criterion
// path, then "Stufe: section", then the sentence lines as given, then two
// line ends.
void InsertIntoPrintContainer(QString &container, qint64 firstClass, qint64 lastClass, const QString &criterionPath,
                              qint64 section, const QString &sentenceLines);

// "Oberkategorie : Kategorie : Subkategorie" of a row; the category is the
// area before its first " : ", the sub-category what follows up to a second one.
QString criterionPath(const ListRow &row);

// The whole printout for these rows, in their order. The sentences of a row
// are those valid for its first class, in the Du form when `du` is set.
// `rowDone(i)` runs after row i (from 0) is gathered, so that a window can
// show the progress.
QString PrintSelectedRows(SentenceTextQueries &queries, const QList<ListRow> &rows, bool du, const QDate &today,
                          const std::function<void(qsizetype)> &rowDone = {});

} // namespace PrintSentencesPrintout
