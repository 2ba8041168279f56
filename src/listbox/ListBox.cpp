#include "listbox/ListBox.h"

#include "listbox/FocusedCellSpeech.h"

#include "app/KeyboardReach.h"
#include "app/ShellFonts.h"
#include "listbox/FocusRing.h"

#include <QAccessible>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QTimer>

#include <algorithm>

namespace {

// Per-cell values kept in the items beside text and check state.
constexpr int TagRole = Qt::UserRole + 1;
constexpr int TypeRole = Qt::UserRole + 2;
// The text of a cell in a column out of sight: Qt's accessible tree names
// the cells of every column after their display text, hidden ones included.
constexpr int OutOfSightTextRole = Qt::UserRole + 3;

// The key characters of the arrow keys, as the list reports them.
constexpr char16_t LeftArrowKey = 28;
constexpr char16_t RightArrowKey = 29;
constexpr char16_t UpArrowKey = 30;
constexpr char16_t DownArrowKey = 31;

constexpr int RowPadding = 2;

int depthOf(const QTreeWidgetItem *item)
{
    int depth = 0;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

bool isFolder(const QTreeWidgetItem *item)
{
    return item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

qint64 rowsBelow(const QTreeWidgetItem *item)
{
    qint64 count = item->childCount();
    for (int i = 0; i < item->childCount(); ++i)
        count += rowsBelow(item->child(i));
    return count;
}

} // namespace

// Opens editors only in the cells made editable: Qt's editable flag is one
// for the whole row.
class ListBox::CellEditors : public CellPaintDelegate {
public:
    CellEditors(ListBox *list) : CellPaintDelegate(list->m_backgroundHandler, list->m_textHandler, list), m_list(list)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QTreeWidgetItem *item = m_list->itemFromIndex(index);
        if (!item || m_list->CellType(m_list->rowOfItem(item), index.column()) != TypeEditable)
            return nullptr;
        return CellPaintDelegate::createEditor(parent, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Rows leave two pixels above and below the text, as the platform's
        // list does; the self-drawing cells are laid out for that height.
        QSize size = CellPaintDelegate::sizeHint(option, index);
        size.setHeight(qMax(size.height(), QFontMetrics(option.font).height() + 2 * RowPadding));
        return size;
    }

private:
    ListBox *m_list;
};

ListBox::ListBox(QWidget *parent)
    : QTreeWidget(parent), m_rows(invisibleRootItem()), m_signalContext(std::make_unique<QObject>())
{
    m_backgroundHandler = [this](QPainter &painter, const QRect &cell, int row, int column) {
        painter.translate(cell.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), cell.size()), Qt::IntersectClip);
        return CellBackgroundPaint(painter, cell.size(), row, column);
    };
    m_textHandler = [this](QStyleOptionViewItem &text, int row, int column) { CellTextPaint(text, row, column); };
    m_delegate = new CellEditors(this);
    setItemDelegate(m_delegate);
    FocusRing::install(this);
    // A new current row is repainted whole, for the mark around it.
    setAllColumnsShowFocus(true);

    setUniformRowHeights(true);
    setAnimated(false);
    // Rows open and close as the owner says (a double-click is its event),
    // and editing starts only in cells made editable.
    setExpandsOnDoubleClick(false);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);

    // The list's own row changes keep the row index in step as they go;
    // any other change of the tree makes it read the tree again.
    QObject *context = m_signalContext.get();
    const auto forgetRows = [this] {
        if (m_structureByList == 0)
            m_rows.invalidate();
    };
    connect(model(), &QAbstractItemModel::rowsInserted, context, forgetRows);
    connect(model(), &QAbstractItemModel::rowsRemoved, context, forgetRows);
    connect(model(), &QAbstractItemModel::rowsMoved, context, forgetRows);
    connect(model(), &QAbstractItemModel::modelReset, context, forgetRows);
    connect(model(), &QAbstractItemModel::layoutChanged, context, forgetRows);

    connect(this, &QTreeWidget::itemExpanded, this, &ListBox::rowExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &ListBox::rowCollapsed);
    connect(this, &QTreeWidget::itemChanged, this, &ListBox::userChangedItem);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (HeaderPressed)
            HeaderPressed(column);
    });
    connect(this, &QTreeWidget::currentItemChanged, context,
            [this](QTreeWidgetItem *current) { currentRowChanged(current); });
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, context, [this] {
        noteFocusedRowChanged(currentItem());
        const QModelIndex edited = currentIndex();
        if (CellAction && edited.isValid())
            CellAction(rowOfItem(itemFromIndex(edited)), edited.column());
    });
}

