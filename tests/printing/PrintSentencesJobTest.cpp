#include "printing/PrintSentencesJob.h"

#include "FakeSpooler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString Printout = QStringLiteral("SATZLISTENDRUCK Kelvaro\nDatum: Montag, 5. Februar 2024\n\n"
                                        "Klasse: 1-4  Arbeit : Fleiß : Haus's\nStufe: 1\n1-1  Zügig.\n\n\n");

// Points TMPDIR somewhere else for the life of the object.
class TempFolderOverride {
public:
    explicit TempFolderOverride(const QString &folder) : m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", folder.toUtf8());
    }
    ~TempFolderOverride() { qputenv("TMPDIR", m_old); }

private:
    QByteArray m_old;
};

// lpr gets exactly one argument, the print file ".KV8-Satzliste.txt" in a
// folder of its own, holding the printout as UTF-8; file and folder are gone
// when the job returns. A temporary folder whose path holds a quote is no
// trouble, since no shell reads the path.
TEST(PrintSentencesJobTest, SpoolerGetsThePrintFileWhichIsGoneAfterwards)
{
    QTemporaryDir base;
    for (const QString &tempFolder : {QDir::tempPath(), base.filePath(QStringLiteral("it's $(tmp)"))}) {
        SCOPED_TRACE(tempFolder.toStdString());
        QDir().mkpath(tempFolder);
        const TempFolderOverride temp(tempFolder);
        FakeSpooler lpr;

        EXPECT_FALSE(PrintSentencesJob::print(Printout));

        const QStringList arguments = lpr.arguments();
        ASSERT_EQ(arguments.size(), 1);
        const QFileInfo file(arguments.first());
        EXPECT_EQ(file.fileName(), u".KV8-Satzliste.txt");
        EXPECT_TRUE(file.absolutePath().startsWith(QDir(tempFolder).canonicalPath()) ||
                    file.absolutePath().startsWith(tempFolder));
        EXPECT_NE(QDir(file.absolutePath()), QDir(tempFolder)) << "not in a folder of its own";
        EXPECT_EQ(lpr.printedBytes(), Printout.toUtf8());
        EXPECT_FALSE(file.exists());
        EXPECT_FALSE(QFileInfo::exists(file.absolutePath()));
    }
}

