#include "app/KeyboardReach.h"

#include "app/EventHook.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace KeyboardReach {

void makeTabStop(QAbstractButton *button)
{
    button->setFocusPolicy(Qt::TabFocus);
    EventHook::install(button, [button](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        button->click();
        return true;
    });
}

} // namespace KeyboardReach