// --- Rows ---

ListBox::~ListBox()
{
    // Disconnects before the tree's teardown clears the model.
    m_signalContext.reset();
}

template <typename Change> void ListBox::structureByList(Change change)
{
    ++m_structureByList;
    byCode(change);
    --m_structureByList;
}

QTreeWidgetItem *ListBox::itemAtRow(qint64 row) const
{
    return m_rows.at(row);
}

qint64 ListBox::rowOfItem(const QTreeWidgetItem *item) const
{
    return m_rows.rowOf(item);
}

qint64 ListBox::ListCount() const
{
    return m_rows.count();
}

qint64 ListBox::ListIndex() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? rowOfItem(item) : -1;
}

void ListBox::setListIndex(qint64 row)
{
    QTreeWidgetItem *item = itemAtRow(row);
    setCurrentItem(item);
    if (!item)
        clearSelection();
}

qint64 ListBox::rowAfterSubtree(const QTreeWidgetItem *parent) const
{
    const QTreeWidgetItem *last = parent;
    while (last->childCount() > 0)
        last = last->child(last->childCount() - 1);
    const qint64 row = rowOfItem(last);
    return row < 0 ? -1 : row + 1;
}

void ListBox::addItem(QTreeWidgetItem *item)
{
    const qint64 row = m_expanding ? rowAfterSubtree(m_expanding) : ListCount();
    structureByList([&] {
        if (m_expanding)
            m_expanding->addChild(item);
        else
            addTopLevelItem(item);
    });
    m_rows.inserted(row, item);
    m_lastIndex = rowOfItem(item);
}

void ListBox::removeItem(QTreeWidgetItem *item)
{
    const qint64 row = rowOfItem(item);
    const qint64 count = 1 + rowsBelow(item);
    m_rows.removed(row, count);
    structureByList([&] { delete item; });
}

void ListBox::AddRow(const QString &text)
{
    auto *item = new QTreeWidgetItem({text});
    item->setFlags(item->flags() | Qt::ItemNeverHasChildren);
    addItem(item);
}

void ListBox::AddFolder(const QString &text)
{
    auto *item = new QTreeWidgetItem({text});
    // Shows its disclosure mark while it has no children, so it can be
    // opened to get them.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    addItem(item);
}

void ListBox::RemoveRow(qint64 row)
{
    if (QTreeWidgetItem *item = itemAtRow(row))
        removeItem(item);
}

void ListBox::DeleteAllRows()
{
    structureByList([&] { clear(); });
    m_rows.cleared();
}

bool ListBox::RowIsFolder(qint64 row) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item && isFolder(item);
}

int ListBox::RowDepth(qint64 row) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item ? depthOf(item) : 0;
}

bool ListBox::Expanded(qint64 row) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item && item->isExpanded();
}

void ListBox::setExpanded(qint64 row, bool expanded)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (item && isFolder(item))
        item->setExpanded(expanded);
}

void ListBox::rowExpanded(QTreeWidgetItem *item)
{
    noteFocusedRowExpansion(item);
    if (!ExpandRow || !isFolder(item))
        return;
    QTreeWidgetItem *outer = m_expanding;
    m_expanding = item;
    ExpandRow(rowOfItem(item));
    m_expanding = outer;
}

void ListBox::rowCollapsed(QTreeWidgetItem *item)
{
    noteFocusedRowExpansion(item);
    const qint64 row = rowOfItem(item);
    m_rows.removed(row + 1, rowsBelow(item));
    structureByList([&] { qDeleteAll(item->takeChildren()); });
}

bool ListBox::Selected(qint64 row) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item && item->isSelected();
}

void ListBox::setSelected(qint64 row, bool selected)
{
    if (QTreeWidgetItem *item = itemAtRow(row))
        item->setSelected(selected);
}

