#pragma once

#include "phrasing/KopfnotenQueries.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class SchuelerOwner;
class SentenceDatabase;
class UiServices;

// One row of a student's criteria table. Its kind follows from its keys:
// a main-category header has only `mainCat`, a sub-category header also
// `subCat`, a criterion (sentence group) also `sgn`.
struct KNTableRow {
    qint64 id = 0;              // running number in load order, from 1
    QString mainCat;            // `Kategorie`
    double rating = 0.0;        // criterion: 0 = not rated, 1..5 (5 best); header: result 0 or 1..4 (4 best)
    QString sgn;                // `Satzgruppennr` as text; "" on header rows
    QString subCat;             // `Unterkategorie`; "" on main-category headers
    QString text;               // criterion text (`Satz` of the group row); "" on header rows
    double weight = 1.0;        // criterion weight; 1.0 on header rows
    bool uebernahme = true;     // the criterion's sentence goes into the hand-over
    bool satzAenderbar = false; // the criterion text may be edited

    bool isSentenceGroup() const { return !sgn.isEmpty(); }
};

// The record of the one student a conduct-grade window rates: names, sex,
// class and the criteria table of the conduct-grade catalogue with the
// student's ratings and the category results rolled up from them.
//
// Rows are only ever appended (initKopfnotensaetzeTable builds the table in
// catalogue order: each main category's header, then per sub-category its
// header and its criteria). Keys are strings; "" stands for none. A key that
// is not in the table is no error: setters do nothing, getters answer 0.0,
// "" or true.
//
// Edited weights and criterion texts are written through to the phrasing
// database at once and hold for every student; ratings, names and sex belong
// to this student and reach the disk only through the student document.
class Schueler {
public:
    // Names the connection to use now; null when there is none.
    using DatabaseSource = std::function<std::shared_ptr<SentenceDatabase>()>;

    // `owner` (may be null) hears of unsaved changes and new results; it must
    // outlive the record or be its owner. `ui` shows the messages of failed
    // database writes; `db` (may be null) is the one connection the criteria
    // are read from and edited weights and texts written to.
    explicit Schueler(SchuelerOwner *owner, UiServices &ui, std::shared_ptr<SentenceDatabase> db = {});
    // The same, asking `source` for the connection at every read and write:
    // the program may close its connection and open another while the record
    // lives, and what the teacher types afterwards belongs in the new one.
    Schueler(SchuelerOwner *owner, UiServices &ui, DatabaseSource source);

    // Read directly by the printed sheet; change them through the setters.
    QString name;
    qint64 geschlecht = 0; // 0 = male ("m"), 1 = female ("w")
    qint64 klasse = 0;
    QString vorname;

    // --- The criteria table ---
    void AddKNTableRow(qint64 id, const QString &mainCat, const QString &subCat, const QString &sgn,
                       const QString &text, double weight, double rating, bool editable);
    const std::vector<KNTableRow> &KNTable() const { return m_rows; }
    qint64 rowCount() const { return static_cast<qint64>(m_rows.size()); }

    // The row of a key, or -1; the first matching row in table order counts.
    // Without a group number the keys name a header row exactly: (main, "",
    // "") the main category's header, (main, sub, "") the header of that
    // main category's sub-category. A group number is found within the
    // categories given with it ("" = any). Three empty keys name no row.
    qint64 findIndex(const QString &mainCat, const QString &subCat, const QString &sgn) const;

    // The criterion rating, or a category's result with an empty group number
    // (and an empty sub-category for a main category). 0.0 when not found.
    double getRating(const QString &mainCat, const QString &subCat, const QString &sgn) const;
    // The sub-categories of a main category in table order, joined by "|".
    QString getSubCats2MainCat(const QString &mainCat) const;
    // The group numbers of a sub-category's criteria, or of all criteria of a
    // main category when `subCat` is "", in table order, joined by "|".
    QString getSGNs2Cat(const QString &mainCat, const QString &subCat) const;
    // The criterion text of the first row with this group number.
    QString getSatz2SGN(const QString &sgn) const;
    double getGewicht(const QString &mainCat, const QString &subCat, const QString &sgn) const;
    bool getUebernahme(const QString &mainCat, const QString &subCat, const QString &sgn) const;
    bool getSatzAenderbar(const QString &mainCat, const QString &subCat, const QString &sgn) const;

