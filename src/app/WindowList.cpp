#include "app/WindowList.h"

#include "app/App.h"

#include <QEvent>
#include <QWidget>

WindowList::WindowList(QObject *parent) : QObject(parent) {}

void WindowList::add(QWidget *window)
{
    if (!window || contains(window))
        return;
    // A window shown already (rare: registration normally happens while it is
    // built) is in front; a window not yet shown waits at the back.
    if (window->isVisible())
        m_windows.prepend(window);
    else
        m_windows.append(window);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &WindowList::forget);
}

void WindowList::remove(QWidget *window)
{
    if (!contains(window))
        return;
    window->removeEventFilter(this);
    disconnect(window, &QObject::destroyed, this, &WindowList::forget);
    forget(window);
}

void WindowList::forget(QObject *window)
{
    const auto before = m_windows.size();
    m_windows.removeIf([window](const QPointer<QWidget> &entry) { return entry.isNull() || entry == window; });
    if (m_windows.size() != before)
        Q_EMIT windowWentAway();
}

bool WindowList::contains(const QWidget *window) const
{
    if (!window)
        return false;
    for (const auto &entry : m_windows) {
        if (entry == window)
            return true;
    }
    return false;
}

QList<QWidget *> WindowList::frontToBack() const
{
    QList<QWidget *> visible;
    QList<QWidget *> hidden;
    for (const auto &entry : m_windows) {
        if (entry.isNull())
            continue;
        (entry->isVisible() ? visible : hidden).append(entry.data());
    }
    return visible + hidden;
}

QWidget *WindowList::window(int index) const
{
    const auto windows = frontToBack();
    return index >= 0 && index < windows.size() ? windows.at(index) : nullptr;
}

int WindowList::count() const
{
    return int(frontToBack().size());
}

bool WindowList::anyVisible() const
{
    for (const auto &entry : m_windows) {
        if (!entry.isNull() && entry->isVisible())
            return true;
    }
    return false;
}

void WindowList::moveToFront(QWidget *window)
{
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        if (m_windows.at(i) == window) {
            m_windows.move(i, 0);
            return;
        }
    }
}

bool WindowList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        moveToFront(static_cast<QWidget *>(watched));
        break;
    case QEvent::Hide: {
        // A spontaneous hide is the window system's (a minimised window),
        // which leaves the window open.
        auto *window = static_cast<QWidget *>(watched);
        if (!event->spontaneous() && window->testAttribute(Qt::WA_DeleteOnClose))
            remove(window);
        else
            Q_EMIT windowWentAway();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool refusesToClose(CancelCloseHandler &handler)
{
    class App *app = App::instance();
    if (app && app->QuitAgreed())
        return false;
    const bool refused = handler.Event_CancelClose(app && app->pAppIsQuitting);
    // The handler may itself have quit the application (the sentence window
    // does, when it is the last window); then the window closes with it.
    if (refused && app && app->QuitAgreed())
        return false;
    return refused;
}
