#pragma once

class QAbstractItemView;
class QAccessibleInterface;

// A screen reader follows the keyboard focus and speaks only what the
// focused object tells it. When something changes on the row the keyboard
// stands on (a rating typed, a row opened, a mark set), the change has to
// come from the current cell: a change announced by any other cell of the
// row goes unheard. The current cell's description carries what its row
// says beyond its text; these tell the screen reader of its changes.
namespace FocusedCellSpeech {

// The current cell of `view` as a screen reader finds it; null while no
// screen reader listens or the view has not the keyboard focus, since a
// screen reader must never hear of focus where the keys are not.
QAccessibleInterface *focusedCell(QAbstractItemView *view);

// The current cell's description changed: the screen reader says it.
void tellDescription(QAbstractItemView *view);

// The current cell's row was opened or closed. The screen reader says the
// state the current cell reports, which only a row's first cell has right:
// the list makes that cell current before the keys open or close a row.
void tellExpanded(QAbstractItemView *view, bool expanded);

} // namespace FocusedCellSpeech
