// The list layer: rows numbered as shown across levels, expansion that runs
// the owner's handler inside the expanding call, cell values, and the
// teacher's events (never raised by changes made by code).
#include "listbox/ListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A list of three top-level folders "A", "B", "C". Expanding a folder adds
// two rows below it: "<name>1" (a folder) and "<name>2" (a plain row).
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setHeading(QStringLiteral("Kriterium\t\tW\tBewertung\tÜ"));
        list.resize(600, 300);
        list.ExpandRow = [this](qint64 row) {
            expanded.append(row);
            const QString name = list.Cell(row, 0);
            list.AddFolder(name + QLatin1Char('1'));
            list.AddRow(name + QLatin1Char('2'));
        };
        for (const char *name : {"A", "B", "C"})
            list.AddFolder(QString::fromLatin1(name));
    }

    QStringList column0() const
    {
        QStringList texts;
        for (qint64 row = 0; row < list.ListCount(); ++row)
            texts.append(list.Cell(row, 0));
        return texts;
    }

    void show()
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QPoint cellCentre(qint64 row, int column) const { return list.cellRect(row, column).center(); }

    // A double-click as the teacher makes it: QTest's own sends no first
    // click.
    void doubleClick(qint64 row, int column)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }

    ListBox list;
    QList<qint64> expanded;
};

TEST_F(ListBoxTest, ExpandingAddsTheHandlersRowsAsChildrenBeforeTheCallReturns)
{
    list.setExpanded(1, true);
    EXPECT_EQ(expanded, QList<qint64>{1});
    EXPECT_EQ(column0(), (QStringList{"A", "B", "B1", "B2", "C"}));
    EXPECT_EQ(list.LastIndex(), 3);
    EXPECT_TRUE(list.Expanded(1));
    EXPECT_EQ(list.RowDepth(2), 1);
    EXPECT_TRUE(list.RowIsFolder(2));
    EXPECT_FALSE(list.RowIsFolder(3));

    // From the last row to the first, the rows still to be opened keep their
    // numbers; a child folder opens a level deeper.
    list.setExpanded(4, true);
    list.setExpanded(2, true);
    list.setExpanded(0, true);
    EXPECT_EQ(column0(), (QStringList{"A", "A1", "A2", "B", "B1", "B11", "B12", "B2", "C", "C1", "C2"}));
    EXPECT_EQ(list.RowDepth(5), 2);
    EXPECT_EQ(list.LastIndex(), 2);
}

TEST_F(ListBoxTest, CollapsingDeletesEveryRowBelowAndExpandingBuildsThemAnew)
{
    list.setExpanded(1, true);
    list.setExpanded(2, true);
    auto tag = std::make_shared<int>(7);
    std::weak_ptr<int> watch = tag;
    list.setCellTag(3, 3, QVariant::fromValue(tag));
    tag.reset();
    ASSERT_FALSE(watch.expired());

    list.setExpanded(1, false);
    EXPECT_EQ(column0(), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(list.Expanded(1));
    EXPECT_TRUE(watch.expired()) << "a removed row releases its tags";

    list.setExpanded(1, true);
    EXPECT_EQ(column0(), (QStringList{"A", "B", "B1", "B2", "C"}));
    EXPECT_FALSE(list.Expanded(2)) << "rebuilt rows start collapsed";
    EXPECT_EQ(expanded, (QList<qint64>{1, 2, 1}));
}

TEST_F(ListBoxTest, PlainRowsDoNotExpand)
{
    list.setExpanded(1, true);
    list.setExpanded(3, true);
    EXPECT_FALSE(list.Expanded(3));
    EXPECT_EQ(expanded, QList<qint64>{1});
}

TEST_F(ListBoxTest, AClickOnTheDisclosureMarkExpandsThroughTheHandler)
{
    show();
    const QRect cell = list.cellRect(1, 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + list.indentation() / 2, cell.center().y()));
    EXPECT_EQ(expanded, QList<qint64>{1});
    EXPECT_EQ(column0(), (QStringList{"A", "B", "B1", "B2", "C"}));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + list.indentation() / 2, cell.center().y()));
    EXPECT_EQ(column0(), (QStringList{"A", "B", "C"}));
}

