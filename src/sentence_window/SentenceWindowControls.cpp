/*
 * Qt controls of the sentence window: a tab panel drawing its own tab bar and frame, lists that
 * paint row backgrounds through a CellPaintDelegate and drag row text, lists that keep their
 * selection, twin arrow buttons and a length-only validator. RowListBox drives its RowDrag through
 * press, pending, take and release in the mouse handlers; a drag starts only when dragRowText is
 * set. CategoryListBox and OrientingList pass every selection command through keepingSelection.
 * RowListBox and OrientingList use their own list's currentChanged only while focused, the base
 * view's otherwise.
 */
#include "sentence_window/SentenceWindowControls.h"

#include "app/KeyboardReach.h"
#include "listbox/ColumnShares.h"

#include <QDrag>
#include <QFontInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>

namespace {

// The smallest pixel size tab captions are shrunk to before scroll arrows are left to handle
// overflow.
constexpr int SmallestTabTextSize = 9;

// One row stays selected: neither a click on empty space nor a Ctrl-click on
// the selected row may take the selection away.
QItemSelectionModel::SelectionFlags keepingSelection(QItemSelectionModel::SelectionFlags command,
                                                     const QModelIndex &index)
{
    // A click on empty space has an invalid index, and a Ctrl-click gives Toggle: both become
    // NoUpdate. A plain click's ClearAndSelect passes unchanged.
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

} // namespace

// --- TabPanel ---

TabPanel::TabPanel(const QStringList &captions, QWidget *parent) : QWidget(parent)
{
    m_tabBar = new QTabBar(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setUsesScrollButtons(true);
    for (const QString &caption : captions)
        m_tabBar->addTab(caption);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int page) {
        // Repainting moves the frame's gap under the new front tab.
        update();
        Q_EMIT changed(page);
    });
    placeTabBar();
}

int TabPanel::value() const
{
    return m_tabBar->currentIndex();
}

void TabPanel::setValue(int page)
{
    m_tabBar->setCurrentIndex(page);
}

void TabPanel::placeTabBar()
{
    // The tabs stand centred above the frame, as wide as their captions
    // need. Where the panel is too narrow for them at its text size, their
    // text gets smaller, down to a size still easily read, so that every
    // caption stays whole; only below that do scroll arrows appear.
    QFont font = this->font();
    // pixelSize() is -1 for a font set in points, so the actual pixel size is asked of QFontInfo.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Shrinks one pixel per pass: from 13 on a narrow panel it tries 12, 11, 10, 9 and stops at 9
    // even if still too wide. A start at or below 9 is set once and kept.
    for (;; --size) {
        font.setPixelSize(size);
        m_tabBar->setFont(font);
        if (size <= SmallestTabTextSize || m_tabBar->sizeHint().width() <= this->width())
            break;
    }
    const QSize hint = m_tabBar->sizeHint();
    // The bar is centred and never wider than the panel: panel 400, hint 300 gives x = 50.
    const int width = qMin(hint.width(), this->width());
    m_tabBar->setGeometry((this->width() - width) / 2, 0, width, hint.height());
}

void TabPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame begins the overlap above the tab bar's bottom, so the tabs sit on its top line.
    frame.rect = rect().adjusted(0, m_tabBar->height() - overlap, 0, 0);
    frame.tabBarSize = m_tabBar->size();
    frame.tabBarRect = m_tabBar->geometry();
    if (m_tabBar->currentIndex() >= 0)
        frame.selectedTabRect = m_tabBar->tabRect(m_tabBar->currentIndex()).translated(m_tabBar->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void TabPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTabBar();
}

void TabPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font or style changes the bar's size hint, so the tabs are placed and sized again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeTabBar();
}

// --- RowListBox ---

RowListBox::RowListBox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new CellPaintDelegate(cellBackgroundPaint, this));
}

QString RowListBox::dragText(int row) const
{
    return dragRowText ? dragRowText(row) : QString();
}

void RowListBox::focusInEvent(QFocusEvent *event)
{
    // Read before the base handler, which may make a row current on focus entry.
    const bool hadCurrentRow = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    KeyboardReach::keepNoRowCurrentOnEntry(this, hadCurrentRow);
}

void RowListBox::mousePressEvent(QMouseEvent *event)
{
    // A press on empty space records row -1.
    m_drag.press(event, indexAt(event->position().toPoint()).row());
    QListWidget::mousePressEvent(event);
}

void RowListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Without a drag handler or a pending drag, moves select rows as usual.
    if (!dragRowText || !m_drag.pending(event)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // Only a press that began on a row starts a drag; exec returns after the drop.
    const qint64 row = m_drag.take(event);
    if (row >= 0)
        newRowDrag(int(row))->exec(Qt::CopyAction);
}

QDrag *RowListBox::newRowDrag(int row)
{
    // The pointer stays the standard arrow while a sentence is dragged, as
    // it is everywhere in the program, instead of the platform's drag
    // pointer with its copy badge.
    return RowDrag::newDrag(this, dragText(row), RowDrag::arrowPointer());
}

void RowListBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QListWidget::mouseReleaseEvent(event);
}

void RowListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// --- CategoryListBox ---

QItemSelectionModel::SelectionFlags CategoryListBox::selectionCommand(const QModelIndex &index,
                                                                      const QEvent *event) const
{
    return keepingSelection(RowListBox::selectionCommand(index, event), index);
}

// --- OrientingList ---

OrientingList::OrientingList(const QStringList &headers, const QList<int> &columnPercents, QWidget *parent)
    : QTreeWidget(parent)
{
    setItemDelegate(new CellPaintDelegate(cellBackgroundPaint, this));
    setColumnCount(int(headers.size()));
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    // ColumnShares is parented to the list, which owns and deletes it.
    new ColumnShares(this, columnPercents);
}

QItemSelectionModel::SelectionFlags OrientingList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    return keepingSelection(QTreeWidget::selectionCommand(index, event), index);
}

void OrientingList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QTreeWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// --- LittleArrows ---

LittleArrows::LittleArrows(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    const auto makeArrow = [this](Qt::ArrowType type) {
        auto *button = new QToolButton(this);
        button->setArrowType(type);
        // Each arrow is a stop of its own for the keyboard, pressed by Space;
        // a click leaves the focus in the line number.
        button->setFocusPolicy(Qt::TabFocus);
        // Holding an arrow repeats its signal.
        button->setAutoRepeat(true);
        button->setAutoRaise(true);
        return button;
    };
    m_up = makeArrow(Qt::UpArrow);
    m_down = makeArrow(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &LittleArrows::up);
    connect(m_down, &QToolButton::clicked, this, &LittleArrows::down);
}

void LittleArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An odd height gives the extra pixel to the down arrow: height 21 makes up 10 and down 11.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

// --- MaxLengthValidator ---

MaxLengthValidator::MaxLengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_maxLength(maxLength) {}

QValidator::State MaxLengthValidator::validate(QString &input, int &) const
{
    // Only the length counts: with maximum 3, "123" is acceptable and "1234" invalid.
    return input.size() > m_maxLength ? Invalid : Acceptable;
}
