#pragma once

#include <QList>
#include <QObject>

class QTreeView;

// Keeps a list's columns at fixed shares of its width, in percent, whenever
// its viewport changes size. The last column takes what the others shown
// leave, so that the columns always fill the width, a hidden column's share
// included. It lives as long as the list.
class ColumnShares : public QObject {
public:
    ColumnShares(QTreeView *list, QList<int> percents);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void share(int width);

    QTreeView *m_list;
    QList<int> m_percents;
};
