// The criteria list of the conduct-grade window: a view of the student
// record, built row by row as categories open. A row is known by the cell in
// its rating column: a result bar on a category row, a rating cell on a
// criterion row; the cell carries the row's keys.
#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "conduct/ConductTexts.h"
#include "conduct/HeadRatingTexts.h"
#include "conduct/Schueler.h"
#include "conduct/WeightText.h"
#include "listbox/KopfnotenListBox.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include <memory>

namespace {

constexpr int TextColumn = 0;
constexpr int SubCatNamesColumn = 1;
constexpr int WeightColumn = 2;
constexpr int RatingColumn = CustomCellListbox::RatingColumn;
constexpr int TakeOverColumn = 4;
// A category's result bar has four segments.
constexpr qint64 ResultSegments = 4;

QStringList keys(const QString &joined)
{
    return joined.split(ConductTexts::KeySeparator, Qt::SkipEmptyParts);
}

QStringList lines(const QString &joined)
{
    return joined.split(Platform::EndOfLine, Qt::SkipEmptyParts);
}

} // namespace

void HeadRatingWindow::KatListBox_Open()
{
    m_katListBox->setHeading(HeadRatingTexts::ListHeadings);
    // The sub-category names ride along in their row for no reader: five
    // pixels wide they told a sighted teacher nothing, and a screen reader
    // would read them out in full.
    m_katListBox->setColumnVisible(SubCatNamesColumn, false);
}

bool HeadRatingWindow::KatListBox_HeaderPressed(int)
{
    // The rows keep the order of the catalogue.
    return true;
}

QString HeadRatingWindow::KatListBox_RowDescription(qint64 row) const
{
    const CustomCellRef cell = m_katListBox->cellObject(row, RatingColumn);
    if (!cell)
        return QString();
    // A category row shows its result bar and nothing else.
    if (!dynamic_cast<const RatingCell *>(cell.get()))
        return cell->accessibleText();
    return HeadRatingTexts::SpokenCriterion.arg(cell->accessibleText(), m_katListBox->Cell(row, WeightColumn),
                                                m_katListBox->CellCheck(row, TakeOverColumn)
                                                    ? HeadRatingTexts::SpokenTakenOver
                                                    : HeadRatingTexts::SpokenNotTakenOver);
}

void HeadRatingWindow::initListBox()
{
    const QStringList mainCats = lines(App().GetKopfnotenMainCats());
    if (mainCats.isEmpty() || !s)
        return;
    KopfnotenListBox *list = m_katListBox;
    list->DeleteAllRows();
    const QHash<QString, QString> subCatsOfAll = App().GetKopfnotenSubCatsOfAll();
    for (const QString &mainCat : mainCats) {
        const double value = s->getRating(mainCat, QString(), QString());
        list->AddFolder(mainCat);
        const qint64 row = list->LastIndex();
        list->customCell(row, RatingColumn,
                         std::make_shared<RatingResultCell>(value, ResultSegments, mainCat, QString(), list));
        const QStringList subCats = lines(subCatsOfAll.value(mainCat));
        if (!subCats.isEmpty())
            list->setCell(row, SubCatNamesColumn, subCats.join(u','));
    }
    // From the last row up, so that the rows still to be opened keep their
    // numbers while sub-category rows appear below the opened ones.
    for (qint64 row = list->ListCount() - 1; row >= 0; --row)
        list->setExpanded(row, true);
}

void HeadRatingWindow::KatListBox_ExpandRow(qint64 row)
{
    KopfnotenListBox *list = m_katListBox;
    const auto *category = dynamic_cast<const RatingResultCell *>(list->cellObject(row, RatingColumn).get());
    if (!category || !s)
        return;
    const QString mainCat = category->pMainCat;
    const QString subCat = category->pSubCat;
    if (subCat.isEmpty()) {
        for (const QString &entry : keys(s->getSubCats2MainCat(mainCat))) {
            const double value = s->getRating(mainCat, entry, QString());
            list->AddFolder(entry);
            list->customCell(list->LastIndex(), RatingColumn,
                             std::make_shared<RatingResultCell>(value, ResultSegments, mainCat, entry, list));
        }
        return;
    }
    for (const QString &sgn : keys(s->getSGNs2Cat(mainCat, subCat))) {
        const double rating = s->getRating(mainCat, subCat, sgn);
        const double weight = s->getGewicht(mainCat, subCat, sgn);
        const bool editable = s->getSatzAenderbar(mainCat, subCat, sgn);
        list->AddRow(s->getSatz2SGN(sgn));
        const qint64 added = list->LastIndex();
        if (editable)
            list->setCellType(added, TextColumn, ListBox::TypeEditable);
        list->setCellType(added, TakeOverColumn, ListBox::TypeCheckbox);
        list->setCellCheck(added, TakeOverColumn, s->getUebernahme(mainCat, subCat, sgn));
        list->setCell(added, WeightColumn, WeightText::format(weight));
        list->setCellType(added, WeightColumn, ListBox::TypeEditable);
        list->customCell(added, RatingColumn,
                         std::make_shared<RatingCell>(qint64(rating), mainCat, subCat, sgn, s.get(), list));
    }
}

void HeadRatingWindow::refreshListCellRating(const QString &mainCat, const QString &subCat, double value)
{
    const qint64 row = m_katListBox->findrow(mainCat, subCat, QString());
    if (row < 0)
        return;
    auto *category = dynamic_cast<RatingResultCell *>(m_katListBox->cellObject(row, RatingColumn).get());
    if (!category)
        return;
    category->setValue(value);
    m_katListBox->InvalidateCell(row, RatingColumn);
}

void HeadRatingWindow::updateListFont()
{
    // Before start-up has read the preferences their defaults hold.
    const PreferencesClass defaults;
    const PreferencesClass &prefs = App().pPrefs ? *App().pPrefs : defaults;
    setListFont(prefs.GetListFontName(), prefs.GetListFontSize());
}

void HeadRatingWindow::setListFont(const QString &name, qint64 size)
{
    m_katListBox->setTextFont(name);
    m_katListBox->setTextSize(double(size));
    m_katListBox->update();
}

QString HeadRatingWindow::getSGNs2Row(qint64 row) const
{
    const CustomCellRef cell = m_katListBox->cellObject(row, RatingColumn);
    if (const auto *category = dynamic_cast<const RatingResultCell *>(cell.get()))
        return s ? s->getSGNs2Cat(category->pMainCat, category->pSubCat) : QString();
    if (const auto *criterion = dynamic_cast<const RatingCell *>(cell.get()))
        return criterion->pSGN;
    return QString();
}

QString HeadRatingWindow::getMainCat2Row(qint64 row) const
{
    const CustomCellRef cell = m_katListBox->cellObject(row, RatingColumn);
    if (const auto *category = dynamic_cast<const RatingResultCell *>(cell.get()))
        return category->pMainCat;
    if (const auto *criterion = dynamic_cast<const RatingCell *>(cell.get()))
        return criterion->pMainCat;
    return QString();
}

QString HeadRatingWindow::getSubCat2Row(qint64 row) const
{
    const CustomCellRef cell = m_katListBox->cellObject(row, RatingColumn);
    if (const auto *category = dynamic_cast<const RatingResultCell *>(cell.get()))
        return category->pSubCat;
    if (const auto *criterion = dynamic_cast<const RatingCell *>(cell.get()))
        return criterion->pSubCat;
    return QString();
}
