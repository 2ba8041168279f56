#pragma once

#include <QList>

class QAbstractButton;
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

} // namespace KeyboardReach
