#include "conduct/HeadRatingWindow.h"

#include "app/App.h"
#include "app/ControlAnchors.h"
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

    // Armed by the hand-over, which switches it to single shot and starts it.
    m_clipReadyTimer = new QTimer(this);
    m_clipReadyTimer->setObjectName(QStringLiteral("ClipReadyTimer"));
    m_clipReadyTimer->setInterval(ClipReadyPeriodMs);
    m_clipReadyTimer->setSingleShot(true);
    connect(m_clipReadyTimer, &QTimer::timeout, this, &HeadRatingWindow::ClipReadyTimer_Action);

    LockBevelButton_Open();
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

void HeadRatingWindow::ClipReadyTimer_Action()
{
    m_targetProcNameField->setText(QString());
}

void HeadRatingWindow::LockBevelButton_Open()
{
    m_lockBevelButton->hide();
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
