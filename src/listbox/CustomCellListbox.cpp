/*
 * Gives CustomCellListbox its cell-object behaviour. Objects are stored as QVariant tags and read
 * back with cellObject, which comparing, clicking and painting all go through. Storing a cell also
 * sets its accessible text and calls the cellStored hook before setOwner. A click the cell takes
 * repaints through InvalidateCell, which refreshes that text. Painting puts a selection gradient
 * or a criterion-row tint under each cell object's own drawing.
 */
#include "listbox/CustomCellListbox.h"

#include "app/App.h"
#include "listbox/RatingCell.h"
#include "printing/PainterGraphics.h"

#include <QFontInfo>

#include <QPainter>

namespace {

struct GradientColours {
    QColor top;
    QColor bottom;
    QColor line;
};

// A grey set follows from one grey level: top G + 23, bottom G - 24, line G.
GradientColours greys(int level)
{
    return {QColor(level + 23, level + 23, level + 23), QColor(level - 24, level - 24, level - 24),
            QColor(level, level, level)};
}

GradientColours gradientColours(bool active, bool dark)
{
    if (!active)
        return greys(dark ? 45 : 145);
    if (dark)
        return {QColor(90, 90, 90), QColor(20, 20, 20), QColor(50, 51, 60)};
    return {QColor(190, 191, 203), QColor(120, 150, 170), QColor(150, 151, 160)};
}

int mix(int bottom, double bottomShare, int top, double topShare)
{
    // The sum is truncated, not rounded.
    return int(bottom * bottomShare + top * topShare);
}

} // namespace

void CustomCellListbox::customCell(qint64 row, int column, const CustomCellRef &cell)
{
    // A null cell clears the tag and, through the empty text, the accessible text as well.
    setCellTag(row, column, cell ? QVariant::fromValue(cell) : QVariant());
    setCellAccessibleText(row, column, cell ? cell->accessibleText() : QString());
    cellStored(row, column, cell.get());
    if (cell)
        cell->setOwner(this);
}

void CustomCellListbox::InvalidateCell(qint64 row, int column)
{
    // Every change of a cell object is followed by its repaint.
    if (const CustomCellRef cell = cellObject(row, column))
        setCellAccessibleText(row, column, cell->accessibleText());
    AlternatingList::InvalidateCell(row, column);
}

void CustomCellListbox::cellStored(qint64, int, const CustomListboxCell *) {}

CustomCellRef CustomCellListbox::cellObject(qint64 row, int column) const
{
    return CellTag(row, column).value<CustomCellRef>();
}

bool CustomCellListbox::CompareRows(qint64 row1, qint64 row2, int column, qint64 &result) const
{
    const CustomCellRef first = cellObject(row1, column);
    if (!first)
        return false;
    const CustomCellRef second = cellObject(row2, column);
    if (!second)
        return false;
    // Only the difference is used; for example, keys 3 and 5 give result -2.
    result = first->compareValue() - second->compareValue();
    return true;
}

void CustomCellListbox::CustomCellClick(CustomListboxCell &) {}

bool CustomCellListbox::CellClick(CustomListboxCell &)
{
    return false;
}

bool CustomCellListbox::CellClick(qint64 row, int column, int x, int y)
{
    const CustomCellRef cell = cellObject(row, column);
    if (!cell)
        return false;
    // A refused click goes to the virtual CellClick(cell) and is not repainted; a taken one is
    // reported first, then repainted.
    if (!cell->cellClick(x, y))
        return CellClick(*cell);
    CustomCellClick(*cell);
    InvalidateCell(row, column);
    return true;
}

void CustomCellListbox::gradient(QPainter &g, const QSize &size)
{
    const GradientColours colours = gradientColours(isActiveWindow() && isEnabled(), App::IsDarkAppearance());
    const double height = size.height();
    // Also keeps the share divisions below from dividing by zero.
    if (height <= 0)
        return;
    // Line by line: the line at y = 0 has the top colour, the one at y = H
    // the bottom colour (and lies below the cell, clipped).
    for (int y = 0; y <= height; ++y) {
        // For H = 20 at y = 10 both shares are 0.5, so the active dark red is 90 × 0.5 + 20 × 0.5
        // = 55.
        const double topShare = (height - y) / height;
        const double bottomShare = y / height;
        const QColor line(mix(colours.bottom.red(), bottomShare, colours.top.red(), topShare),
                          mix(colours.bottom.green(), bottomShare, colours.top.green(), topShare),
                          mix(colours.bottom.blue(), bottomShare, colours.top.blue(), topShare));
        g.fillRect(0, y, size.width(), 1, line);
    }
    // Drawn last, over the gradient's first line.
    g.fillRect(0, 0, size.width(), 1, colours.line);
}

void CustomCellListbox::cellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column)
{
    // A row index beyond the list paints nothing here.
    if (row > ListCount() - 1)
        return;
    const bool selected = Selected(row);
    if (selected)
        gradient(g, size);
    // Every cell of a criterion row is tinted, whatever column it is in.
    if (!selected && dynamic_cast<const RatingCell *>(cellObject(row, RatingColumn).get()))
        g.fillRect(QRect(QPoint(0, 0), size), App().GetListColor(1));
    if (const CustomCellRef cell = cellObject(row, column)) {
        // Saved and restored so that the cell object's drawing leaves the painter as it was for
        // the rest of the cell.
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setFont(font());
        PainterGraphics graphics(g);
        graphics.setTextSize(float(QFontInfo(font()).pixelSize()));
        cell->cellPaint(graphics, size, row);
        g.restore();
    }
}
