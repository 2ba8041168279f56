#pragma once

#include "app/ExtendedEditField.h"
#include "app/ShellFixture.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>

class QListWidget;
class QWidget;

// The program started on the small German phrasing database of the query
// tests, with scripted dialogs and a private home folder: start-up opens the
// sentence window as it does for a teacher.
class SentenceWindowTest : public ShellTest {
protected:
    // Starts the program with these preferences; the window it opened.
    SentenceWindow *open(qint64 lastClass = 1, bool useDu = false);
    // Ends the window and the application object of open(), for a further
    // start within one test.
    void restart();

    template <typename Control> Control *control(const char *name) const
    {
        Control *found = window->findChild<Control *>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // Texts of all rows, and the selected row (-1 for none).
    static QStringList rows(const QListWidget *list);
    static int selectedRow(const QListWidget *list);
    // A click (or double-click) of the user on a row.
    static void clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void doubleClickRow(QListWidget *list, int row);
    // Clicks the row with this text.
    static void clickRow(QListWidget *list, const QString &text);

    QString databasePath;
    SentenceWindow *window = nullptr;
};
