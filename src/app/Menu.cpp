/*
 * Builds the shared menus and items once from a fixed table and records each as a named entry,
 * keeps per-owner command handlers and enabling hooks, and routes both through the command chain
 * of focused control, front window and App. Choosing an item calls dispatch by name, which asks
 * each owner in chain order and then falls back to the focused text field for the editing items.
 * Before a menu opens (aboutToShow) and before a shortcut fires (the application-wide
 * ShortcutOverride filter), EnableMenuItems recomputes every item. Handlers are dropped when their
 * owner is destroyed.
 */
#include "app/Menu.h"

#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <vector>

namespace {

using Kind = MenuItemKind;

// One item row of the table; kind defaults to Item, and index becomes the action's data only when
// it is nonzero.
struct ItemLayout {
    const char *name;
    const char *caption; // "-" for a separator
    const char *shortcut;
    bool autoEnabled;
    Kind kind = Kind::Item;
    int index = 0;
};

struct MenuLayout {
    const char *name;
    const char *caption;
    bool autoEnabled;
    std::vector<ItemLayout> items;
};

// The menu bar, left to right and top to bottom. Shortcuts are written as Qt
// reads them ("Ctrl" is the control key).
const std::vector<MenuLayout> &layout()
{
    // Built on the first call; this order fixes the order of m_menus and m_entries, and so of
    // itemNames and of every bar.
    static const std::vector<MenuLayout> menus = {
        {"FileMenu",
         "Datei",
         false,
         {
             {"kFileMenuSNew", "Neuer Schüler (Kopfnoten)", "Ctrl+N", true},
             {"kFileMenuSchueleroeffnen", "Schüler (Kopfnoten) öffnen...", "Ctrl+O", true},
             {"kFileMenuFormulierungshilfenoeffnen", "Satzbausteine öffnen", "Ctrl+Shift+O", true, Kind::Item, 1},
             {"kFileMenuClose", "Schließen", "Ctrl+W", true},
             {"UntitledItem01", "-", "", true, Kind::Separator},
             {"kFileMenuSchuelersichern", "Schüler (Kopfnoten) sichern", "Ctrl+S", true},
             {"kFileMenuSchuelersichernunter", "Schüler (Kopfnoten) sichern unter...", "Ctrl+Alt+S", true},
             {"UntitledSeparator", "-", "", true, Kind::Separator},
             {"FileImportTabText", "Doveduduzodezedozuv importieren...", "", true},
             {"kFileMenuDrucken", "Drucken...", "Ctrl+P", true},
             {"kFileMenuLeerformulardrucken", "Leerformular drucken...", "Ctrl+Shift+P", true},
             {"PrintSentenceListItem", "Satzliste drucken...", "", true},
             {"FileQuit", "Beenden", "Ctrl+Q", true, Kind::QuitMenuItem},
         }},
        {"EditMenu",
         "Bearbeiten",
         false,
         {
             {"EditUndo", "Widerrufen", "Ctrl+Z", false},
             {"UntitledMenu1", "-", "", false, Kind::Separator},
             {"EditCut", "Ausschneiden", "Ctrl+X", false},
             {"EditCopy", "Kopieren", "Ctrl+C", false},
             {"EditPaste", "Einsetzen", "Ctrl+V", false},
             {"EditClear", "Löschen", "", false},
             {"EditSelectAll", "Alles auswählen", "Ctrl+A", false},
             {"UntitledMenu0", "-", "", false, Kind::Separator},
             {"EditPrefsMenuItem", "Voreinstellungen...", "", false, Kind::PrefsMenuItem},
         }},
        {"SpezialMenu",
         "Spezial",
         false,
         {
             {"TransferMenuItem", "Übernehmen", "Ctrl+U", true},
             {"UntitledMenu5", "-", "", true, Kind::Separator},
             {"AboutMenuItem", "Über den Kelvaro ...", "", false, Kind::AppleMenuItem},
         }},
        {"HilfeMenu",
         "Hilfe",
         true,
         {
             {"AppleWWWSupport", "Internet-Support...", "", false},
             {"Search4UpdatesItem", "Nach Aktualisierungen suchen...", "", true},
         }},
    };
    return menus;
}

// The editing items that a text field serves itself.
const QStringList &editingItems()
{
    // The same six names are the keys of the state maps below; serveTextField and eventFilter test
    // membership here.
    static const QStringList names = {
        QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),   QStringLiteral("EditCopy"),
        QStringLiteral("EditPaste"), QStringLiteral("EditClear"), QStringLiteral("EditSelectAll"),
    };
    return names;
}

