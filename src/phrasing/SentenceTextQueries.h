#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class QRandomGenerator;
class SentenceDatabase;

// The sentence blocks of `Saetze`: one row's lines for a criterion, grade
// section and class level, or for a sentence number; one line of them by
// number or at random; and the write-back of an edited block.
//
// A stored block separates its lines with CR; handed out, its lines are
// joined by the platform line end, with none added at the end. The Du-form
// flag picks the column `DuSentences` instead of `Sentences`. When several
// rows match, the first one SQLite returns counts. A failed select, a
// connection that is not open or a class level that is no number gives the
// empty text. Every value is bound.
class SentenceTextQueries {
public:
    // `random` picks the random line; the process-wide generator when null.
    explicit SentenceTextQueries(SentenceDatabase &db, QRandomGenerator *random = nullptr);

    // The block of the row with these names and grade section. Numbered, each
    // line i becomes "Nr-i", two blanks and the line, and every line (the last
    // one too) ends with a line end.
    QString GetSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                  const QString &section, qint64 classLevel, bool du, bool numbered);
    // The same by a criterion key "Kategorie : Subkategorie N" with the grade
    // section N as its last character.
    QString GetSentences2Category(const QString &key, qint64 classLevel, bool du, bool numbered);

    // A criterion whose blocks are read for one class level.
    struct CriterionAtClass {
        QString superCat;
        QString mainCat;
        QString subCat;
        qint64 classLevel = 0;
    };
    // The blocks of grade sections firstSection to lastSection of every
    // criterion: entry [i][s - firstSection] is what GetSentences2Category
    // gives for criterion i and section s, the same row (the first in the
    // table) and the same text. A printout of every criterion would run a
    // select of the whole table per criterion and section; this reads the
    // table's keys once, in its order, and then only the chosen blocks.
    QList<QStringList> GetSentencesOfCriteria(const QList<CriterionAtClass> &criteria, int firstSection,
                                              int lastSection, bool du, bool numbered);

    // The block of sentence number `nr`, not numbered.
    QString GetSentences2CatNumber(qint64 nr, const QString &classLevel, bool du);
    // Line `line` (from 1) of that block; empty when there is no such line.
    QString getSentence2Number(qint64 nr, qint64 line, const QString &classLevel, bool du);
    // One line of the block, every line with the same chance; empty for an
    // empty block.
    QString GetRandSentence2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                     const QString &section, qint64 classLevel, bool du);

    // Replaces the block (lines joined by CR) of the one row with these names,
    // grade section and class level. Nothing is written when no row or more
    // than one row matches. The change is in the file when this returns; the
    // answer tells whether it was stored.
    bool PutSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                               const QString &section, qint64 classLevel, bool du, const QString &block);
    // The same by a criterion key, split at its colons.
    bool PutSentences2Category(const QString &key, qint64 classLevel, bool du, const QString &block);

    // The parts of a criterion key: category, sub-category and grade section,
    // each trimmed. `separator` is " : " for the reads and ":" for the update.
    struct KeyParts {
        QString category;
        QString subCategory;
        QString section;
    };
    static KeyParts splitKey(const QString &key, const QString &separator);

    // The block as the windows show it, plain or numbered with its sentence number.
    static QString handOut(const QString &stored, qint64 nr, bool numbered);
    // The lines of a handed-out block: none for the empty block.
    static QStringList linesOf(const QString &block);

private:
    // The handed-out blocks of these rows, by rowid.
    QHash<qint64, QString> readChosenBlocks(QList<qint64> rowIds, bool du, bool numbered);
    QString readBlock(const QString &sql, const QVariantList &binds, bool du, bool numbered);
    bool writeBlock(const QString &where, const QVariantList &keys, bool du, const QString &block);

    SentenceDatabase &m_db;
    QRandomGenerator *m_random;
};
