/*
 * Paints a cell in two steps: the background handler, then the styled delegate's text. The
 * handler's "complete" answer decides whether the style may still draw its selection, hover and
 * focus looks.
 */
#include "listbox/CellPaintDelegate.h"

#include <QPainter>

// An empty handler: the two-argument constructor passes it, and paintText then skips the text
// styling step.
const CellTextPaint CellPaintDelegate::s_plainText;

CellPaintDelegate::CellPaintDelegate(const CellBackgroundPaint &background, const CellTextPaint &text, QObject *parent)
    : QStyledItemDelegate(parent), m_background(background), m_text(text)
{}

CellPaintDelegate::CellPaintDelegate(const CellBackgroundPaint &background, QObject *parent)
    : CellPaintDelegate(background, s_plainText, parent)
{}

void CellPaintDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool complete = paintBackground(painter, option.rect, index.row(), index.column());
    paintText(painter, option, index, index.row(), complete);
}

bool CellPaintDelegate::paintBackground(QPainter *painter, const QRect &cell, int row, int column) const
{
    if (!m_background)
        return false;
    // Saved and restored so that the handler's translation and clip stay out of the text step.
    painter->save();
    const bool complete = m_background(*painter, cell, row, column);
    painter->restore();
    return complete;
}

void CellPaintDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                  int row, bool backgroundComplete) const
{
    // A copy, since option is const and the base paint needs the stripped state.
    QStyleOptionViewItem text = option;
    if (backgroundComplete) {
        // The owner has drawn whatever a selected, hovered or current row
        // looks like; the style would paint over it.
        text.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
        text.backgroundBrush = Qt::NoBrush;
    }
    if (m_text)
        m_text(text, row, index.column());
    QStyledItemDelegate::paint(painter, text, index);
}