QList<qint64> ListBox::SelectedRows() const
{
    QList<qint64> selected;
    // A row counts as selected by its first cell, as Selected() has it.
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (index.column() == 0)
            selected.append(rowOfItem(itemFromIndex(index)));
    std::sort(selected.begin(), selected.end());
    return selected;
}

void ListBox::setRowKey(qint64 row, const QString &key)
{
    m_rows.setKey(itemAtRow(row), key);
}

qint64 ListBox::rowOfKey(const QString &key) const
{
    return m_rows.rowOfKey(key);
}

// --- Cells ---

template <typename Change> void ListBox::byCode(Change change)
{
    ++m_codeChanges;
    change();
    --m_codeChanges;
}

QString ListBox::Cell(qint64 row, int column) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    if (!item)
        return QString();
    return m_columnsOutOfSight.contains(column) ? item->data(column, OutOfSightTextRole).toString()
                                                : item->text(column);
}

void ListBox::setCell(qint64 row, int column, const QString &text)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item)
        return;
    if (m_columnsOutOfSight.contains(column))
        byCode([&] { item->setData(column, OutOfSightTextRole, text); });
    else
        byCode([&] { item->setText(column, text); });
}

QVariant ListBox::CellTag(qint64 row, int column) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item ? item->data(column, TagRole) : QVariant();
}

void ListBox::setCellTag(qint64 row, int column, const QVariant &tag)
{
    if (QTreeWidgetItem *item = itemAtRow(row))
        byCode([&] { item->setData(column, TagRole, tag); });
}

ListBox::Type ListBox::CellType(qint64 row, int column) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item ? Type(item->data(column, TypeRole).toInt()) : TypeDefault;
}

void ListBox::setCellType(qint64 row, int column, Type type)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item)
        return;
    byCode([&] {
        item->setData(column, TypeRole, int(type));
        // Qt's flags are per row; edit() and the check state keep the
        // other cells of the row as they are.
        if (type == TypeEditable)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (type == TypeCheckbox) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            if (!item->data(column, Qt::CheckStateRole).isValid())
                item->setCheckState(column, Qt::Unchecked);
        } else {
            item->setData(column, Qt::CheckStateRole, QVariant());
        }
    });
}

bool ListBox::CellCheck(qint64 row, int column) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    return item && item->checkState(column) == Qt::Checked;
}

void ListBox::setCellCheck(qint64 row, int column, bool checked)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item || item->checkState(column) == (checked ? Qt::Checked : Qt::Unchecked))
        return;
    byCode([&] { item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked); });
    noteFocusedRowChanged(item);
}

void ListBox::setCellCheckByTeacher(qint64 row, int column, bool checked)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item || CellType(row, column) != TypeCheckbox || CellCheck(row, column) == checked)
        return;
    // Not by code: the change takes the path of a click on the box.
    item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
}

QRect ListBox::cellRect(qint64 row, int column) const
{
    const QTreeWidgetItem *item = itemAtRow(row);
    if (!item)
        return QRect();
    const QRect rowRect = visualItemRect(item);
    return QRect(header()->sectionViewportPosition(column), rowRect.y(), header()->sectionSize(column),
                 rowRect.height());
}

void ListBox::InvalidateCell(qint64 row, int column)
{
    viewport()->update(cellRect(row, column));
}

void ListBox::setCellAccessibleText(qint64 row, int column, const QString &text)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item)
        return;
    const QVariant before = item->data(column, Qt::AccessibleTextRole);
    const QVariant after = text.isEmpty() ? QVariant() : QVariant(text);
    if (before == after)
        return;
    byCode([&] { item->setData(column, Qt::AccessibleTextRole, after); });
    if (before.isValid())
        noteChangedWords(item, column, before);
}

void ListBox::noteChangedWords(QTreeWidgetItem *item, int column, const QVariant &before)
{
    // Only a screen reader that listens hears of it.
    if (!QAccessible::isActive())
        return;
    const QPersistentModelIndex cell(indexFromItem(item, column));
    const auto noted = std::find_if(m_changedWords.cbegin(), m_changedWords.cend(),
                                    [&](const auto &change) { return change.first == cell; });
    if (noted != m_changedWords.cend())
        return;
    scheduleAnnouncements();
    m_changedWords.append({cell, before});
}

