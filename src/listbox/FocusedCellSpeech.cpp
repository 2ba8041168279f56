#include "listbox/FocusedCellSpeech.h"

#include "app/ScreenReaderBus.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace FocusedCellSpeech {

QAccessibleInterface *focusedCell(QAbstractItemView *view)
{
    if (!QAccessible::isActive() || !view || !view->isVisible() || !view->hasFocus() || !view->currentIndex().isValid())
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    return list ? list->focusChild() : nullptr;
}

// Qt 6.4 makes a new accessible object for a tree's cell at each request,
// and a screen reader takes a description only from the very object it
// stands on. So the current cell is first announced as focused through the
// object the change then comes from: the screen reader finds it the cell it
// stood on (same role, name and place) and says nothing of that itself.
QAccessibleInterface *standOn(QAbstractItemView *view)
{
    QAccessibleInterface *cell = focusedCell(view);
    if (cell) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return cell;
}

void tellDescription(QAbstractItemView *view)
{
    if (QAccessibleInterface *cell = standOn(view))
        ScreenReaderBus::descriptionChanged(cell);
}

void tellExpanded(QAbstractItemView *view, bool expanded)
{
    if (QAccessibleInterface *cell = standOn(view))
        ScreenReaderBus::stateChanged(cell, QStringLiteral("expanded"), expanded);
}

} // namespace FocusedCellSpeech
