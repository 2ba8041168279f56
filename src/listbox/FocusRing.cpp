#include "listbox/FocusRing.h"

#include "app/EventHook.h"

#include <QPainter>
#include <QPointer>

void FocusRing::install(QWidget *control)
{
    new FocusRing(control);
}

FocusRing::FocusRing(QWidget *control) : QFocusFrame(control)
{
    const QPointer<FocusRing> ring(this);
    EventHook::install(control, [ring, control](QEvent *event) {
        if (ring && event->type() == QEvent::FocusIn)
            ring->setWidget(control);
        if (ring && event->type() == QEvent::FocusOut)
            ring->setWidget(nullptr);
        return false;
    });
    // Around the control, the ring lives beside it, in the control's parent.
    connect(control, &QObject::destroyed, this, [this] { delete this; });
}

void FocusRing::paintEvent(QPaintEvent *)
{
    // Only the band outside the control shows: the ring lies under it.
    if (widget())
        QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
}
