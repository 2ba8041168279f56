/*
 * Small painting helpers for self-drawn cells. The rectangle helpers skip empty sizes and undo
 * their pen, brush and antialiasing changes with save/restore, while drawString leaves its pen set
 * on the painter.
 */
#include "listbox/CellDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// An outline runs through the middle of the pixels it covers, so that its
// straight edges stay sharp at every device pixel ratio.
constexpr double HalfPixel = 0.5;

} // namespace

namespace CellDrawing {

void fillRect(QPainter &g, const QColor &colour, int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        g.fillRect(x, y, width, height, colour);
}

void drawRoundRect(QPainter &g, const QColor &colour, int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(colour, 1.0));
    g.setBrush(Qt::NoBrush);
    // Inset by half a pixel and shrunk by one: with a 1-pixel pen, a 10-wide rectangle at x = 0 is
    // stroked from 0.5 to 9.5, covering pixels 0 to 9. The corner radii are half the given
    // diameters.
    g.drawRoundedRect(QRectF(x + HalfPixel, y + HalfPixel, width - 1, height - 1), arcWidth / 2.0, arcHeight / 2.0);
    g.restore();
}

void fillRoundRect(QPainter &g, const QColor &colour, int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    // With no pen there is no stroke to centre, so the fill covers the full rectangle without the
    // half-pixel inset.
    g.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2.0, arcHeight / 2.0);
    g.restore();
}

void drawString(QPainter &g, const QColor &colour, const QString &text, double x, double y)
{
    g.setPen(colour);
    g.drawText(QPointF(x, y), text);
}

double stringWidth(const QPainter &g, const QString &text)
{
    return QFontMetricsF(g.font()).horizontalAdvance(text);
}

} // namespace CellDrawing