void ListBox::noteFocusedRowChanged(QTreeWidgetItem *item)
{
    if (!QAccessible::isActive() || item != currentItem())
        return;
    scheduleAnnouncements();
    m_focusedRowChanged = true;
}

void ListBox::noteFocusedRowExpansion(QTreeWidgetItem *item)
{
    if (!QAccessible::isActive() || item != currentItem())
        return;
    scheduleAnnouncements();
    m_focusedRowExpansion = item->isExpanded();
}

void ListBox::scheduleAnnouncements()
{
    // One change may pass through steps (a category's result goes through
    // the running mean of its sub-categories); where it ends is worth hearing.
    if (!m_announcementsDue)
        QTimer::singleShot(0, this, &ListBox::announceChangedWords);
    m_announcementsDue = true;
}

void ListBox::announceChangedWords()
{
    m_announcementsDue = false;
    const auto changes = std::exchange(m_changedWords, {});
    bool focusedRowChanged = std::exchange(m_focusedRowChanged, false);
    const QModelIndex current = currentIndex();
    for (const auto &[cell, before] : changes) {
        if (!cell.isValid() || cell.data(Qt::AccessibleTextRole) == before)
            continue;
        announceCellText(rowOfItem(itemFromIndex(cell)), cell.column());
        if (cell.row() == current.row() && cell.parent() == current.parent())
            focusedRowChanged = true;
    }
    // The screen reader stands on the current cell and hears only from it.
    if (const auto expanded = std::exchange(m_focusedRowExpansion, std::nullopt))
        FocusedCellSpeech::tellExpanded(this, *expanded);
    if (focusedRowChanged)
        tellFocusedRowDescription();
}

QString ListBox::rowDescription(QTreeWidgetItem *item)
{
    if (!item || !RowDescription)
        return QString();
    const QString description = RowDescription(rowOfItem(item));
    // Every cell of the row carries it: the current cell may be any of them
    // (an edited weight stays current).
    for (int column = 0; column < columnCount(); ++column) {
        if (item->data(column, Qt::AccessibleDescriptionRole).toString() != description)
            byCode([&] { item->setData(column, Qt::AccessibleDescriptionRole, description); });
    }
    return description;
}

void ListBox::currentRowChanged(QTreeWidgetItem *current)
{
    // Arriving on a row, the screen reader reads all of it.
    m_toldDescription = rowDescription(current);
}

void ListBox::tellFocusedRowDescription()
{
    const QString description = rowDescription(currentItem());
    // While an editor has the keys, the row tells what changed once they
    // are back.
    if (description == m_toldDescription || !FocusedCellSpeech::focusedCell(this))
        return;
    m_toldDescription = description;
    FocusedCellSpeech::tellDescription(this);
}

QAccessibleInterface *ListBox::listenedCell(qint64 row, int column)
{
    // A screen reader hears only of a list shown.
    if (!QAccessible::isActive() || !isVisible())
        return nullptr;
    // Qt finds its accessible cells by the rows as laid out.
    executeDelayedItemsLayout();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(int(row), column) : nullptr;
}

void ListBox::announceCellText(qint64 row, int column)
{
    QAccessibleInterface *cell = listenedCell(row, column);
    if (!cell)
        return;
    // What the cell says is its value. Qt's cells have no value interface,
    // and the desktop's bridge hands a value change on only for one; a
    // change of the cell's name it hands on to the screen reader.
    QAccessibleEvent change(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&change);
}

void ListBox::announceCellCheck(qint64 row, int column)
{
    QAccessibleInterface *cell = listenedCell(row, column);
    if (!cell)
        return;
    // Qt tells nothing of a changed check box in a list; the desktop's
    // bridge hands this change on as the box's "checked" state.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent change(cell, checked);
    QAccessible::updateAccessibility(&change);
}

void ListBox::userChangedItem(QTreeWidgetItem *item, int column)
{
    if (m_codeChanges > 0 || !item)
        return;
    noteFocusedRowChanged(item);
    const qint64 row = rowOfItem(item);
    if (CellType(row, column) != TypeCheckbox)
        return;
    announceCellCheck(row, column);
    if (CellAction)
        CellAction(row, column);
}

// --- Whole list ---