TEST_F(ListBoxTest, RowsAddedOutsideAnExpansionGoToTheEndAtTheTopLevel)
{
    list.setExpanded(0, true);
    list.AddRow(QStringLiteral("D"));
    EXPECT_EQ(list.LastIndex(), 5);
    EXPECT_EQ(list.RowDepth(5), 0);
    list.RemoveRow(1);
    EXPECT_EQ(column0(), (QStringList{"A", "A2", "B", "C", "D"}));
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListBoxTest, HeadingsComeFromOneTabSeparatedText)
{
    ASSERT_EQ(list.columnCount(), 5);
    const QStringList expected = {"Kriterium", "", "W", "Bewertung", "Ü"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list.headerItem()->text(column), expected.at(column));

    show();
    QList<int> pressed;
    list.HeaderPressed = [&](int column) {
        pressed.append(column);
        return true;
    };
    const QHeaderView *header = list.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(pressed, QList<int>{2});
}

TEST_F(ListBoxTest, CodeChangesRaiseNoEventsAndTheTeachersDo)
{
    show();
    list.setExpanded(0, true);
    QList<QPair<qint64, int>> textChanges;
    QList<QPair<qint64, int>> actions;
    list.CellTextChange = [&](qint64 row, int column) { textChanges.append({row, column}); };
    list.CellAction = [&](qint64 row, int column) { actions.append({row, column}); };

    // Rows built by code: texts, types, checks, tags.
    list.setCellType(2, 2, ListBox::TypeEditable);
    list.setCell(2, 2, QStringLiteral("1,5"));
    list.setCellType(2, 4, ListBox::TypeCheckbox);
    list.setCellCheck(2, 4, true);
    list.setCellTag(2, 3, 42);
    EXPECT_TRUE(textChanges.isEmpty());
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_EQ(list.CellType(2, 2), ListBox::TypeEditable);
    EXPECT_EQ(list.CellType(2, 0), ListBox::TypeDefault);
    EXPECT_TRUE(list.CellCheck(2, 4));
    EXPECT_EQ(list.CellTag(2, 3).toInt(), 42);

    // The teacher clicks the check box.
    const QRect box = list.cellRect(2, 4);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 8, box.center().y()));
    EXPECT_FALSE(list.CellCheck(2, 4));
    EXPECT_EQ(actions, (QList<QPair<qint64, int>>{{2, 4}}));

    // The teacher types into the editable cell: each keystroke is reported
    // with the cell's text as it stands.
    QStringList seen;
    list.CellTextChange = [&](qint64 row, int column) {
        textChanges.append({row, column});
        seen.append(list.Cell(row, column));
    };
    doubleClick(2, 2);
    auto *editor = list.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("0,5"));
    EXPECT_EQ(seen, (QStringList{"0", "0,", "0,5"}));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Return ends the edit by a posted call
    EXPECT_EQ(list.Cell(2, 2), QStringLiteral("0,5"));
    EXPECT_EQ(actions.last(), (QPair<qint64, int>{2, 2})) << "the end of editing is a cell action";
}

TEST_F(ListBoxTest, OnlyEditableCellsOpenAnEditor)
{
    show();
    list.setExpanded(0, true);
    list.setCellType(2, 2, ListBox::TypeEditable);
    doubleClick(2, 0);
    EXPECT_EQ(list.viewport()->findChild<QLineEdit *>(), nullptr);
}

