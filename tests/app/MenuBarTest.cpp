// The menu bar: its menus and items, the bars of the main windows, the
// enabling with each kind of window in front, and how a command travels from
// the focused control through the front window to the application.
#include "CommandFixture.h"

#include "app/AboutDialog.h"
#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "conduct/HeadRatingWindow.h"
#include "sentence_window/SentenceWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

// One expected menu item: object name, caption, portable-text shortcut ("" for none), and whether
// Menu reports it as auto-enabled.
struct ItemRow {
    const char *name;
    const char *caption; // "-" for a separator
    const char *shortcut;
    bool autoEnabled;
};

// One expected top-level menu, with its items in the order they appear.
struct MenuRow {
    const char *name;
    const char *caption;
    bool autoEnabled;
    std::vector<ItemRow> items;
};

// The table is built once in a function-local static and returned by reference. Repeated calls
// inside the loops therefore index the same vector, in bar order.
const std::vector<MenuRow> &expectedMenuBar()
{
    // Separators carry object names and auto-enabled flags like items do. All Edit items are not
    // auto-enabled, while the Hilfe menu is auto-enabled although its support item is not.
    static const std::vector<MenuRow> bar = {
        {"FileMenu",
         "Datei",
         false,
         {
             {"kFileMenuSNew", "Neuer Schüler (Kopfnoten)", "Ctrl+N", true},
             {"kFileMenuSchueleroeffnen", "Schüler (Kopfnoten) öffnen...", "Ctrl+O", true},
             {"kFileMenuFormulierungshilfenoeffnen", "Satzbausteine öffnen", "Ctrl+Shift+O", true},
             {"kFileMenuClose", "Schließen", "Ctrl+W", true},
             {"UntitledItem01", "-", "", true},
             {"kFileMenuSchuelersichern", "Schüler (Kopfnoten) sichern", "Ctrl+S", true},
             {"kFileMenuSchuelersichernunter", "Schüler (Kopfnoten) sichern unter...", "Ctrl+Alt+S", true},
             {"UntitledSeparator", "-", "", true},
             {"FileImportTabText", "Doveduduzodezedozuv importieren...", "", true},
             {"kFileMenuDrucken", "Drucken...", "Ctrl+P", true},
             {"kFileMenuLeerformulardrucken", "Leerformular drucken...", "Ctrl+Shift+P", true},
             {"PrintSentenceListItem", "Satzliste drucken...", "", true},
             {"FileQuit", "Beenden", "Ctrl+Q", true},
         }},
        {"EditMenu",
         "Bearbeiten",
         false,
         {
             {"EditUndo", "Widerrufen", "Ctrl+Z", false},
             {"UntitledMenu1", "-", "", false},
             {"EditCut", "Ausschneiden", "Ctrl+X", false},
             {"EditCopy", "Kopieren", "Ctrl+C", false},
             {"EditPaste", "Einsetzen", "Ctrl+V", false},
             {"EditClear", "Löschen", "", false},
             {"EditSelectAll", "Alles auswählen", "Ctrl+A", false},
             {"UntitledMenu0", "-", "", false},
             {"EditPrefsMenuItem", "Voreinstellungen...", "", false},
         }},
        {"SpezialMenu",
         "Spezial",
         false,
         {
             {"TransferMenuItem", "Übernehmen", "Ctrl+U", true},
             {"UntitledMenu5", "-", "", true},
             {"AboutMenuItem", "Über den Kelvaro ...", "", false},
         }},
        {"HilfeMenu",
         "Hilfe",
         true,
         {
             {"AppleWWWSupport", "Internet-Support...", "", false},
             {"Search4UpdatesItem", "Nach Aktualisierungen suchen...", "", true},
         }},
    };
    return bar;
}

// Yields a bar only for a QMainWindow whose menu widget is a QMenuBar. Dialogs and plain widgets
// give null, which the tests use to show a window without a bar.
QMenuBar *barOf(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    return main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
}

