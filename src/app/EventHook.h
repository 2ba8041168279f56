#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Hands the events of one control to a function of the window before the
// control sees them, for the events Qt offers no signal for (a key pressed,
// the focus lost). The function returns true to keep the event from the
// control. The hook lives as long as the control.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent *event)>;

    static void install(QObject *control, Handler handler)
    {
        control->installEventFilter(new EventHook(control, std::move(handler)));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_handler(event); }

private:
    EventHook(QObject *control, Handler handler) : QObject(control), m_handler(std::move(handler)) {}

    Handler m_handler;
};
