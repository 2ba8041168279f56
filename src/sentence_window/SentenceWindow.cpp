// The sentence window itself: building its controls, opening, closing and
// the pages of the tab panel.
#include "sentence_window/SentenceWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/ExtendedEditField.h"
#include "app/KeyboardReach.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"
#include "sentence_window/BrowserContent.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

using Edge = ControlAnchors::Edge;

// The content size the control rectangles below are drawn for. The anchors use it as their
// reference, and FitContentSize grows the window until the content area reaches it.
const QSize LayoutSize(710, 466);
// The smallest content area, without the menu bar.
const QSize MinimumSize(550, 340);
// The clip-ready timer's period: 4 s, fired once.
constexpr int ClipReadyPeriodMs = 4000;
// Passing this to onPage keeps a control out of m_pageControls, so showPage never hides it.
constexpr int OnWindow = -1; // the page of a control that lies outside the tab panel
// showPage walks pages 0 to 4, so m_pageControls must have at least this many entries.
constexpr int PageCount = 5;

// Text sizes that the controls' Open handlers set.
constexpr int OpenedTextSize = 12;
// The height the Open handlers give the two hidden pop-ups.
constexpr int OpenedPopupHeight = 28;

// Bevel buttons with a background of their own keep it in either palette;
// pressed and toggled on they turn darker, so collect mode shows. The one
// the keyboard is on has a frame in the highlight colour.
const QString BevelStyle = QStringLiteral("QToolButton { background-color: rgb(210, 210, 210); "
                                          "border: 1px solid rgb(150, 150, 150); border-radius: 3px; }"
                                          "QToolButton:pressed, QToolButton:checked { "
                                          "background-color: rgb(165, 165, 165); }"
                                          "QToolButton:focus { border: 2px solid palette(highlight); }");

// The whole font is replaced with the system font at that pixel size, so any family or weight set
// earlier is lost.
void setTextSize(QWidget *control, int pixelSize)
{
    control->setFont(ShellFonts::systemFont(pixelSize));
}

// With NoTextInteraction the label's text cannot be selected or copied.
QLabel *makeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    AccessibleNames::showText(label, text);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Tab moves the focus instead of inserting a tab. With the horizontal scroll bar off, long lines
// wrap at the widget width, which is QPlainTextEdit's default.
QPlainTextEdit *makeTextArea(QWidget *parent)
{
    auto *area = new QPlainTextEdit(parent);
    area->setTabChangesFocus(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return area;
}

// Lists start read-only. IsSentenceListEditable treats any edit-trigger value other than
// NoEditTriggers as edit mode, so this setting is what "not editable" means.
void setUpList(QListWidget *list)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
}

QToolButton *makeBevelButton(const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

ExtendedEditField *makeEditField(QWidget *parent)
{
    auto *field = new ExtendedEditField(parent);
    field->setFrame(true);
    return field;
}

} // namespace

// A QPointer turns null when the window is deleted, so the next build() creates a fresh window.
QPointer<SentenceWindow> SentenceWindow::s_instance;

// Only constructs the window: its controls exist, but the Open handlers have not run and the
// window is not shown.
SentenceWindow *SentenceWindow::build()
{
    if (!s_instance)
        s_instance = new SentenceWindow;
    return s_instance;
}

// A window that has been opened is kept; only one built and never opened is deleted, and the
// QPointer then becomes null.
void SentenceWindow::discardUnopened()
{
    if (s_instance && !s_instance->m_opened)
        delete s_instance.data();
}

SentenceWindow *SentenceWindow::instance()
{
    // Runs only for a window that is missing or not yet opened. m_opened is set before the
    // handlers run, so a call to instance() from inside them returns without opening a second
    // time. The Open handlers set the look, Event_Open then loads the content, and Show comes
    // last.
    if (!s_instance || !s_instance->m_opened) {
        build();
        s_instance->m_opened = true;
        s_instance->OpenControls();
        s_instance->Event_Open();
        s_instance->Show();
    }
    return s_instance;
}

SentenceWindow *SentenceWindow::existing()
{
    // Never builds a window: it gives null when none exists, and a window that may not be opened
    // yet.
    return s_instance;
}