QAction::MenuRole roleFor(Kind kind)
{
    switch (kind) {
    case Kind::QuitMenuItem:
        return QAction::QuitRole;
    case Kind::PrefsMenuItem:
        return QAction::PreferencesRole;
    case Kind::AppleMenuItem:
        return QAction::AboutRole;
    default:
        // Qt would otherwise move items whose captions look like "About" or
        // "Quit" on platforms with an application menu.
        return QAction::NoRole;
    }
}

bool clipboardHasText()
{
    // Used for line edits, whose paste takes the clipboard's text; an empty or non-text clipboard
    // disables Paste.
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// The editing state of a multi-line field (QTextEdit or QPlainTextEdit).
template <typename Edit> QHash<QString, bool> textAreaState(const Edit *edit)
{
    // Copy needs only a selection, so a read-only field still copies; Select All depends on
    // content, not on being writable.
    const bool writable = !edit->isReadOnly();
    const bool selected = edit->textCursor().hasSelection();
    return {
        {QStringLiteral("EditUndo"), writable && edit->document()->isUndoAvailable()},
        {QStringLiteral("EditCut"), writable && selected},
        {QStringLiteral("EditCopy"), selected},
        {QStringLiteral("EditPaste"), writable && edit->canPaste()},
        {QStringLiteral("EditClear"), writable && selected},
        {QStringLiteral("EditSelectAll"), !edit->document()->isEmpty()},
    };
}

template <typename Edit> void serveTextArea(Edit *edit, const QString &name)
{
    if (name == u"EditUndo") {
        edit->undo();
    } else if (name == u"EditCut") {
        edit->cut();
    } else if (name == u"EditCopy") {
        edit->copy();
    } else if (name == u"EditPaste") {
        edit->paste();
    } else if (name == u"EditClear") {
        // The cursor is a copy; writing it back after removing the selection updates the edit's
        // own cursor.
        QTextCursor cursor = edit->textCursor();
        cursor.removeSelectedText();
        edit->setTextCursor(cursor);
    } else if (name == u"EditSelectAll") {
        edit->selectAll();
    }
}

QHash<QString, bool> lineEditState(const QLineEdit *edit)
{
    const bool writable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    // A password field never gives its text away.
    const bool readable = edit->echoMode() == QLineEdit::Normal;
    // Clear stays allowed in a password field, since removing text reveals nothing.
    return {
        {QStringLiteral("EditUndo"), writable && edit->isUndoAvailable()},
        {QStringLiteral("EditCut"), writable && selected && readable},
        {QStringLiteral("EditCopy"), selected && readable},
        {QStringLiteral("EditPaste"), writable && clipboardHasText()},
        {QStringLiteral("EditClear"), writable && selected},
        {QStringLiteral("EditSelectAll"), !edit->text().isEmpty()},
    };
}

void serveLineEdit(QLineEdit *edit, const QString &name)
{
    if (name == u"EditUndo")
        edit->undo();
    else if (name == u"EditCut")
        edit->cut();
    else if (name == u"EditCopy")
        edit->copy();
    else if (name == u"EditPaste")
        edit->paste();
    else if (name == u"EditClear")
        edit->del(); // with a selection: removes exactly the selection
    else if (name == u"EditSelectAll")
        edit->selectAll();
}

// A null focus or any other widget gives an empty map, which leaves the editing items as phase 1
// set them.
QHash<QString, bool> textFieldState(QWidget *focus)
{
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return lineEditState(line);
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return textAreaState(text);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return textAreaState(plain);
    return {};
}

// The window whose commands and enabling apply: the front window of the
// program while it is visible.
QWidget *frontWindow()
{
    // Without an App object the active window stands in; with one, a hidden or missing window 0
    // gives nullptr.
    if (!App::instance())
        return QApplication::activeWindow();
    QWidget *front = App().Window(0);
    return front && front->isVisible() ? front : nullptr;
}

QWidget *focusedControl(QWidget *front)
{
    if (!front)
        return nullptr;
    QWidget *focus = front->focusWidget();
    // The window as its own focus widget is left out so that it does not appear twice in the
    // chain.
    return focus && focus != front ? focus : nullptr;
}

} // namespace