void ListBox::setHeading(const QString &headings)
{
    const QStringList titles = headings.split(QLatin1Char('\t'));
    if (columnCount() < titles.size())
        setColumnCount(int(titles.size()));
    setHeaderLabels(titles);
}

void ListBox::setColumnVisible(int column, bool visible)
{
    if (m_columnsOutOfSight.contains(column) != visible)
        return;
    byCode([&] {
        for (qint64 row = 0; row < ListCount(); ++row) {
            QTreeWidgetItem *item = itemAtRow(row);
            if (visible) {
                item->setText(column, item->data(column, OutOfSightTextRole).toString());
                item->setData(column, OutOfSightTextRole, QVariant());
            } else {
                item->setData(column, OutOfSightTextRole, item->text(column));
                item->setText(column, QString());
            }
        }
    });
    if (visible)
        m_columnsOutOfSight.remove(column);
    else
        m_columnsOutOfSight.insert(column);
    // A hidden section is neither painted nor hit by a click, and Qt's
    // cursor moves pass over it.
    setColumnHidden(column, !visible);
}

void ListBox::setTextFont(const QString &name)
{
    QFont listFont = font();
    listFont.setFamily(name == ShellFonts::SystemFontName ? ShellFonts::systemFont().family() : name);
    setFont(listFont);
    doItemsLayout();
}

void ListBox::setTextSize(double size)
{
    QFont listFont = font();
    listFont.setPixelSize(qMax(1, int(size)));
    setFont(listFont);
    doItemsLayout();
}

// --- Painting ---

bool ListBox::CellBackgroundPaint(QPainter &, const QSize &, qint64, int)
{
    return false;
}

void ListBox::CellTextPaint(QStyleOptionViewItem &, qint64, int) {}

void ListBox::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QTreeWidgetItem *item = itemFromIndex(index);
    const qint64 row = rowOfItem(item);
    const QHeaderView *head = header();
    const int indent = (depthOf(item) + (rootIsDecorated() ? 1 : 0)) * indentation();
    for (int visual = 0; visual < head->count(); ++visual) {
        const int column = head->logicalIndex(visual);
        if (head->isSectionHidden(column))
            continue;
        const QRect cell(head->sectionViewportPosition(column), option.rect.y(), head->sectionSize(column),
                         option.rect.height());
        const QModelIndex cellIndex = index.siblingAtColumn(column);
        QStyleOptionViewItem text = option;
        text.rect = cell;
        text.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(cellIndex));
        text.state.setFlag(QStyle::State_HasFocus, false);

        const bool complete = m_delegate->paintBackground(painter, cell, int(row), column);
        if (column == 0 && indent > 0) {
            text.rect.setLeft(cell.left() + indent);
            if (rootIsDecorated() && isFolder(item))
                drawBranches(painter,
                             QRect(cell.left() + indent - indentation(), cell.top(), indentation(), cell.height()),
                             index);
        }
        m_delegate->paintText(painter, text, cellIndex, int(row), complete);
    }
    if (m_gridLines)
        drawGridLines(painter, option);
    if (hasFocus() && item == currentItem())
        drawCurrentRowMark(painter, option, row);
}

void ListBox::drawCurrentRowMark(QPainter *painter, const QStyleOptionViewItem &option, qint64 row) const
{
    // Where the arrow keys go on from, dotted around the whole row in the
    // colour of the row's text, which stands out on any background the row
    // is given, the selection's included.
    QStyleOptionViewItem text = option;
    m_textHandler(text, int(row), 0);
    const QHeaderView *head = header();
    int left = option.rect.right();
    int right = option.rect.left();
    for (int column = 0; column < head->count(); ++column) {
        if (head->isSectionHidden(column) || head->sectionSize(column) == 0)
            continue;
        left = qMin(left, head->sectionViewportPosition(column));
        right = qMax(right, head->sectionViewportPosition(column) + head->sectionSize(column) - 1);
    }
    if (right < left)
        return;
    QPen dots(text.palette.color(QPalette::Text), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(dots);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        QRect(QPoint(left, option.rect.top()), QPoint(right, option.rect.bottom())).adjusted(0, 0, -1, -1));
    painter->restore();
}

