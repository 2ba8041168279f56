#pragma once

#include "listbox/ListBox.h"

#include <QColor>

// A list that draws every cell background itself: the text of a selected
// row is bold, the text colour follows the appearance (white when dark,
// black otherwise), and, when switched on, even rows get a fill colour. The
// list's own selection highlight never shows; subclasses paint what a
// selected row looks like in cellBackgroundPaint, after this class's fill.
class AlternatingList : public ListBox {
    Q_OBJECT
public:
    using ListBox::ListBox;

    bool alternateRows = false;
    // Fill of the even rows that are not selected, while alternateRows holds.
    QColor alternateColor = QColor(0, 0, 0);

protected:
    // Raised for every painted cell after the fill; `g` has its origin at
    // the cell's top-left corner.
    virtual void cellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column);

    bool CellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column) final;
    void CellTextPaint(QStyleOptionViewItem &text, qint64 row, int column) final;
};
