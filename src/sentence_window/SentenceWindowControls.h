#pragma once

#include "listbox/CellPaintDelegate.h"
#include "listbox/RowDrag.h"

#include <QListWidget>
#include <QPoint>
#include <QTreeWidget>
#include <QValidator>
#include <QWidget>

#include <functional>

class QDrag;
class QPainter;
class QTabBar;
class QToolButton;

// Controls of the sentence window that Qt does not have as such.

// A tab panel whose pages are not widgets of their own: the controls of every
// page lie on the window in window coordinates, and the window shows the
// controls of the page in front. The panel draws the tabs and the frame.
// Its value is the number of the page in front, counted from 0.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList &captions, QWidget *parent);

    QTabBar *tabBar() const { return m_tabBar; }
    int value() const;
    void setValue(int page);

Q_SIGNALS:
    // Another page came to the front, by a click or by setValue.
    void changed(int page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeTabBar();

    QTabBar *m_tabBar = nullptr;
};

// A one-column list whose rows may paint their own background and be dragged
// out of the list as text. The owner supplies both through the two handlers;
// without them the list looks and behaves like a plain list.
class RowListBox : public QListWidget {
    Q_OBJECT
public:
    explicit RowListBox(QWidget *parent);

    CellBackgroundPaint cellBackgroundPaint;
    // The text a drag of the row carries; without a handler rows are not
    // dragged.
    std::function<QString(int row)> dragRowText;

    // The text a drag starting on `row` would carry.
    QString dragText(int row) const;
    // The drag a row starts: its text, with the arrow pointer.
    QDrag *newRowDrag(int row);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A screen reader hears of the new current row only while the list has
    // the keyboard focus (see OrientingList).
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    RowDrag m_drag;
};

// A list in which one row stays selected once a row was selected: a click
// on empty space or a Ctrl-click on the selected row leaves the selection as
// it is (Qt would clear it), since the lists to the right depend on it.
class CategoryListBox : public RowListBox {
    Q_OBJECT
public:
    using RowListBox::RowListBox;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
};

// The multi-column list of the orienting draft: a header the user can
// resize, rows that can be reordered by dragging, one row always selected.
// The columns share the list's width by fixed fractions (ColumnShares)
// whenever the list is resized.
class OrientingList : public QTreeWidget {
    Q_OBJECT
public:
    OrientingList(const QStringList &headers, const QList<int> &columnPercents, QWidget *parent);

    CellBackgroundPaint cellBackgroundPaint;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    // Qt's lists tell a screen reader that their new current cell has the
    // focus, also when they do not have it: a list refilled by code (a new
    // class, another category) would take the screen reader away from where
    // the keyboard is. So a list without the focus changes its current cell
    // silently; Qt's own part of the change besides the telling is the
    // repaint of the two cells, which the base view does.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

// Small up and down arrows beside a number field. A click leaves the focus
// in the field; the keyboard reaches each arrow by Tab.
class LittleArrows : public QWidget {
    Q_OBJECT
public:
    explicit LittleArrows(QWidget *parent);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

Q_SIGNALS:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

// Refuses typing beyond a number of characters. Unlike a maximum length it
// leaves text set by code alone, so a number the program computes is never
// cut short.
class MaxLengthValidator : public QValidator {
    Q_OBJECT
public:
    MaxLengthValidator(int maxLength, QObject *parent);
    State validate(QString &input, int &pos) const override;

private:
    int m_maxLength;
};
