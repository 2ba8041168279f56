// Editing in the criteria list: digit keys rate the selected criteria, the
// arrow keys and a double-click open and close rows, weights and criterion
// texts (opened by a double-click, F2 or Shift+F2) are written through the
// record into the phrasing database, the take-over boxes (clicked, or set by
// Space) decide what is handed over, and a row dragged out carries its
// sentences.
#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "conduct/Schueler.h"
#include "conduct/WeightText.h"
#include "conduct/WeightValidator.h"
#include "listbox/KopfnotenListBox.h"
#include "listbox/RatingCell.h"

#include <QLineEdit>

namespace {

constexpr int TextColumn = 0;
constexpr int WeightColumn = 2;
constexpr int RatingColumn = CustomCellListbox::RatingColumn;
constexpr int TakeOverColumn = 4;

const QString RatingKeys = QStringLiteral("012345");
const QString TakeOverKey = QStringLiteral(" ");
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

void HeadRatingWindow::KatListBox_CellEditorOpen(qint64 row, int column, QLineEdit &editor)
{
    m_editFailuresSaid.clear();
    RatingCell *criterion = criterionOf(m_katListBox, row);
    if (column != WeightColumn || !criterion || !s)
        return;
    editor.setValidator(new WeightValidator(editor.text(), &editor));
    m_weightEdit = WeightEdit{criterion->pMainCat, criterion->pSubCat, criterion->pSGN,
                              s->getGewicht(criterion->pMainCat, criterion->pSubCat, criterion->pSGN)};
}

void HeadRatingWindow::KatListBox_CellTextChange(qint64 row, int column)
{
    RatingCell *criterion = criterionOf(m_katListBox, row);
    if (!criterion || !s)
        return;
    if (column == WeightColumn) {
        // A field emptied to type a new weight holds none yet: until one is
        // typed the weight the edit began with stands.
        const std::optional<double> typed = WeightText::parse(m_katListBox->Cell(row, WeightColumn));
        const std::optional<double> weight = typed ? typed : weightAtEditStart(*criterion);
        if (weight)
            s->setGewicht(criterion->pMainCat, criterion->pSubCat, criterion->pSGN, *weight);
    } else if (column == TextColumn) {
        s->setSatz(criterion->pMainCat, criterion->pSubCat, criterion->pSGN, m_katListBox->Cell(row, TextColumn));
    }
}

void HeadRatingWindow::KatListBox_CellEditCancel(qint64 row, int column)
{
    RatingCell *criterion = criterionOf(m_katListBox, row);
    if (!criterion || !s)
        return;
    const QString &mainCat = criterion->pMainCat;
    const QString &subCat = criterion->pSubCat;
    const QString &sgn = criterion->pSGN;
    if (column == WeightColumn) {
        const std::optional<double> weight = weightAtEditStart(*criterion);
        if (weight && s->getGewicht(mainCat, subCat, sgn) != *weight)
            s->setGewicht(mainCat, subCat, sgn, *weight);
    } else if (column == TextColumn) {
        // Texts are shown as stored: the cell holds the text to give back.
        const QString text = m_katListBox->Cell(row, TextColumn);
        if (s->getSatz2SGN(sgn) != text)
            s->setSatz(mainCat, subCat, sgn, text);
    }
}

std::optional<double> HeadRatingWindow::weightAtEditStart(const RatingCell &criterion) const
{
    if (!m_weightEdit || m_weightEdit->mainCat != criterion.pMainCat || m_weightEdit->subCat != criterion.pSubCat ||
        m_weightEdit->sgn != criterion.pSGN)
        return std::nullopt;
    return m_weightEdit->weight;
}

void HeadRatingWindow::sayEditFailure(const MessageDialogRequest &message)
{
    // Every keystroke writes. A modal dialog opened inside the keystroke
    // takes the focus from the editor, whose closing deletes it while its
    // key handler still runs; and it would come again at every key. So the
    // message waits until the key has been handled, and comes once per edit.
    const QString failure = message.message + u'\n' + message.explanation;
    if (m_editFailuresSaid.contains(failure))
        return;
    m_editFailuresSaid.insert(failure);
    QMetaObject::invokeMethod(
        this,
        [message] {
            if (App::instance())
                App().ui().showMessageDialog(message);
        },
        Qt::QueuedConnection);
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
    } else if (key == TakeOverKey) {
        toggleSelectedTakeOver();
        // The list's own Space would add the current row to the selection.
        return true;
    }
    return false;
}

void HeadRatingWindow::toggleSelectedTakeOver()
{
    KopfnotenListBox *list = m_katListBox;
    QList<qint64> boxes;
    for (const qint64 row : list->SelectedRows()) {
        if (criterionOf(list, row) && list->CellType(row, TakeOverColumn) == ListBox::TypeCheckbox)
            boxes.append(row);
    }
    if (boxes.isEmpty())
        return;
    // One mark for all, so that a mixed selection comes out alike: the
    // opposite of the current row's, which the teacher is on (or of the
    // first selected criterion's, when the current row is none of them).
    const qint64 current = list->ListIndex();
    const qint64 heard = boxes.contains(current) ? current : boxes.first();
    const bool mark = !list->CellCheck(heard, TakeOverColumn);
    for (const qint64 row : boxes)
        list->setCellCheckByTeacher(row, TakeOverColumn, mark);
}

void HeadRatingWindow::KatListBox_EditKey(qint64 row, bool shifted)
{
    // A category row has neither weight nor criterion text; the text opens
    // only where it may be changed, as with a double-click.
    if (criterionOf(m_katListBox, row))
        m_katListBox->EditCell(row, shifted ? TextColumn : WeightColumn);
}

bool HeadRatingWindow::KatListBox_DragRow(ListBox::DragItem &drag, qint64 row)
{
    drag.text = getTransferSentences(row);
    drag.cursor = Qt::ClosedHandCursor;
    return true;
}
