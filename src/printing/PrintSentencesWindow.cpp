#include "printing/PrintSentencesWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/BackdropCanvas.h"
#include "app/ControlAnchors.h"
#include "app/EventHook.h"
#include "app/KeyboardReach.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"
#include "app/UiServices.h"
#include "app/WaitMessagesWindow.h"
#include "phrasing/CategoryQueries.h"
#include "phrasing/QueryTexts.h"
#include "phrasing/SentenceTextQueries.h"
#include "printing/PrintSentencesJob.h"
#include "printing/PrintSentencesPrintout.h"
#include "printing/PrintSentencesTexts.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using Edge = ControlAnchors::Edge;

constexpr QSize LayoutSize(486, 464);
constexpr QSize MinimumSize(300, 250);
constexpr int TextSize = 12;
constexpr int FieldTextSize = 11;
const QList<int> ColumnPercents = {15, 10, 20, 55};
const QColor TipTextColor(21, 58, 100);
const QColor FieldTextColor(25, 25, 25);

enum Column { FirstClassColumn, LastClassColumn, SuperCatColumn, AreaColumn };

// The white panel of the book strip, lit from the upper left: a dark border
// on its upper and left edges, a light one on the others.
class PromotionPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = rect();
        painter.fillRect(area, Qt::white);
        painter.setPen(QColor(216, 216, 216));
        painter.drawLine(area.topRight(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.setPen(QColor(115, 115, 115));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
    }
};

// The criteria list: several rows may be selected, and once one is, the
// user cannot click the last one away (neither by a click on empty space
// nor by a Ctrl-click on it). "Alles" and "Nichts" still select freely.
class CriteriaListBox : public OrientingList {
public:
    using OrientingList::OrientingList;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override
    {
        const auto command = QTreeWidget::selectionCommand(index, event);
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        const bool takesAway = command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle) &&
                               selectionModel()->isRowSelected(index.row(), index.parent()) &&
                               selectionModel()->selectedRows().size() == 1;
        return takesAway ? QItemSelectionModel::NoUpdate : command;
    }

    // The rows go on below the last entry to the foot of the list, each
    // painted by its index like a real one, so an empty or short list shows
    // its stripes down to the bottom.
    void paintEvent(QPaintEvent *event) override
    {
        paintRowsPastTheEnd();
        OrientingList::paintEvent(event);
    }

private:
    void paintRowsPastTheEnd()
    {
        if (!cellBackgroundPaint)
            return;
        const int count = topLevelItemCount();
        const QRect last = count > 0 ? visualItemRect(topLevelItem(count - 1)) : QRect();
        const int height = count > 0 ? last.height() : emptyRowHeight();
        if (height <= 0)
            return;
        QPainter g(viewport());
        int row = count;
        for (int top = count > 0 ? last.bottom() + 1 : 0; top < viewport()->height(); top += height, ++row)
            for (int column = 0; column < columnCount(); ++column) {
                const QRect cell(header()->sectionViewportPosition(column), top, header()->sectionSize(column), height);
                g.save();
                cellBackgroundPaint(g, cell, row, column);
                g.restore();
            }
    }

    // The height the list gives a row of one line of text.
    int emptyRowHeight() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("0");
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    }
};

