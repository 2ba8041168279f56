/*
 * Helpers for making a test fail as a full disk would, or for running it apart from the test
 * program. FileSizeRoom lowers the soft file size limit and ignores SIGXFSZ for its lifetime.
 * inChildProcess runs a step in a forked child and returns the child's exit code, and
 * underFileSizeLimit sets the room inside that child. rerunThisTest starts the test binary again
 * on the current test alone, handing settings over as prefixed environment variables that
 * rerunSetting reads back.
 */
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kSettingPrefix = QStringLiteral("KELVARO_RERUN_");
constexpr int kChildMilliseconds = 120000;

} // namespace

FileSizeRoom::FileSizeRoom(long bytes)
{
    // SIGXFSZ is ignored first so that a write past the limit returns EFBIG instead of ending the
    // process.
    m_handlerBefore = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit room = m_before;
    // Only rlim_cur changes and the hard limit kept in m_before stays, which is what lets the
    // destructor raise the limit back.
    room.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &room), 0);
}

FileSizeRoom::~FileSizeRoom()
{
    // Only the soft limit was lowered: anyone may raise it again.
    ::setrlimit(RLIMIT_FSIZE, &m_before);
    ::signal(SIGXFSZ, m_handlerBefore);
}

int inChildProcess(const std::function<int()> &step)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The child never returns into the test program, which would go on
        // with the next test; _exit runs none of its exit handlers twice.
        int result = 255;
        try {
            // Only the low 8 bits survive as an exit status, so a step returning 256 reports 0; an
            // exception leaves 255.
            result = step() & 0xff;
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    // Retries when a signal interrupts the wait; any other failure gives -1.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A child ended by a signal has no exit status and yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int underFileSizeLimit(long bytes, const std::function<int()> &step)
{
    // The limit is set inside the child, so the parent's limit is never touched.
    return inChildProcess([&] {
        FileSizeRoom room(bytes);
        return step();
    });
}

bool rerunThisTest(const QMap<QString, QString> &settings, QString *output)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = settings.begin(); it != settings.end(); ++it)
        environment.insert(kSettingPrefix + it.key(), it.value());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    // Two minutes at most; a child still running then is killed and reaped, and the rerun counts
    // as failed.
    const bool finished = child.waitForFinished(kChildMilliseconds);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    *output = QString::fromLocal8Bit(child.readAll());
    // A filter that matched nothing passes as well: the test must have run.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           output->contains(QStringLiteral("[  PASSED  ] 1 test."));
}

QString rerunSetting(const QString &name)
{
    return qEnvironmentVariable(qPrintable(kSettingPrefix + name));
}
