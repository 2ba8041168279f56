#pragma once

#include <QPoint>
#include <QtGlobal>

class QDrag;
class QMouseEvent;
class QObject;
class QPixmap;
class QString;

// Dragging one row of a list out as text. Lists drag by hand rather than by
// Qt's item drag, which carries the selected rows instead of the one pressed.
class RowDrag {
public:
    // A press on `row` (-1 for none); only the left button starts a drag.
    void press(const QMouseEvent *event, qint64 row);
    void release() { m_row = -1; }
    // True while a pressed row may still be dragged by this move.
    bool pending(const QMouseEvent *event) const;
    // The pressed row once the mouse has gone far enough to drag it, given
    // once; -1 before.
    qint64 take(const QMouseEvent *event);

    // A drag of `text` from `source` under `pointer`, a picture whose middle
    // is the pointer's hot spot (Qt has no pictures of its own pointers).
    static QDrag *newDrag(QObject *source, const QString &text, const QPixmap &pointer);
    static QPixmap arrowPointer();
    static QPixmap closedHandPointer();

private:
    QPoint m_pos;
    qint64 m_row = -1;
};
