// Editing in the criteria list: digit keys rate the selected criteria, the
// arrow keys and a double-click open and close rows, weights and criterion
// texts are written through the record into the phrasing database, the
// take-over boxes decide what is handed over, and a row dragged out carries
// its sentences.
#include "conduct/HeadRatingWindow.h"

#include "conduct/Schueler.h"
#include "conduct/WeightText.h"
#include "listbox/KopfnotenListBox.h"
#include "listbox/RatingCell.h"

namespace {

constexpr int TextColumn = 0;
constexpr int WeightColumn = 2;
constexpr int RatingColumn = CustomCellListbox::RatingColumn;
constexpr int TakeOverColumn = 4;

const QString RatingKeys = QStringLiteral("012345");
constexpr char16_t LeftArrow = 28;
constexpr char16_t RightArrow = 29;

RatingCell *criterionOf(const KopfnotenListBox *list, qint64 row)
{
    return dynamic_cast<RatingCell *>(list->cellObject(row, RatingColumn).get());
}

} // namespace

void HeadRatingWindow::KatListBox_DoubleClick()
{
    const qint64 row = m_katListBox->ListIndex();
    if (row < 0)
        return;
    m_katListBox->setExpanded(row, !m_katListBox->Expanded(row));
}

void HeadRatingWindow::KatListBox_CellTextChange(qint64 row, int column)
{
    RatingCell *criterion = criterionOf(m_katListBox, row);
    if (!criterion || !s)
        return;
    if (column == WeightColumn) {
        const double weight = WeightText::parse(m_katListBox->Cell(row, WeightColumn));
        s->setGewicht(criterion->pMainCat, criterion->pSubCat, criterion->pSGN, weight);
    } else if (column == TextColumn) {
        s->setSatz(criterion->pMainCat, criterion->pSubCat, criterion->pSGN, m_katListBox->Cell(row, TextColumn));
    }
}

void HeadRatingWindow::KatListBox_CellAction(qint64 row, int column)
{
    if (column != TakeOverColumn || m_katListBox->CellType(row, column) != ListBox::TypeCheckbox || !s)
        return;
    if (RatingCell *criterion = criterionOf(m_katListBox, row))
        s->setUebernahme(criterion->pMainCat, criterion->pSubCat, criterion->pSGN,
                         m_katListBox->CellCheck(row, TakeOverColumn));
}

bool HeadRatingWindow::KatListBox_KeyDown(const QString &key)
{
    KopfnotenListBox *list = m_katListBox;
    if (key.size() == 1 && RatingKeys.contains(key)) {
        // "1" is the best rating ("++"), "5" the worst, "0" takes it back.
        const int digit = key.at(0).digitValue();
        const double rating = digit >= 1 && digit <= 5 ? 6 - digit : digit;
        for (const qint64 row : list->SelectedRows()) {
            RatingCell *criterion = criterionOf(list, row);
            if (!criterion)
                continue;
            criterion->setRating(rating);
            list->InvalidateCell(row, RatingColumn);
        }
    } else if (key == QChar(RightArrow)) {
        // From the last row up: the rows still to be visited keep their
        // numbers while child rows appear below an opened one.
        for (qint64 row = list->ListCount() - 1; row >= 0; --row) {
            if (list->Selected(row))
                list->setExpanded(row, true);
        }
    } else if (key == QChar(LeftArrow)) {
        for (qint64 row = 0; row < list->ListCount(); ++row) {
            if (list->Selected(row))
                list->setExpanded(row, false);
        }
    }
    return false;
}

bool HeadRatingWindow::KatListBox_DragRow(ListBox::DragItem &drag, qint64 row)
{
    drag.text = getTransferSentences(row);
    drag.cursor = Qt::ClosedHandCursor;
    return true;
}