// A guarded pointer: it turns null when the Menu is deleted, so instance() builds a new one after
// destroyInstance.
QPointer<class Menu> Menu::s_instance;

class Menu *Menu::instance()
{
    if (!s_instance)
        s_instance = new class Menu;
    return s_instance;
}

void Menu::destroyInstance()
{
    delete s_instance.data();
}

Menu::Menu()
{
    build();
    // Sees every key press before the focused control does, to bring the
    // enabling up to date before a shortcut is looked up.
    qApp->installEventFilter(this);
}

Menu::~Menu()
{
    // The menus are top-level popups without a parent; the items are this
    // object's children and go with it.
    qDeleteAll(m_menus);
}

void Menu::build()
{
    for (const MenuLayout &menuLayout : layout()) {
        // No parent: the same menu goes into every bar, and the destructor deletes it.
        auto *menu = new QMenu(QString::fromUtf8(menuLayout.caption));
        menu->setObjectName(QString::fromLatin1(menuLayout.name));
        // The menu's action shares the menu's name, so item("FileMenu") finds it.
        menu->menuAction()->setObjectName(QString::fromLatin1(menuLayout.name));
        m_menus.append(menu);
        m_entries.append({menu->objectName(), menu->menuAction(), menuLayout.autoEnabled, Kind::Item, true});
        // Each opening of any menu recomputes all items, not just this menu's.
        connect(menu, &QMenu::aboutToShow, this, &Menu::EnableMenuItems);

        for (const ItemLayout &itemLayout : menuLayout.items) {
            const QString name = QString::fromLatin1(itemLayout.name);
            auto *action = new QAction(this);
            action->setObjectName(name);
            if (itemLayout.kind == Kind::Separator) {
                action->setSeparator(true);
            } else {
                action->setText(QString::fromUtf8(itemLayout.caption));
                // An empty shortcut string gives an empty sequence, which commandForKey skips.
                action->setShortcut(QKeySequence(QString::fromLatin1(itemLayout.shortcut)));
                action->setShortcutContext(Qt::ApplicationShortcut);
                action->setMenuRole(roleFor(itemLayout.kind));
                if (itemLayout.index)
                    action->setData(itemLayout.index);
                // Dispatch goes by name at trigger time, so handlers bound after build are found;
                // its return value is dropped.
                connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
            }
            menu->addAction(action);
            m_entries.append({name, action, itemLayout.autoEnabled, itemLayout.kind, false});
        }
    }
}

void Menu::InstallOn(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    // A window with a bar of its own keeps it.
    if (!main || main->menuWidget())
        return;
    QMenuBar *bar = instance()->NewMenuBar(main);
    // Measured before setMenuBar; a visible window gets 0 and returns early. Example: hidden
    // window 300 high, bar hint 22: the height becomes 322 if it was explicitly resized, and a
    // minimum of 300 becomes 322.
    const int grow = main->isVisible() ? 0 : bar->sizeHint().height();
    main->setMenuBar(bar);
    if (grow <= 0)
        return;
    // WA_Resized marks an explicit resize; without one the window has no set height to correct.
    if (main->testAttribute(Qt::WA_Resized))
        main->resize(main->width(), main->height() + grow);
    if (main->minimumHeight() > 0)
        main->setMinimumHeight(main->minimumHeight() + grow);
    // Only a finite maximum is raised, and qMin keeps it at most QWIDGETSIZE_MAX.
    if (main->maximumHeight() < QWIDGETSIZE_MAX)
        main->setMaximumHeight(qMin(main->maximumHeight() + grow, QWIDGETSIZE_MAX));
}

