#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Paints the background of a list cell under its text; `cell` is the whole
// cell. Returning true means the background is complete: the list then
// paints neither a background nor a selection highlight of its own there,
// and only the text (with its check box) follows.
using CellBackgroundPaint = std::function<bool(QPainter &painter, const QRect &cell, int row, int column)>;
// Sets the style of a cell's text (font, text colour) before the list draws it.
using CellTextPaint = std::function<void(QStyleOptionViewItem &text, int row, int column)>;

// The paint order of the program's lists: the owner's background first,
// then the text as the list draws it. The owner's handlers are read at
// every paint, so that they may be set after the list was made; an empty
// handler costs nothing.
class CellPaintDelegate : public QStyledItemDelegate {
public:
    CellPaintDelegate(const CellBackgroundPaint &background, const CellTextPaint &text, QObject *parent);
    // A list whose text keeps the list's own style.
    CellPaintDelegate(const CellBackgroundPaint &background, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The two steps one by one, for a list that puts something between
    // them or whose text stands indented in its cell. paintBackground
    // returns whether the background is complete.
    bool paintBackground(QPainter *painter, const QRect &cell, int row, int column) const;
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, int row,
                   bool backgroundComplete) const;

private:
    static const CellTextPaint s_plainText;

    const CellBackgroundPaint &m_background;
    const CellTextPaint &m_text;
};
