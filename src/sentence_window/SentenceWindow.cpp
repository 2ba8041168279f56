#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

using Edge = ControlAnchors::Edge;

const QSize LayoutSize(710, 466);
const QSize MinimumSize(550, 340);
constexpr int StatusTextSize = 10;
constexpr int ClipReadyPeriodMs = 4000;

} // namespace

QPointer<SentenceWindow> SentenceWindow::s_instance;

SentenceWindow *SentenceWindow::instance()
{
    if (!s_instance) {
        s_instance = new SentenceWindow;
        s_instance->Show();
    }
    return s_instance;
}

SentenceWindow *SentenceWindow::existing()
{
    return s_instance;
}

SentenceWindow::SentenceWindow()
{
    setObjectName(QStringLiteral("SentenceWindow"));
    setWindowTitle(SentenceWindowTexts::Title);
    auto *content = new QWidget(this);
    setCentralWidget(content);
    resize(LayoutSize);
    setMinimumSize(MinimumSize);
    auto *anchors = new ControlAnchors(content, LayoutSize);

    m_targetProcNameField = new QLabel(ShellTexts::StatusLabelInitial, content);
    m_targetProcNameField->setObjectName(QStringLiteral("TargetProcNameField"));
    m_targetProcNameField->setGeometry(278, 438, 367, 16);
    m_targetProcNameField->setFont(ShellFonts::systemFont(StatusTextSize, true));
    anchors->add(m_targetProcNameField, Edge::Left | Edge::Right | Edge::Bottom);

    m_lockBevelButton = new QToolButton(content);
    m_lockBevelButton->setObjectName(QStringLiteral("LockBevelButton"));
    m_lockBevelButton->setGeometry(672, 433, 26, 26);
    m_lockBevelButton->setCheckable(true);
    m_lockBevelButton->setFocusPolicy(Qt::NoFocus);
    m_lockBevelButton->setIcon(Pictures::closeLock());
    anchors->add(m_lockBevelButton, Edge::Right | Edge::Bottom);

    // Armed by the hand-over, which switches it to single shot and starts it.
    m_clipReadyTimer = new QTimer(this);
    m_clipReadyTimer->setObjectName(QStringLiteral("ClipReadyTimer"));
    m_clipReadyTimer->setInterval(ClipReadyPeriodMs);
    m_clipReadyTimer->setSingleShot(true);
    connect(m_clipReadyTimer, &QTimer::timeout, this, &SentenceWindow::ClipReadyTimer_Action);

    LockBevelButton_Open();
    if (App::instance())
        App().RegisterWindow(this);
}

SentenceWindow::~SentenceWindow() = default;

void SentenceWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void SentenceWindow::ShowTargetProcessName()
{
    if (App::instance() && App().pPrefs)
        m_targetProcNameField->setText(App().pPrefs->GetTargetProcessName());
}

void SentenceWindow::ClipReadyTimer_Action()
{
    m_targetProcNameField->setText(QString());
}

void SentenceWindow::LockBevelButton_Open()
{
    m_lockBevelButton->hide();
}

bool SentenceWindow::Event_CancelClose(bool appQuitting)
{
    if (appQuitting || !App::instance())
        return false;
    if (App().WindowCount() < 2) {
        App().DoQuit();
        return true;
    }
    hide();
    QWidget *front = App().Window(0);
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
