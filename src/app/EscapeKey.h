#pragma once

class QWidget;

// Makes Escape give no answer in a dialog whose only button is its default
// OK button: without a cancel button, Escape would dismiss the message as if
// OK had been pressed, unread.
void ignoreEscape(QWidget *dialog);
