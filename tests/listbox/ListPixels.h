#pragma once

#include "listbox/ListBox.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

// Reading the pixels of a painted list: the list's viewport is grabbed at
// device pixel ratio 1, and cells are found by their place.
namespace ListPixels {

QImage grab(ListBox &list);
// The colour of the cell's background at its right end, away from text.
QColor background(const ListBox &list, const QImage &image, qint64 row, int column);
// The colour at a point of the cell, from its top-left corner.
QColor at(const ListBox &list, const QImage &image, qint64 row, int column, int x, int y);
// How much text covers the cell: the summed difference from the
// background colour over all its pixels.
qint64 ink(const ListBox &list, const QImage &image, qint64 row, int column);
QColor darkest(const ListBox &list, const QImage &image, qint64 row, int column);
QColor lightest(const ListBox &list, const QImage &image, qint64 row, int column);

// Sets the application palette for a test and restores it afterwards.
class PaletteScope {
public:
    PaletteScope() : m_saved(QApplication::palette()) {}
    ~PaletteScope() { QApplication::setPalette(m_saved); }
    // A dark palette: dark window and base, light text.
    void setDark();

private:
    QPalette m_saved;
};

} // namespace ListPixels
