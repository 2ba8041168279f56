#include "printing/PainterGraphics.h"

#include "app/ShellFonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Outlines are drawn through the middle of the units they cover.
constexpr double HalfUnit = 0.5;
// Text is measured this many times larger: a font of a few device pixels
// (a printed page's points before its scaling) has its advances rounded to
// whole pixels, while the page sets the text at its true widths.
constexpr double MeasuringScale = 100;

} // namespace

PainterGraphics::PainterGraphics(QPainter &painter) : m_painter(painter), m_face(painter.font()) {}

QFont PainterGraphics::currentFont() const
{
    // A point size is turned into device pixels at the device's resolution
    // before the painter's transformation applies; this size comes out as
    // textSize() units of the drawing after it.
    QFont font = m_face;
    if (textFont() == ShellFonts::SystemFontName)
        font.setFamily(QGuiApplication::font().family());
    else if (!textFont().isEmpty())
        font.setFamily(textFont());
    const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(textSize() * 72.0 / dpi);
    font.setBold(bold());
    return font;
}

void PainterGraphics::useOutlinePen()
{
    QPen pen(color(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterGraphics::drawString(const QString &text, double x, double y)
{
    m_painter.setFont(currentFont());
    m_painter.setPen(color());
    m_painter.drawText(QPointF(x, y), text);
}

double PainterGraphics::stringWidth(const QString &text) const
{
    QFont large = currentFont();
    large.setPointSizeF(large.pointSizeF() * MeasuringScale);
    return QFontMetricsF(large, m_painter.device()).horizontalAdvance(text) / MeasuringScale;
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    useOutlinePen();
    m_painter.drawLine(QPointF(x1 + HalfUnit, y1 + HalfUnit), QPointF(x2 + HalfUnit, y2 + HalfUnit));
}

void PainterGraphics::drawRect(double x, double y, double width, double height)
{
    useOutlinePen();
    m_painter.drawRect(QRectF(x + HalfUnit, y + HalfUnit, width - 1, height - 1));
}

void PainterGraphics::fillRect(double x, double y, double width, double height)
{
    if (width > 0 && height > 0)
        m_painter.fillRect(QRectF(x, y, width, height), color());
}

void PainterGraphics::drawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    useOutlinePen();
    m_painter.drawRoundedRect(QRectF(x + HalfUnit, y + HalfUnit, width - 1, height - 1), arcWidth / 2, arcHeight / 2);
}

void PainterGraphics::fillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color());
    m_painter.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void PainterGraphics::nextPage()
{
    if (auto *pages = dynamic_cast<QPagedPaintDevice *>(m_painter.device()))
        pages->newPage();
}
