#pragma once

#include "listbox/CellPaintDelegate.h"
#include "listbox/ListRows.h"
#include "listbox/RowDrag.h"

#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSet>
#include <QTreeWidget>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAccessibleInterface;
class QLineEdit;

// The program's multi-column list with rows in levels. Rows are numbered as
// they are shown, from the top, whatever their level. A folder row has no
// rows below it while it is collapsed: expanding it asks the owner to add
// them (ExpandRow, run inside the call that expands), and every row added
// meanwhile becomes a child of the expanding row; collapsing it deletes them.
//
// Each cell has a text, a tag (any value, kept as long as the row lives), a
// type and a check state. Cells are painted background first, then text;
// where the background handler reports the background complete, the list
// paints no selection of its own. Changes made by code raise no events.
//
// Subclasses take part through the virtual Cell... operations; the owning
// window through the handler members, each left empty when not handled.
class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    enum Type { TypeDefault, TypeEditable, TypeCheckbox };

    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // --- Rows ---
    qint64 ListCount() const;
    // The row added last by AddRow or AddFolder, -1 before the first.
    qint64 LastIndex() const { return m_lastIndex; }
    // The current row, -1 when there is none.
    qint64 ListIndex() const;
    void setListIndex(qint64 row);
    // Add a plain row or a collapsed folder row with `text` in column 0: at
    // the end of the list, or, while a row expands, as that row's last child.
    void AddRow(const QString &text);
    void AddFolder(const QString &text);
    void RemoveRow(qint64 row);
    void DeleteAllRows();
    bool RowIsFolder(qint64 row) const;
    // 0 for a row at the top level, 1 for its children, and so on.
    int RowDepth(qint64 row) const;
    bool Expanded(qint64 row) const;
    void setExpanded(qint64 row, bool expanded);
    bool Selected(qint64 row) const;
    void setSelected(qint64 row, bool selected);
    // The selected rows, from the top.
    QList<qint64> SelectedRows() const;
    // A key the owner gives a row to find it again quickly; it goes with the
    // row. The first row from the top with that key, -1 when none has it.
    void setRowKey(qint64 row, const QString &key);
    qint64 rowOfKey(const QString &key) const;

    // --- Cells ---
    QString Cell(qint64 row, int column) const;
    void setCell(qint64 row, int column, const QString &text);
    QVariant CellTag(qint64 row, int column) const;
    void setCellTag(qint64 row, int column, const QVariant &tag);
    Type CellType(qint64 row, int column) const;
    void setCellType(qint64 row, int column, Type type);
    bool CellCheck(qint64 row, int column) const;
    void setCellCheck(qint64 row, int column, bool checked);
    // Sets a check box as the teacher's click on it does: the owner's
    // CellAction follows, and a listening screen reader hears of it. A box
    // that is so already stays as it is.
    void setCellCheckByTeacher(qint64 row, int column, bool checked);
    // Opens the editor of an editable cell, as the teacher's F2 on it does:
    // the cell becomes the current one, the selection stays as it is. False
    // when the cell does not open.
    bool EditCell(qint64 row, int column);
    // What a screen reader reads for the cell in place of its text; a cell
    // that draws itself has no text to read. Once a cell has such words, a
    // change of them is announced to a screen reader that is listening,
    // once the event that changed them is over: what it settled on, not the
    // steps it went through.
    void setCellAccessibleText(qint64 row, int column, const QString &text);
    // Repaints that one cell.
    virtual void InvalidateCell(qint64 row, int column);
    // The cell's place in the viewport, column 0 including its indentation.
    QRect cellRect(qint64 row, int column) const;

    // --- Whole list ---
    // All headings at once, separated by tabs.
    void setHeading(const QString &headings);
    // A column that is not visible is out of everyone's way: the list
    // neither shows it nor lets a click or a key reach it, and a screen
    // reader finds nothing in it. Its texts stay the owner's: Cell() and
    // setCell() read and write them as before.
    void setColumnVisible(int column, bool visible);
    // "System" is the system font; the size is in pixels.
    void setTextFont(const QString &name);
    void setTextSize(double size);
    // Lines between the rows and between the columns, in the style's grid
    // colour; off until set.
    void setGridLines(bool shown);
    bool GridLines() const { return m_gridLines; }

    // --- Events for the owning window ---
    std::function<void(qint64 row)> ExpandRow;
    std::function<void()> DoubleClick;
    // True when the click is handled.
    std::function<bool(int column)> HeaderPressed;
    // The teacher changed the text of an editable cell, at every keystroke.
    std::function<void(qint64 row, int column)> CellTextChange;
    // The teacher clicked a check box, or finished editing a text cell.
    std::function<void(qint64 row, int column)> CellAction;
    // An editor opened in an editable cell, with the cell's text: the owner
    // may give it a validator, and keep what the edit begins from.
    std::function<void(qint64 row, int column, QLineEdit &editor)> CellEditorOpen;
    // The teacher took an edit back with Escape: the cell shows the text it
    // had when the edit began again, and the owner gives back whatever it
    // stored from the keystrokes since.
    std::function<void(qint64 row, int column)> CellEditCancel;
    // What a row's cells tell a screen reader beyond their text:
    // what the rest of the row shows, in the owner's words. The row the
    // keyboard stands on tells a change of it as it happens.
    std::function<QString(qint64 row)> RowDescription;
    // A key, as one character; the arrow keys left, right, up and down are
    // characters 28 to 31. True keeps the key from the list. Ctrl+Space is
    // the list's own: it takes the current row into the selection or out.
    std::function<bool(const QString &key)> KeyDown;
    // F2 on the current row, or Shift+F2 with `shifted`: the owner opens one
    // of its cells for editing (EditCell) or none. Without a handler F2
    // edits the current cell.
    std::function<void(qint64 row, bool shifted)> EditKey;
    // A row is dragged out of the list: set the text it carries (and the
    // pointer shown meanwhile) and return true to let the drag start.
    struct DragItem {
        QString text;
        Qt::CursorShape cursor = Qt::ArrowCursor;
    };
    std::function<bool(DragItem &drag, qint64 row)> DragRow;
    // What a drag starting on `row` carries; nothing when the row is not
    // dragged.
    std::optional<DragItem> rowDrag(qint64 row) const;
    // The drag that starts on `row`, under the pointer the owner chose (the
    // closed hand or the arrow); null when the row is not dragged.
    QDrag *newRowDrag(qint64 row);

    // The key character the list reports for a key event.
    static QString keyText(const QKeyEvent *event);

