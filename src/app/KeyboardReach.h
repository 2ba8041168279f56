#pragma once

#include <QList>

class QAbstractButton;
class QAbstractItemView;
class QWidget;

// On this desktop every control that does something is reached by the
// keyboard alone: it is a stop for Tab, and a button the focus is on acts on
// Space and on Return.
namespace KeyboardReach {

// The button becomes a stop for Tab, and Return or Enter presses it as Space
// does. A click leaves the focus where it was, so that Return keeps meaning
// the window's default button for the mouse user; the button does not
// become a default button itself.
void makeTabStop(QAbstractButton *button);

// Tab goes from each control to the next in `order`; Shift+Tab goes back.
void setTabOrder(const QList<QWidget *> &order);

// Called at the end of a list's focusInEvent: Qt makes the first row current
// as the focus comes in, and with no row selected the first Down would then
// pass that row by. With no row current, the first Down goes to the first.
void keepNoRowCurrentOnEntry(QAbstractItemView *list, bool hadCurrentRow);

} // namespace KeyboardReach