// What lpr says when it fails reaches the user with its exit code; the file
// is gone all the same. A missing lpr, one that fails without a word and one
// that never answers are reported too, never taken for a success.
TEST(PrintSentencesJobTest, SpoolerFailuresAreReported)
{
    struct Case {
        const char *name;
        FakeSpooler::Kind kind;
        int exitCode;
        QByteArray output;
        QString text;
    };
    const Case cases[] = {
        {"error with output", FakeSpooler::Kind::Recording, 3, "lpr: Fehler: kein Standardziel\n",
         QStringLiteral("lpr: Fehler: kein Standardziel\n\nFehlercode: 3")},
        {"error without output", FakeSpooler::Kind::Recording, 1, {}, QStringLiteral("Fehlercode: 1")},
        {"missing",
         FakeSpooler::Kind::Missing,
         0,
         {},
         QStringLiteral("Der Druckbefehl \"lpr\" konnte nicht ausgeführt werden. Ist ein Drucksystem installiert?")},
        {"hanging",
         FakeSpooler::Kind::Hanging,
         0,
         {},
         QStringLiteral("Der Druckbefehl \"lpr\" hat nicht geantwortet und wurde abgebrochen.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSpooler lpr(c.kind, c.exitCode, c.output);

        // Only the hanging lpr is waited for briefly.
        const int timeoutMs = c.kind == FakeSpooler::Kind::Hanging ? 300 : PrintSentencesJob::DefaultTimeoutMs;
        const auto failure = PrintSentencesJob::print(Printout, timeoutMs);

        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->header, u"Drucker meldet Fehler!");
        EXPECT_EQ(failure->text, c.text);
        if (lpr.ran()) {
            EXPECT_FALSE(QFileInfo::exists(lpr.arguments().first()));
        }
    }
}

// A spooler that floods its output is shown with its first 4 KiB only, and
// no character is cut in half there.
TEST(PrintSentencesJobTest, OnlyTheBeginningOfTheSpoolersWordsIsShown)
{
    QByteArray flood;
    while (flood.size() < 4096)
        flood += "<b>lpr</b>\n";
    struct Case {
        const char *name;
        QByteArray commands;
        QString output;
    } const cases[] = {
        {"30 MB", "yes '<b>lpr</b>' | head -c 31457280\nexit 5", QString::fromUtf8(flood.left(4096))},
        {"a character across the cut", "head -c 4095 /dev/zero | tr '\\0' x\nprintf '\\303\\244\\303\\244'\nexit 5",
         QString(4095, u'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSpooler lpr(FakeSpooler::Script{c.commands});

        const auto failure = PrintSentencesJob::print(Printout);

        ASSERT_TRUE(lpr.ran());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->header, u"Drucker meldet Fehler!");
        EXPECT_EQ(failure->text, c.output + QStringLiteral("\nFehlercode: 5"));
    }
}

// A spooler that reads its standard input (as lpr does when it is given no
// file) finds it at its end at once: the job is done long before its time
// limit, and nothing was fed to the spooler that way.
TEST(PrintSentencesJobTest, TheSpoolersStandardInputIsEmptyAndClosed)
{
    FakeSpooler lpr(FakeSpooler::Script{"cat > \"$(dirname \"$0\")/../input\""});

    const auto failure = PrintSentencesJob::print(Printout, 10000);

    EXPECT_FALSE(failure) << failure->text.toStdString();
    EXPECT_EQ(lpr.printedBytes(), Printout.toUtf8());
    QFile input(lpr.notePath(QStringLiteral("input")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    EXPECT_EQ(input.readAll(), QByteArray());
}

// Whether a process is there and not just a zombie waiting to be reaped.
bool processRuns(const QByteArray &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line.at(state) != 'Z';
}

// A spooler that does not answer in time is ended with everything it
// started: no helper of it is left behind.
TEST(PrintSentencesJobTest, AtTheTimeLimitTheSpoolersHelpersEndWithIt)
{
    FakeSpooler lpr(FakeSpooler::Script{"sleep 30 &\necho $! > \"$(dirname \"$0\")/../helper1\"\n"
                                        "sleep 30 &\necho $! > \"$(dirname \"$0\")/../helper2\"\nwait"});

    const auto failure = PrintSentencesJob::print(Printout, 500);

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, u"Der Druckbefehl \"lpr\" hat nicht geantwortet und wurde abgebrochen.");
    for (const char *note : {"helper1", "helper2"}) {
        QFile pidFile(lpr.notePath(QString::fromLatin1(note)));
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly)) << note;
        const QByteArray pid = pidFile.readAll();
        QDeadlineTimer gone(5000);
        while (processRuns(pid) && !gone.hasExpired())
            QThread::msleep(20);
        EXPECT_FALSE(processRuns(pid)) << note << " " << pid.constData();
    }
}

// An "lpr" in the folder the program was started in, reached through "." or
// an empty entry of PATH, is never run; the real one in an absolute folder is.
TEST(PrintSentencesJobTest, TheSpoolerIsLookedUpInAbsoluteFoldersOnly)
{
    QTemporaryDir startFolder;
    const QString trap = startFolder.filePath(QStringLiteral("trap-ran"));
    QFile planted(startFolder.filePath(QStringLiteral("lpr")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("#!/bin/sh\ntouch '" + trap.toUtf8() + "'\n");
    planted.close();
    planted.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(startFolder.path()).mkpath(QStringLiteral("bin"));
    QFile::copy(planted.fileName(), startFolder.filePath(QStringLiteral("bin/lpr")));

    const QString savedFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startFolder.path()));
    FakeSpooler absolute;
    const QByteArray absolutePath = qgetenv("PATH");
    const QByteArray absoluteFolder = absolutePath.left(absolutePath.indexOf(':'));
    struct Case {
        const char *path;
        bool prints;
    } const cases[] = {
        {".", false},
        {":bin:./bin", false},
        {".::bin:ABSOLUTE", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        QByteArray path = c.path;
        qputenv("PATH", path.replace("ABSOLUTE", absoluteFolder));
        const auto failure = PrintSentencesJob::print(Printout);
        EXPECT_EQ(!failure, c.prints);
        EXPECT_EQ(absolute.ran(), c.prints);
        EXPECT_FALSE(QFile::exists(trap));
    }
    qputenv("PATH", absolutePath);
    QDir::setCurrent(savedFolder);
}

// Without a temporary folder to write in, nothing reaches lpr.
TEST(PrintSentencesJobTest, NoTemporaryFolderNoPrint)
{
    QTemporaryDir base;
    const QString notAFolder = base.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const TempFolderOverride temp(notAFolder);
    FakeSpooler lpr;

    const auto failure = PrintSentencesJob::print(Printout);

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->header, u"Keine Schreiberlaubnis!");
    EXPECT_EQ(failure->text, u"Die temporäre Druckdatei konnte nicht angelegt werden");
    EXPECT_FALSE(lpr.ran());
}

} // namespace