TEST_F(ListBoxTest, KeysGoToTheOwnerAndOnlyTheOwnerOpensRows)
{
    show();
    QStringList keys;
    list.KeyDown = [&](const QString &key) {
        keys.append(key);
        return false;
    };
    list.setListIndex(1);
    list.setSelected(1, true);
    QTest::keyClick(&list, Qt::Key_3);
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Left);
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(keys, (QStringList{"3", QString(QChar(29)), QString(QChar(28)), "c"}));
    EXPECT_FALSE(list.Expanded(1)) << "the right arrow opens nothing by itself";
    EXPECT_EQ(list.ListIndex(), 1) << "typing does not search the rows";
    EXPECT_TRUE(list.Selected(1));

    // A key the owner handles never reaches the list: Down moves nothing.
    list.KeyDown = [](const QString &) { return true; };
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxTest, ADoubleClickIsTheOwnersEventAndOpensNothingByItself)
{
    show();
    int doubleClicks = 0;
    list.DoubleClick = [&] { ++doubleClicks; };
    doubleClick(1, 0);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(list.Expanded(1));
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxTest, ARowIsDraggedOnlyWhenTheOwnerSaysWhatItCarries)
{
    EXPECT_FALSE(list.rowDrag(1).has_value());
    list.DragRow = [this](ListBox::DragItem &drag, qint64 row) {
        drag.text = list.Cell(row, 0);
        drag.cursor = Qt::ClosedHandCursor;
        return row != 0;
    };
    ASSERT_TRUE(list.rowDrag(1).has_value());
    EXPECT_EQ(list.rowDrag(1)->text, QStringLiteral("B"));
    EXPECT_EQ(list.rowDrag(1)->cursor, Qt::ClosedHandCursor);
    EXPECT_FALSE(list.rowDrag(0).has_value());
    EXPECT_EQ(list.newRowDrag(0), nullptr);

    // The drag carries the text under a picture of the chosen pointer, whose
    // hot spot is the picture's middle.
    std::unique_ptr<QDrag> drag(list.newRowDrag(2));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mimeData()->text(), QStringLiteral("C"));
    const QImage hand = drag->dragCursor(Qt::CopyAction).toImage();
    ASSERT_FALSE(hand.isNull());
    EXPECT_GT(qAlpha(hand.pixel(hand.width() / 2, hand.height() / 2)), 200) << "the fist covers the hot spot";
    EXPECT_NE(hand, RowDrag::arrowPointer().toImage());
}

} // namespace

// The row numbers and keys stay in step with the tree through every kind of
// change: expansions (nested ones included), collapses, removals, rows added
// at the end, and a change of the tree the list was not told of.
TEST_F(ListBoxTest, RowNumbersAndKeysFollowEveryChangeOfTheRows)
{
    const auto shownInOrder = [this] {
        QStringList texts;
        std::function<void(const QTreeWidgetItem *)> walk = [&](const QTreeWidgetItem *parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                texts.append(parent->child(i)->text(0));
                walk(parent->child(i));
            }
        };
        walk(list.invisibleRootItem());
        return texts;
    };
    const auto keyEveryRow = [this] {
        for (qint64 row = 0; row < list.ListCount(); ++row)
            list.setRowKey(row, list.Cell(row, 0));
    };
    const auto expectInStep = [&](const char *step) {
        EXPECT_EQ(column0(), shownInOrder()) << step;
        for (qint64 row = 0; row < list.ListCount(); ++row) {
            EXPECT_EQ(list.rowOfKey(list.Cell(row, 0)), row) << step << " row " << row;
            EXPECT_EQ(list.RowDepth(row), list.Cell(row, 0).size() - 1) << step << " row " << row;
        }
    };

    keyEveryRow();
    list.setExpanded(2, true);
    list.setExpanded(0, true);
    keyEveryRow();
    list.setExpanded(1, true); // A1 opens inside, between A and A2
    keyEveryRow();
    expectInStep("opened");
    ASSERT_EQ(column0(), (QStringList{"A", "A1", "A11", "A12", "A2", "B", "C", "C1", "C2"}));

    list.setExpanded(0, false);
    EXPECT_EQ(list.rowOfKey(QStringLiteral("A11")), -1) << "a removed row's key goes with it";
    expectInStep("closed");
    list.RemoveRow(1);
    expectInStep("removed");
    list.AddRow(QStringLiteral("D"));
    EXPECT_EQ(list.LastIndex(), 4);
    keyEveryRow();
    expectInStep("added");

    // An opening handler that opens a row of its own while it runs.
    list.ExpandRow = [this](qint64 row) {
        const QString name = list.Cell(row, 0);
        list.AddFolder(name + QLatin1Char('1'));
        if (name.size() == 1)
            list.setExpanded(list.LastIndex(), true);
        list.AddRow(name + QLatin1Char('2'));
    };
    list.setExpanded(1, false);
    list.setExpanded(1, true);
    EXPECT_EQ(column0(), (QStringList{"A", "C", "C1", "C11", "C12", "C2", "D"}));
    keyEveryRow();
    expectInStep("nested");

    // The tree changed behind the list's back.
    delete list.invisibleRootItem()->child(0);
    EXPECT_EQ(column0(), shownInOrder());
    EXPECT_EQ(list.rowOfKey(QStringLiteral("D")), list.ListCount() - 1);

    // The same key on two rows: the upper one.
    list.setRowKey(2, QStringLiteral("D"));
    EXPECT_EQ(list.rowOfKey(QStringLiteral("D")), 2);
    list.DeleteAllRows();
    EXPECT_EQ(list.rowOfKey(QStringLiteral("D")), -1);
}

