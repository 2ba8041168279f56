#include "CommandFixture.h"

#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "sentence_window/SentenceWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

CommandWindow::CommandWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    nameField = new ExtendedEditField(content);
    plainField = new QLineEdit(content);
    layout->addWidget(nameField);
    layout->addWidget(plainField);
    setCentralWidget(content);
    resize(300, 120);
    // Registering puts the window into App's window list, which bringToFront and the tests read
    // through App().Window(i).
    App().RegisterWindow(this);
}

void CommandTest::SetUp()
{
    ShellTest::SetUp();
    // This runs after ShellTest::SetUp, which sets up app, so the handlers attach to that app.
    app->_ApplicationAddMenuHandlers();
}

void CommandTest::bringToFront(QWidget *window)
{
    // Activations still pending would otherwise overtake this one.
    QCoreApplication::processEvents();
    window->show();
    window->raise();
    window->activateWindow();
    // Waits until the window is both active and first in App's list; the ASSERT afterwards ends
    // the test if the wait timed out.
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow() && App().Window(0) == window; }));
    ASSERT_EQ(App().Window(0), window);
}

void CommandTest::clearFocus(QWidget *window)
{
    if (QWidget *focus = window->focusWidget())
        focus->clearFocus();
}

void CommandTest::bindSentenceWindowCommands(SentenceWindow *window)
{
    class Menu &menu = Menu();
    // Each handler appends its label to calls and returns false.
    menu.bind(window, QStringLiteral("TransferMenuItem"), [this] {
        calls << QStringLiteral("sentence window: Übernehmen");
        return false;
    });
    menu.bind(window, QStringLiteral("PrintSentenceListItem"), [this] {
        calls << QStringLiteral("sentence window: Satzliste drucken");
        return false;
    });
    menu.bind(window, QStringLiteral("kFileMenuClose"), [this] {
        calls << QStringLiteral("sentence window: Schließen");
        return false;
    });
    // The enable hook turns on only the Transfer item.
    menu.bindEnableMenuItems(window, [] { Menu().item(QStringLiteral("TransferMenuItem"))->setEnabled(true); });
}
