// The hand-over of the sentences that match the student's ratings.
#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "conduct/ConductTexts.h"
#include "conduct/Schueler.h"
#include "conduct/TransferText.h"
#include "listbox/KopfnotenListBox.h"

QString HeadRatingWindow::getTransferSentences(qint64 row)
{
    const bool du = App().pPrefs && App().pPrefs->GetUseDu();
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
    return TransferText::rowText(criteria, male, s->getVorname(), du,
                                 [](const QString &sgn, qint64 rating, bool isMale, bool duForm) {
                                     return App().getKopfnotenSentence(sgn, rating, isMale, duForm);
                                 });
}

QString HeadRatingWindow::getTransferSentences()
{
    QStringList rows;
    for (qint64 row = 0; row < m_katListBox->ListCount(); ++row) {
        if (m_katListBox->Selected(row))
            rows << getTransferSentences(row);
    }
    return TransferText::selectedRowsText(rows);
}

void HeadRatingWindow::DoTransfer()
{
    // A text of blanks only (nothing selected, nothing rated) hands nothing
    // over: the clipboard keeps what the teacher has on it.
    App().TransferSentence(getTransferSentences());
}