SentenceWindow::SentenceWindow()
{
    // The order matters. Layout creates m_content and m_anchors, which place() needs; the bindings
    // and the focus order need every control; showPage(0) then hides the controls of pages 1 to 4.
    Layout();
    CreateControls();
    BindEvents();
    AddMenuHandlers();
    SetFocusOrder();
    showPage(0);
    // Registration only happens when an App exists.
    if (App::instance())
        App().RegisterWindow(this);
}

SentenceWindow::~SentenceWindow() = default;

void SentenceWindow::Layout()
{
    setObjectName(QStringLiteral("SentenceWindow"));
    setWindowTitle(SentenceWindowTexts::Title);
    m_content = new QWidget(this);
    setCentralWidget(m_content);
    // The minimum belongs to the content area; the window adds its menu bar.
    m_content->setMinimumSize(MinimumSize);
    resize(LayoutSize);
    // The anchors are made after the resize and measure from LayoutSize, the size the rectangles
    // were drawn for.
    m_anchors = new ControlAnchors(m_content, LayoutSize);
}

void SentenceWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // Naming runs last because it refers to controls from both creation halves.
    NameControls();
}

void SentenceWindow::_CreateControls0()
{
    QWidget *w = m_content;
    // Records a control as belonging to a tab page, so that showPage shows it only on that page.
    const auto onPage = [this](QWidget *control, int page) {
        if (page != OnWindow)
            m_pageControls[page] << control;
    };

    // Anchored to all four edges, the tab panel grows and shrinks with the window.
    m_tabPanel1 = place(new TabPanel(SentenceWindowTexts::TabCaptions, w), "TabPanel1", {4, 50, 702, 379}, m_anchors,
                        Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    // TabPanel1_Open sets this same size again when the window opens.
    setTextSize(m_tabPanel1, OpenedTextSize);

    const auto browserList = [&](const char *name, const QRect &geometry, int edges, int textSize, const QString &tip) {
        auto *list = place(new CategoryListBox(w), name, geometry, m_anchors, edges);
        setUpList(list);
        setTextSize(list, textSize);
        list->setToolTip(tip);
        // Turns off the focus ring macOS draws around the list.
        list->setAttribute(Qt::WA_MacShowFocusRect, false);
        onPage(list, 0);
        return list;
    };
    m_superCatListBox =
        browserList("SuperCatListBox", {13, 86, 150, 81}, Edge::Left | Edge::Top, 11, SentenceWindowTexts::SuperCatTip);
    m_mainCatListBox =
        browserList("MainCatListBox", {162, 86, 186, 81}, Edge::Top, 11, SentenceWindowTexts::MainCatTip);
    m_subCatListBox = browserList("SubCatListBox", {347, 86, 317, 81}, Edge::Left | Edge::Top | Edge::Right, 11,
                                  SentenceWindowTexts::SubCatTip);

    // Lies inside the sub-category list, which is its parent; never shown.
    m_catSectionPopupMenu = place(new QComboBox(m_subCatListBox), "CatSectionPopupMenu",
                                  QRect(QPoint(418, 112) - QPoint(347, 86), QSize(53, 22)), m_anchors, 0);
    // The rectangle above is the window point (418, 112) less the list's own top-left (347, 86),
    // which places the pop-up at (71, 26) inside the list.
    m_catSectionPopupMenu->addItems({"1", "2", "3", "4", "5"});
    setTextSize(m_catSectionPopupMenu, 10);
    // This pop-up is never passed to onPage, so showPage never makes it visible again.
    m_catSectionPopupMenu->hide();

    m_subCatSectionListBox = browserList("SubCatSectionListBox", {663, 86, 35, 81}, Edge::Top | Edge::Right, 10,
                                         SentenceWindowTexts::SectionTip);

    m_sentenceListBox = place(new RowListBox(w), "SentenceListBox", {13, 166, 685, 200}, m_anchors,
                              Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setUpList(m_sentenceListBox);
    setTextSize(m_sentenceListBox, 13);
    m_sentenceListBox->setToolTip(SentenceWindowTexts::SentenceListTip);
    m_sentenceListBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    onPage(m_sentenceListBox, 0);

    m_staticText2 =
        place(makeLabel(SentenceWindowTexts::SentenceNumberLabel, w), "StaticText2", {15, 91, 87, 24}, m_anchors, 0);
    setTextSize(m_staticText2, OpenedTextSize);
    onPage(m_staticText2, 1);

    m_sentenceEditField = place(makeTextArea(w), "SentenceEditField", {12, 127, 686, 298}, m_anchors,
                                Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setTextSize(m_sentenceEditField, 12);
    onPage(m_sentenceEditField, 1);

    // Never shown; it keeps the criteria of the class level.
    m_categoriesPopupMenu = place(new QComboBox(w), "CategoriesPopupMenu", {77, 111, 260, 22}, m_anchors, 0);
    setTextSize(m_categoriesPopupMenu, 10);
    // Like the section pop-up, it is kept out of m_pageControls and stays hidden.
    m_categoriesPopupMenu->hide();

    m_numListEditField = place(makeTextArea(w), "NumListEditField", {13, 118, 680, 305}, m_anchors,
                               Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setTextSize(m_numListEditField, ShellFonts::DefaultSize);
    m_numListEditField->setPlainText(SentenceWindowTexts::NumberListInitial);
    onPage(m_numListEditField, 2);

    m_staticText6 = place(makeLabel(SentenceWindowTexts::NumberListHelp, w), "StaticText6", {15, 92, 678, 26},
                          m_anchors, Edge::Left | Edge::Right);
    m_staticText6->setWordWrap(true);
    setTextSize(m_staticText6, 10);
    onPage(m_staticText6, 2);

    m_orientingListBox =
        place(new OrientingList(SentenceWindowTexts::OrientingHeaders, {20, 52, 15, 6, 6}, w), "OrientingListBox",
              {14, 92, 687, 291}, m_anchors, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    m_orientingListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    m_orientingListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows can be dragged to a new place within the list, and the drop moves them rather than
    // copying them.
    m_orientingListBox->setDragDropMode(QAbstractItemView::InternalMove);
    m_orientingListBox->setDefaultDropAction(Qt::MoveAction);
    setTextSize(m_orientingListBox, 11);
    m_orientingListBox->setToolTip(SentenceWindowTexts::OrientingListTip);
    onPage(m_orientingListBox, 3);

    m_staticText8 = place(makeLabel(SentenceWindowTexts::OrientingHelp, w), "StaticText8", {15, 389, 684, 38},
                          m_anchors, Edge::Left | Edge::Right | Edge::Bottom);
    m_staticText8->setWordWrap(true);
    m_staticText8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextSize(m_staticText8, 10);
    onPage(m_staticText8, 3);

    // Anchored left, right and bottom: the collect field widens with the window and keeps its
    // distance from the foot.
    m_sentenceFromListField = place(makeTextArea(w), "SentenceFromListField", {13, 371, 660, 50}, m_anchors,
                                    Edge::Left | Edge::Right | Edge::Bottom);
    setTextSize(m_sentenceFromListField, 9);
    m_sentenceFromListField->setToolTip(SentenceWindowTexts::CollectFieldTip);
    onPage(m_sentenceFromListField, 0);

    m_staticText9 =
        place(makeLabel(SentenceWindowTexts::StdCategoryLabel, w), "StaticText9", {18, 89, 73, 16}, m_anchors, 0);
    setTextSize(m_staticText9, ShellFonts::DefaultSize);
    onPage(m_staticText9, 4);

    m_stdCategoriesPopupMenu = place(new QComboBox(w), "StdCategoriesPopupMenu", {99, 86, 226, 22}, m_anchors, 0);
    setTextSize(m_stdCategoriesPopupMenu, ShellFonts::DefaultSize);
    onPage(m_stdCategoriesPopupMenu, 4);

    // Standard lists are anchored left, top and right, not bottom, so the complete-sentence field
    // below takes the extra height.
    const auto standardList = [&](const char *name, const QRect &geometry) {
        auto *list = place(new RowListBox(w), name, geometry, m_anchors, Edge::Left | Edge::Top | Edge::Right);
        setUpList(list);
        setTextSize(list, 13);
        onPage(list, 4);
        return list;
    };
    m_standardSentencesListBox = standardList("StandardSentencesListBox", {18, 134, 678, 65});
    m_standardAppendicesListBox = standardList("StandardAppendicesListBox", {18, 225, 678, 52});

    // It stands right of the line-number field, which ends at x 151 + 34 = 185.
    m_littleArrows1 = place(new LittleArrows(w), "LittleArrows1", {188, 92, 13, 23}, m_anchors, 0);
    onPage(m_littleArrows1, 1);
}

void SentenceWindow::_CreateControls1()
{
    QWidget *w = m_content;
    const auto onPage = [this](QWidget *control, int page) {
        if (page != OnWindow)
            m_pageControls[page] << control;
    };

    m_staticText10 =
        place(makeLabel(SentenceWindowTexts::StdSentenceLabel, w), "StaticText10", {18, 116, 168, 16}, m_anchors, 0);
    setTextSize(m_staticText10, 10);
    onPage(m_staticText10, 4);

    m_staticText11 =
        place(makeLabel(SentenceWindowTexts::StdAppendixLabel, w), "StaticText11", {18, 207, 300, 16}, m_anchors, 0);
    setTextSize(m_staticText11, 10);
    onPage(m_staticText11, 4);

    m_completeStdSentenceEditField = place(makeTextArea(w), "CompleteStdSentenceEditField", {19, 288, 677, 135},
                                           m_anchors, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setTextSize(m_completeStdSentenceEditField, 13);
    onPage(m_completeStdSentenceEditField, 4);

    // The dash sits between the two number fields: the sentence field ends at 103 + 34 = 137 and
    // the line field begins at 151.
    m_label1 = place(makeLabel(SentenceWindowTexts::NumberDash, w), "Label1", {140, 92, 8, 20}, m_anchors,
                     Edge::Left | Edge::Top);
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextSize(m_label1, 11);
    onPage(m_label1, 1);

    // A sentence number has at most three digits, a line number two.
    m_catNoEditField = place(makeEditField(w), "CatNoEditField", {103, 91, 34, 24}, m_anchors, 0);
    m_catNoEditField->setValidator(new MaxLengthValidator(3, m_catNoEditField));
    setTextSize(m_catNoEditField, ShellFonts::DefaultSize);
    onPage(m_catNoEditField, 1);
    m_subNoEditField = place(makeEditField(w), "SubNoEditField", {151, 91, 34, 24}, m_anchors, 0);
    m_subNoEditField->setValidator(new MaxLengthValidator(2, m_subNoEditField));
    setTextSize(m_subNoEditField, ShellFonts::DefaultSize);
    onPage(m_subNoEditField, 1);

    // Checkable: its toggled state is collect mode, and BevelStyle's :checked rule darkens it
    // while collect mode is on.
    m_collectButton = place(makeBevelButton(Pictures::AddCart_small(), w), "CollectButton", {674, 372, 24, 24},
                            m_anchors, Edge::Right | Edge::Bottom);
    m_collectButton->setCheckable(true);
    m_collectButton->setStyleSheet(BevelStyle);
    // With TabFocus a click does not take the focus; only Tab reaches the button.
    m_collectButton->setFocusPolicy(Qt::TabFocus);
    m_collectButton->setToolTip(SentenceWindowTexts::CollectButtonTip);
    onPage(m_collectButton, 0);

    m_trashcanButton = place(makeBevelButton(Pictures::Trash_small(), w), "TrashcanButton", {674, 397, 24, 24},
                             m_anchors, Edge::Right | Edge::Bottom);
    m_trashcanButton->setStyleSheet(BevelStyle);
    m_trashcanButton->setFocusPolicy(Qt::TabFocus);
    m_trashcanButton->setToolTip(SentenceWindowTexts::TrashcanTip);
    onPage(m_trashcanButton, 0);

    // The controls from here to the actions button are never passed to onPage, so they stay
    // visible on every page.
    m_prenameEditField = place(makeEditField(w), "PrenameEditField", {84, 18, 124, 24}, m_anchors, Edge::Left);
    setTextSize(m_prenameEditField, 13);

    m_staticText1 =
        place(makeLabel(SentenceWindowTexts::PrenameLabel, w), "StaticText1", {18, 20, 64, 18}, m_anchors, 0);
    setTextSize(m_staticText1, 13);

    m_sexPopupMenu = place(new QComboBox(w), "SexPopupMenu", {313, 17, 57, 22}, m_anchors, 0);
    m_sexPopupMenu->addItems(SentenceWindowTexts::SexItems);
    setTextSize(m_sexPopupMenu, 13);
    m_sexPopupMenu->setToolTip(SentenceWindowTexts::SexTip);

    m_staticText3 = place(makeLabel(SentenceWindowTexts::SexLabel, w), "StaticText3", {215, 20, 88, 18}, m_anchors, 0);
    m_staticText3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(m_staticText3, 13);

    m_staticText4 =
        place(makeLabel(SentenceWindowTexts::ClassLabel, w), "StaticText4", {381, 20, 55, 18}, m_anchors, 0);
    m_staticText4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(m_staticText4, 13);

    m_staticText7 = place(makeLabel(SentenceWindowTexts::TargetApplicationLabel, w), "StaticText7", {182, 438, 88, 16},
                          m_anchors, Edge::Left | Edge::Bottom);
    m_staticText7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(m_staticText7, 9);

    // It starts with the shell's initial status text, which Event_Open clears.
    m_targetProcNameField = place(makeLabel(ShellTexts::StatusLabelInitial, w), "TargetProcNameField",
                                  {278, 438, 367, 16}, m_anchors, Edge::Left | Edge::Right | Edge::Bottom);
    m_targetProcNameField->setFont(ShellFonts::systemFont(10, true));

    m_classesPopupMenu = place(new QComboBox(w), "ClassesPopupMenu", {441, 17, 47, 22}, m_anchors, 0);
    // The entries are 1 to 10 in order, so index i shows level i + 1. Event_Open relies on this
    // when it loads the content for currentIndex() + 1.
    for (qint64 level = BrowserContent::LowestClassLevel; level <= BrowserContent::HighestClassLevel; ++level)
        m_classesPopupMenu->addItem(QString::number(level));
    setTextSize(m_classesPopupMenu, 13);
    m_classesPopupMenu->setToolTip(SentenceWindowTexts::ClassTip);

    // It cannot take the focus, and LockBevelButton_Open hides it when the window opens.
    m_lockBevelButton = place(makeBevelButton(Pictures::closeLock(), w), "LockBevelButton", {672, 433, 26, 26},
                              m_anchors, Edge::Right | Edge::Bottom);
    m_lockBevelButton->setCheckable(true);
    m_lockBevelButton->setFocusPolicy(Qt::NoFocus);
    setTextSize(m_lockBevelButton, 12);

    // A push button: its icon stands left of the caption, both centred.
    m_transferNumListButton =
        place(new QPushButton(Pictures::uebernehmenicon(), SentenceWindowTexts::TransferCaption, w),
              "TransferNumListButton", {14, 433, 173, 26}, m_anchors, Edge::Left | Edge::Bottom);
    // Reached by Tab; a click leaves the focus where the teacher was typing.
    m_transferNumListButton->setFocusPolicy(Qt::TabFocus);
    m_transferNumListButton->setToolTip(SentenceWindowTexts::TransferTip);
    setTextSize(m_transferNumListButton, 11);

    m_actionsButton = place(makeBevelButton(Pictures::Action(), w), "ActionsButton", {657, 16, 40, 28}, m_anchors,
                            Edge::Top | Edge::Right);
    m_actionsButton->setMenu(new QMenu(m_actionsButton));
    // InstantPopup opens the menu as soon as the button is pressed. The menu's items are added by
    // InitActionsMenuItems when the window opens.
    m_actionsButton->setPopupMode(QToolButton::InstantPopup);
    m_actionsButton->setStyleSheet(BevelStyle);
    // The only way into list editing.
    KeyboardReach::makeTabStop(m_actionsButton);
    m_actionsButton->setToolTip(SentenceWindowTexts::ActionsTip);
    setTextSize(m_actionsButton, 11);

    // Armed by the hand-over, which switches it to single shot and starts it.
    m_clipReadyTimer = new QTimer(this);
    m_clipReadyTimer->setObjectName(QStringLiteral("ClipReadyTimer"));
    m_clipReadyTimer->setInterval(ClipReadyPeriodMs);
    // On timeout it calls ClipReadyTimer_Action, which BindEvents connects.
    m_clipReadyTimer->setSingleShot(true);
}

void SentenceWindow::NameControls()
{
    using namespace AccessibleNames;
    // Controls with a visible label take their accessible name from that label; the rest get a
    // fixed name from SentenceWindowTexts.
    nameAfterLabel(m_staticText1, m_prenameEditField);
    nameAfterLabel(m_staticText3, m_sexPopupMenu);
    nameAfterLabel(m_staticText4, m_classesPopupMenu);
    name(m_actionsButton, SentenceWindowTexts::ActionsTip);

    name(m_superCatListBox, SentenceWindowTexts::SuperCatListName);
    name(m_mainCatListBox, SentenceWindowTexts::MainCatListName);
    name(m_subCatListBox, SentenceWindowTexts::SubCatListName);
    name(m_subCatSectionListBox, SentenceWindowTexts::SectionListName);
    name(m_sentenceListBox, SentenceWindowTexts::SentenceListName);
    name(m_sentenceFromListField, SentenceWindowTexts::TransferTextName);
    name(m_collectButton, SentenceWindowTexts::CollectButtonTip);
    name(m_trashcanButton, SentenceWindowTexts::TrashcanTip);

    nameAfterLabel(m_staticText2, m_catNoEditField);
    name(m_subNoEditField, SentenceWindowTexts::LineNumberName);
    name(m_littleArrows1->upButton(), SentenceWindowTexts::LineUpName);
    name(m_littleArrows1->downButton(), SentenceWindowTexts::LineDownName);
    name(m_sentenceEditField, SentenceWindowTexts::TransferTextName);

    // The label above the number list says what to type; the page names it.
    m_staticText6->setBuddy(m_numListEditField);
    // The captions of pages 2 and 3 name the number list and the orienting list. TabCaptions must
    // hold at least four entries.
    name(m_numListEditField, SentenceWindowTexts::TabCaptions.at(2));
    name(m_orientingListBox, SentenceWindowTexts::TabCaptions.at(3));

    nameAfterLabel(m_staticText9, m_stdCategoriesPopupMenu);
    nameAfterLabel(m_staticText10, m_standardSentencesListBox);
    nameAfterLabel(m_staticText11, m_standardAppendicesListBox);
    name(m_completeStdSentenceEditField, SentenceWindowTexts::TransferTextName);

    describeByToolTips(this);
}

void SentenceWindow::BindEvents()
{
    connect(m_tabPanel1, &TabPanel::changed, this, [this](int page) {
        // The page's controls become visible before TabPanel1_Change runs, so the orienting list
        // it may fill is already shown.
        showPage(page);
        TabPanel1_Change();
    });
    // itemSelectionChanged also fires when code changes the selection, so the handlers run for
    // programmatic selections too.
    connect(m_superCatListBox, &QListWidget::itemSelectionChanged, this, &SentenceWindow::SuperCatListBox_Change);
    connect(m_mainCatListBox, &QListWidget::itemSelectionChanged, this, &SentenceWindow::MainCatListBox_Change);
    connect(m_subCatListBox, &QListWidget::itemSelectionChanged, this, &SentenceWindow::SubCatListBox_Change);
    connect(m_subCatSectionListBox, &QListWidget::itemSelectionChanged, this,
            &SentenceWindow::SubCatSectionListBox_Change);

    connect(m_sentenceListBox, &QListWidget::itemSelectionChanged, this, &SentenceWindow::SentenceListBox_Change);
    connect(m_lockBevelButton, &QToolButton::clicked, this, &SentenceWindow::LockBevelButton_Action);
    connect(m_sentenceListBox, &QListWidget::itemDoubleClicked, this, &SentenceWindow::SentenceListBox_DoubleClick);
    // RowListBox calls these hooks for the text of a dragged row and for painting a cell's
    // background; both forward to the window's handlers.
    m_sentenceListBox->dragRowText = [this](int row) { return SentenceListBox_DragRow(row); };
    m_sentenceListBox->cellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return SentenceListBox_CellBackgroundPaint(g, cell, row, column);
    };

    // Key presses in the number list are passed to NumListEditField_KeyDown by eventFilter below.
    m_numListEditField->installEventFilter(this);
    connect(m_collectButton, &QToolButton::clicked, this, &SentenceWindow::CollectButton_Action);
    connect(m_trashcanButton, &QToolButton::clicked, this, &SentenceWindow::TrashcanButton_Action);
    connect(m_prenameEditField, &QLineEdit::textChanged, this, &SentenceWindow::PrenameEditField_TextChange);
    // currentIndexChanged also fires when the index is set in code, unless signals are blocked as
    // in CatSectionPopupMenu_Open.
    connect(m_sexPopupMenu, &QComboBox::currentIndexChanged, this, &SentenceWindow::SexPopupMenu_Change);
    connect(m_classesPopupMenu, &QComboBox::currentIndexChanged, this, &SentenceWindow::ClassesPopupMenu_Change);
    connect(m_transferNumListButton, &QPushButton::clicked, this, &SentenceWindow::TransferNumListButton_Action);
    connect(m_clipReadyTimer, &QTimer::timeout, this, &SentenceWindow::ClipReadyTimer_Action);
    // The handlers of the editing, number-entry, orienting and standard-form pages are connected
    // in these four steps.
    BindEditingEvents();
    BindNumberEntryEvents();
    BindOrientingEvents();
    BindStandardFormEvents();
}

void SentenceWindow::SetFocusOrder()
{
    // Within the window, then within each page, then the hand-over button
    // at the foot; a page's controls are only reached while the page is in
    // front.
    const QList<QWidget *> order = {
        m_prenameEditField,
        m_sexPopupMenu,
        m_classesPopupMenu,
        m_actionsButton,
        m_tabPanel1->tabBar(),
        m_superCatListBox,
        m_mainCatListBox,
        m_subCatListBox,
        m_subCatSectionListBox,
        m_sentenceListBox,
        m_sentenceFromListField,
        m_collectButton,
        m_trashcanButton,
        m_catNoEditField,
        m_subNoEditField,
        m_littleArrows1->upButton(),
        m_littleArrows1->downButton(),
        m_sentenceEditField,
        m_numListEditField,
        m_orientingListBox,
        m_stdCategoriesPopupMenu,
        m_standardSentencesListBox,
        m_standardAppendicesListBox,
        m_completeStdSentenceEditField,
        m_transferNumListButton,
    };
    // The arrow buttons of the line-number field are part of the order, right after that field.
    KeyboardReach::setTabOrder(order);
}

void SentenceWindow::showPage(int page)
{
    // Each page's controls are shown only when that page is the one asked for; a page number out
    // of range hides them all. Controls outside m_pageControls are left as they are.
    for (int i = 0; i < PageCount; ++i) {
        for (QWidget *control : std::as_const(m_pageControls[i]))
            control->setVisible(i == page);
    }
}

void SentenceWindow::OpenControls()
{
    // The look-setting handlers run first; InitActionsMenuItems comes last and fills the actions
    // menu.
    TabPanel1_Open();
    CatSectionPopupMenu_Open();
    StaticText2_Open();
    CategoriesPopupMenu_Open();
    StaticText6_Open();
    OrientingListBox_Open();
    StdCategoriesPopupMenu_Open();
    CatNoEditField_Open();
    SubNoEditField_Open();
    PrenameEditField_Open();
    StaticText1_Open();
    SexPopupMenu_Open();
    StaticText3_Open();
    StaticText4_Open();
    StaticText7_Open();
    ClassesPopupMenu_Open();
    LockBevelButton_Open();
    TransferNumListButton_Open();
    InitActionsMenuItems();
}

void SentenceWindow::Event_Open()
{
    // With the flag set, the first visit to page 3 fills the orienting list (see
    // TabPanel1_Change).
    pOrientingListBoxNeedsUpdate = true;
    // The class pop-up shows the stored last class, taken into the range it
    // offers; the content is loaded for the class it shows.
    getContent(m_classesPopupMenu->currentIndex() + 1);
    UpdateListFont();
    // Clears the target field's initial status text.
    AccessibleNames::showText(m_targetProcNameField, QString());
    resizeCatBrowser();
}

void SentenceWindow::Show()
{
    // The window is shown first, because the content area only gets its real size once the window
    // is shown and laid out.
    show();
    FitContentSize();
    raise();
    activateWindow();
}

void SentenceWindow::FitContentSize()
{
    // The fitting runs only once per window, so later shows keep whatever size the user gave it.
    if (m_contentSizeFitted)
        return;
    m_contentSizeFitted = true;
    if (layout())
        layout()->activate();
    // A content area of 700 × 440 is missing 10 × 26, so the window grows by exactly that and the
    // menu bar's height stays outside the content.
    const QSize missing = LayoutSize - m_content->size();
    if (!missing.isNull())
        resize(size() + missing);
}

// --- Window events ---

bool SentenceWindow::Event_CancelClose(bool appQuitting)
{
    // Returning false lets the close go ahead: when the program is quitting, or when there is no
    // App.
    if (appQuitting || !App::instance())
        return false;
    // This is the last window: the app is asked to quit, and this close is refused.
    if (App().WindowCount() < 2) {
        App().DoQuit();
        return true;
    }
    // Hiding keeps the window object and its m_opened flag, so a later instance() call only has to
    // show it again.
    hide();
    QWidget *front = App().Window(0);
    // If the front window is missing or hidden, the app is asked to quit.
    if (!front || !front->isVisible())
        App().DoQuit();
    return true;
}

void SentenceWindow::closeEvent(QCloseEvent *event)
{
    if (refusesToClose(*this))
        event->ignore();
    else
        event->accept();
}

void SentenceWindow::enterEvent(QEnterEvent *event)
{
    // Whatever cursor was set for the whole program, the window shows the
    // arrow again.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    QMainWindow::enterEvent(event);
}

bool SentenceWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The key is only observed: the base class's result is returned, so the field still receives
    // the key press.
    if (watched == m_numListEditField && event->type() == QEvent::KeyPress)
        NumListEditField_KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

// --- Tab panel ---

void SentenceWindow::TabPanel1_Open()
{
    // The same size the tab panel was given when it was created.
    setTextSize(m_tabPanel1, OpenedTextSize);
}

void SentenceWindow::TabPanel1_Change()
{
    // Moving to any page but the first ends edit mode of the sentence list.
    if (m_tabPanel1->value() > 0 && IsSentenceListEditable())
        SetSentenceListEditable(false);
    // The orienting list is filled lazily, only on page 3 and only while the flag says it needs an
    // update.
    if (m_tabPanel1->value() == 3 && pOrientingListBoxNeedsUpdate)
        InitOrientingListBox();
}

// --- Open handlers that only set the look ---

void SentenceWindow::CatSectionPopupMenu_Open()
{
    // Only the height changes; the width set at creation stays.
    m_catSectionPopupMenu->resize(m_catSectionPopupMenu->width(), OpenedPopupHeight);
    setTextSize(m_catSectionPopupMenu, OpenedTextSize);
    // The blocker stops the index change from firing change handlers, and it releases the signals
    // at the end of the function.
    const QSignalBlocker blocker(m_catSectionPopupMenu);
    m_catSectionPopupMenu->setCurrentIndex(0);
}

void SentenceWindow::CategoriesPopupMenu_Open()
{
    m_categoriesPopupMenu->resize(m_categoriesPopupMenu->width(), OpenedPopupHeight);
    setTextSize(m_categoriesPopupMenu, OpenedTextSize);
}

void SentenceWindow::StaticText1_Open()
{
    setTextSize(m_staticText1, OpenedTextSize);
}

void SentenceWindow::StaticText2_Open()
{
    setTextSize(m_staticText2, OpenedTextSize);
}

void SentenceWindow::StaticText3_Open()
{
    setTextSize(m_staticText3, OpenedTextSize);
}

void SentenceWindow::StaticText4_Open()
{
    setTextSize(m_staticText4, OpenedTextSize);
}

void SentenceWindow::StaticText6_Open()
{
    setTextSize(m_staticText6, OpenedTextSize);
}

void SentenceWindow::StaticText7_Open()
{
    AccessibleNames::showText(m_staticText7, QString());
}

void SentenceWindow::OrientingListBox_Open()
{
    setTextSize(m_orientingListBox, OpenedTextSize);
}

void SentenceWindow::StdCategoriesPopupMenu_Open()
{
    App().ReposPopupMenu(m_stdCategoriesPopupMenu);
}

void SentenceWindow::CatNoEditField_Open()
{
    App().ReposEditField(m_catNoEditField);
}

void SentenceWindow::SubNoEditField_Open()
{
    App().ReposEditField(m_subNoEditField);
}

void SentenceWindow::LockBevelButton_Open()
{
    // The button stays hidden; its lock state is set from the preferences only when both App and
    // pPrefs exist.
    m_lockBevelButton->hide();
    if (App::instance() && App().pPrefs)
        App().SetLinkLock(m_lockBevelButton, App().pPrefs->GetLinkLocked());
}

void SentenceWindow::LockBevelButton_Action()
{
    if (App::instance())
        App().ToggleLinkLock();
}

void SentenceWindow::TransferNumListButton_Open()
{
    // This replaces the text size 11 the button got at creation with the default size.
    setTextSize(m_transferNumListButton, ShellFonts::DefaultSize);
}

// --- Edit mode of the sentence list ---

bool SentenceWindow::IsSentenceListEditable() const
{
    // Edit mode is recognised by any edit trigger other than NoEditTriggers, the value setUpList
    // gives every list.
    return m_sentenceListBox->editTriggers() != QAbstractItemView::NoEditTriggers;
}
