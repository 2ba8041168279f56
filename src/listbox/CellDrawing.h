#pragma once

#include <QColor>
#include <QString>

class QPainter;

// The drawing steps of the self-drawing list cells, on pixel coordinates:
// a rectangle of width w covers the pixels x to x + w - 1, outlines are one
// pixel wide along its inner edge, and corner arcs are given as diameters.
namespace CellDrawing {

void fillRect(QPainter &g, const QColor &colour, int x, int y, int width, int height);
void drawRoundRect(QPainter &g, const QColor &colour, int x, int y, int width, int height, int arcWidth, int arcHeight);
void fillRoundRect(QPainter &g, const QColor &colour, int x, int y, int width, int height, int arcWidth, int arcHeight);
// Text with its left end at x and its baseline at y, in the painter's font.
void drawString(QPainter &g, const QColor &colour, const QString &text, double x, double y);
double stringWidth(const QPainter &g, const QString &text);

} // namespace CellDrawing