QMenuBar *Menu::NewMenuBar(QWidget *parent)
{
    // Each call makes a new bar holding the same QMenu objects; the bar belongs to parent, the
    // menus stay this object's.
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("Menu"));
    for (QMenu *menu : std::as_const(m_menus))
        bar->addMenu(menu);
    return bar;
}

QList<QMenu *> Menu::menus() const
{
    return m_menus;
}

const Menu::Entry *Menu::entry(const QString &name) const
{
    // Linear search in table order; the returned pointer stays valid while m_entries is not
    // appended to, which only build does.
    for (const Entry &e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QAction *Menu::item(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->action : nullptr;
}

QStringList Menu::itemNames() const
{
    QStringList names;
    for (const Entry &e : m_entries)
        names << e.name;
    return names;
}

bool Menu::isAutoEnabled(const QString &name) const
{
    const Entry *e = entry(name);
    return e && e->autoEnabled;
}

MenuItemKind Menu::kind(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->kind : Kind::Item;
}

void Menu::watch(QObject *owner)
{
    connect(owner, &QObject::destroyed, this, &Menu::forget, Qt::UniqueConnection);
}

void Menu::forget(QObject *owner)
{
    // Only the pointer serves as key, so removal works while the owner is being destroyed.
    m_handlers.remove(owner);
    m_enableHandlers.remove(owner);
}

void Menu::bind(QObject *owner, const QString &itemName, Handler handler)
{
    // A null owner or empty handler is ignored; an unknown item name fails the assert in debug
    // builds, and insert replaces an earlier handler of the same name.
    if (!owner || !handler)
        return;
    Q_ASSERT_X(entry(itemName), "Menu::bind", qPrintable(itemName));
    watch(owner);
    m_handlers[owner].insert(itemName, std::move(handler));
}

void Menu::bindEnableMenuItems(QObject *owner, EnableHandler handler)
{
    if (!owner || !handler)
        return;
    watch(owner);
    m_enableHandlers.insert(owner, std::move(handler));
}

bool Menu::isBound(const QObject *owner, const QString &itemName) const
{
    const auto handlers = m_handlers.constFind(owner);
    return handlers != m_handlers.constEnd() && handlers->contains(itemName);
}

QList<QObject *> Menu::commandChain() const
{
    // Example: a focused field in visible window 0 gives [field, window, App]; a hidden window 0
    // gives [App].
    QList<QObject *> chain;
    QWidget *front = frontWindow();
    if (QWidget *focus = focusedControl(front))
        chain << focus;
    if (front)
        chain << front;
    if (App::instance())
        chain << App::instance();
    return chain;
}

bool Menu::dispatch(const QString &itemName)
{
    // Guarded pointers, so owners destroyed by an earlier handler in this loop are skipped.
    QList<QPointer<QObject>> chain;
    for (QObject *owner : commandChain())
        chain << owner;
    // Taken before any handler runs; the text-field fallback uses this control even if a handler
    // moved the focus, and skips it if it was deleted.
    QPointer<QWidget> focus = focusedControl(frontWindow());

    for (const QPointer<QObject> &owner : std::as_const(chain)) {
        // A handler may close its window, or another owner along the chain.
        if (!owner)
            continue;
        const auto handlers = m_handlers.constFind(owner.data());
        if (handlers == m_handlers.constEnd())
            continue;
        const auto handler = handlers->constFind(itemName);
        if (handler == handlers->constEnd())
            continue;
        const Handler run = *handler; // the call may rebind or unbind
        if (run())
            return true;
    }
    // Reached when no handler returned true; the focused field serves only the six editing names.
    return focus && serveTextField(itemName, focus);
}

void Menu::setEnabled(const QString &name, bool enabled)
{
    if (QAction *action = item(name))
        action->setEnabled(enabled);
}

void Menu::EnableMenuItems()
{
    // Example: TransferMenuItem is autoEnabled and becomes enabled if the front window has bound
    // it; EditCopy is not autoEnabled, so it starts disabled and only phases 2 and 3 can enable
    // it.
    const QList<QObject *> chain = commandChain();
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.topLevel || e.kind == Kind::Separator)
            continue;
        bool enabled = false;
        if (e.autoEnabled) {
            for (const QObject *owner : chain)
                enabled = enabled || isBound(owner, e.name);
        }
        e.action->setEnabled(enabled);
    }

    // A focused text field overrides phase 1 for the editing items; otherwise they keep phase 1's
    // state.
    enableForTextField(focusedControl(frontWindow()));

    // Broadest first, so that the window and then the focused control have
    // the last word on the items they are responsible for.
    QList<QPointer<QObject>> owners;
    // Reversed chain: App, window, focused control. Guarded, since a hook may destroy a later
    // owner.
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
        owners << *it;
    for (const QPointer<QObject> &owner : std::as_const(owners)) {
        if (!owner)
            continue;
        const EnableHandler hook = m_enableHandlers.value(owner.data());
        if (hook)
            hook();
    }
}

