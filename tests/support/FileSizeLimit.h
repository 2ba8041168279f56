#pragma once

#include <QMap>
#include <QString>

#include <sys/resource.h>

#include <functional>

// A disk that fills up half-way through a save, made without root and without
// a file system of its own: while a FileSizeRoom lives, no file of this
// process can grow past `bytes`. A write past that fails with EFBIG, as one on
// a full disk fails with ENOSPC; the signal such a write raises is ignored.
class FileSizeRoom {
public:
    explicit FileSizeRoom(long bytes);
    ~FileSizeRoom();
    FileSizeRoom(const FileSizeRoom &) = delete;
    FileSizeRoom &operator=(const FileSizeRoom &) = delete;

private:
    rlimit m_before{};
    void (*m_handlerBefore)(int) = nullptr;
};

// Runs `step` in a forked child process and returns what it returned (0 to
// 255), or -1 when the child did not end by itself: for a step that changes
// its process for good. Only for a step that hands no work to other threads:
// the child has no thread but its own. Whatever goes through the windows
// (whose painting uses threads) takes a child test program instead, see
// rerunThisTest.
int inChildProcess(const std::function<int()> &step);

// inChildProcess with room for `bytes`.
int underFileSizeLimit(long bytes, const std::function<int()> &step);

// Runs the current test once more, in a child test program whose
// rerunSetting() gives these settings. True when the child ran that test and
// it passed; `output` gets what the child printed.
bool rerunThisTest(const QMap<QString, QString> &settings, QString *output);

// In a child test program: the setting of this name; empty in the test
// program's own run.
QString rerunSetting(const QString &name);
