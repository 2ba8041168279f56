#pragma once

#include <QIcon>
#include <QWidget>

// A canvas that shows only its backdrop picture, drawn from its top left
// corner at the picture's own size with the bitmap that suits the screen's
// scale. It is transparent around the picture and takes no focus, unless
// its window makes it act for the keyboard; then it shows the focus.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QIcon &picture);
    QIcon backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_backdrop;
};

// Draws a backdrop picture at the top left of a painter's device; used by
// windows whose whole background is a picture.
class QPainter;
void drawBackdrop(QPainter &painter, const QIcon &picture, qreal devicePixelRatio);
