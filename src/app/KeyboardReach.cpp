/*
 * Keyboard helpers: a button becomes a Tab stop that clicks on Return or Enter, a list of widgets
 * becomes a Tab chain, and a list can drop the row Qt makes current on entry.
 */
#include "app/KeyboardReach.h"

#include "app/EventHook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QWidget>

namespace KeyboardReach {

void makeTabStop(QAbstractButton *button)
{
    // With TabFocus, a mouse click does not take the focus.
    button->setFocusPolicy(Qt::TabFocus);
    EventHook::install(button, [button](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        button->click();
        return true;
    });
}

void setTabOrder(const QList<QWidget *> &order)
{
    // Links neighbours pairwise: [a, b, c] sets a to b, then b to c.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void keepNoRowCurrentOnEntry(QAbstractItemView *list, bool hadCurrentRow)
{
    if (!hadCurrentRow && !list->selectionModel()->hasSelection())
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

} // namespace KeyboardReach
