/*
 * Builds the text handed over from the criteria list: rowText collects the sentences that the
 * given lookup returns for one row's criteria, and selectedRowsText joins the finished row texts.
 */
#include "conduct/TransferText.h"

#include "phrasing/SentenceComposer.h"

namespace TransferText {

QString rowText(const QList<TransferCriterion> &criteria, bool male, const QString &firstName, bool du,
                const SentenceLookup &sentence)
{
    QString text;
    for (const TransferCriterion &criterion : criteria) {
        // A rating of 0 or below counts as unrated and is skipped, just like a criterion not
        // marked for take-over.
        if (criterion.rating <= 0 || !criterion.takeOver)
            continue;
        const QString stored = sentence(criterion.sgn, criterion.rating, male, du);
        if (!stored.isEmpty())
            text += stored + u' ';
    }
    if (du)
        return text;
    return SentenceComposer::KV_formSentence(text, male, firstName);
}

QString selectedRowsText(const QStringList &rowTexts)
{
    QString text;
    for (const QString &row : rowTexts)
        text += row + u' ';
    return text;
}

} // namespace TransferText
