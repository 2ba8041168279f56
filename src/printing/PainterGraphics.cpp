#include "printing/PainterGraphics.h"

#include "app/ShellFonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Outlines are drawn through the middle of the units they cover.
constexpr double HalfUnit = 0.5;
// Text is measured, and on a page set, this many times larger: Qt rounds a
// font's size to whole device pixels, and a page's units are points before
// the painter's scaling, so 8.5 would print as 9 and widths would be rounded
// too. At a hundred times the size every size of the sheet is whole.
constexpr double MeasuringScale = 100;

} // namespace

PainterGraphics::PainterGraphics(QPainter &painter)
    : m_painter(painter), m_face(painter.font()),
      m_textScale(dynamic_cast<QPagedPaintDevice *>(painter.device()) ? MeasuringScale : 1)
{}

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
    QFont font = currentFont();
    font.setPointSizeF(font.pointSizeF() * m_textScale);
    m_painter.save();
    m_painter.translate(x, y);
    m_painter.scale(1 / m_textScale, 1 / m_textScale);
    m_painter.setFont(font);
    m_painter.setPen(color());
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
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

double PainterGraphics::pageHeight() const
{
    const QPaintDevice *device = m_painter.device();
    if (!dynamic_cast<const QPagedPaintDevice *>(device))
        return Graphics::pageHeight();
    // The device's height is that of the printable area in device pixels.
    return m_painter.worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height())).height();
}
