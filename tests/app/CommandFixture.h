#pragma once

#include "ShellFixture.h"

#include <QMainWindow>
#include <QStringList>

class ExtendedEditField;
class QLineEdit;
class SentenceWindow;

// A main window of the program with two text fields, for the menu's command
// chain: it registers with the application like the real windows and so
// shows the menu bar.
class CommandWindow : public QMainWindow {
    Q_OBJECT
public:
    CommandWindow();

    ExtendedEditField *nameField = nullptr;
    QLineEdit *plainField = nullptr;
};

// The application object with its menu handlers bound, as at start-up.
class CommandTest : public ShellTest {
protected:
    void SetUp() override;

    // Shows the window and activates it, so that it is the front window.
    static void bringToFront(QWidget *window);
    // Takes the keyboard focus away from every control of the window.
    static void clearFocus(QWidget *window);
    // The sentence window's own commands as its menu handlers bind them:
    // "Übernehmen", "Satzliste drucken..." and "Schließen" (which leaves the
    // command to the application), each recording its call in `calls`.
    void bindSentenceWindowCommands(SentenceWindow *window);

    QStringList calls;
};
