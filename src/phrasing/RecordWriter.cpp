/*
 * Builds one row for each of the three sentence tables and inserts it through
 * SentenceDatabase::InsertRecord, whose values are all bound. Every writer ends in finish(), which
 * reads the connection's error state, shows a refused row in a message box, commits and returns
 * whether the row went in. The caller must have connected the database first; on a closed
 * connection every insert fails and is reported like any other refused row.
 */
#include "phrasing/RecordWriter.h"

#include "app/UiServices.h"
#include "phrasing/SentenceDatabase.h"

RecordWriter::RecordWriter(SentenceDatabase &db, UiServices &ui) : m_db(db), m_ui(ui) {}

// Startklasse 5 and Nr 12 give 5 * 10000 + 12 = 50012. The multiplication is done in unsigned
// arithmetic, where overflow is defined as wrap-around, and the result is cast back.
qint64 RecordWriter::sentenceRowId(qint64 Startklasse, qint64 Nr)
{
    return qint64(quint64(Startklasse) * 10000u + quint64(Nr));
}

bool RecordWriter::InsertDBRec(const QString &Oberkategorie, const QString &Kategorie, const QString &Subkategorie,
                               qint64 Note, qint64 Startklasse, qint64 Endklasse, qint64 Nr, const QString &Sentences,
                               const QString &DuSentences)
{
    const qint64 id = sentenceRowId(Startklasse, Nr);
    // The column order of the INSERT follows this list. The two sentence blocks go in as
    // QByteArray, which the database binds as blobs and gives back as bytes that RecordSet decodes
    // as UTF-8.
    const DatabaseRecord record{
        {QStringLiteral("Oberkategorie"), Oberkategorie},
        {QStringLiteral("Endklasse"), Endklasse},
        {QStringLiteral("id"), id},
        {QStringLiteral("Kategorie"), Kategorie},
        {QStringLiteral("Note"), Note},
        {QStringLiteral("Nr"), Nr},
        {QStringLiteral("Sentences"), Sentences.toUtf8()},
        {QStringLiteral("Startklasse"), Startklasse},
        {QStringLiteral("Subkategorie"), Subkategorie.isEmpty() ? QStringLiteral("Alle") : Subkategorie},
        {QStringLiteral("DuSentences"), DuSentences.toUtf8()},
    };
    m_db.InsertRecord(QStringLiteral("Saetze"), record);
    return finish(QString::number(id));
}

bool RecordWriter::InsertStdDBRec(const QString &Kategorie, qint64 Katnr, qint64 Satznr, qint64 Appendixnr,
                                  const QString &Sentence)
{
    const DatabaseRecord record{
        {QStringLiteral("Kategorie"), Kategorie}, {QStringLiteral("Katnr"), Katnr},
        {QStringLiteral("Satznr"), Satznr},       {QStringLiteral("Appendixnr"), Appendixnr},
        {QStringLiteral("Sentence"), Sentence},
    };
    m_db.InsertRecord(QStringLiteral("Standardsaetze"), record);
    // The row name joins the three numbers without separators: Katnr 1, Satznr 2 and Appendixnr 3
    // give "Kategorie-123".
    return finish(Kategorie + u'-' + QString::number(Katnr) + QString::number(Satznr) + QString::number(Appendixnr));
}

bool RecordWriter::InsertKopfnotenDBRec(const QString &Kategorie, const QString &Unterkategorie, qint64 Satzgruppennr,
                                        qint64 Satznr, const QString &Satz, const QString &DuSatz,
                                        const QString &Aenderbar)
{
    const DatabaseRecord record{
        {QStringLiteral("Kategorie"), Kategorie},
        {QStringLiteral("Unterkategorie"), Unterkategorie},
        {QStringLiteral("Satzgruppennr"), Satzgruppennr},
        {QStringLiteral("Satznr"), Satznr},
        {QStringLiteral("Satz"), Satz},
        {QStringLiteral("DuSatz"), DuSatz},
        {QStringLiteral("Gewicht"), QStringLiteral("1")},
        {QStringLiteral("Aenderbar"), Aenderbar},
    };
    m_db.InsertRecord(QStringLiteral("Kopfnotensaetze"), record);
    return finish(Kategorie + u'-' + QString::number(Satzgruppennr) + QString::number(Satznr) + Satz);
}

bool RecordWriter::finish(const QString &rowName)
{
    // The error state describes only the insert just made: SQLExecute clears it on success and
    // sets it on failure.
    const bool stored = !m_db.Error();
    // The message is the database's own error text, ": " and the row name.
    if (!stored)
        m_ui.msgBox(m_db.ErrorMessage() + QStringLiteral(": ") + rowName);
    // A refused row is committed like a stored one: everything written so far
    // stays in the file whatever happens to the rest of the import.
    m_db.Commit();
    return stored;
}