// A missing name fails the running test and returns null. Callers that dereference the result
// would then crash after the failure is reported.
QAction *item(const char *name)
{
    QAction *action = Menu().item(QString::fromLatin1(name));
    EXPECT_TRUE(action) << name;
    return action;
}

// The enabled state of every item while the menu holding it is open.
QHash<QString, bool> statesWithMenusOpen()
{
    QHash<QString, bool> states;
    for (QMenu *menu : Menu().menus()) {
        // A stale state must not survive the opening.
        for (QAction *action : menu->actions())
            action->setEnabled(!action->isEnabled());
        // Popping the menu up is what must recompute the flags. The states are read while it is
        // shown, and it is hidden before the next menu opens, so only one popup exists at a time.
        menu->popup(QPoint(0, 0));
        for (QAction *action : menu->actions()) {
            // Separators are skipped. With the expected bar that leaves 27 entries minus 5
            // separators, 22 in all.
            if (!action->isSeparator())
                states.insert(action->objectName(), action->isEnabled());
        }
        menu->hide();
    }
    return states;
}

} // namespace

TEST_F(CommandTest, MenuBarHoldsTheFourMenusWithTheirItemsInOrder)
{
    startUp();
    QMenuBar *bar = barOf(SentenceWindow::existing());
    ASSERT_TRUE(bar) << "the sentence window shows the menu bar";

    // The bar's own actions are the four menus, each carrying a submenu and no shortcut.
    const QList<QAction *> menus = bar->actions();
    ASSERT_EQ(menus.size(), qsizetype(expectedMenuBar().size()));
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const MenuRow &row = expectedMenuBar()[m];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(menus[m]->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(Menu().isAutoEnabled(menus[m]->objectName()), row.autoEnabled);
        EXPECT_TRUE(menus[m]->shortcut().isEmpty());
        ASSERT_TRUE(menus[m]->menu());

        const QList<QAction *> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(row.items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ItemRow &expected = row.items[i];
            QAction *action = items[i];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(action->objectName(), QString::fromLatin1(expected.name));
            // The name lookup must return the very action shown in the bar, not another instance.
            EXPECT_EQ(Menu().item(action->objectName()), action) << "reached by its name";
            EXPECT_EQ(Menu().isAutoEnabled(action->objectName()), expected.autoEnabled);
            EXPECT_TRUE(action->isVisible());
            // For separator rows only the separator flag is checked; caption and shortcut are
            // skipped.
            if (QByteArrayView(expected.caption) == "-") {
                EXPECT_TRUE(action->isSeparator());
                continue;
            }
            EXPECT_FALSE(action->isSeparator());
            EXPECT_EQ(action->text(), QString::fromUtf8(expected.caption));
            // PortableText spells the modifier as "Ctrl" on every platform, so the expected
            // strings hold everywhere.
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(expected.shortcut));
        }
    }

    // The three special items, and the one item with an index.
    EXPECT_EQ(item("FileQuit")->menuRole(), QAction::QuitRole);
    // These roles let Qt move the items into a platform's application menu. TransferMenuItem is
    // set to NoRole instead of Qt's default text-heuristic role, so its caption is never mistaken
    // for one of them.
    EXPECT_EQ(item("EditPrefsMenuItem")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(item("AboutMenuItem")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(item("TransferMenuItem")->menuRole(), QAction::NoRole);
    EXPECT_EQ(item("kFileMenuFormulierungshilfenoeffnen")->data().toInt(), 1);

    // The free accessor functions must return the same actions as the name lookup.
    EXPECT_EQ(AboutMenuItem(), item("AboutMenuItem"));
    EXPECT_EQ(EditPrefsMenuItem(), item("EditPrefsMenuItem"));
    EXPECT_EQ(AppleWWWSupport(), item("AppleWWWSupport"));
    EXPECT_EQ(FileImportTabText(), item("FileImportTabText"));
    EXPECT_EQ(Search4UpdatesItem(), item("Search4UpdatesItem"));
    EXPECT_EQ(EditSelectAll(), item("EditSelectAll"));
}

TEST_F(CommandTest, EveryMainWindowShowsTheSameMenusAndOtherWindowsNone)
{
    startUp();
    // Neither conduct-grade window is shown. Each still gets its own bar as soon as it is
    // constructed.
    auto *conduct = new HeadRatingWindow;
    auto *other = new HeadRatingWindow;
    QMenuBar *sentenceBar = barOf(SentenceWindow::existing());
    QMenuBar *conductBar = barOf(conduct);
    ASSERT_TRUE(sentenceBar && conductBar && barOf(other));
    EXPECT_NE(sentenceBar, conductBar);
    // Separate bars with equal action lists mean shared QAction objects, so enabling an item
    // changes it in every window at once.
    EXPECT_EQ(sentenceBar->actions(), conductBar->actions()) << "one set of menus and items for all";
    EXPECT_EQ(barOf(other)->actions(), conductBar->actions());

    // The menu bar does not eat into the window's own layout.
    conduct->Show();
    // Show alone does not lay the window out; processing events first lets the sizes settle before
    // they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(conduct->centralWidget()->size(), QSize(605, 379));

    // The about box is a dialog: no bar over its picture.
    EXPECT_FALSE(AboutDialog::instance()->findChild<QMenuBar *>());
}

TEST_F(CommandTest, EnablingFollowsTheWindowInFrontWheneverAMenuOpens)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bindSentenceWindowCommands(sentence);
    auto *conduct = new HeadRatingWindow;
    AboutDialog *about = AboutDialog::instance();

    // Item, then its state with the sentence window, a conduct-grade window,
    // the about box in front. No text field has the focus.
    struct Row {
        const char *item;
        bool sentence, conduct, about;
    };
    // No text field has the focus, so every editing item is off in all three cases. Save and
    // document printing need the conduct-grade window, list printing needs the sentence window,
    // and Übernehmen is off only for the about box.
    const Row rows[] = {
        {"kFileMenuSNew", true, true, true},
        {"kFileMenuSchueleroeffnen", true, true, true},
        {"kFileMenuFormulierungshilfenoeffnen", true, true, true},
        {"kFileMenuClose", true, true, true},
        {"kFileMenuSchuelersichern", false, true, false},
        {"kFileMenuSchuelersichernunter", false, true, false},
        {"FileImportTabText", false, false, false},
        {"kFileMenuDrucken", false, true, false},
        {"kFileMenuLeerformulardrucken", false, true, false},
        {"PrintSentenceListItem", true, false, false},
        {"FileQuit", true, true, true},
        {"EditUndo", false, false, false},
        {"EditCut", false, false, false},
        {"EditCopy", false, false, false},
        {"EditPaste", false, false, false},
        {"EditClear", false, false, false},
        {"EditSelectAll", false, false, false},
        {"EditPrefsMenuItem", true, true, true},
        {"TransferMenuItem", true, true, false},
        {"AboutMenuItem", true, true, true},
        {"AppleWWWSupport", true, true, true},
        {"Search4UpdatesItem", true, true, true},
    };
    // With text on the clipboard, a disabled EditPaste can only be due to the missing text field,
    // not an empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("etwas zum Einsetzen"));

    struct Front {
        const char *name;
        QWidget *window;
        // A pointer to member picks the Row column for this front window, read below as
        // row.*front.expected.
        bool Row::*expected;
    };
    const Front fronts[] = {
        {"sentence window", sentence, &Row::sentence},
        {"conduct-grade window", conduct, &Row::conduct},
        {"about box", about, &Row::about},
    };
    for (const Front &front : fronts) {
        SCOPED_TRACE(front.name);
        bringToFront(front.window);
        clearFocus(front.window);
        const QHash<QString, bool> states = statesWithMenusOpen();
        // 22 rows: every item of the bar except the 5 separators.
        EXPECT_EQ(states.size(), qsizetype(std::size(rows))) << "every item but the separators";
        for (const Row &row : rows)
            EXPECT_EQ(states.value(QString::fromLatin1(row.item)), row.*front.expected) << row.item;
    }
}

