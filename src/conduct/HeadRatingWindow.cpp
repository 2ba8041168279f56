// The conduct-grade window itself: building its controls, the student
// fields, the hand-over controls, its menu commands and closing.
#include "conduct/HeadRatingWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/ControlAnchors.h"
#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"
#include "conduct/HeadRatingTexts.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "listbox/ColumnShares.h"
#include "listbox/KopfnotenListBox.h"
#include "printing/PrintKopfnotenformularWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <iterator>

namespace {

using Edge = ControlAnchors::Edge;

const QSize LayoutSize(605, 379);
const QSize MinimumSize(600, 370);
const QSize MaximumSize(32000, 32000);
constexpr int ClipReadyPeriodMs = 4000;
// Text size the labels' Open handlers set.
constexpr int OpenedTextSize = 12;

void setTextSize(QWidget *control, int pixelSize, bool bold = false)
{
    control->setFont(ShellFonts::systemFont(pixelSize, bold));
}

// The criteria list's columns share its width by fixed fractions: the
// criterion, the (hidden) sub-category names, the weight, the rating and the
// take-over box. The teacher cannot resize them.
const QList<int> ColumnPercents = {50, 1, 5, 38, 6};

void setUpCriteriaList(KopfnotenListBox *list)
{
    list->setColumnCount(int(ColumnPercents.size()));
    list->setHeaderHidden(false);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setGridLines(true);
    new ColumnShares(list, ColumnPercents);
}

QLabel *makeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    AccessibleNames::showText(label, text);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

HeadRatingWindow::HeadRatingWindow(QWidget *parent) : QMainWindow(parent)
{
    Layout();
    CreateControls();
    BindEvents();
    SetFocusOrder();
    AddMenuHandlers();
    OpenControls();
    Event_Open();
}

HeadRatingWindow::~HeadRatingWindow()
{
    // The list is deleted later, with the window's widgets, and an editor
    // still open in it is closed then: its events must not reach this part
    // of the window, which is gone by that time.
    if (KopfnotenListBox *list = m_katListBox) {
        list->DoubleClick = {};
        list->ExpandRow = {};
        list->HeaderPressed = {};
        list->CellEditorOpen = {};
        list->CellTextChange = {};
        list->CellEditCancel = {};
        list->DragRow = {};
        list->CellAction = {};
        list->KeyDown = {};
        list->EditKey = {};
    }
}

void HeadRatingWindow::Layout()
{
    setObjectName(QStringLiteral("HeadRatingWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(HeadRatingTexts::Title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto *content = new QWidget(this);
    setCentralWidget(content);
    resize(LayoutSize);
    setMinimumSize(MinimumSize);
    setMaximumSize(MaximumSize);
    m_anchors = new ControlAnchors(content, LayoutSize);
    // Registering gives the window the program's menu bar, and the window
    // grows by the bar's height so that the sizes above stay those of the
    // area below it.
    if (App::instance())
        App().RegisterWindow(this);
}

void HeadRatingWindow::CreateControls()
{
    _CreateControls0();
    NameControls();
}

void HeadRatingWindow::_CreateControls0()
{
    QWidget *w = centralWidget();

    m_staticText1 = place(makeLabel(HeadRatingTexts::PrenameLabel, w), "StaticText1", {20, 20, 59, 18}, m_anchors, 0);
    setTextSize(m_staticText1, ShellFonts::DefaultSize);

    m_prenameEditField = place(new ExtendedEditField(w), "PrenameEditField", {84, 18, 124, 24}, m_anchors, Edge::Left);
    setTextSize(m_prenameEditField, ShellFonts::DefaultSize);

    m_staticText3 = place(makeLabel(HeadRatingTexts::NameLabel, w), "StaticText3", {219, 20, 75, 18}, m_anchors, 0);
    setTextSize(m_staticText3, ShellFonts::DefaultSize);

    m_nameEditField = place(new ExtendedEditField(w), "NameEditField", {293, 18, 145, 24}, m_anchors, Edge::Left);
    setTextSize(m_nameEditField, ShellFonts::DefaultSize);

    m_staticText2 = place(makeLabel(HeadRatingTexts::SexLabel, w), "StaticText2", {437, 20, 84, 18}, m_anchors, 0);
    m_staticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(m_staticText2, ShellFonts::DefaultSize);

    m_sexPopupMenu = place(new QComboBox(w), "SexPopupMenu", {528, 17, 57, 22}, m_anchors, 0);
    m_sexPopupMenu->addItems(HeadRatingTexts::SexItems);
    m_sexPopupMenu->setToolTip(HeadRatingTexts::SexTip);
    setTextSize(m_sexPopupMenu, ShellFonts::DefaultSize);

    m_katListBox = place(new KopfnotenListBox(w), "KatListBox", {20, 56, 565, 278}, m_anchors,
                         Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setUpCriteriaList(m_katListBox);
    setTextSize(m_katListBox, OpenedTextSize);

    // A push button: its icon stands left of the caption, both centred.
    m_transferNumListButton = place(new QPushButton(Pictures::uebernehmenicon(), HeadRatingTexts::TransferCaption, w),
                                    "TransferNumListButton", {20, 341, 170, 26}, m_anchors, Edge::Left | Edge::Bottom);
    m_transferNumListButton->setFocusPolicy(Qt::TabFocus);
    m_transferNumListButton->setToolTip(HeadRatingTexts::TransferTip);
    setTextSize(m_transferNumListButton, 11);

    m_staticText4 = place(makeLabel(HeadRatingTexts::TargetApplicationLabel, w), "StaticText4", {192, 346, 76, 16},
                          m_anchors, Edge::Left | Edge::Bottom);
    m_staticText4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(m_staticText4, 9);

    m_targetProcNameField = place(makeLabel(ShellTexts::StatusLabelInitial, w), "TargetProcNameField",
                                  {274, 346, 247, 16}, m_anchors, Edge::Left | Edge::Right | Edge::Bottom);
    setTextSize(m_targetProcNameField, 10, true);

    m_lockBevelButton =
        place(new QToolButton(w), "LockBevelButton", {559, 341, 26, 26}, m_anchors, Edge::Right | Edge::Bottom);
    m_lockBevelButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_lockBevelButton->setCheckable(true);
    m_lockBevelButton->setFocusPolicy(Qt::NoFocus);
    setTextSize(m_lockBevelButton, OpenedTextSize);

    // Armed by the hand-over, which switches it to single shot and starts it.
    m_clipReadyTimer = new QTimer(this);
    m_clipReadyTimer->setObjectName(QStringLiteral("ClipReadyTimer"));
    m_clipReadyTimer->setInterval(ClipReadyPeriodMs);
    m_clipReadyTimer->setSingleShot(true);
}

void HeadRatingWindow::NameControls()
{
    using namespace AccessibleNames;
    nameAfterLabel(m_staticText1, m_prenameEditField);
    nameAfterLabel(m_staticText3, m_nameEditField);
    nameAfterLabel(m_staticText2, m_sexPopupMenu);
    name(m_katListBox, HeadRatingTexts::CriteriaListName);
    // No label or tooltip says what the keys do in the list: a teacher who
    // cannot see it learns them where they are used.
    m_katListBox->setAccessibleDescription(HeadRatingTexts::CriteriaListKeys);
    describeByToolTips(this);
}

void HeadRatingWindow::BindEvents()
{
    connect(m_prenameEditField, &QLineEdit::textChanged, this, &HeadRatingWindow::PrenameEditField_TextChange);
    connect(m_nameEditField, &QLineEdit::textChanged, this, &HeadRatingWindow::NameEditField_TextChange);
    connect(m_sexPopupMenu, &QComboBox::currentIndexChanged, this, &HeadRatingWindow::SexPopupMenu_Change);
    KopfnotenListBox *list = m_katListBox;
    list->DoubleClick = [this] { KatListBox_DoubleClick(); };
    list->ExpandRow = [this](qint64 row) { KatListBox_ExpandRow(row); };
    list->HeaderPressed = [this](int column) { return KatListBox_HeaderPressed(column); };
    list->CellEditorOpen = [this](qint64 row, int column, QLineEdit &editor) {
        KatListBox_CellEditorOpen(row, column, editor);
    };
    list->CellTextChange = [this](qint64 row, int column) { KatListBox_CellTextChange(row, column); };
    list->CellEditCancel = [this](qint64 row, int column) { KatListBox_CellEditCancel(row, column); };
    list->DragRow = [this](ListBox::DragItem &drag, qint64 row) { return KatListBox_DragRow(drag, row); };
    list->CellAction = [this](qint64 row, int column) { KatListBox_CellAction(row, column); };
    list->KeyDown = [this](const QString &key) { return KatListBox_KeyDown(key); };
    list->RowDescription = [this](qint64 row) { return KatListBox_RowDescription(row); };
    list->EditKey = [this](qint64 row, bool shifted) { KatListBox_EditKey(row, shifted); };
    connect(m_transferNumListButton, &QPushButton::clicked, this, &HeadRatingWindow::TransferNumListButton_Action);
    connect(m_lockBevelButton, &QToolButton::clicked, this, &HeadRatingWindow::LockBevelButton_Action);
    connect(m_clipReadyTimer, &QTimer::timeout, this, &HeadRatingWindow::ClipReadyTimer_Action);
}

void HeadRatingWindow::SetFocusOrder()
{
    // Labels and the hidden lock button take no focus; "Übernehmen" follows the list.
    setTabOrder(m_prenameEditField, m_nameEditField);
    setTabOrder(m_nameEditField, m_sexPopupMenu);
    setTabOrder(m_sexPopupMenu, m_katListBox);
}

void HeadRatingWindow::OpenControls()
{
    StaticText1_Open();
    PrenameEditField_Open();
    StaticText3_Open();
    NameEditField_Open();
    StaticText2_Open();
    SexPopupMenu_Open();
    KatListBox_Open();
    TransferNumListButton_Open();
    StaticText4_Open();
    LockBevelButton_Open();
}

void HeadRatingWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void HeadRatingWindow::init()
{
    if (!App::instance())
        return;
    // The rows are a view of the record and their rating cells point into
    // it: they go with it.
    m_katListBox->DeleteAllRows();
    // The preferences may open the database anew while the window stays
    // open: the record asks for the connection in use at each edit.
    s = std::make_unique<Schueler>(
        this, App().ui(), Schueler::DatabaseSource([] { return App::instance() ? App().pSentenceDB : nullptr; }));
    s->setFailureReport([this](const MessageDialogRequest &message) { sayEditFailure(message); });
    initKopfnotensaetzeTable(*s);
    updateListFont();
    dirty = false;
}

void HeadRatingWindow::setDirty(bool b)
{
    dirty = b;
}

// --- The student fields ---

void HeadRatingWindow::StaticText1_Open()
{
    setTextSize(m_staticText1, OpenedTextSize);
}

void HeadRatingWindow::PrenameEditField_Open()
{
    if (App::instance())
        App().ReposEditField(m_prenameEditField);
}

void HeadRatingWindow::PrenameEditField_TextChange()
{
    dirty = true;
    if (s)
        s->setVorname(m_prenameEditField->text());
}

void HeadRatingWindow::StaticText3_Open()
{
    setTextSize(m_staticText3, OpenedTextSize);
}

void HeadRatingWindow::NameEditField_Open()
{
    if (App::instance())
        App().ReposEditField(m_nameEditField);
}

void HeadRatingWindow::NameEditField_TextChange()
{
    dirty = true;
    if (s)
        s->setName(m_nameEditField->text());
}

void HeadRatingWindow::StaticText2_Open()
{
    setTextSize(m_staticText2, OpenedTextSize);
}

void HeadRatingWindow::SexPopupMenu_Open()
{
    if (App::instance())
        App().ReposPopupMenu(m_sexPopupMenu);
    m_sexPopupMenu->setCurrentIndex(0);
}

void HeadRatingWindow::SexPopupMenu_Change()
{
    dirty = true;
    if (s)
        s->setGeschlecht(m_sexPopupMenu->currentIndex());
}

// --- The hand-over ---

void HeadRatingWindow::TransferNumListButton_Action()
{
    DoTransfer();
}

void HeadRatingWindow::TransferNumListButton_Open()
{
    setTextSize(m_transferNumListButton, ShellFonts::DefaultSize);
}

void HeadRatingWindow::StaticText4_Open()
{
    AccessibleNames::showText(m_staticText4, QString());
}

void HeadRatingWindow::LockBevelButton_Open()
{
    m_lockBevelButton->hide();
    if (App::instance() && App().pPrefs)
        App().SetLinkLock(m_lockBevelButton, App().pPrefs->GetLinkLocked());
}

void HeadRatingWindow::LockBevelButton_Action()
{
    if (App::instance())
        App().ToggleLinkLock();
}

void HeadRatingWindow::ClipReadyTimer_Action()
{
    AccessibleNames::showText(m_targetProcNameField, QString());
}

// --- Menu commands ---

void HeadRatingWindow::AddMenuHandlers()
{
    class Menu &menu = Menu();
    menu.bind(this, QStringLiteral("kFileMenuSchuelersichern"), [this] { return _kFileMenuSchuelersichern_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuDrucken"), [this] { return _kFileMenuDrucken_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuLeerformulardrucken"),
              [this] { return _kFileMenuLeerformulardrucken_Action(); });
    menu.bind(this, QStringLiteral("TransferMenuItem"), [this] { return _TransferMenuItem_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuSchuelersichernunter"),
              [this] { return _kFileMenuSchuelersichernunter_Action(); });
    menu.bindEnableMenuItems(this, [this] { Event_EnableMenuItems(); });
}

void HeadRatingWindow::Event_EnableMenuItems()
{
    Menu().item(QStringLiteral("TransferMenuItem"))->setEnabled(true);
}

// The filled sheet of this student, and the empty form, each printed
// through the form window; both commands count as handled.
bool HeadRatingWindow::_kFileMenuDrucken_Action()
{
    if (s)
        PrintKopfnotenformularWindow::instance()->PrintWindow(*s, true);
    return true;
}

bool HeadRatingWindow::_kFileMenuLeerformulardrucken_Action()
{
    if (s)
        PrintKopfnotenformularWindow::instance()->PrintWindow(*s, false);
    return true;
}

bool HeadRatingWindow::_TransferMenuItem_Action()
{
    DoTransfer();
    return false;
}

// --- Closing ---

bool HeadRatingWindow::Event_CancelClose(bool)
{
    if (!dirty || !App::instance())
        return false;
    const int answer = App().ShowMessageDialog(HeadRatingTexts::SaveQuestion, HeadRatingTexts::SaveQuestionExplanation,
                                               HeadRatingTexts::SaveButton, HeadRatingTexts::DontSaveButton,
                                               HeadRatingTexts::CancelButton, this);
    if (answer == -1)
        return true;
    // "Sichern" on a student never saved asks for a file; a cancelled
    // dialog or a failed write keeps the window with its changes.
    if (answer == 1)
        return !doSaveDocument();
    return false;
}

void HeadRatingWindow::closeEvent(QCloseEvent *event)
{
    if (refusesToClose(*this))
        event->ignore();
    else
        event->accept();
}
