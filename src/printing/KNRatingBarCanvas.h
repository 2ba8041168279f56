#pragma once

#include <QWidget>

// A control that shows a category result as the segmented result bar of
// PrintRatingBar over its whole bounds. Setting the value repaints it at
// once; a new segment count shows at the next paint.
class KNRatingBarCanvas : public QWidget {
    Q_OBJECT
public:
    explicit KNRatingBarCanvas(QWidget *parent = nullptr);

    // Number of segments; written only by setMax.
    qint64 max = 4;
    // The result shown, on the scale 0 to max.
    double value = 0.0;
    // Segment width of the last paint.
    qint64 pSegmentWidth = 0;
    // Text size of the segment labels.
    qint64 pFontSize = 6;

    void setValue(double v);
    void setMax(qint64 n);

protected:
    void paintEvent(QPaintEvent *event) override;
};