TEST_F(CommandTest, TheFocusedTextFieldDecidesTheEditingItems)
{
    auto *window = new CommandWindow;
    bringToFront(window);
    // The clipboard holds text, so paste depends only on whether the focused field accepts it.
    QGuiApplication::clipboard()->setText(QStringLiteral("Lea"));
    // EnableMenuItems is called before every read, so each check reflects focus, text and
    // selection as they are at that moment.
    const auto enabled = [](const char *name) {
        Menu().EnableMenuItems();
        return item(name)->isEnabled();
    };

    // The select-all field enables "Alles auswählen" also while it is empty.
    window->nameField->setFocus();
    EXPECT_TRUE(enabled("EditSelectAll"));
    // The name field is empty, so there is nothing selected to copy.
    EXPECT_FALSE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("EditPaste"));

    // An ordinary field: as its text and selection allow, and served by it.
    window->plainField->setFocus();
    EXPECT_FALSE(enabled("EditSelectAll")) << "nothing to select";
    window->plainField->setText(QStringLiteral("Jürgen"));
    // Selects "Jür", the first 3 characters.
    window->plainField->setSelection(0, 3);
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("EditCut"));
    EXPECT_TRUE(enabled("EditClear"));
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("EditCopy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Jür");
    // Clearing deletes the selection and leaves "gen". That deletion can be undone, which is why
    // EditUndo turns on.
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("EditClear")));
    EXPECT_EQ(window->plainField->text(), u"gen");
    EXPECT_TRUE(enabled("EditUndo"));

    // Read-only with a selection: copy stays on, but cut and paste turn off even though the
    // clipboard holds "Lea".
    window->plainField->setReadOnly(true);
    window->plainField->selectAll();
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_FALSE(enabled("EditCut")) << "a read-only field keeps its text";
    EXPECT_FALSE(enabled("EditPaste"));
}

