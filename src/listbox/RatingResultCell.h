#pragma once

#include "listbox/CustomListboxCell.h"

#include <QString>

// The result of a main category or a sub-category in the rating column of
// the criteria list: a bar of segments ("ubf", "bfr", "gut", "sgt") filled
// green in proportion to the result. A click changes nothing.
class RatingResultCell : public CustomListboxCell {
public:
    RatingResultCell(double value, qint64 max, const QString &mainCat, const QString &subCat,
                     CustomCellListbox *ownerListBox);

    // 0, or a result from 1 to max.
    double value = 0;
    // The number of segments.
    qint64 max = 4;
    // The width of one segment at the last paint; 0 before the first.
    qint64 pSegmentWidth = 0;
    QString pMainCat;
    // Empty on a main-category row.
    QString pSubCat;
    CustomCellListbox *pOwnerListBox = nullptr;

    bool cellClick(int, int) override { return true; }
    void cellPaint(Graphics &g, const QSize &size, qint64 row) override;
    qint64 compareValue() const override { return qint64(value); }
    void setOwner(CustomCellListbox *) override {}
    // How far the bar is green, in segments: "2,5 von 4"; "nicht bewertet"
    // while it shows no green.
    QString accessibleText() const override;

    // Does not repaint; the caller invalidates the cell.
    void setValue(double v) { value = v; }
};
