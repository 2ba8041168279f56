#pragma once

#include <QString>
#include <QtGlobal>

class SentenceDatabase;

// The standard sentences of `Standardsaetze` and their appendices. A standard
// sentence is a row with `Appendixnr` 0; its appendices share its category and
// `Satznr` and have an `Appendixnr` above 0. The window finds the appendices
// of the n-th sentence it lists by asking for `Satznr` n, so sentences and
// appendices come in the order the import stored them. Lists are lines joined
// by the platform line end; a failed select or a connection that is not open
// gives the empty text. The category is bound.
class StandardSentenceQueries {
public:
    explicit StandardSentenceQueries(SentenceDatabase &db);

    // Every category once, in SQLite's byte order of the text (capitals
    // before small letters, umlauts after the plain letters).
    QString GetStdCategories();
    QString GetSentences2CategoryStd(const QString &category);
    QString GetAppendices2StdSentences(const QString &category, qint64 satznr);

private:
    SentenceDatabase &m_db;
};
