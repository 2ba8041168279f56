/*
 * Moves or stretches anchored controls by how much their container's size changed: the anchors
 * object watches its parent's resize events and takes the difference from the size it last saw. On
 * each axis, follow applies that difference to every control that still exists.
 */
#include "app/ControlAnchors.h"

#include <QEvent>

namespace {

// The new start and length on one axis for a change of the container by delta.
void follow(int &start, int &length, int delta, bool nearEdge, bool farEdge)
{
    // Example: a field at x 10, width 100, in a container 30 wider: anchored left and right, it
    // gets width 130; anchored right only, x becomes 40; otherwise it stays put.
    if (nearEdge && farEdge)
        length += delta;
    else if (farEdge)
        start += delta;
}

} // namespace

ControlAnchors::ControlAnchors(QWidget *container, QSize layoutSize) : QObject(container), m_size(layoutSize)
{
    container->installEventFilter(this);
}

void ControlAnchors::add(QWidget *control, int edges)
{
    if (control)
        m_entries.append({control, edges});
}

bool ControlAnchors::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        resized(static_cast<QWidget *>(watched)->size());
    return QObject::eventFilter(watched, event);
}

void ControlAnchors::resized(QSize newSize)
{
    const int dx = newSize.width() - m_size.width();
    const int dy = newSize.height() - m_size.height();
    // Stored first, so the next resize is measured from this size, not from the layout size.
    m_size = newSize;
    if (dx == 0 && dy == 0)
        return;
    for (const Entry &entry : std::as_const(m_entries)) {
        // The QPointer is null for a control deleted since it was added.
        if (!entry.control)
            continue;
        const QRect rect = entry.control->geometry();
        int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
        follow(x, w, dx, entry.edges & Left, entry.edges & Right);
        follow(y, h, dy, entry.edges & Top, entry.edges & Bottom);
        entry.control->setGeometry(x, y, w, h);
    }
}
