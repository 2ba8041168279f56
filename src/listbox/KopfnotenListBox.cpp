#include "listbox/KopfnotenListBox.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

qint64 KopfnotenListBox::findrow(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const qint64 count = ListCount();
    for (qint64 row = 0; row < count; ++row) {
        const CustomCellRef cell = cellObject(row, RatingColumn);
        if (!sgn.isEmpty()) {
            const auto *criterion = dynamic_cast<const RatingCell *>(cell.get());
            if (criterion && criterion->pMainCat == mainCat && criterion->pSubCat == subCat && criterion->pSGN == sgn)
                return row;
        } else {
            const auto *category = dynamic_cast<const RatingResultCell *>(cell.get());
            if (category && category->pMainCat == mainCat && category->pSubCat == subCat)
                return row;
        }
    }
    return -1;
}

bool KopfnotenListBox::CellClick(CustomListboxCell &)
{
    App().ui().beep();
    return false;
}
