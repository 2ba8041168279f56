#pragma once

#include <QColor>
#include <QString>

#include <limits>

// What the conduct-grade sheet and the result bars draw on: a printed page
// (units are points) or a control (units are pixels). Like a page, it keeps
// its colour, text size and bold state from one call to the next, so whatever
// is drawn after a result bar takes the colour the bar left behind.
//
// Lines and outlines are one unit wide and cover the units they name, as on a
// grid of pixels: a line includes both its end points, and a rectangle of
// width w outlines the units x to x + w - 1.
class Graphics {
public:
    virtual ~Graphics() = default;

    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }
    void setTextSize(float size) { m_textSize = size; }
    float textSize() const { return m_textSize; }
    void setBold(bool bold) { m_bold = bold; }
    bool bold() const { return m_bold; }
    // The face of text: empty for the face the drawing started with,
    // "System" for the system font.
    void setTextFont(const QString &name) { m_textFont = name; }
    QString textFont() const { return m_textFont; }

    // Text with its left end at x and its baseline at y, never wrapped.
    virtual void drawString(const QString &text, double x, double y) = 0;
    // The width of a text in the current text size and boldness.
    virtual double stringWidth(const QString &text) const = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(double x, double y, double width, double height) = 0;
    virtual void fillRect(double x, double y, double width, double height) = 0;
    // Rectangles with rounded corners; the arcs' width and height are given
    // as whole diameters.
    virtual void drawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
    virtual void fillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
    // Starts a new page; the state above carries over to it.
    virtual void nextPage() = 0;
    // How far down from the top of a page its printable area reaches, in
    // the units of the drawing; unlimited where there are no pages.
    virtual double pageHeight() const { return std::numeric_limits<double>::infinity(); }

private:
    QColor m_color = Qt::black;
    float m_textSize = 12.0f;
    bool m_bold = false;
    QString m_textFont;
};
