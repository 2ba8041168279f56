// Lists whose columns keep fixed shares of their width: the shares follow
// every resize, and the columns always fill the width to the last pixel.
#include "listbox/ColumnShares.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(ColumnSharesTest, ColumnsKeepTheirSharesAndFillTheWidthAtEverySize)
{
    QTreeWidget list;
    list.setColumnCount(4);
    // Qt's own stretching is off, so the last column reaching the viewport's edge can only be
    // ColumnShares' doing.
    list.header()->setStretchLastSection(false);
    // The shares add up to 100, so each column gets inner * share / 100 pixels, rounded down.
    new ColumnShares(&list, {15, 10, 20, 55});
    list.show();

    for (const int width : {448, 301, 777}) {
        SCOPED_TRACE(width);
        list.resize(width, 200);
        // The shares divide the viewport's width, which is the widget's width less its frame and
        // any scroll bar.
        const int inner = list.viewport()->width();
        EXPECT_EQ(list.columnWidth(0), inner * 15 / 100);
        EXPECT_EQ(list.columnWidth(1), inner * 10 / 100);
        EXPECT_EQ(list.columnWidth(2), inner * 20 / 100);
        // The rounding remainder lands in the last column: for an inner width of 446, columns 0 to
        // 2 get 66, 44 and 89, and the last gets 446 - 199 = 247 rather than 245.
        EXPECT_EQ(list.header()->length(), inner) << "the last column takes the rest";
    }
}

TEST(ColumnSharesTest, AHiddenColumnsShareGoesToTheLastColumn)
{
    QTreeWidget list;
    list.setColumnCount(4);
    list.header()->setStretchLastSection(false);
    new ColumnShares(&list, {15, 10, 20, 55});
    // Hiding the column before the list is shown also checks that the first layout already leaves
    // out the hidden column.
    list.setColumnHidden(1, true);
    list.show();

    for (const int width : {448, 777}) {
        SCOPED_TRACE(width);
        list.resize(width, 200);
        const int inner = list.viewport()->width();
        EXPECT_EQ(list.columnWidth(0), inner * 15 / 100);
        // Columns 0 and 2 keep their own shares of the whole width rather than being scaled up
        // over the visible columns.
        EXPECT_EQ(list.columnWidth(2), inner * 20 / 100);
        EXPECT_EQ(list.header()->length(), inner) << "no gap at the right";
    }
}
