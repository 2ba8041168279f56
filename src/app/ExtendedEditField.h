#pragma once

#include <QLineEdit>

class QAction;

// The program's one-line text field: a text field that also answers the menu
// command "Alles auswählen" (the menu item EditSelectAll) while it has the
// keyboard focus. Each field binds itself to that item when it is created.
// Its text is always one line: a line break pasted or set into it becomes a
// blank.
class ExtendedEditField : public QLineEdit {
    Q_OBJECT
public:
    explicit ExtendedEditField(QWidget *parent = nullptr);
    explicit ExtendedEditField(const QString &contents, QWidget *parent = nullptr);

    // The menus are brought up to date while this field has the focus: it
    // enables EditSelectAll and touches no other item.
    void Event_EnableMenuItems(QAction *editSelectAll);
    // Selects the whole text. Returns false (not handled), so the command
    // goes on to the window and the application, which do nothing with it.
    bool _EditSelectAll_Action();

private:
    void AddMenuHandlers();
};
