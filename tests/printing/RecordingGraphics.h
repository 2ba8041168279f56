#pragma once

#include "printing/Graphics.h"

#include <QColor>
#include <QList>
#include <QString>

#include <limits>

// Graphics that draws nothing and records every drawing call with the state
// it was made in. A text is 0.5 units wide per character and unit of text
// size, so that centred positions can be computed by hand.
class RecordingGraphics : public Graphics {
public:
    enum Op { String, Line, Rect, FillRect, RoundRect, FillRoundRect, NextPage };
    struct Call {
        Op op;
        QString text;                      // String only
        double x = 0, y = 0, w = 0, h = 0; // String: x and baseline; Line: x1, y1, x2, y2
        QColor color;
        float size = 0;
        bool bold = false;
        QString font;
    };

    QList<Call> calls;
    // The height of a page's printable area; unlimited unless a test sets it.
    double printableHeight = std::numeric_limits<double>::infinity();

    QList<Call> ofKind(Op op) const;
    // The text calls whose text is `text`.
    QList<Call> strings(const QString &text) const;
    // The calls made on page `page` (from 0), without the page breaks.
    QList<Call> onPage(int page) const;
    int pages() const;

    void drawString(const QString &text, double x, double y) override;
    double stringWidth(const QString &text) const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double width, double height) override;
    void fillRect(double x, double y, double width, double height) override;
    void drawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void fillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void nextPage() override;
    double pageHeight() const override { return printableHeight; }

    static double widthOf(const QString &text, float size) { return 0.5 * size * text.size(); }

private:
    void record(Op op, const QString &text, double x, double y, double w, double h);
};
