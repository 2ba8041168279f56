#pragma once

#include "listbox/CustomCellListbox.h"

#include <QString>

// The criteria list of the conduct-grade window. Its rows are known by the
// cell in the rating column: a RatingResultCell on a main-category row (no
// sub-category key) or a sub-category row, a RatingCell on a criterion row.
class KopfnotenListBox : public CustomCellListbox {
    Q_OBJECT
public:
    using CustomCellListbox::CustomCellListbox;

    // The first row, from the top, whose rating-column cell carries the
    // keys: with a group number a criterion row, without one a category row
    // (an empty sub-category finds the main category's row). -1 when none
    // is shown.
    qint64 findrow(const QString &mainCat, const QString &subCat, const QString &sgn) const;

protected:
    // Keeps each row findable by the keys of its rating-column cell.
    void cellStored(qint64 row, int column, const CustomListboxCell *cell) override;

    using CustomCellListbox::CellClick;
    // A cell that refuses a click beeps; the click stays unhandled.
    bool CellClick(CustomListboxCell &cell) override;
};
