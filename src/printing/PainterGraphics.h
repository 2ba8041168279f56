#pragma once

#include "printing/Graphics.h"

#include <QFont>

class QPainter;

// Graphics on a QPainter whose transformation makes one unit of the drawing
// one point on a printed page or one pixel on a control. Text takes the
// painter's font face at the moment of construction, in the size and boldness
// of the Graphics state; on a page it is set at exactly that size (8.5 points
// print as 8.5), on a control at the screen's whole pixels. On a printer,
// nextPage() starts the printer's next page and pageHeight() is the height of
// its printable area under the painter's transformation; elsewhere there are
// no pages.
class PainterGraphics : public Graphics {
public:
    explicit PainterGraphics(QPainter &painter);

    void drawString(const QString &text, double x, double y) override;
    double stringWidth(const QString &text) const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double width, double height) override;
    void fillRect(double x, double y, double width, double height) override;
    void drawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void fillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void nextPage() override;
    double pageHeight() const override;

private:
    QFont currentFont() const;
    void useOutlinePen();

    QPainter &m_painter;
    QFont m_face;
    // How many times larger text is set than drawn: see drawString.
    double m_textScale;
};
