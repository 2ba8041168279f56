#pragma once

#include <QLineEdit>

class QAction;

// The program's one-line text field: a text field that also answers the menu
// command "Alles auswählen" (the menu item EditSelectAll) while it has the
// keyboard focus.
class ExtendedEditField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The menus are brought up to date while this field has the focus: it
    // enables EditSelectAll and touches no other item.
    void Event_EnableMenuItems(QAction *editSelectAll);
    // Selects the whole text. Returns false (not handled), so the command
    // goes on to the window and the application, which do nothing with it.
    bool _EditSelectAll_Action();
};
