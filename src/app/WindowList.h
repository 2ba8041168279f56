#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// A window that may refuse to close. Its closeEvent asks refusesToClose(),
// which hands the question on to Event_CancelClose unless a quit has already
// been agreed on.
class CancelCloseHandler {
public:
    virtual ~CancelCloseHandler() = default;
    // True keeps the window open. `appQuitting` is true while the
    // application asks its windows whether it may quit.
    virtual bool Event_CancelClose(bool appQuitting) = 0;
};

// The program's windows in front-to-back order, hidden windows included after
// the visible ones. Qt knows no such order (and its list of top-level widgets
// also holds menus and tool tips), so the windows of the program register
// themselves here. A window comes to the front when it is shown or activated.
// A window that deletes itself on close (Qt::WA_DeleteOnClose) leaves the list
// as soon as code hides it, since that is its closing; every window leaves it
// when it is destroyed.
class WindowList : public QObject {
    Q_OBJECT
public:
    explicit WindowList(QObject *parent = nullptr);

    void add(QWidget *window);
    void remove(QWidget *window);
    bool contains(const QWidget *window) const;

    // Window 0 is the front window; nullptr for an index out of range.
    QWidget *window(int index) const;
    int count() const;
    // All windows, front to back, visible ones first.
    QList<QWidget *> frontToBack() const;
    bool anyVisible() const;

Q_SIGNALS:
    // A window of the list was hidden, closed or destroyed.
    void windowWentAway();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToFront(QWidget *window);
    void forget(QObject *window);

    // Front first, in the order of the last showing or activation.
    QList<QPointer<QWidget>> m_windows;
};

// The answer a closeEvent of a window with a CancelCloseHandler gives: true
// refuses the close. Once the application has agreed to quit, every window
// closes without being asked again.
bool refusesToClose(CancelCloseHandler &handler);
