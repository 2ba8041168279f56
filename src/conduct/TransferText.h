#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// A criterion (sentence group) that a row of the criteria list stands for,
// with what the hand-over needs to know of it.
struct TransferCriterion {
    QString sgn;
    qint64 rating = 0; // 0 = not rated, 1 to 5 ("--" to "++")
    bool takeOver = true;
};

// The text handed over for the rows of the criteria list: the stored
// sentence of each rated criterion that is marked for take-over.
namespace TransferText {

// The stored sentence of group `sgn` for a rating, in the Du form when `du`.
using SentenceLookup = std::function<QString(const QString &sgn, qint64 rating, bool male, bool du)>;

// The text of one row: each non-empty sentence followed by a blank, in the
// order given. The normal form is composed for the student once over the
// whole row (so an unclosed "#" drops the rest of this row only); the Du form
// is handed over exactly as stored.
QString rowText(const QList<TransferCriterion> &criteria, bool male, const QString &firstName, bool du,
                const SentenceLookup &sentence);

// The texts of the selected rows, in list order, each followed by a blank
// (also an empty one).
QString selectedRowsText(const QStringList &rowTexts);

} // namespace TransferText
