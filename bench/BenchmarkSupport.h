#pragma once

// What every benchmark program of the project shares: a UI seam that prints
// instead of asking, and a reporter that keeps the medians for the summary.

#include "app/UiServices.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// No dialog can be answered here: whatever the program would show is printed.
class ConsoleUi : public UiServices {
public:
    void msgBox(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showOKDialog(const QString &, const QString &text, const QString &) override { msgBox(text); }
    void showOKSheetDialog(const QString &, const QString &text, const QString &) override { msgBox(text); }
    int showMessageDialog(const MessageDialogRequest &request) override
    {
        msgBox(request.message + u' ' + request.explanation);
        return 1;
    }
    QString chooseOpenFile(const FileDialogRequest &) override { return {}; }
    QString chooseSaveFile(const FileDialogRequest &) override { return {}; }
    void beep() override {}
    void openUrl(const QString &) override {}
};

// Prints the usual table and keeps the medians for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    std::map<std::string, double> medians; // by benchmark name, in the run's time unit

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
                medians[run.run_name.function_name + '/' + run.run_name.args] = run.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of a benchmark by name, or -1 when it did not run. Of a
    // benchmark run with several arguments, by name without them the last
    // one run; name the argument ("250", "2500/1") for the one meant.
    double median(const char *name) const
    {
        const auto found = medians.find(name);
        return found == medians.end() ? -1.0 : found->second;
    }
    double median(const char *name, const std::string &args) const
    {
        const auto found = medians.find(name + ('/' + args));
        return found == medians.end() ? -1.0 : found->second;
    }
};

// Runs the benchmarks the command line selects, reporting to `reporter`.
// False, with nothing run, when the command line holds an unknown option.
inline bool runBenchmarks(int &argc, char **argv, MedianReporter &reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// The benchmarks build windows, which need a display: without one named, the
// offscreen platform is used. Closing a measured window must not end the run.
inline std::unique_ptr<QApplication> makeBenchmarkApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}