TEST_F(CommandTest, ACommandGoesFromTheFocusedFieldToTheWindowToTheApplicationWhileNobodyHandlesIt)
{
    auto *window = new CommandWindow;
    bringToFront(window);
    window->nameField->setText(QStringLiteral("Jürgen"));
    // With the cursor at 2 the window handler can tell whether the field had already selected all
    // the text before the window was asked.
    window->nameField->setCursorPosition(2);
    window->nameField->setFocus();

    bool windowAnswer = false;
    // A bound handler returns whether it handled the command. False lets the command go on to the
    // next receiver.
    Menu().bind(window, QStringLiteral("EditSelectAll"), [&] {
        calls << (window->nameField->selectedText() == u"Jürgen" ? QStringLiteral("window, after the field")
                                                                 : QStringLiteral("window, before the field"));
        return windowAnswer;
    });
    Menu().bind(app.get(), QStringLiteral("EditSelectAll"), [&] {
        calls << QStringLiteral("application");
        return true;
    });

    Menu().EnableMenuItems();
    ASSERT_TRUE(item("EditSelectAll")->isEnabled());
    item("EditSelectAll")->trigger();
    // The field selects all but reports not handled, and so does the window. The application is
    // therefore asked last.
    EXPECT_EQ(calls, QStringList({"window, after the field", "application"}));
    EXPECT_EQ(window->nameField->selectionLength(), 6) << "characters, not bytes";

    calls.clear();
    windowAnswer = true;
    item("EditSelectAll")->trigger();
    EXPECT_EQ(calls, QStringList({"window, after the field"})) << "handled: the application is not asked";

    // A window behind the front one is never asked.
    auto *front = new CommandWindow;
    bringToFront(front);
    calls.clear();
    Menu().dispatch(QStringLiteral("EditSelectAll"));
    EXPECT_EQ(calls, QStringList({"application"}));
}