void ListBox::drawGridLines(QPainter *painter, const QStyleOptionViewItem &option) const
{
    // The last pixel line of the row and the last pixel column of each cell,
    // as a table draws its grid.
    const QHeaderView *head = header();
    const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter->save();
    painter->setPen(QColor::fromRgba(static_cast<QRgb>(gridHint)));
    const int top = option.rect.top();
    const int bottom = option.rect.bottom();
    int right = 0;
    for (int visual = 0; visual < head->count(); ++visual) {
        const int column = head->logicalIndex(visual);
        if (head->isSectionHidden(column) || head->sectionSize(column) == 0)
            continue;
        right = head->sectionViewportPosition(column) + head->sectionSize(column) - 1;
        painter->drawLine(right, top, right, bottom);
    }
    painter->drawLine(option.rect.left(), bottom, right, bottom);
    painter->restore();
}

void ListBox::setGridLines(bool shown)
{
    m_gridLines = shown;
    viewport()->update();
}

void ListBox::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Only the disclosure mark: the background under it is the cell's.
    const QTreeWidgetItem *item = itemFromIndex(index);
    if (!item || !isFolder(item))
        return;
    QStyleOption mark;
    mark.initFrom(this);
    mark.rect = rect;
    mark.state = QStyle::State_Item | QStyle::State_Children;
    mark.state.setFlag(QStyle::State_Open, item->isExpanded());
    mark.state.setFlag(QStyle::State_Enabled, isEnabled());
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &mark, painter, this);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    const bool hadCurrentRow = currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    KeyboardReach::keepNoRowCurrentOnEntry(this, hadCurrentRow);
}

void ListBox::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    // The look of selected rows follows the window's activation and the
    // list's enabled state.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange)
        viewport()->update();
}

// --- Mouse and keys ---

bool ListBox::CellClick(qint64, int, int, int)
{
    return false;
}

bool ListBox::cellClickAt(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return false;
    const qint64 row = rowOfItem(itemFromIndex(index));
    const QRect cell = cellRect(row, index.column());
    return CellClick(row, index.column(), pos.x() - cell.x(), pos.y() - cell.y());
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_drag.release();
    m_pressTaken = event->button() == Qt::LeftButton && cellClickAt(event->position().toPoint());
    if (m_pressTaken) {
        event->accept();
        return;
    }
    m_drag.press(event, rowOfItem(itemAt(event->position().toPoint())));
    QTreeWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressTaken)
        return;
    if (!DragRow || !m_drag.pending(event) || state() == EditingState) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    const qint64 row = m_drag.take(event);
    if (row < 0)
        return;
    if (QDrag *drag = newRowDrag(row))
        drag->exec(Qt::CopyAction);
}

QDrag *ListBox::newRowDrag(qint64 row)
{
    const std::optional<DragItem> item = rowDrag(row);
    if (!item)
        return nullptr;
    return RowDrag::newDrag(this, item->text,
                            item->cursor == Qt::ClosedHandCursor ? RowDrag::closedHandPointer()
                                                                 : RowDrag::arrowPointer());
}

