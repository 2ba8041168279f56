#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

// What the desktop's screen reader says for a control: the words a sighted
// teacher reads for it. Only the accessible properties change; nothing on
// the screen does.
namespace AccessibleNames {

// The label beside `control` names it: the label becomes the control's buddy,
// which the desktop reports as "labelled by" (a pop-up menu there speaks the
// item it shows, so this relation is what tells what it is), and the label's
// text without its closing colon becomes the control's name.
void nameAfterLabel(QLabel *label, QWidget *control);

// Names a control that no label beside it names: a list after what it
// holds, a button without caption after its tooltip.
void name(QWidget *control, const QString &name);

// Names a control after the words it shows, without the blanks and line
// breaks at their ends, which only place the words on the screen: a screen
// reader would say them too. What the screen shows stays as it is.
void nameAfterShownText(QWidget *control, const QString &shown);

// Shows `text` in `label` and names the label after it as above. A label's
// name is otherwise its text, blanks and all; given once, it would stay
// while the text changes. Every text a label of the main windows shows is
// set here, so that the name goes with it.
void showText(QLabel *label, const QString &text);

// Every control in `window` that has a tooltip also describes itself by it,
// lists and tables included, which do not fall back to their tooltips.
void describeByToolTips(QWidget *window);

// A control that no label on the screen names, but whose name the screen
// reader takes from a label only (a pop-up menu, which speaks the item it
// shows): it gets a label of its own that lies under it, covered by it and
// following it wherever it moves.
void nameAfterUnseenLabel(QWidget *control, const QString &text);

// Makes the screen reader report `control` as `role`: for a control of the
// program's own that Qt would report as a plain area (a picture that acts as
// a button, a busy indicator, a window that only tells something).
void setRole(QWidget *control, QAccessible::Role role);

// Has the screen reader speak `text` at once, wherever the keyboard focus
// is, as a notice that just appeared in `source` (a status line): a
// notification with that text shows up there. It stays, for a look back,
// until `withdrawnBy` fires.
void announce(QWidget *source, const QString &text, QTimer *withdrawnBy);

} // namespace AccessibleNames
