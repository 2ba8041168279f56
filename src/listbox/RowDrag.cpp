#include "listbox/RowDrag.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

// A pointer picture twice as large as the pointer drawn from its hot spot
// `tip`, so that the hot spot is the picture's middle.
template <typename Draw> QPixmap pointerPicture(const QPoint &tip, Draw draw)
{
    QPixmap picture(2 * tip.x(), 2 * tip.y());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(tip);
    draw(painter);
    return picture;
}

} // namespace

void RowDrag::press(const QMouseEvent *event, qint64 row)
{
    m_row = event->button() == Qt::LeftButton ? row : -1;
    m_pos = event->position().toPoint();
}

bool RowDrag::pending(const QMouseEvent *event) const
{
    return m_row >= 0 && (event->buttons() & Qt::LeftButton);
}

qint64 RowDrag::take(const QMouseEvent *event)
{
    if ((event->position().toPoint() - m_pos).manhattanLength() < QApplication::startDragDistance())
        return -1;
    const qint64 row = m_row;
    m_row = -1;
    return row;
}

QDrag *RowDrag::newDrag(QObject *source, const QString &text, const QPixmap &pointer)
{
    auto *mime = new QMimeData;
    mime->setText(text);
    auto *drag = new QDrag(source);
    drag->setMimeData(mime);
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction})
        drag->setDragCursor(pointer, action);
    return drag;
}

QPixmap RowDrag::arrowPointer()
{
    static const QPixmap pointer = pointerPicture(QPoint(12, 18), [](QPainter &painter) {
        painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygon(
            {QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10), QPoint(11, 10)}));
    });
    return pointer;
}

QPixmap RowDrag::closedHandPointer()
{
    // A fist seen from above: four bent fingers over the back of the hand,
    // the hot spot in its middle.
    static const QPixmap pointer = pointerPicture(QPoint(10, 10), [](QPainter &painter) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(-6, -3, 12, 10), 3, 3);
        for (int finger = 0; finger < 4; ++finger)
            painter.drawRoundedRect(QRectF(-6 + 3 * finger, -6, 3, 5), 1.5, 1.5);
    });
    return pointer;
}