// Rows whose weight cell is editable are editable rows for Qt; a plain click
// on one of several selected rows must still select that row alone.
TEST_F(ListBoxTest, APlainClickOnASelectedEditableRowSelectsItAlone)
{
    show();
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setExpanded(0, true);
    for (qint64 row = 0; row < list.ListCount(); ++row)
        list.setCellType(row, 2, ListBox::TypeEditable);
    QWidget *rows = list.viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ShiftModifier, cellCentre(3, 0));
    ASSERT_EQ(list.SelectedRows(), (QList<qint64>{0, 1, 2, 3}));
    QTest::mouseClick(rows, Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_EQ(list.SelectedRows(), QList<qint64>{2});
    EXPECT_EQ(list.ListIndex(), 2);
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, cellCentre(0, 0));
    EXPECT_EQ(list.SelectedRows(), (QList<qint64>{0, 2}));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(list.viewport()->findChild<QLineEdit *>(), nullptr) << "no editor opened meanwhile";
}

// A double-click on a disclosure mark opens that row with its first click;
// the double-click is not one on the current row.
TEST_F(ListBoxTest, ADoubleClickOnADisclosureMarkIsNoDoubleClickOnTheCurrentRow)
{
    show();
    int doubleClicks = 0;
    list.DoubleClick = [&] { ++doubleClicks; };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    const QRect cell = list.cellRect(2, 0);
    const QPoint mark(cell.left() + list.indentation() / 2, cell.center().y());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, mark);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, mark);
    EXPECT_EQ(doubleClicks, 0);
    EXPECT_EQ(expanded, QList<qint64>{2});
    EXPECT_EQ(column0(), (QStringList{"A", "B", "C", "C1", "C2"}));
}

// A column out of sight keeps the owner's texts, which no one else meets:
// not the eye, not a click or a key, not a screen reader.
TEST_F(ListBoxTest, AColumnOutOfSightKeepsItsTextsForTheOwnerAlone)
{
    list.setCell(0, 1, QStringLiteral("A names"));
    list.setColumnVisible(1, false);
    list.setCell(1, 1, QStringLiteral("B names"));
    list.setExpanded(1, true);
    list.setCell(2, 1, QStringLiteral("B1 names"));
    show();
    EXPECT_EQ(list.Cell(0, 1), u"A names");
    EXPECT_EQ(list.Cell(1, 1), u"B names");
    EXPECT_EQ(list.Cell(2, 1), u"B1 names");
    EXPECT_TRUE(list.isColumnHidden(1));

    // What a screen reader finds in column 1, row by row, readable in a failure.
    const auto column1 = [&] {
        QStringList said;
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(&list);
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface *child = tree->child(i);
            QAccessibleTableCellInterface *cell = child ? child->tableCellInterface() : nullptr;
            if (cell && cell->columnIndex() == 1)
                said << (child->state().invisible ? QString() : QStringLiteral("shown: ")) +
                            child->text(QAccessible::Name);
        }
        return said.join(u'|').toStdString();
    };
    EXPECT_EQ(column1(), "||||") << "nothing to read, nothing shown";

    // A click anywhere along a row, and the keys that move from cell to
    // cell, land beside it.
    list.setFocus();
    const int y = cellCentre(0, 0).y();
    for (int x = list.indentation(); x < list.viewport()->width(); ++x) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(x, y));
        ASSERT_NE(list.currentIndex().column(), 1) << "x = " << x;
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(&list, key);
            ASSERT_NE(list.currentIndex().column(), 1) << "x = " << x << ", key " << key;
        }
    }

    list.setColumnVisible(1, true);
    EXPECT_EQ(list.Cell(0, 1), u"A names");
    EXPECT_EQ(list.Cell(2, 1), u"B1 names");
    EXPECT_EQ(column1(), "shown: A names|shown: B names|shown: B1 names|shown: |shown: ");
}
