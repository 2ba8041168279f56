#include "app/BackdropCanvas.h"

#include "app/Pictures.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

BackdropCanvas::BackdropCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::setBackdrop(const QIcon &picture)
{
    m_backdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBackdrop(painter, m_backdrop, devicePixelRatioF());
    // A canvas that acts (a window lets the keyboard reach it) shows when
    // the keyboard is on it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void drawBackdrop(QPainter &painter, const QIcon &picture, qreal devicePixelRatio)
{
    if (picture.isNull())
        return;
    const QSize size = Pictures::pictureSize(picture);
    painter.drawPixmap(QPoint(0, 0), picture.pixmap(size, devicePixelRatio));
}
