#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/ControlAnchors.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

using Edge = ControlAnchors::Edge;

const QSize LayoutSize(605, 379);
const QSize MinimumSize(600, 370);
constexpr int StatusTextSize = 10;
constexpr int ClipReadyPeriodMs = 4000;

} // namespace

HeadRatingWindow::HeadRatingWindow(QWidget *parent) : QMainWindow(parent)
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
    auto *anchors = new ControlAnchors(content, LayoutSize);

    m_targetProcNameField = new QLabel(ShellTexts::StatusLabelInitial, content);
    m_targetProcNameField->setObjectName(QStringLiteral("TargetProcNameField"));
    m_targetProcNameField->setGeometry(274, 346, 247, 16);
    m_targetProcNameField->setFont(ShellFonts::systemFont(StatusTextSize, true));
    anchors->add(m_targetProcNameField, Edge::Left | Edge::Right | Edge::Bottom);

    m_lockBevelButton = new QToolButton(content);
    m_lockBevelButton->setObjectName(QStringLiteral("LockBevelButton"));
    m_lockBevelButton->setGeometry(559, 341, 26, 26);
    m_lockBevelButton->setCheckable(true);
    m_lockBevelButton->setFocusPolicy(Qt::NoFocus);
    anchors->add(m_lockBevelButton, Edge::Right | Edge::Bottom);
    connect(m_lockBevelButton, &QToolButton::clicked, this, &HeadRatingWindow::LockBevelButton_Action);

    // Armed by the hand-over, which switches it to single shot and starts it.
    m_clipReadyTimer = new QTimer(this);
    m_clipReadyTimer->setObjectName(QStringLiteral("ClipReadyTimer"));
    m_clipReadyTimer->setInterval(ClipReadyPeriodMs);
    m_clipReadyTimer->setSingleShot(true);
    connect(m_clipReadyTimer, &QTimer::timeout, this, &HeadRatingWindow::ClipReadyTimer_Action);

    LockBevelButton_Open();
    AddMenuHandlers();
    if (App::instance())
        App().RegisterWindow(this);
}

HeadRatingWindow::~HeadRatingWindow() = default;

void HeadRatingWindow::Show()
{
    show();
    raise();
    activateWindow();
}

bool HeadRatingWindow::saveDocument()
{
    // The student document is not written yet: no save can succeed, so a
    // close that depends on one keeps the window and its changes.
    return false;
}

void HeadRatingWindow::openDocument(const QString &)
{
    // The student document is not read yet; the window stays empty.
}

void HeadRatingWindow::initListBox() {}

void HeadRatingWindow::AddMenuHandlers()
{
    class Menu &menu = Menu();
    menu.bind(this, QStringLiteral("kFileMenuSchuelersichern"), [this] { return _kFileMenuSchuelersichern_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuSchuelersichernunter"),
              [this] { return _kFileMenuSchuelersichernunter_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuDrucken"), [this] { return _kFileMenuDrucken_Action(); });
    menu.bind(this, QStringLiteral("kFileMenuLeerformulardrucken"),
              [this] { return _kFileMenuLeerformulardrucken_Action(); });
    menu.bind(this, QStringLiteral("TransferMenuItem"), [this] { return _TransferMenuItem_Action(); });
    menu.bindEnableMenuItems(this, [this] { Event_EnableMenuItems(); });
}

void HeadRatingWindow::Event_EnableMenuItems()
{
    Menu().item(QStringLiteral("TransferMenuItem"))->setEnabled(true);
}

// Saving, printing and the hand-over of the ratings are not built yet; the
// commands answer as they will.
bool HeadRatingWindow::_kFileMenuSchuelersichern_Action()
{
    return true;
}

bool HeadRatingWindow::_kFileMenuDrucken_Action()
{
    return true;
}

bool HeadRatingWindow::_kFileMenuLeerformulardrucken_Action()
{
    return true;
}

bool HeadRatingWindow::_TransferMenuItem_Action()
{
    return false;
}

bool HeadRatingWindow::_kFileMenuSchuelersichernunter_Action()
{
    return true;
}

void HeadRatingWindow::ClipReadyTimer_Action()
{
    m_targetProcNameField->setText(QString());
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

bool HeadRatingWindow::Event_CancelClose(bool)
{
    if (!dirty || !App::instance())
        return false;
    const int answer = App().ShowMessageDialog(HeadRatingTexts::SaveQuestion, HeadRatingTexts::SaveQuestionExplanation,
                                               HeadRatingTexts::SaveButton, HeadRatingTexts::DontSaveButton,
                                               HeadRatingTexts::CancelButton, this);
    if (answer == -1)
        return true;
    if (answer == 1)
        return !saveDocument();
    return false;
}

void HeadRatingWindow::closeEvent(QCloseEvent *event)
{
    if (refusesToClose(*this))
        event->ignore();
    else
        event->accept();
}
