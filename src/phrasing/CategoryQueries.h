#pragma once

#include <QList>
#include <QString>

class SentenceDatabase;

// The criterion lists of the sentence browser, read from `Saetze` for one
// class level: super categories, categories, sub-categories and grade
// sections, and the flat list of every criterion. Rows with the grade 0 count
// as rows of the best grade. Every list is a text of lines joined by the
// platform line end; a failed select or a connection that is not open gives
// empty lists. Names are bound, so quotes in them are harmless.
class CategoryQueries {
public:
    // The criteria of a class level in the order of their sentence numbers:
    // one line "Kategorie : Subkategorie" per matching row, and line for line
    // the super category of that row. A criterion with rows of the best grade
    // and of grade 0 has a line for each (the orienting list shows it once).
    struct Criteria {
        QString categories;
        QString superCategories;
    };

    // One grade section of one criterion.
    struct CriterionSection {
        QString superCat;
        QString mainCat;
        QString subCat;
        QString section;
    };

    explicit CategoryQueries(SentenceDatabase &db);

    Criteria GetCategories(const QString &classLevel);
    QString GetSuperCategories(const QString &classLevel);
    QString GetMainCats(const QString &classLevel, const QString &superCat);
    QString GetSubCats(const QString &classLevel, const QString &superCat, const QString &mainCat);
    // Every grade section of the criterion, whatever its grade: best grade
    // first (ascending when the best grade is "1", descending otherwise).
    QString GetSubCatSections(const QString &classLevel, const QString &superCat, const QString &mainCat,
                              const QString &subCat);
    // The grade sections of every criterion valid for the class level, each
    // criterion's in the order GetSubCatSections gives them: one select where
    // building a list of all criteria would otherwise ask once per criterion.
    QList<CriterionSection> GetSectionsOfClass(const QString &classLevel);

    // Every criterion of every class range, for the sentence-list printout:
    // one line "Startklasse\Endklasse\Oberkategorie\Kategorie : Subkategorie"
    // per criterion and class range with rows of the best grade or of grade 0.
    // Rows that repeat a criterion and class range give one line, so that
    // selecting it prints its blocks once. Ordered by the class range, the
    // super category and the criterion's smallest sentence number.
    QString GetPrintCategories();

private:
    // Grade sections run from the best grade: upward when it is "1".
    QString sectionOrder() const;

    SentenceDatabase &m_db;
};
