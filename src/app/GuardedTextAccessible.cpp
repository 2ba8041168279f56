/*
 * Puts a wrapper in front of Qt's own accessible interface for line edits and spin boxes. An
 * installed factory asks Qt for its interface while this factory stands aside, then wraps that
 * interface. Almost every call is passed straight to Qt's interface. Only textAtOffset goes
 * through TextItemAtOffset::answer, after the offset -2 is turned into the caret position. The
 * wrapper offers a text interface only when Qt's interface has one.
 */
#include "app/GuardedTextAccessible.h"

#include "app/TextItemAtOffset.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace {

// The fields whose reading Qt leaves to its general search: text fields, and
// spin boxes, which read through a text field of their own that Qt makes
// beside the cache, so that only the spin box's reading can be stood before.
bool readsThroughQtsSearch(QObject *object)
{
    return qobject_cast<QLineEdit *>(object) || qobject_cast<QAbstractSpinBox *>(object);
}

// Qt's own reading is made by asking Qt while this factory stands aside; the
// cache then holds it beside the one in front of it and deletes both with
// the field.
QAccessibleInterface *guardedTextFactory(const QString &, QObject *object)
{
    // queryAccessibleInterface consults the installed factories, this one among them; while the
    // flag is set, this factory returns null, so Qt builds its own interface instead of recursing
    // here.
    static bool askingQt = false;
    // Any other object gets null, so Qt makes its interface as usual.
    if (askingQt || !readsThroughQtsSearch(object))
        return nullptr;
    askingQt = true;
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    // Where Qt makes no interface for the object, no wrapper is made either.
    return qt ? new GuardedTextAccessible(qt) : nullptr;
}

// What a text field takes the offset -2 for: the caret.
int resolved(int offset, const QAccessibleTextInterface *text)
{
    // Every other offset, -1 among them, passes through unchanged.
    return offset == -2 ? text->cursorPosition() : offset;
}

} // namespace

void GuardedTextAccessible::install()
{
    // The static is initialised only once, so repeated calls register the factory a single time;
    // the comma expression supplies the bool.
    static const bool installed = (QAccessible::installFactory(guardedTextFactory), true);
    Q_UNUSED(installed);
}

// Each plain method below forwards to m_qt, Qt's interface for the same field.
GuardedTextAccessible::GuardedTextAccessible(QAccessibleInterface *qt) : m_qt(qt) {}

QAccessibleTextInterface *GuardedTextAccessible::qtText() const
{
    return m_qt->textInterface();
}

bool GuardedTextAccessible::isValid() const
{
    return m_qt->isValid();
}

QObject *GuardedTextAccessible::object() const
{
    return m_qt->object();
}

QWindow *GuardedTextAccessible::window() const
{
    return m_qt->window();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
GuardedTextAccessible::relations(QAccessible::Relation match) const
{
    return m_qt->relations(match);
}

QAccessibleInterface *GuardedTextAccessible::focusChild() const
{
    return m_qt->focusChild();
}

QAccessibleInterface *GuardedTextAccessible::childAt(int x, int y) const
{
    return m_qt->childAt(x, y);
}

QAccessibleInterface *GuardedTextAccessible::parent() const
{
    return m_qt->parent();
}

QAccessibleInterface *GuardedTextAccessible::child(int index) const
{
    return m_qt->child(index);
}

int GuardedTextAccessible::childCount() const
{
    return m_qt->childCount();
}

int GuardedTextAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return m_qt->indexOfChild(child);
}

QString GuardedTextAccessible::text(QAccessible::Text which) const
{
    return m_qt->text(which);
}

void GuardedTextAccessible::setText(QAccessible::Text which, const QString &text)
{
    m_qt->setText(which, text);
}

QRect GuardedTextAccessible::rect() const
{
    return m_qt->rect();
}

QAccessible::Role GuardedTextAccessible::role() const
{
    return m_qt->role();
}

QAccessible::State GuardedTextAccessible::state() const
{
    return m_qt->state();
}

QColor GuardedTextAccessible::foregroundColor() const
{
    return m_qt->foregroundColor();
}

QColor GuardedTextAccessible::backgroundColor() const
{
    return m_qt->backgroundColor();
}

void *GuardedTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text methods below call qtText() without a null check, so they rely on this answer
    // having been non-null.
    if (type == QAccessible::TextInterface)
        return qtText() ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
    // Every other interface kind comes straight from Qt's interface and so points at Qt's object,
    // not at this wrapper.
    return m_qt->interface_cast(type);
}

void GuardedTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    qtText()->selection(selectionIndex, startOffset, endOffset);
}

int GuardedTextAccessible::selectionCount() const
{
    return qtText()->selectionCount();
}

void GuardedTextAccessible::addSelection(int startOffset, int endOffset)
{
    qtText()->addSelection(startOffset, endOffset);
}

void GuardedTextAccessible::removeSelection(int selectionIndex)
{
    qtText()->removeSelection(selectionIndex);
}

void GuardedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    qtText()->setSelection(selectionIndex, startOffset, endOffset);
}

int GuardedTextAccessible::cursorPosition() const
{
    return qtText()->cursorPosition();
}

void GuardedTextAccessible::setCursorPosition(int position)
{
    qtText()->setCursorPosition(position);
}

QString GuardedTextAccessible::text(int startOffset, int endOffset) const
{
    return qtText()->text(startOffset, endOffset);
}

// Offsets for the text before and after a point reach Qt as given; only textAtOffset resolves -2.
QString GuardedTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                                int *endOffset) const
{
    return qtText()->textBeforeOffset(offset, boundary, startOffset, endOffset);
}

QString GuardedTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                               int *endOffset) const
{
    return qtText()->textAfterOffset(offset, boundary, startOffset, endOffset);
}

QString GuardedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                            int *endOffset) const
{
    QAccessibleTextInterface *qt = qtText();
    // Qt's own textAtOffset is passed in for answer to call. Example: with the caret at 5, the
    // offset -2 reaches answer already as 5.
    return TextItemAtOffset::answer(*qt, resolved(offset, qt), boundary, startOffset, endOffset,
                                    [qt](int at, QAccessible::TextBoundaryType type, int *start, int *end) {
                                        return qt->textAtOffset(at, type, start, end);
                                    });
}

int GuardedTextAccessible::characterCount() const
{
    return qtText()->characterCount();
}

QRect GuardedTextAccessible::characterRect(int offset) const
{
    return qtText()->characterRect(offset);
}

int GuardedTextAccessible::offsetAtPoint(const QPoint &point) const
{
    return qtText()->offsetAtPoint(point);
}

void GuardedTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    qtText()->scrollToSubstring(startIndex, endIndex);
}

QString GuardedTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Attribute ranges come unchanged from Qt's text interface.
    return qtText()->attributes(offset, startOffset, endOffset);
}