void setTextColor(QWidget *control, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

QPushButton *pushButton(const QString &caption, QWidget *window)
{
    auto *button = new QPushButton(caption, window);
    button->setFont(ShellFonts::systemFont(TextSize));
    button->setAutoDefault(false);
    return button;
}

// Shows the window's buttons again and hides the progress bar however a
// print job ends, so that the window can always print again or be closed.
class ButtonsRestorer {
public:
    ButtonsRestorer(QPushButton *print, QPushButton *cancel, QProgressBar *progress)
        : m_print(print), m_cancel(cancel), m_progress(progress)
    {}
    ~ButtonsRestorer()
    {
        if (!m_print || !m_cancel || !m_progress)
            return;
        m_progress->hide();
        m_progress->repaint();
        m_cancel->show();
        m_print->show();
    }
    ButtonsRestorer(const ButtonsRestorer &) = delete;
    ButtonsRestorer &operator=(const ButtonsRestorer &) = delete;

private:
    QPointer<QPushButton> m_print;
    QPointer<QPushButton> m_cancel;
    QPointer<QProgressBar> m_progress;
};

// "Bitte warten..." over the print window while a printout is gathered,
// drawn before the work starts; hidden however the gathering ends.
class WaitWhileGathering {
public:
    WaitWhileGathering() : m_wait(WaitMessagesWindow::instance())
    {
        m_wait->MessageText()->setText(ShellTexts::WaitMessage);
        m_wait->Show();
        // Twice, so that the window is drawn before the work starts.
        App().DoEvents();
        App().DoEvents();
    }
    ~WaitWhileGathering()
    {
        if (m_wait)
            m_wait->Hide();
    }
    WaitWhileGathering(const WaitWhileGathering &) = delete;
    WaitWhileGathering &operator=(const WaitWhileGathering &) = delete;

private:
    QPointer<WaitMessagesWindow> m_wait;
};

} // namespace

QPointer<PrintSentencesWindow> PrintSentencesWindow::s_instance;

PrintSentencesWindow *PrintSentencesWindow::instance()
{
    if (!s_instance) {
        s_instance = new PrintSentencesWindow;
        s_instance->Show();
    }
    return s_instance;
}

PrintSentencesWindow::PrintSentencesWindow()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    Layout();
    _CreateControls0();
    NameControls();
    SetFocusOrder();
    Event_Open();
    if (App::instance())
        App().RegisterWindow(this);
}

PrintSentencesWindow::~PrintSentencesWindow() = default;

void PrintSentencesWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void PrintSentencesWindow::Layout()
{
    setObjectName(QStringLiteral("PrintSentencesWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(PrintSentencesTexts::Title);
    // Modal, yet shown without a loop of its own: whoever opens it goes on
    // at once, while the user can only work in this window.
    setWindowModality(Qt::ApplicationModal);
    resize(LayoutSize);
    setMinimumSize(MinimumSize);
    m_anchors = new ControlAnchors(this, LayoutSize);
}

void PrintSentencesWindow::_CreateControls0()
{
    createPromotionStrip();

    m_staticText1 = place(new QLabel(PrintSentencesTexts::Instruction, this), "StaticText1", {20, 14, 446, 45},
                          m_anchors, Edge::Left | Edge::Right);
    m_staticText1->setFont(ShellFonts::systemFont(TextSize));
    m_staticText1->setWordWrap(true);
    m_staticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *list = new CriteriaListBox(PrintSentencesTexts::ListHeadings, ColumnPercents, this);
    m_catListBox = place<QTreeWidget>(list, "CatListBox", {18, 56, 448, 196}, m_anchors,
                                      Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    m_catListBox->setFont(ShellFonts::systemFont(TextSize));
    m_catListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_catListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_catListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_catListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_catListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_catListBox->header()->setSectionsMovable(false);
    // The headings stand in the small system font, as list headings do, so
    // that "Klasse von" fits its 15 % column whole.
    m_catListBox->header()->setFont(ShellFonts::systemFont(ShellFonts::SmallDefaultSize));
    list->cellBackgroundPaint = [](QPainter &g, const QRect &cell, int row, int) {
        g.fillRect(cell, App().GetListColor(row % 2 == 0 ? 1 : 2));
        return false; // the list draws the selection and the text on top
    };

    m_pushButton1 = place(pushButton(PrintSentencesTexts::SelectNoneCaption, this), "PushButton1", {397, 261, 69, 28},
                          m_anchors, Edge::Right | Edge::Bottom);
    connect(m_pushButton1, &QPushButton::clicked, this, &PrintSentencesWindow::PushButton1_Action);
    m_pushButton2 = place(pushButton(PrintSentencesTexts::SelectAllCaption, this), "PushButton2", {316, 261, 69, 28},
                          m_anchors, Edge::Right | Edge::Bottom);
    connect(m_pushButton2, &QPushButton::clicked, this, &PrintSentencesWindow::PushButton2_Action);

    m_separator1 =
        place(new QFrame(this), "Separator1", {18, 290, 448, 11}, m_anchors, Edge::Left | Edge::Right | Edge::Bottom);
    m_separator1->setFrameShape(QFrame::HLine);
    m_separator1->setFrameShadow(QFrame::Sunken);

    m_printButton = place(pushButton(PrintSentencesTexts::PrintCaption, this), "PrintButton", {373, 307, 91, 28},
                          m_anchors, Edge::Right | Edge::Bottom);
    m_printButton->setDefault(true);
    connect(m_printButton, &QPushButton::clicked, this, &PrintSentencesWindow::PrintSelectedCats);
    m_cancelButton = place(pushButton(PrintSentencesTexts::CancelCaption, this), "CancelButton", {258, 307, 91, 28},
                           m_anchors, Edge::Right | Edge::Bottom);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintSentencesWindow::CancelButton_Action);

    m_printContainerField = place(new QPlainTextEdit(this), "PrintContainerField", {19, 297, 227, 34}, m_anchors,
                                  Edge::Left | Edge::Right | Edge::Bottom);
    m_printContainerField->setFont(ShellFonts::systemFont(FieldTextSize));
    setTextColor(m_printContainerField, QPalette::Text, FieldTextColor);
    setTextColor(m_printContainerField, QPalette::Base, Qt::white);
    m_printContainerField->hide();

    m_printProgressBar = place(new QProgressBar(this), "PrintProgressBar", {19, 270, 285, 15}, m_anchors,
                               Edge::Left | Edge::Right | Edge::Bottom);
    m_printProgressBar->setRange(0, 100);
    m_printProgressBar->setValue(0);
    m_printProgressBar->setTextVisible(false);
    m_printProgressBar->hide();
}

void PrintSentencesWindow::NameControls()
{
    // The instruction above the list tells what to pick in it.
    m_staticText1->setBuddy(m_catListBox);
    AccessibleNames::name(m_catListBox, PrintSentencesTexts::ListName);
}

void PrintSentencesWindow::SetFocusOrder()
{
    // As the window is read: from the top down, left to right in a line, and
    // "Drucken" last, once the rows to print are chosen. The window opens on
    // the list.
    const QList<QWidget *> order = {m_catListBox,   m_pushButton2,  m_pushButton1,
                                    m_cancelButton, m_bevelButton1, m_printButton};
    KeyboardReach::setTabOrder(order);
}

void PrintSentencesWindow::createPromotionStrip()
{
    m_rectangle1 = place(new PromotionPanel(this), "Rectangle1", {0, 349, 486, 115}, m_anchors,
                         Edge::Left | Edge::Right | Edge::Bottom);

    // The strip's texts stand on its white panel: dark in a dark palette too.
    m_staticText2 = place(new QLabel(PrintSentencesTexts::BookTip, this), "StaticText2", {199, 362, 287, 94}, m_anchors,
                          Edge::Left | Edge::Right | Edge::Bottom);
    m_staticText2->setFont(ShellFonts::systemFont(TextSize, true));
    m_staticText2->setWordWrap(true);
    m_staticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(m_staticText2, QPalette::WindowText, TipTextColor);

    m_bevelButton1 = place(new QPushButton(PrintSentencesTexts::BookInfoCaption, this), "BevelButton1",
                           {381, 433, 85, 22}, m_anchors, Edge::Right | Edge::Bottom);
    QFont linkFont = ShellFonts::systemFont(ShellFonts::SmallDefaultSize);
    linkFont.setUnderline(true);
    m_bevelButton1->setFont(linkFont);
    m_bevelButton1->setFlat(true);
    m_bevelButton1->setStyleSheet(QStringLiteral("QPushButton { text-align: right; border: none; color: black; }"));
    m_bevelButton1->setAutoDefault(false);
    KeyboardReach::makeTabStop(m_bevelButton1);
    connect(m_bevelButton1, &QPushButton::clicked, this, &PrintSentencesWindow::BevelButton1_Action);

    m_canvas1 = place(new BackdropCanvas(this), "Canvas1", {10, 349, 188, 115}, m_anchors, Edge::Left | Edge::Bottom);
    m_canvas1->setBackdrop(Pictures::FormulierungshilfenBuch4A1());
    EventHook::install(
        m_canvas1, [this](QEvent *event) { return event->type() == QEvent::MouseButtonPress && Canvas1_MouseDown(); });
}

void PrintSentencesWindow::Event_Open()
{
    pPrintCategories = BuildCatList();
    FillCatListBox(pPrintCategories);
}

QString PrintSentencesWindow::BuildCatList() const
{
    if (!App::instance() || !App().pSentenceDB)
        return {};
    return CategoryQueries(*App().pSentenceDB).GetPrintCategories();
}

void PrintSentencesWindow::FillCatListBox(const QString &categories)
{
    if (categories.isEmpty())
        return;
    m_catListBox->clear();
    const QStringList lines = categories.split(PrintSentencesTexts::EndOfLine);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(lines.size());
    for (const QString &line : lines) {
        // A missing field is empty; text after a fourth separator is not shown.
        const QStringList fields = line.split(QueryTexts::PrintFieldSeparator);
        auto *row = new QTreeWidgetItem;
        for (int column = FirstClassColumn; column <= AreaColumn; ++column)
            row->setText(column, fields.value(column));
        row->setTextAlignment(FirstClassColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(LastClassColumn, Qt::AlignHCenter | Qt::AlignVCenter);
        rows << row;
    }
    m_catListBox->addTopLevelItems(rows);
    m_catListBox->clearSelection();
    m_catListBox->setCurrentItem(nullptr);
}

void PrintSentencesWindow::PrintSelectedCats()
{
    const ButtonsRestorer restorer(m_printButton, m_cancelButton, m_printProgressBar);
    m_cancelButton->hide();
    m_printButton->hide();
    m_printContainerField->clear();

    QList<PrintSentencesPrintout::ListRow> rows;
    QList<int> positions; // of the selected rows in the whole list, from 1
    const int count = m_catListBox->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *item = m_catListBox->topLevelItem(i);
        if (!item->isSelected())
            continue;
        rows.append({item->text(FirstClassColumn), item->text(LastClassColumn), item->text(SuperCatColumn),
                     item->text(AreaColumn)});
        positions << i + 1;
    }

    if (count > 0) {
        showProgress(0, count);
        m_printProgressBar->show();
    }
    const QPointer<PrintSentencesWindow> self(this);
    {
        const WaitWhileGathering wait;
        if (!self)
            return;
        SentenceDatabase closed;
        SentenceTextQueries queries(App::instance() && App().pSentenceDB ? *App().pSentenceDB : closed);
        pTempPrintContainer =
            PrintSentencesPrintout::PrintSelectedRows(queries, rows, pUseDuSentences, QDate::currentDate(),
                                                      [&](qsizetype i) { showProgress(positions[i], count); });
    }
    // An empty list gathers nothing: an empty file goes to the spooler.
    const QString printout = count > 0 ? pTempPrintContainer : QString();
    m_printContainerField->setPlainText(printout);

    showProgress(0, 0); // busy while the spooler takes the file
    if (const auto failure = PrintSentencesJob::print(printout))
        App().ShowOKDialog(failure->header, failure->text, PrintSentencesTexts::OKCaption);
}

void PrintSentencesWindow::showProgress(int value, int maximum)
{
    m_printProgressBar->setRange(0, maximum);
    m_printProgressBar->setValue(value);
    m_printProgressBar->repaint();
}

void PrintSentencesWindow::BevelButton1_Action()
{
    App().ui().openUrl(PrintSentencesTexts::BookPageUrl);
}

bool PrintSentencesWindow::Canvas1_MouseDown()
{
    App().ui().openUrl(PrintSentencesTexts::BookPageUrl);
    return false;
}

void PrintSentencesWindow::PushButton1_Action()
{
    m_catListBox->clearSelection();
}

void PrintSentencesWindow::PushButton2_Action()
{
    m_catListBox->selectAll();
}

void PrintSentencesWindow::CancelButton_Action()
{
    // As Escape and the close box do: the window ends.
    close();
}
