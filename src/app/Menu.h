#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The class of a menu item. Three items are the platform's special items
// (quit, preferences, about); on a platform with an application menu they
// move there, elsewhere they stay where the menu puts them.
enum class MenuItemKind { Item, Separator, QuitMenuItem, PrefsMenuItem, AppleMenuItem };

// The program's one menu bar: the menus "Datei", "Bearbeiten", "Spezial" and
// "Hilfe" with their items, built once and shared. Every main window shows a
// bar of its own (a QMenuBar), but all bars hold the very same menus and
// items (QActions), so an item looks the same in every window.
//
// Items are addressed by name ("TransferMenuItem", "kFileMenuClose", ...).
// Commands are not connected to slots; they are bound to owners by item name:
//
//   Menu().bind(this, "TransferMenuItem", [this] { return _TransferMenuItem_Action(); });
//   Menu().bindEnableMenuItems(this, [this] { Event_EnableMenuItems(); });
//
// An owner is a control (the focused one), a window, or the application
// object. A binding lasts until its owner is destroyed; binding the same name
// again on the same owner replaces the handler.
//
// Choosing an item (click or shortcut) runs the handlers bound to its name
// along the command chain: the focused control of the front window, then the
// front window, then the application object (App). The chain goes on while a
// handler returns false and stops at the first that returns true. The front
// window is window 0 of the application's window list when it is visible.
// The standard editing items (undo, cut, copy, paste, clear, select all)
// that nobody handled are served by the focused Qt text field, as the
// platform's text fields do.
//
// Enabling is brought up to date before a menu opens and before a shortcut
// is acted on (disabled items ignore their shortcuts), in this order:
//  1. an item marked AutoEnabled is enabled exactly when a handler for its
//     name is bound somewhere along the command chain; every other item is
//     disabled (top-level menus and separators are left alone);
//  2. the focused Qt text field enables the editing items its state allows;
//  3. the enabling hooks run: the application's, the front window's, the
//     focused control's, each enabling or disabling what it is responsible for.
//
// Shortcuts work in every window of the program, also while a window without
// a bar (the about box) is in front; a modal dialog blocks them. A focused
// text field keeps the editing shortcuts for itself, but not the shortcuts of
// the other commands (Ctrl+U is "Übernehmen", not the field's delete line).
class Menu : public QObject {
    Q_OBJECT
public:
    // True when the command was handled (the chain stops).
    using Handler = std::function<bool()>;
    using EnableHandler = std::function<void()>;

    // The one menu bar, built on first use.
    static class Menu *instance();
    // Destroys the menu bar's menus and items; for the end of the run,
    // before the QApplication goes.
    static void destroyInstance();

    // Gives a main window (a QMainWindow; other windows are left alone) a bar
    // with the shared menus, once. A window not yet shown grows by the bar's
    // height, so its content keeps the size its layout was drawn for.
    static void InstallOn(QWidget *window);
    // A new bar showing the shared menus.
    QMenuBar *NewMenuBar(QWidget *parent = nullptr);

    // The four menus, left to right.
    QList<QMenu *> menus() const;
    // The item of that name, or the action of the top-level menu of that
    // name (FileMenu, EditMenu, SpezialMenu, HilfeMenu); nullptr when none.
    QAction *item(const QString &name) const;
    // Every item's name, menu by menu in menu order, each menu's name first.
    QStringList itemNames() const;
    bool isAutoEnabled(const QString &name) const;
    MenuItemKind kind(const QString &name) const;

    void bind(QObject *owner, const QString &itemName, Handler handler);
    void bindEnableMenuItems(QObject *owner, EnableHandler handler);
    bool isBound(const QObject *owner, const QString &itemName) const;

    // Runs the command of the item along the command chain; true when a
    // handler (or the focused text field) handled it.
    bool dispatch(const QString &itemName);
    // Brings every item's enabled state up to date.
    void EnableMenuItems();
    // The owners asked, in order: focused control, front window, App.
    QList<QObject *> commandChain() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QString name;
        QAction *action = nullptr;
        bool autoEnabled = false;
        MenuItemKind kind = MenuItemKind::Item;
        bool topLevel = false;
    };

    Menu();
    ~Menu() override;

    void build();
    const Entry *entry(const QString &name) const;
    void forget(QObject *owner);
    void watch(QObject *owner);
    void setEnabled(const QString &name, bool enabled);
    void enableForTextField(QWidget *focus);
    bool serveTextField(const QString &itemName, QWidget *focus);
    QAction *commandForKey(const QKeySequence &pressed) const;

    QList<QMenu *> m_menus;
    QList<Entry> m_entries;
    QHash<const QObject *, QHash<QString, Handler>> m_handlers;
    QHash<const QObject *, EnableHandler> m_enableHandlers;

    static QPointer<class Menu> s_instance;
};

// The one menu bar; built on first use.
inline class Menu &Menu()
{
    return *Menu::instance();
}

// Accessors of single items of the menu bar, as the application's enabling
// and the select-all field use them.
QAction *AboutMenuItem();
QAction *EditPrefsMenuItem();
QAction *AppleWWWSupport();
QAction *FileImportTabText();
QAction *Search4UpdatesItem();
QAction *EditSelectAll();
