#include "app/BackdropCanvas.h"

#include "app/Pictures.h"

#include <QPainter>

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
}

void drawBackdrop(QPainter &painter, const QIcon &picture, qreal devicePixelRatio)
{
    if (picture.isNull())
        return;
    const QSize size = Pictures::pictureSize(picture);
    painter.drawPixmap(QPoint(0, 0), picture.pixmap(size, devicePixelRatio));
}