std::optional<ListBox::DragItem> ListBox::rowDrag(qint64 row) const
{
    DragItem item;
    if (!DragRow || !DragRow(item, row))
        return std::nullopt;
    return item;
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    if (m_pressTaken) {
        m_pressTaken = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

bool ListBox::onDisclosureMark(const QPoint &pos) const
{
    const QTreeWidgetItem *item = itemAt(pos);
    if (!item || !isFolder(item) || !rootIsDecorated())
        return false;
    const qint64 row = rowOfItem(item);
    const QRect cell = cellRect(row, 0);
    const int markRight = cell.left() + (depthOf(item) + 1) * indentation();
    return pos.x() >= markRight - indentation() && pos.x() < markRight;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double-click on a cell that takes clicks is one
    // more click on that cell and nothing else.
    m_pressTaken = event->button() == Qt::LeftButton && cellClickAt(event->position().toPoint());
    if (m_pressTaken) {
        event->accept();
        return;
    }
    // On a disclosure mark the first click has opened or closed that row;
    // the double-click is no double-click on the current row.
    if (onDisclosureMark(event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && DoubleClick)
        DoubleClick();
}

QString ListBox::keyText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return QString(QChar(LeftArrowKey));
    case Qt::Key_Right:
        return QString(QChar(RightArrowKey));
    case Qt::Key_Up:
        return QString(QChar(UpArrowKey));
    case Qt::Key_Down:
        return QString(QChar(DownArrowKey));
    default:
        return event->text();
    }
}

bool ListBox::editKeyPressed(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() != Qt::Key_F2 || !EditKey || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    if (const qint64 row = ListIndex(); row >= 0)
        EditKey(row, modifiers == Qt::ShiftModifier);
    return true;
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (editKeyPressed(event)) {
        event->accept();
        return;
    }
    // Ctrl+Space takes the current row into the selection or out of it, as
    // in every list of the desktop, whatever text the key carries.
    if (event->key() == Qt::Key_Space && event->modifiers().testFlag(Qt::ControlModifier)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        enterCurrentRowAtFirstCell();
    const QString key = keyText(event);
    if (!key.isEmpty() && KeyDown && KeyDown(key)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
        // Rows open and close only as the owner says.
        event->accept();
        return;
    default:
        QTreeWidget::keyPressEvent(event);
    }
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTreeWidget::moveCursor(cursorAction, modifiers);
    switch (cursorAction) {
    case MoveUp:
    case MoveDown:
    case MovePageUp:
    case MovePageDown:
    case MoveHome:
    case MoveEnd:
        return moved.isValid() ? moved.siblingAtColumn(0) : moved;
    default:
        return moved;
    }
}

void ListBox::enterCurrentRowAtFirstCell()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != 0)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
}

void ListBox::keyboardSearch(const QString &)
{
    // Typing never moves the selection: digits and letters are the owner's
    // (a digit rates the selected rows).
}

// --- Editing ---

bool ListBox::EditCell(qint64 row, int column)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item || CellType(row, column) != TypeEditable)
        return false;
    // The cell edited is the current one, as after a click on it: the end
    // of the edit is reported for the current cell.
    const QModelIndex cell = indexFromItem(item, column);
    const QModelIndex before = currentIndex();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    if (edit(cell, EditKeyPressed, nullptr))
        return true;
    selectionModel()->setCurrentIndex(before, QItemSelectionModel::NoUpdate);
    return false;
}

bool ListBox::clickEdits(const QModelIndex &index) const
{
    const QTreeWidgetItem *item = itemFromIndex(index);
    return item && CellType(rowOfItem(item), index.column()) == TypeEditable && SelectedRows().size() == 1;
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Qt's editable flag is one for the whole row, and a click that is taken
    // as the start of editing leaves the selection as it was. So a click on
    // a selected row counts as a click that selects, unless it lands in an
    // editable cell of the one selected row (a check box still takes it).
    if (trigger == SelectedClicked && !clickEdits(index))
        trigger = NoEditTriggers;
    if (!QTreeWidget::edit(index, trigger, event))
        return false;
    if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(index))) {
        const QPersistentModelIndex cell(index);
        if (CellEditorOpen)
            CellEditorOpen(rowOfItem(itemFromIndex(cell)), cell.column(), *editor);
        connect(editor, &QLineEdit::textEdited, this, [this, cell, editor] {
            if (!cell.isValid())
                return;
            QTreeWidgetItem *edited = itemFromIndex(cell);
            byCode([&] { edited->setText(cell.column(), editor->text()); });
            if (CellTextChange)
                CellTextChange(rowOfItem(edited), cell.column());
        });
        takeBackOnEscape(cell, *editor);
    }
    return true;
}

void ListBox::takeBackOnEscape(const QPersistentModelIndex &cell, QLineEdit &editor)
{
    // Every keystroke has reached the cell (and the owner) already, so
    // Qt's revert, which only skips the final commit, keeps what was typed.
    const QString startText = itemFromIndex(cell)->text(cell.column());
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, &editor,
            [this, cell, startText, editor = &editor](QWidget *closed, QAbstractItemDelegate::EndEditHint hint) {
                if (closed != editor || hint != QAbstractItemDelegate::RevertModelCache || !cell.isValid())
                    return;
                QTreeWidgetItem *edited = itemFromIndex(cell);
                byCode([&] { edited->setText(cell.column(), startText); });
                // Told even when the text came back to where it began: the
                // owner may have stored more than the cell shows.
                if (CellEditCancel)
                    CellEditCancel(rowOfItem(edited), cell.column());
            });
}
