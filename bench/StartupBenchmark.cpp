// Start-up, measured from outside: the time from starting a process to the
// first picture of its window, for the program on the sample database (the
// sentence window with its lists filled) and for a bare Qt window in the same
// run. Each probe prints the monotonic clock at its first picture; the
// benchmark reads the same clock just before it starts the process.
#include "StartupBenchmark.h"

#include "BenchmarkSupport.h"

#include "app/PreferencesClass.h"
#include "app/PreferencesStore.h"
#include "app/VersionInfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

namespace {

// A home folder whose preferences name the sample database, so that the
// program starts straight into the sentence window as on a teacher's second
// day: no first-launch chooser, no file dialog.
class StartupHome {
public:
    StartupHome()
    {
        PreferencesClass prefs;
        prefs.SetSentencesDBName(
            QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd")));
        PreferencesStore::SavePrefs(m_folder.path(), prefs, VersionInfo());
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// Starts `program` and returns the seconds to its first picture, or a
// negative number (with the reason in `failure`) when it printed none.
double secondsToFirstPicture(const QString &program, const QString &home, std::string &failure)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);

    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(program, {});
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        failure = "no first picture within 30 s: " + program.toStdString();
        return -1;
    }
    bool isNumber = false;
    const qint64 painted = process.readAllStandardOutput().trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        failure = program.toStdString() + " ended without a picture: " + process.readAllStandardError().toStdString();
        return -1;
    }
    return double(painted - std::chrono::duration_cast<std::chrono::nanoseconds>(started).count()) / 1e9;
}

void measureStartup(benchmark::State &state, const char *program)
{
    static StartupHome home;
    for (auto _ : state) {
        std::string failure;
        const double seconds = secondsToFirstPicture(QString::fromLocal8Bit(program), home.path(), failure);
        if (seconds < 0) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_Startup_Program(benchmark::State &state)
{
    measureStartup(state, KELVARO_STARTUP_PROBE);
}

void BM_Startup_BareQtWindow(benchmark::State &state)
{
    measureStartup(state, KELVARO_BARE_WINDOW_PROBE);
}

BENCHMARK(BM_Startup_BareQtWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Startup_Program)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

void printStartupSummary(const MedianReporter &reporter)
{
    const double program = reporter.median("BM_Startup_Program");
    const double bare = reporter.median("BM_Startup_BareQtWindow");
    if (program < 0 || bare <= 0)
        return;
    std::printf("\nStart-up to the first picture of the window:\n");
    std::printf("  (c) program, sentence window filled:  %8.3f ms\n", program);
    std::printf("  (d) bare Qt window:                   %8.3f ms\n", bare);
    std::printf("  start-up ratio c/d:                   %8.3f      (target: 1.5 or below)\n", program / bare);
}