void Menu::enableForTextField(QWidget *focus)
{
    const QHash<QString, bool> state = textFieldState(focus);
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        setEnabled(it.key(), it.value());
}

bool Menu::serveTextField(const QString &itemName, QWidget *focus)
{
    // False for other names and for non-text widgets, so dispatch reports the command unhandled.
    if (!editingItems().contains(itemName))
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        serveLineEdit(line, itemName);
        return true;
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        serveTextArea(text, itemName);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        serveTextArea(plain, itemName);
        return true;
    }
    return false;
}

QAction *Menu::commandForKey(const QKeySequence &pressed) const
{
    for (const Entry &e : m_entries) {
        // First match in table order wins; empty shortcuts are skipped so an empty pressed
        // sequence matches nothing.
        if (!e.topLevel && !e.action->shortcut().isEmpty() && e.action->shortcut() == pressed)
            return e.action;
    }
    return nullptr;
}

bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    // ShortcutOverride reaches this filter before the focused control decides whether to keep the
    // key.
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is dropped so a combination pressed on a keypad key compares equal to the
    // shortcut written without it.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    QAction *command = commandForKey(pressed);
    if (!command)
        return false;
    // Brings enabling up to date first, so isEnabled below and the shortcut itself see the current
    // state.
    EnableMenuItems();
    // The focused control would otherwise claim some of these keys for
    // itself (a text field takes Ctrl+U to delete its line); the program's
    // commands come first, except the editing commands, which a focused text
    // field serves itself.
    if (command->isEnabled() && !editingItems().contains(command->objectName())) {
        // The ignored override, kept from the control, leaves the key to Qt's shortcut handling,
        // which triggers the action.
        event->ignore();
        return true;
    }
    return false;
}

// Each accessor goes through Menu(), building the bar on first use, and returns nullptr only for a
// name not in the table.
QAction *AboutMenuItem()
{
    return Menu().item(QStringLiteral("AboutMenuItem"));
}

QAction *EditPrefsMenuItem()
{
    return Menu().item(QStringLiteral("EditPrefsMenuItem"));
}

QAction *AppleWWWSupport()
{
    return Menu().item(QStringLiteral("AppleWWWSupport"));
}

QAction *FileImportTabText()
{
    return Menu().item(QStringLiteral("FileImportTabText"));
}

QAction *Search4UpdatesItem()
{
    return Menu().item(QStringLiteral("Search4UpdatesItem"));
}

QAction *EditSelectAll()
{
    return Menu().item(QStringLiteral("EditSelectAll"));
}