protected:
    // Paints the background of a cell; `g` has its origin at the cell's
    // top-left corner and is clipped to `size`. True: complete, no
    // selection highlight of the list's own.
    virtual bool CellBackgroundPaint(QPainter &g, const QSize &size, qint64 row, int column);
    // Sets the style of a cell's text before the list draws it.
    virtual void CellTextPaint(QStyleOptionViewItem &text, qint64 row, int column);
    // A click at (x, y) from the cell's top-left corner. True: handled, the
    // list does nothing more with it (the selection stays as it is).
    virtual bool CellClick(qint64 row, int column, int x, int y);

    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyboardSearch(const QString &search) override;
    // The keys that go from row to row enter a row at its first cell.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void drawGridLines(QPainter *painter, const QStyleOptionViewItem &option) const;
    // Marks the current row of the focused list.
    void drawCurrentRowMark(QPainter *painter, const QStyleOptionViewItem &option, qint64 row) const;
    class CellEditors;

    QTreeWidgetItem *itemAtRow(qint64 row) const;
    qint64 rowOfItem(const QTreeWidgetItem *item) const;
    // The row a new child of `parent` takes: below all rows under it.
    qint64 rowAfterSubtree(const QTreeWidgetItem *parent) const;
    void addItem(QTreeWidgetItem *item);
    // Removes `item` and every row below it.
    void removeItem(QTreeWidgetItem *item);
    bool cellClickAt(const QPoint &pos);
    // On a folder row's disclosure mark.
    bool onDisclosureMark(const QPoint &pos) const;
    // The teacher's plain click on a selected row: an editor opens only in
    // an editable cell of the one selected row.
    bool clickEdits(const QModelIndex &index) const;
    // Escape in the cell's editor puts back the text the cell has now.
    void takeBackOnEscape(const QPersistentModelIndex &cell, QLineEdit &editor);
    void rowExpanded(QTreeWidgetItem *item);
    void rowCollapsed(QTreeWidgetItem *item);
    void userChangedItem(QTreeWidgetItem *item, int column);
    // Keeps the words a cell had before they changed, to be compared once
    // the changes are over.
    void noteChangedWords(QTreeWidgetItem *item, int column, const QVariant &before);
    // Something in the current row changed, or it was opened or closed: the
    // screen reader, which stands on it, is to hear so.
    void noteFocusedRowChanged(QTreeWidgetItem *item);
    void noteFocusedRowExpansion(QTreeWidgetItem *item);
    void scheduleAnnouncements();
    // The row's description as the owner has it now, kept in its cells.
    QString rowDescription(QTreeWidgetItem *item);
    void currentRowChanged(QTreeWidgetItem *current);
    void tellFocusedRowDescription();
    // Tells a listening screen reader of every cell whose words changed.
    void announceChangedWords();
    void announceCellText(qint64 row, int column);
    void announceCellCheck(qint64 row, int column);
    // What a screen reader that listens finds for the cell; null when none
    // listens or the list is not shown.
    QAccessibleInterface *listenedCell(qint64 row, int column);
    // Only a row's first cell tells a screen reader whether the row is open:
    // Qt gives every other cell of a folder row the state "collapsed". The
    // screen reader stands on the current cell and says that cell's state
    // when the row opens or closes, and as it reads a row it arrives on; so
    // the keys that move and those that open and close act from the first
    // cell, also after an edit or a click has made another cell current.
    void enterCurrentRowAtFirstCell();
    // F2 and Shift+F2 for the owner; false when it leaves them to the list.
    bool editKeyPressed(const QKeyEvent *event);
    // Runs a change made by code without raising the teacher's events.
    template <typename Change> void byCode(Change change);
    // Runs a change of rows that the row index is told of by the caller.
    template <typename Change> void structureByList(Change change);

    ::CellBackgroundPaint m_backgroundHandler;
    ::CellTextPaint m_textHandler;
    CellEditors *m_delegate = nullptr;
    bool m_gridLines = false;
    // Columns whose texts are kept where no view and no screen reader reads.
    QSet<int> m_columnsOutOfSight;
    // Cells whose words changed and are still to be announced, in the order
    // of their first change, each with the words it had before.
    QList<std::pair<QPersistentModelIndex, QVariant>> m_changedWords;
    bool m_focusedRowChanged = false;
    std::optional<bool> m_focusedRowExpansion;
    bool m_announcementsDue = false;
    // The current row's description as the screen reader last heard it.
    QString m_toldDescription;

    ListRows m_rows;
    int m_structureByList = 0;
    // The receiver of the model's and the delegate's signals: it goes before
    // the tree's own teardown deletes the rows, so no signal of that reaches
    // a list already destroyed.
    std::unique_ptr<QObject> m_signalContext;
    qint64 m_lastIndex = -1;
    QTreeWidgetItem *m_expanding = nullptr;
    int m_codeChanges = 0;
    // A press the list handled itself (a cell took it): its release and
    // moves do nothing more.
    bool m_pressTaken = false;
    RowDrag m_drag;
};