TEST_F(CommandTest, CloseWithTheSentenceWindowInFrontReachesTheApplication)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bindSentenceWindowCommands(sentence);
    auto *conduct = new HeadRatingWindow;
    // A second visible main window shows that closing affects only the window in front.
    conduct->Show();
    bringToFront(sentence);

    Menu().EnableMenuItems();
    item("kFileMenuClose")->trigger();

    EXPECT_EQ(calls, QStringList({"sentence window: Schließen"}));
    EXPECT_FALSE(sentence->isVisible()) << "the application closed the front window, which hid itself";
    EXPECT_TRUE(conduct->isVisible());
    // Closing the sentence window with another window open records no quit code.
    EXPECT_TRUE(quitCodes.isEmpty());
}

namespace {

// A text field that claims every key combination for itself, as Qt's text
// fields do with their own bindings (Ctrl+U deletes the line under X11).
class GreedyField : public ExtendedEditField {
public:
    using ExtendedEditField::ExtendedEditField;

protected:
    bool event(QEvent *event) override
    {
        // Accepting ShortcutOverride asks Qt to deliver the key to the widget instead of firing a
        // shortcut. The test checks that the program's commands still get their keys.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return ExtendedEditField::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Any Ctrl+letter reaching this method empties the field. Text left intact therefore
        // proves the key was taken by a command first.
        if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            clear();
        else
            ExtendedEditField::keyPressEvent(event);
    }
};

} // namespace

TEST_F(CommandTest, ShortcutsActOnTheWindowInFrontAsItIsWhenTheKeyIsPressed)
{
    auto *conduct = new HeadRatingWindow;
    int saves = 0;
    Menu().bind(conduct, QStringLiteral("kFileMenuSchuelersichern"), [&] {
        ++saves;
        return true;
    });
    auto *window = new CommandWindow;
    bringToFront(window);
    Menu().EnableMenuItems(); // as a menu opened with this window in front leaves it
    // With the command window in front the save item is off, and this stale state remains when the
    // focus moves on.
    ASSERT_FALSE(item("kFileMenuSchuelersichern")->isEnabled());

    // The conduct-grade window comes to the front without a menu being
    // opened: its state, not the stale one, decides.
    bringToFront(conduct);
    // Ctrl+S arrives while the item is still disabled from the earlier computation. One save
    // proves enabling was redone for the window in front at key time.
    QTest::keyClick(conduct, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);

    bringToFront(window);
    window->nameField->setFocus();
    QTest::keyClick(window->nameField, Qt::Key_S, Qt::ControlModifier);
    // The key went to the command window in front, so the conduct-grade window's save binding
    // stays at one call.
    EXPECT_EQ(saves, 1) << "a window behind is not asked";

    // The program's commands win over a text field's own use of their keys.
    auto *field = new GreedyField(QStringLiteral("Jürgen"), window->centralWidget());
    field->show();
    field->setFocus();
    // The handler reports not handled, yet the unchanged text below shows the key still never
    // reached the field.
    Menu().bind(window, QStringLiteral("TransferMenuItem"), [this] {
        calls << QStringLiteral("Übernehmen");
        return false;
    });
    QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(calls, QStringList({"Übernehmen"}));
    EXPECT_EQ(field->text(), u"Jürgen");
    // Keys of no command stay the field's.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K belongs to no command, so the field receives it and clears itself.
    EXPECT_EQ(field->text(), u"");

    // With the about box in front the application's commands answer their
    // keys too.
    AboutDialog *about = AboutDialog::instance();
    bringToFront(about);
    // Windows are counted before the key, so exactly one new window can be detected.
    const int windows = app->WindowCount();
    QTest::keyClick(about, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(app->WindowCount(), windows + 1) << "Ctrl+N opened a new conduct-grade window";
    // The newly opened window is at index 0 of the application's window list.
    EXPECT_TRUE(qobject_cast<HeadRatingWindow *>(app->Window(0)));
}
