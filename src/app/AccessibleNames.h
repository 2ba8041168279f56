#pragma once

#include <QString>

class QLabel;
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

// Every control in `window` that has a tooltip also describes itself by it,
// lists and tables included, which do not fall back to their tooltips.
void describeByToolTips(QWidget *window);

} // namespace AccessibleNames
