#pragma once

#include "listbox/AlternatingList.h"
#include "listbox/CustomListboxCell.h"

// A list whose cells may hold cell objects (CustomListboxCell) in their tags.
// A click on such a cell goes to the cell, rows sort by the cells' keys, a
// selected row shows a vertical gradient with a line along its top, the
// unselected criterion rows (a RatingCell in the rating column) are tinted
// with the program's list colour, and then each cell object draws itself.
class CustomCellListbox : public AlternatingList {
    Q_OBJECT
public:
    using AlternatingList::AlternatingList;

    // The column whose cell says what kind of row a row is.
    static constexpr int RatingColumn = 3;

    // Stores `cell` in the tag of (row, column), replacing what it held, and
    // tells the cell its owner. Repaints nothing. No cell clears the tag.
    void customCell(qint64 row, int column, const CustomCellRef &cell);
    // Repaints the cell; a cell object changed meanwhile also has its words
    // for a screen reader brought up to date, so that the change is heard.
    void InvalidateCell(qint64 row, int column) override;
    // The cell object in the tag of (row, column), or null for a text cell.
    CustomCellRef cellObject(qint64 row, int column) const;

    // Orders two rows by the keys of their cells in `column`: true with
    // result = key of row1 - key of row2 when both hold a cell object, false
    // (text order) otherwise.
    bool CompareRows(qint64 row1, qint64 row2, int column, qint64 &result) const;

protected:
    // A cell took a click; raised before the cell is repainted.
    virtual void CustomCellClick(CustomListboxCell &cell);
    // A cell refused a click; the result is the click's, false unhandled.
    virtual bool CellClick(CustomListboxCell &cell);
    // Paints the selection gradient over the whole cell.
    virtual void gradient(QPainter &g, const QSize &size);
    // A cell object (or none) was stored in (row, column).
    virtual void cellStored(qint64 row, int column, const CustomListboxCell *cell);

    bool CellClick(qint64 row, int column, int x, int y) override;
    void cellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column) override;
};
