#include "listbox/KopfnotenListBox.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

namespace {

// Row keys: a criterion's three keys, a category's two, told apart so that
// a criterion is never found for a category and the other way round.
QString criterionKey(const QString &mainCat, const QString &subCat, const QString &sgn)
{
    return QStringLiteral("K\x1f") + mainCat + QChar(0x1f) + subCat + QChar(0x1f) + sgn;
}

QString categoryKey(const QString &mainCat, const QString &subCat)
{
    return QStringLiteral("R\x1f") + mainCat + QChar(0x1f) + subCat;
}

QString keyOf(const CustomListboxCell *cell)
{
    if (const auto *criterion = dynamic_cast<const RatingCell *>(cell))
        return criterionKey(criterion->pMainCat, criterion->pSubCat, criterion->pSGN);
    if (const auto *category = dynamic_cast<const RatingResultCell *>(cell))
        return categoryKey(category->pMainCat, category->pSubCat);
    return QString();
}

bool cellMatches(const CustomListboxCell *cell, const QString &mainCat, const QString &subCat, const QString &sgn)
{
    if (!sgn.isEmpty()) {
        const auto *criterion = dynamic_cast<const RatingCell *>(cell);
        return criterion && criterion->pMainCat == mainCat && criterion->pSubCat == subCat && criterion->pSGN == sgn;
    }
    const auto *category = dynamic_cast<const RatingResultCell *>(cell);
    return category && category->pMainCat == mainCat && category->pSubCat == subCat;
}

} // namespace

qint64 KopfnotenListBox::findrow(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    // Found by key, as every rating change asks for its category rows; the
    // row's cell is checked all the same, in case its keys were changed.
    const qint64 row = rowOfKey(sgn.isEmpty() ? categoryKey(mainCat, subCat) : criterionKey(mainCat, subCat, sgn));
    if (row >= 0 && cellMatches(cellObject(row, RatingColumn).get(), mainCat, subCat, sgn))
        return row;
    return -1;
}

void KopfnotenListBox::cellStored(qint64 row, int column, const CustomListboxCell *cell)
{
    if (column == RatingColumn)
        setRowKey(row, keyOf(cell));
}

bool KopfnotenListBox::CellClick(CustomListboxCell &)
{
    App().ui().beep();
    return false;
}
