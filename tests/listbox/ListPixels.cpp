/*
 * Helpers that read colours out of a painted list. grab() lets pending events run and then
 * snapshots the list's viewport as a 32-bit RGB image. The other functions find a cell through the
 * list's cellRect and sample that image: background() reads one pixel near the cell's right edge,
 * and ink() adds up each pixel's colour distance from that background. darkest() and lightest()
 * scan the clipped cell for the extreme lightness, and PaletteScope swaps in a dark application
 * palette for the length of one test.
 */
#include "ListPixels.h"

#include <QCoreApplication>

namespace ListPixels {

namespace {

QRect cellIn(const ListBox &list, const QImage &image, qint64 row, int column)
{
    // Clipping to the image keeps the loops below inside the grabbed pixels when a cell runs past
    // the viewport. A cell that is wholly off screen gives an empty rectangle, so those loops run
    // zero times.
    return list.cellRect(row, column).intersected(image.rect());
}

int distance(QRgb a, QRgb b)
{
    // Sum of the absolute channel differences, with alpha ignored: 0 for equal colours and at most
    // 765, for black against white.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

} // namespace

QImage grab(ListBox &list)
{
    // Lets queued paint and layout events run first, so the grab shows the list as it stands now.
    QCoreApplication::processEvents();
    // Converting to RGB32 gives every grab the same pixel format, so pixel() values compare
    // channel by channel.
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor at(const ListBox &list, const QImage &image, qint64 row, int column, int x, int y)
{
    const QRect cell = list.cellRect(row, column);
    // Unlike the other readers, this does not clip the cell to the image, so the caller keeps x
    // and y inside both.
    return image.pixelColor(cell.left() + x, cell.top() + y);
}

QColor background(const ListBox &list, const QImage &image, qint64 row, int column)
{
    const QRect cell = cellIn(list, image, row, column);
    // Two pixels in from the right edge, at mid-height. For example, a cell spanning x 100..199
    // and y 40..59 is read at (197, 49).
    return image.pixelColor(cell.right() - 2, cell.center().y());
}

qint64 ink(const ListBox &list, const QImage &image, qint64 row, int column)
{
    const QRect cell = cellIn(list, image, row, column);
    const QRgb base = background(list, image, row, column).rgb();
    // A 64-bit sum, since each pixel adds up to 765: a 200 by 20 cell can already reach 3,060,000.
    qint64 sum = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            sum += distance(image.pixel(x, y), base);
    return sum;
}

QColor darkest(const ListBox &list, const QImage &image, qint64 row, int column)
{
    const QRect cell = cellIn(list, image, row, column);
    // Starts at white, and only a strictly darker pixel replaces it. A cell with no darker pixel,
    // or an empty clipped cell, therefore yields white.
    QColor found(255, 255, 255);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixelColor(x, y).lightness() < found.lightness())
                found = image.pixelColor(x, y);
    return found;
}

QColor lightest(const ListBox &list, const QImage &image, qint64 row, int column)
{
    const QRect cell = cellIn(list, image, row, column);
    // Starts at black, and only a strictly lighter pixel replaces it, so an empty clipped cell
    // yields black.
    QColor found(0, 0, 0);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixelColor(x, y).lightness() > found.lightness())
                found = image.pixelColor(x, y);
    return found;
}

void PaletteScope::setDark()
{
    // Only these six roles are set; every other role keeps a default-constructed QPalette's
    // colour. The destructor restores the saved palette in any case.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
}

} // namespace ListPixels
