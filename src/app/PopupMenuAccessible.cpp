/*
 * Installs an accessibility factory that answers for each non-editable QComboBox. It attaches one
 * ChoiceTeller child to the menu and returns a PopupMenuAccessible. The accessible reports the
 * current text both through text() for Name and Value and through the text interface, with the
 * whole text as the one selection, and it lists the drop-down view as its only child. ChoiceTeller
 * remembers the last text it announced. On each change it posts an insert event for the new text,
 * then a remove event for the old text.
 */
#include "app/PopupMenuAccessible.h"

#include "app/TextItemAtOffset.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>

#include <utility>

namespace {

// This object name lets the factory find an existing teller, so a menu gets at most one however
// often the factory runs for it.
const QString TellerName = QStringLiteral("ChoiceTeller");

// Tells a listening screen reader that a menu's text was replaced: the new
// item as put in at the start, then the old one as taken away behind it.
// The new item is what the screen reader then finds selected, so it says it;
// the old one taken away is no selection of its, so it says nothing of that.
class ChoiceTeller : public QObject {
public:
    // The teller is parented to the menu, so it goes with the menu. m_told starts at the current
    // text so that the first change removes the right old text.
    explicit ChoiceTeller(QComboBox *menu) : QObject(menu), m_told(menu->currentText())
    {
        setObjectName(TellerName);
        connect(menu, &QComboBox::currentTextChanged, this, [this, menu](const QString &shown) {
            // std::exchange stores the new text as told and hands back the old text for the
            // removal.
            const QString before = std::exchange(m_told, shown);
            if (!shown.isEmpty()) {
                QAccessibleTextInsertEvent inserted(menu, 0, shown);
                QAccessible::updateAccessibility(&inserted);
            }
            if (!before.isEmpty()) {
                // The old text sits just past the new text, because the insert at 0 pushed it
                // there. For example, "May" replacing "April" is an insert of "May" at 0, then a
                // removal of "April" at offset 3.
                QAccessibleTextRemoveEvent removed(menu, int(shown.size()), before);
                QAccessible::updateAccessibility(&removed);
            }
        });
    }

private:
    QString m_told;
};

QAccessibleInterface *popupMenuFactory(const QString &, QObject *object)
{
    auto *menu = qobject_cast<QComboBox *>(object);
    // Returning null leaves the object to Qt's other factories, so editable menus keep Qt's own
    // reading.
    if (!menu || menu->isEditable())
        return nullptr;
    if (!menu->findChild<QObject *>(TellerName, Qt::FindDirectChildrenOnly))
        new ChoiceTeller(menu);
    return new PopupMenuAccessible(menu);
}

} // namespace

void PopupMenuAccessible::install()
{
    QAccessible::installFactory(popupMenuFactory);
}

PopupMenuAccessible::PopupMenuAccessible(QComboBox *menu) : QAccessibleWidget(menu, QAccessible::ComboBox) {}

QComboBox *PopupMenuAccessible::menu() const
{
    return static_cast<QComboBox *>(widget());
}

QString PopupMenuAccessible::shown() const
{
    return menu()->currentText();
}

// The text interface is a second base class; without this cast Qt would not find it on the
// interface.
void *PopupMenuAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PopupMenuAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // expanded follows whether the list is on screen at this moment.
    state.expanded = menu()->view()->isVisible();
    return state;
}

QString PopupMenuAccessible::text(QAccessible::Text which) const
{
    switch (which) {
    case QAccessible::Name:
    case QAccessible::Value:
        // An empty menu falls through to Qt's reading of the widget.
        if (!shown().isEmpty())
            return shown();
        break;
    case QAccessible::Accelerator:
        // The Down key, written as the platform writes it, is reported as the accelerator.
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        break;
    }
    return QAccessibleWidget::text(which);
}

int PopupMenuAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *PopupMenuAccessible::child(int index) const
{
    // The list view is the only child, at index 0. Its interface comes from Qt's lookup for that
    // view.
    return index == 0 ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
}

int PopupMenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == menu()->view() ? 0 : -1;
}

// No hit testing is done, so a point never resolves to the list.
QAccessibleInterface *PopupMenuAccessible::childAt(int, int) const
{
    return nullptr;
}

QStringList PopupMenuAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void PopupMenuAccessible::doAction(const QString &action)
{
    // Both action names toggle the list, opening it when hidden and closing it when shown. Any
    // other name does nothing.
    if (action != showMenuAction() && action != pressAction())
        return;
    if (menu()->view()->isVisible())
        menu()->hidePopup();
    else
        menu()->showPopup();
}

QStringList PopupMenuAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

// Selection 0 spans the whole text and any other index is empty. Together with selectionCount, an
// empty menu reports no selection at all.
void PopupMenuAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int PopupMenuAccessible::selectionCount() const
{
    return shown().isEmpty() ? 0 : 1;
}

int PopupMenuAccessible::cursorPosition() const
{
    return 0;
}

QString PopupMenuAccessible::text(int startOffset, int endOffset) const
{
    // QString::mid clamps offsets past the end of the text.
    return shown().mid(startOffset, endOffset - startOffset);
}

QString PopupMenuAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                          int *endOffset) const
{
    // TextItemAtOffset is handed the base QAccessibleTextInterface implementation as a callable.
    return TextItemAtOffset::answer(*this, offset, boundary, startOffset, endOffset,
                                    [this](int at, QAccessible::TextBoundaryType type, int *start, int *end) {
                                        return QAccessibleTextInterface::textAtOffset(at, type, start, end);
                                    });
}

int PopupMenuAccessible::characterCount() const
{
    return int(shown().size());
}

QRect PopupMenuAccessible::characterRect(int) const
{
    // There is no per-character geometry: rectangles are empty and points map to offset -1.
    return QRect();
}

int PopupMenuAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString PopupMenuAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
