/*
 * Paints AlternatingList cells. CellBackgroundPaint lays an optional fill, calls the subclass hook
 * and always reports the background complete, so the delegate drops the style's selection look.
 * CellTextPaint sets boldness and text colour.
 */
#include "listbox/AlternatingList.h"

#include "app/App.h"

#include <QPainter>

namespace {

const QColor SelectedAlternateFill(30, 30, 100);

} // namespace

bool AlternatingList::CellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column)
{
    if (alternateRows) {
        const QRect cell(QPoint(0, 0), size);
        // The selected check comes first, so a selected even row gets the selection fill, not
        // alternateColor; odd unselected rows get no fill.
        if (Selected(row))
            g.fillRect(cell, SelectedAlternateFill);
        else if (row % 2 == 0)
            g.fillRect(cell, alternateColor);
    }
    cellBackgroundPaint(g, size, row, column);
    return true;
}

void AlternatingList::cellBackgroundPaint(QPainter &, const QSize &, qint64, int) {}

void AlternatingList::CellTextPaint(QStyleOptionViewItem &text, qint64 row, int)
{
    text.font.setBold(Selected(row));
    // Asked at every cell, so a change of appearance shows at the next paint.
    const QColor colour = App::IsDarkAppearance() ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // All three groups get the same colour, so the text looks the same in an inactive or disabled
    // window.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        text.palette.setColor(group, QPalette::Text, colour);
}
