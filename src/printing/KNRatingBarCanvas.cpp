/*
 * Paints the result bar over the whole control through a PainterGraphics on its painter; setValue
 * repaints at once, setMax only stores the count for the next paint.
 */
#include "printing/KNRatingBarCanvas.h"

#include "printing/PainterGraphics.h"
#include "printing/RatingBar.h"

#include <QPainter>

KNRatingBarCanvas::KNRatingBarCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void KNRatingBarCanvas::setValue(double v)
{
    value = v;
    repaint();
}

void KNRatingBarCanvas::setMax(qint64 n)
{
    max = n;
}

void KNRatingBarCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PainterGraphics graphics(painter);
    // Keeps the segment width PrintRatingBar reports for this paint.
    pSegmentWidth = PrintRatingBar(graphics, 0, 0, width(), height(), value, max, pFontSize);
}
