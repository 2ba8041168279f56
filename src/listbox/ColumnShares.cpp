/*
 * Resizes a tree's header sections from the viewport's width on every resize event of the
 * viewport, and passes each event on unchanged.
 */
#include "listbox/ColumnShares.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

ColumnShares::ColumnShares(QTreeView *list, QList<int> percents)
    : QObject(list), m_list(list), m_percents(std::move(percents))
{
    list->viewport()->installEventFilter(this);
}

bool ColumnShares::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_list->viewport())
        share(m_list->viewport()->width());
    return QObject::eventFilter(watched, event);
}

void ColumnShares::share(int width)
{
    if (m_percents.isEmpty())
        return;
    int used = 0;
    const int last = int(m_percents.size()) - 1;
    for (int column = 0; column < last; ++column) {
        const int columnWidth = width * m_percents.at(column) / 100;
        m_list->header()->resizeSection(column, columnWidth);
        if (!m_list->header()->isSectionHidden(column))
            used += columnWidth;
    }
    // Integer shares truncate. For example, width 501 with {30, 30, 40} gives 150, 150 and 201;
    // with column 1 hidden, the last column gets 351. A single percent gives the last column the
    // whole width.
    m_list->header()->resizeSection(last, qMax(0, width - used));
}
