#pragma once

#include <QFocusFrame>

class QWidget;

// The ring a control shows around itself while it has the keyboard focus, as
// the desktop draws one around a focused list: just outside the control, so
// that nothing of the control is covered, in the palette's highlight colour,
// which the light and the dark style each choose to stand out. Without the
// focus, and for a control that is a window of its own, there is no ring.
class FocusRing : public QFocusFrame {
public:
    // The ring goes with the control.
    static void install(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *control);
};