    // --- Names, sex, class: each setter marks the owner dirty ---
    void setName(const QString &value);
    void setVorname(const QString &value);
    void setGeschlecht(qint64 value);
    void setKlasse(qint64 value);
    QString getName() const { return name; }
    QString getVorname() const { return vorname; }
    qint64 getGeschlecht() const { return geschlecht; }
    qint64 getKlasse() const { return klasse; }

    // --- Edits of the catalogue, written through to the database ---
    // On a criterion the weight is stored in the database, the owner marked
    // dirty and the sub-category (and its main category) recomputed; on a
    // sub-category header only its main category is recomputed. False only
    // when the database refused the write (said in the "FEHLER" message);
    // the record keeps the new weight either way.
    bool setGewicht(const QString &mainCat, const QString &subCat, const QString &sgn, double weight);
    // On a criterion the text is stored in the database (its Du form stays)
    // and the owner marked dirty. False only when the database refused it.
    bool setSatz(const QString &mainCat, const QString &subCat, const QString &sgn, const QString &text);
    // The take-over mark lives only in this record.
    void setUebernahme(const QString &mainCat, const QString &subCat, const QString &sgn, bool b);
    // Hands the "FEHLER" message of a refused weight or text to `report`
    // instead of showing it at once: the window writes inside a keystroke,
    // where no modal dialog may open. Empty: shown at once.
    void setFailureReport(KopfnotenQueries::FailureReport report) { m_failureReport = std::move(report); }

    // --- Roll-up of ratings into category results (SchuelerRollUp.cpp) ---
    // Stores a criterion rating (0 not rated, 1..5) or a category result
    // unchanged, marks the owner dirty and recomputes what depends on it: a
    // criterion its sub-category, a sub-category its main category.
    void setRating(const QString &mainCat, const QString &subCat, const QString &sgn, double x);
    // Recomputes a sub-category's result (weighted mean of its rated criteria,
    // mapped from 1..5 onto 1..4) and then its main category, or, with an
    // empty `subCat`, a main category's result (plain mean of its sub-category
    // results above 0). 0 stands for no result.
    void calcRating(const QString &mainCat, const QString &subCat);
    void setOwnerDirty(bool b);
    void setOwnerListCellRating(const QString &mainCat, const QString &subCat, double value);

    // --- The rating digit string of the student document (SchuelerRatingDigits.cpp) ---
    // One character per criterion in table order: "0" not rated, otherwise
    // 6 - rating ("1" is the best rating 5, "5" the worst rating 1).
    QString getKopfnotenString() const;
    // Sets every criterion rating from such a string (a missing character or
    // any other than "1" to "5" means not rated), then recomputes every
    // category result.
    void setKopfnoten(const QString &digits);

    SchuelerOwner *pOwnerWindow() const { return m_owner; }
    UiServices &ui() const { return m_ui; }
    // The connection the record reads and writes through now.
    std::shared_ptr<SentenceDatabase> database() const;

private:
    // The row of a key, or null when there is none.
    KNTableRow *row(const QString &mainCat, const QString &subCat, const QString &sgn);
    const KNTableRow *row(const QString &mainCat, const QString &subCat, const QString &sgn) const;
    void recomputeSubCategory(const QString &mainCat, const QString &subCat);
    void recomputeMainCategory(const QString &mainCat);

    SchuelerOwner *m_owner = nullptr;
    UiServices &m_ui;
    DatabaseSource m_database;
    KopfnotenQueries::FailureReport m_failureReport;
    std::vector<KNTableRow> m_rows;
    // Keyed look-ups, kept as rows are appended (rows never change their
    // keys): the first header row of each (main category, sub-category),
    // and the rows of each group number in table order.
    QHash<QString, qint64> m_headerRow;
    QHash<QString, QList<qint64>> m_groupRows;
};
