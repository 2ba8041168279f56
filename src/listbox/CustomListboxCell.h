#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>

class CustomCellListbox;
class Graphics;
class QSize;

// A list cell that is an object: it draws itself, takes clicks and gives a
// sort key. The list keeps it in the cell's tag (CustomCellListbox::customCell);
// it lives as long as the tag or another holder refers to it.
class CustomListboxCell {
public:
    virtual ~CustomListboxCell() = default;

    // A click at (x, y) from the cell's top-left corner; true when the cell
    // takes it, false when it refuses it.
    virtual bool cellClick(int x, int y) = 0;
    // Draws the cell's content over the row background already painted; `g`
    // has its origin at the cell's top-left corner and carries the list's font.
    virtual void cellPaint(Graphics &g, const QSize &size, qint64 row) = 0;
    // The sort key: a small whole number, since the list subtracts two keys.
    virtual qint64 compareValue() const = 0;
    // Tells the cell which list holds it, right after it was stored there.
    virtual void setOwner(CustomCellListbox *list) = 0;
    // What a screen reader says for the cell: the words for what it draws.
    // Empty leaves the cell's own text to be read.
    virtual QString accessibleText() const { return QString(); }
};

using CustomCellRef = std::shared_ptr<CustomListboxCell>;
Q_DECLARE_METATYPE(CustomCellRef)
