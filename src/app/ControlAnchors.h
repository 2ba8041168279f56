#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Keeps the controls of a fixed layout at their distance to the edges of
// their container that they are anchored to, as the container is resized: a
// control anchored to both edges of an axis stretches, one anchored only to
// the right (bottom) edge moves with it, the others stay. Only the change of
// the container's size since the last resize is applied, so a control that
// code moved or resized (App.ReposEditField and the like) keeps that change.
class ControlAnchors : public QObject {
    Q_OBJECT
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // `layoutSize` is the size the controls were placed for; the container
    // may be resized to it later.
    ControlAnchors(QWidget *container, QSize layoutSize);

    void add(QWidget *control, int edges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resized(QSize newSize);

    struct Entry {
        QPointer<QWidget> control;
        int edges = 0;
    };
    QSize m_size;
    QList<Entry> m_entries;
};

// Names a control, places it at its window coordinates and anchors it to
// `edges` (none: it keeps its place).
template <typename Control>
Control *place(Control *control, const char *name, const QRect &geometry, ControlAnchors *anchors, int edges)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    if (edges)
        anchors->add(control, edges);
    return control;
}
