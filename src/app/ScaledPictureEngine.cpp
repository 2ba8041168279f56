/*
 * Serves an icon from bitmaps of growing size, loading each one only when first needed. paint and
 * pixmap both go through scaledPixmap. It picks the smallest bitmap that covers the size with
 * bitmapFor, loads it once through read, shrinks it to the size actualSize reports, and lets the
 * style tint every mode but Normal.
 */
#include "app/ScaledPictureEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ScaledPictureEngine::ScaledPictureEngine(QList<Bitmap> bitmaps, std::function<void()> onRead)
    : m_bitmaps(std::move(bitmaps)), m_onRead(std::move(onRead))
{}

void ScaledPictureEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // A painter without a device draws at scale 1. On a ratio-2 screen a 16×16 rect asks for 32×32
    // pixels, and drawPixmap maps them back onto the rect.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QPixmap ScaledPictureEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// Take bitmaps of 16, 32 and 48 pixels square. Asked for 20×20, the 32 is read and shrunk to
// 20×20; asked for 60×60, the 48 comes back at 48×48.
QPixmap ScaledPictureEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal)
{
    if (m_bitmaps.isEmpty() || size.isEmpty())
        return {};
    QPixmap result = read(bitmapFor(size));
    if (result.isNull())
        return result;
    // A bitmap larger than asked for is scaled down into the size; a smaller
    // one is handed over as it is, never blown up.
    const QSize fitted = actualSize(size, mode, QIcon::Off);
    if (result.size() != fitted)
        result = result.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && QApplication::style()) {
        // Greyed for a disabled control, as the style draws every picture.
        QStyleOption option;
        option.palette = QApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    return result;
}

QSize ScaledPictureEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_bitmaps.isEmpty())
        return {};
    QSize actual = bitmapFor(size).size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> ScaledPictureEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Bitmap &bitmap : m_bitmaps)
        sizes << bitmap.size;
    return sizes;
}

QIconEngine *ScaledPictureEngine::clone() const
{
    return new ScaledPictureEngine(*this);
}

QString ScaledPictureEngine::key() const
{
    return QStringLiteral("ScaledPictureEngine");
}

bool ScaledPictureEngine::isNull()
{
    return m_bitmaps.isEmpty();
}

// Takes the first covering bitmap in list order, so the list must be smallest first. Callers rule
// out an empty list, which last() needs.
ScaledPictureEngine::Bitmap &ScaledPictureEngine::bitmapFor(const QSize &size)
{
    for (Bitmap &bitmap : m_bitmaps)
        if (bitmap.size.width() >= size.width() && bitmap.size.height() >= size.height())
            return bitmap;
    return m_bitmaps.last();
}

// A failed load leaves the pixmap null, so the next request tries the file again, and onRead hears
// only of loads that succeeded.
const QPixmap &ScaledPictureEngine::read(Bitmap &bitmap)
{
    if (bitmap.pixmap.isNull() && bitmap.pixmap.load(bitmap.file) && m_onRead)
        m_onRead();
    return bitmap.pixmap;
}
