#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class SentenceDatabase;

// The rules of the orienting draft, without widgets: the rows of the list, the
// levels a row accepts, and the draft built from the rated rows.
namespace OrientingDraft {

// A criterion line "Kategorie : Subkategorie": the part before the first
// " : " and the part between the first and the second (empty when there is
// no separator).
struct CriterionParts {
    QString category;
    QString subCategory;
};
CriterionParts splitCriterion(const QString &line);

// The first and the last grade section of a criterion, in the order the
// database lists them (best grade first); both empty without sections.
struct SectionRange {
    QString from;
    QString to;
};
SectionRange rangeOf(const QStringList &sections);

// A level the teacher typed into the cell of a row. "-" leaves the row
// unrated. Any other level has at most one character and lies between the
// two bounds, compared as text, whichever way round they stand: a database
// whose best grade is 6 lists its sections from 6 down.
bool levelFits(const QString &level, const SectionRange &range);

// A key typed while the list has the focus rates the selected row when it is
// one character between the bounds. Keys without text (arrows) never do.
bool keyRates(const QString &key, const SectionRange &range);

// The grade sections of every criterion valid for one class level, read with
// one query instead of one per criterion: on a large database a query per
// criterion keeps the teacher waiting for seconds. Each criterion's sections
// come in the order the database lists them for the browser (best first).
class ClassSections {
public:
    // Nothing for a missing or closed connection or a class level that is no
    // whole number: every criterion then has no sections.
    static ClassSections load(SentenceDatabase *db, const QString &classLevel);

    QStringList sections(const QString &superCat, const QString &category, const QString &subCategory) const;

private:
    QHash<QString, QStringList> m_sections;
};

// One row of the list as the draft reads it.
struct Row {
    QString superCat;
    QString criterion; // "Kategorie : Subkategorie"
    QString level;
};

// Picks one sentence for a rated criterion: super category, category,
// sub-category, level.
using SentencePicker = std::function<QString(const QString &, const QString &, const QString &, const QString &)>;

// The rated rows in their order, each as one blank and the sentence picked
// for it (a criterion without a sentence still adds its blank); rows at "-"
// add nothing.
QString draft(const QList<Row> &rows, const SentencePicker &pick);

} // namespace OrientingDraft
