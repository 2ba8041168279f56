#pragma once

#include <QString>
#include <QtGlobal>

class SentenceDatabase;
class UiServices;

// Writes single rows into the three tables of a phrasing database, as the
// import fills them. Each writer reports a refused row in a message box that
// names the row, commits, and tells whether the row was stored.
class RecordWriter {
public:
    RecordWriter(SentenceDatabase &db, UiServices &ui);

    // One row of `Saetze`. An empty sub-category is stored as "Alle"; the row
    // gets the id Startklasse * 10000 + Nr. The two sentence blocks are stored
    // as UTF-8 bytes so that they read back unchanged (a block such as "1.50"
    // would otherwise become a number in these NUMERIC columns).
    bool InsertDBRec(const QString &Oberkategorie, const QString &Kategorie, const QString &Subkategorie, qint64 Note,
                     qint64 Startklasse, qint64 Endklasse, qint64 Nr, const QString &Sentences,
                     const QString &DuSentences);

    // One row of `Standardsaetze`.
    bool InsertStdDBRec(const QString &Kategorie, qint64 Katnr, qint64 Satznr, qint64 Appendixnr,
                        const QString &Sentence);

    // One row of `Kopfnotensaetze`, with the weight 1. `Aenderbar` is passed to
    // the integer column as the text it was given.
    bool InsertKopfnotenDBRec(const QString &Kategorie, const QString &Unterkategorie, qint64 Satzgruppennr,
                              qint64 Satznr, const QString &Satz, const QString &DuSatz, const QString &Aenderbar);

    // The id a `Saetze` row gets. Numbers far outside the class range wrap
    // around instead of overflowing.
    static qint64 sentenceRowId(qint64 Startklasse, qint64 Nr);

private:
    bool finish(const QString &rowName);

    SentenceDatabase &m_db;
    UiServices &m_ui;
};
