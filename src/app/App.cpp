#include "app/App.h"

#include "app/EndOfLine.h"
#include "app/Menu.h"
#include "app/PreferencesStore.h"
#include "app/ShellTexts.h"
#include "app/UiServices.h"
#include "app/WaitMessagesWindow.h"
#include "app/WindowList.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

class App *App::s_instance = nullptr;

App::App(UiServices &ui, QObject *parent)
    : QObject(parent), programFolder(QCoreApplication::applicationDirPath()), m_ui(ui)
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    m_windowList = std::make_unique<WindowList>();
    // Queued: the check runs once the window that went away has finished
    // closing, and not at all when the application object is gone by then.
    connect(m_windowList.get(), &WindowList::windowWentAway, this, &App::checkForOrphanedRun, Qt::QueuedConnection);
}

App::~App()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QString App::PreferencesFolder() const
{
    return QDir::homePath();
}

std::unique_ptr<PreferencesClass> App::ReadPrefs()
{
    const VersionInfo running = pVersionInfo ? *pVersionInfo : VersionInfo();
    const QString home = PreferencesFolder();
    PreferencesLoad load = PreferencesStore::ReadPrefs(home, running);
    // Without a home folder the flag stays as it was: no first-launch chooser.
    if (!home.isEmpty())
        pFirstLaunchNewVersion = load.firstLaunchNewVersion;
    return std::move(load.prefs);
}

bool App::SavePrefs(const PreferencesClass &prefs)
{
    const VersionInfo running = pVersionInfo ? *pVersionInfo : VersionInfo();
    const QString home = PreferencesFolder();
    // Without a home folder there is nothing to write to, and no file to name.
    if (home.isEmpty())
        return false;
    if (PreferencesStore::SavePrefs(home, prefs, running))
        return true;
    ui().msgBox(ShellTexts::PrefsNotSaved + Platform::EndOfLine +
                QDir::toNativeSeparators(PreferencesStore::prefsFile(home)));
    return false;
}

QWidget *App::Window(int index) const
{
    return m_windowList->window(index);
}

int App::WindowCount() const
{
    return m_windowList->count();
}

void App::RegisterWindow(QWidget *window)
{
    m_windowList->add(window);
    // Every main window shows the program's menu bar.
    Menu::InstallOn(window);
}

void App::UnregisterWindow(QWidget *window)
{
    m_windowList->remove(window);
}

void App::DoEvents(qint64 milliseconds)
{
    // Events handled here may call DoEvents again (a timer, a click that
    // starts another long job); running a second loop inside the first would
    // let the outer caller's work interleave with itself.
    if (m_inDoEvents)
        return;
    m_inDoEvents = true;
    // While the wait window stands, the teacher's keys and clicks wait for
    // the work to end, and reach the window they were meant for then.
    const QEventLoop::ProcessEventsFlags which =
        WaitMessagesWindow::isShown() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    if (milliseconds < 0)
        QCoreApplication::processEvents(which);
    else
        QCoreApplication::processEvents(which, int(qMin<qint64>(milliseconds, INT_MAX)));
    m_inDoEvents = false;
}
