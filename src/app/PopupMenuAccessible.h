#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A pop-up menu as the desktop's screen reader reads it. Qt's own reading of
// a pop-up menu gives the item it shows only as the menu's name, which the
// screen reader replaces by the label beside the menu, so the choice is never
// heard. Here the menu also holds the item it shows as its text: the screen
// reader says it after the label when the menu gets the focus, and says a new
// choice as it arrives, because the text is told as replaced and counts as
// selected, as the text a menu fills in for a chosen item does. Everything
// else reads as Qt reads it: the name is the item shown, the related label
// says what the menu is for, the list of items is its one child.
class PopupMenuAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Every pop-up menu of the program reads so from then on; an editable
    // one keeps Qt's reading.
    static void install();

    explicit PopupMenuAccessible(QComboBox *menu);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text which) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

    // The text: the item shown, all of it selected.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QComboBox *menu() const;
    QString shown() const;
};
