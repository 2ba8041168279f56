// The hand-over of the sentences that match the student's ratings.
#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "conduct/ConductTexts.h"
#include "conduct/Schueler.h"
#include "listbox/KopfnotenListBox.h"
#include "phrasing/KopfnotenQueries.h"

namespace {

bool useDu()
{
    return App().pPrefs && App().pPrefs->GetUseDu();
}

} // namespace

QString HeadRatingWindow::getTransferSentences(qint64 row)
{
    return rowTransferText(row, [](const QString &sgn, qint64 rating, bool male, bool du) {
        return App().getKopfnotenSentence(sgn, rating, male, du);
    });
}

QString HeadRatingWindow::getTransferSentences()
{
    // The sentences are read once for all selected rows.
    const QHash<QString, QString> sentences = App().getKopfnotenSentences(useDu());
    const TransferText::SentenceLookup lookup = [&sentences](const QString &sgn, qint64 rating, bool, bool) {
        return sentences.value(KopfnotenQueries::sentenceKey(sgn, rating));
    };
    QStringList rows;
    for (const qint64 row : m_katListBox->SelectedRows())
        rows << rowTransferText(row, lookup);
    return TransferText::selectedRowsText(rows);
}

QString HeadRatingWindow::rowTransferText(qint64 row, const TransferText::SentenceLookup &sentence)
{
    const bool du = useDu();
    if (!s)
        return QString();
    const bool male = s->getGeschlecht() == 0;
    const QString mainCat = getMainCat2Row(row);
    const QString subCat = getSubCat2Row(row);
    const QStringList groups = getSGNs2Row(row).split(ConductTexts::KeySeparator, Qt::SkipEmptyParts);
    if (groups.isEmpty()) {
        // A row that stands for no criterion has nothing to give.
        App().ui().beep();
        App().ui().beep();
        return QString();
    }
    QList<TransferCriterion> criteria;
    criteria.reserve(groups.size());
    for (const QString &sgn : groups)
        criteria.append({sgn, qint64(s->getRating(mainCat, subCat, sgn)), s->getUebernahme(mainCat, subCat, sgn)});
    return TransferText::rowText(criteria, male, s->getVorname(), du, sentence);
}

void HeadRatingWindow::DoTransfer()
{
    // A text of blanks only (nothing selected, nothing rated) hands nothing
    // over: the clipboard keeps what the teacher has on it.
    App().TransferSentence(getTransferSentences());
}
