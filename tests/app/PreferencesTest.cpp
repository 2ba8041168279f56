/*
 * Tests reading and saving the preferences file through PreferencesStore and PreferencesClass in a
 * temporary home folder. ReadPrefs takes this version's file, or else the previous version's, and
 * parses its key=value lines into a PreferencesClass. It also reports whether the saved version
 * differs from the running one, while SavePrefs writes one Version line and nine property lines.
 * The cases fix the parsing rules: exact-text booleans, truncated and range-checked numbers,
 * untrimmed values, stopping at the first empty line, and LF, CRLF or CR line ends. Every
 * comparison goes through dump, so a mismatch shows all properties at once.
 */
#include "app/PreferencesClass.h"
#include "app/PreferencesStore.h"
#include "app/VersionInfo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// This version's preferences file, inside the home folder passed to ReadPrefs and SavePrefs.
const QString kCurrentFile = QStringLiteral("de.quorvel.kv11.prf");
// The previous version's file, named with a leading dot. Reading falls back to it and may create
// it empty, but no test sees anything written into it.
const QString kPreviousFile = QStringLiteral(".de.quorvel.kv10.prf");

// Spells a bool with the same words the file uses, so dump lines read like file lines.
QString yesNo(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Every property in one text, so that a failed comparison shows them all.
QString dump(const PreferencesClass &p)
{
    return QStringList{QStringLiteral("Connection=") + p.GetConnectionType(),
                       QStringLiteral("LastClass=") + QString::number(p.GetLastClass()),
                       QStringLiteral("LinkLocked=") + yesNo(p.GetLinkLocked()),
                       QStringLiteral("TargetProcessname=") + p.GetTargetProcessName(),
                       QStringLiteral("TargetProcessCreator=") + p.GetTargetProcessCreator(),
                       QStringLiteral("ListFontName=") + p.GetListFontName(),
                       QStringLiteral("ListFontSize=") + QString::number(p.GetListFontSize()),
                       QStringLiteral("SentencesDBName=") + p.GetSentencesDBName(),
                       QStringLiteral("UseDuForm=") + yesNo(p.GetUseDu()),
                       QStringLiteral("VersionLastSaved=") + p.GetVersionLastSaved()}
        .join(u'\n');
}

// Gives nullopt when the file cannot be opened, which lets a comparison tell a missing file from
// an empty one.
std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A failed ASSERT_TRUE returns only from this helper; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The exact text SavePrefs writes for default preferences with the default VersionInfo: a Version
// line and nine properties, each ending in a line feed.
const QByteArray kDefaultFile = "Version=11.5\n"
                                "Connection=ConnectGeneric\n"
                                "LastClass=1\n"
                                "TargetProcessname=\n"
                                "TargetProcessCreator=\n"
                                "LinkLocked=false\n"
                                "ListFontName=System\n"
                                "ListFontSize=13\n"
                                "SentencesDBName=Zuveruzirodereruzed2010.rbd\n"
                                "UseDuForm=false\n";

} // namespace

TEST(PreferencesFile, ReadingTakesTheLinesOfTheRightFile)
{
    using Expect = void (*)(PreferencesClass &);
    struct Case {
        const char *name;
        const char *current;  // this version's file, nullptr when missing
        const char *previous; // the previous version's file, nullptr when missing
        // Each case applies its changes to a default PreferencesClass, so it lists only what
        // differs from the defaults.
        Expect expect;        // the changes against the defaults
        // True when the version read differs from the running one, including when no file or no
        // Version line was read.
        bool firstLaunch;
    };
    const Case cases[] = {
        {"neither file", nullptr, nullptr, [](PreferencesClass &) {}, true},
        {"only the previous version's file", nullptr,
         "Version=10.3\nLastClass=4\nUseDuForm=true\nSentencesDBName=/srv/alt.rbd\n",
         [](PreferencesClass &p) {
             p.pLastClass = 4;
             p.pUseDuSentences = true;
             p.pSentencesDBName = "/srv/alt.rbd";
             // The previous version's Version line is taken as the version last saved.
             p.pVersionLastSaved = "10.3";
         },
         true},
        {"this version's file wins", "Version=11.5\nLastClass=6\n", "Version=10.3\nLastClass=4\n",
         [](PreferencesClass &p) {
             p.pLastClass = 6;
             // This version's file wins wholly: the previous file's LastClass of 4 is not merged
             // in.
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"older version", "Version=11.4\n", nullptr, [](PreferencesClass &p) { p.pVersionLastSaved = "11.4"; }, true},
        {"version compared as text", "Version=11.50\n", nullptr,
         [](PreferencesClass &p) { p.pVersionLastSaved = "11.50"; }, true},
        {"no version line", "LastClass=2\n", nullptr, [](PreferencesClass &p) { p.pLastClass = 2; }, true},
        {"custom connection", "Version=11.5\nConnection=ConectCustom\n", nullptr,
         [](PreferencesClass &p) {
             // The value is kept as read. In the next case a later ConnectCustom line leaves the
             // connection at its default, and since the last of repeated keys wins, only this
             // one-n spelling is kept.
             p.pConnectionType = "ConectCustom";
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"connection spelled with two n", "Version=11.5\nConnection=ConectCustom\nConnection=ConnectCustom\n", nullptr,
         [](PreferencesClass &p) { p.pVersionLastSaved = "11.5"; }, false},
        {"only the exact word true is true",
         "Version=11.5\nLinkLocked=true\nUseDuForm=true\nLinkLocked=yes\nUseDuForm=TRUE\n", nullptr,
         [](PreferencesClass &p) { p.pVersionLastSaved = "11.5"; }, false},
        {"empty value and no = give false", "Version=11.5\nLinkLocked=true\nUseDuForm=true\nLinkLocked=\nUseDuForm\n",
         nullptr, [](PreferencesClass &p) { p.pVersionLastSaved = "11.5"; }, false},
        {"blanks are never trimmed",
         "Version=11.5\nLinkLocked=true\n LinkLocked=false\nLinkLocked =false\nUseDuForm=true \nListFontName= Arial\n",
         nullptr,
         [](PreferencesClass &p) {
             // Only the exact key at the start of a line counts, so " LinkLocked" and "LinkLocked
             // " are unknown keys. "true " with a blank is not true, so LinkLocked stays true and
             // UseDuForm falls back to false.
             p.pLinkLocked = true;
             p.pListFontName = " Arial";
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"numbers truncated", "Version=11.5\nLastClass=7.9\nListFontSize=12.5pt\n", nullptr,
         [](PreferencesClass &p) {
             // Numbers are read up to the first character that cannot continue them and then
             // truncated: 7.9 gives 7, and "12.5pt" gives 12.
             p.pLastClass = 7;
             p.pListFontSize = 12;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"class out of range kept, a list font size nobody can choose is the default",
         "Version=11.5\nLastClass=25\nListFontSize=-3\n", nullptr,
         [](PreferencesClass &p) {
             // LastClass takes any number, even 25. ListFontSize -3 is not a choosable size, so
             // the default of 13 stays.
             p.pLastClass = 25;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"list font sizes outside the choosable sizes",
         "Version=11.5\nListFontSize=100000\nListFontSize=2147483648\nListFontSize=15\nListFontSize=24\n"
         "ListFontSize=7\n",
         nullptr, [](PreferencesClass &p) { p.pVersionLastSaved = "11.5"; }, false},
        {"a choosable list font size is kept", "Version=11.5\nListFontSize=8\n", nullptr,
         [](PreferencesClass &p) {
             // 8 is choosable and kept. In the case before, none of 100000, 2147483648, 15, 24 or
             // 7 is choosable, so the size there stays 13.
             p.pListFontSize = 8;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"number key without =", "Version=11.5\nLastClass\nListFontSize=abc\n", nullptr,
         [](PreferencesClass &p) {
             // A number key without = gives LastClass 0 instead of its default 1. ListFontSize=abc
             // reads as 0, which is not choosable, so 13 stays.
             p.pLastClass = 0;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"huge numbers", "Version=11.5\nLastClass=1e30\nListFontSize=99999999999999999999999\n", nullptr,
         [](PreferencesClass &p) {
             // 1e30 gives 1 because the exponent is not read. The oversized font size is not
             // choosable either, which leaves 13.
             p.pLastClass = 1;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"empty line ends the preferences", "Version=11.5\nLastClass=4\n\nUseDuForm=true\nListFontSize=20\n", nullptr,
         [](PreferencesClass &p) {
             // Reading stops at the first empty line, so UseDuForm and ListFontSize after it are
             // ignored. In the next case an empty first line leaves every default and counts as a
             // first launch.
             p.pLastClass = 4;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"empty first line", "\nVersion=11.5\nLastClass=4\n", nullptr, [](PreferencesClass &) {}, true},
        {"path holding =", "Version=11.5\nSentencesDBName=/home/u/a=b/Zuveruzirodereruzed2010.rbd\n", nullptr,
         [](PreferencesClass &p) {
             // Only the first = splits key from value, so a path holding = is kept whole.
             p.pSentencesDBName = "/home/u/a=b/Zuveruzirodereruzed2010.rbd";
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"repeated key, unknown keys", "LastClass=3\nFoo=bar\n# Kommentar\nVersion=11.5\nLastClass=8\n", nullptr,
         [](PreferencesClass &p) {
             // The last of repeated keys wins, even when the first one comes before the Version
             // line; unknown keys and the # line are skipped.
             p.pLastClass = 8;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"no line feed after the last line", "Version=11.5\nUseDuForm=true", nullptr,
         [](PreferencesClass &p) {
             // A last line without a line feed is still read.
             p.pUseDuSentences = true;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"UTF-8 text values",
         "Version=11.5\nSentencesDBName=/home/j\xc3\xbcrgen/S\xc3\xa4tze.rbd\nTargetProcessname=Schreibprogramm\n"
         "TargetProcessCreator=MSWD\nListFontName=DejaVu Sans\n",
         nullptr,
         [](PreferencesClass &p) {
             // Values are decoded as UTF-8.
             p.pSentencesDBName = QString::fromUtf8("/home/j\xc3\xbcrgen/S\xc3\xa4tze.rbd");
             p.pTargetProcessname = "Schreibprogramm";
             p.pTargetProcessCreator = "MSWD";
             p.pListFontName = "DejaVu Sans";
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"CRLF line ends", "Version=11.5\r\nLastClass=4\r\nUseDuForm=true\r\n", nullptr,
         [](PreferencesClass &p) {
             p.pLastClass = 4;
             p.pUseDuSentences = true;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"CRLF with an empty line", "Version=11.5\r\nLastClass=4\r\n\r\nUseDuForm=true\r\n", nullptr,
         [](PreferencesClass &p) {
             // An empty CRLF line ends the preferences just as an empty LF line does.
             p.pLastClass = 4;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"CR line ends", "Version=11.5\rLastClass=4\rUseDuForm=true", nullptr,
         [](PreferencesClass &p) {
             // A lone CR ends a line too, and the last line needs no line end.
             p.pLastClass = 4;
             p.pUseDuSentences = true;
             p.pVersionLastSaved = "11.5";
         },
         false},
        {"CR with an empty line", "Version=11.5\rLastClass=4\r\rUseDuForm=true\r", nullptr,
         [](PreferencesClass &p) {
             p.pLastClass = 4;
             p.pVersionLastSaved = "11.5";
         },
         false},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh home folder, so no file carries over to the next case.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString currentPath = home.filePath(kCurrentFile);
        const QString previousPath = home.filePath(kPreviousFile);
        if (c.current)
            writeFile(currentPath, c.current);
        if (c.previous)
            writeFile(previousPath, c.previous);

        // VersionInfo() is the running version. Its major.minor matches the 11.5 Version lines,
        // which is why those cases are no first launch while 11.4 and 11.50 are.
        const PreferencesLoad load = PreferencesStore::ReadPrefs(home.path(), VersionInfo());

        ASSERT_TRUE(load.prefs);
        PreferencesClass expected;
        c.expect(expected);
        EXPECT_EQ(dump(*load.prefs).toStdString(), dump(expected).toStdString());
        EXPECT_EQ(load.firstLaunchNewVersion, c.firstLaunch);

        // Reading never writes a preference: this version's file stays as it
        // was, and the previous version's is at most created empty.
        EXPECT_EQ(fileBytes(currentPath), c.current ? std::optional<QByteArray>(c.current) : std::nullopt);
        // The previous version's file appears, empty, only in the case with neither file.
        if (c.previous)
            EXPECT_EQ(fileBytes(previousPath), QByteArray(c.previous));
        else if (c.current)
            EXPECT_FALSE(QFile::exists(previousPath));
        else
            EXPECT_EQ(fileBytes(previousPath), QByteArray());
    }
}

TEST(PreferencesFile, SavingTheDefaultsWritesExactlyTheTenLines)
{
    QTemporaryDir home;
    // SavePrefs needs no earlier read and reports success as a bool.
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), PreferencesClass(), VersionInfo()));

    EXPECT_EQ(fileBytes(home.filePath(kCurrentFile)), kDefaultFile);
    // Nothing else is left in the folder: no temporary file, no old-version file.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kCurrentFile});
}

TEST(PreferencesFile, FirstStartThenSaveThenNextStart)
{
    QTemporaryDir home;
    const VersionInfo running;

    PreferencesLoad first = PreferencesStore::ReadPrefs(home.path(), running);
    ASSERT_TRUE(first.firstLaunchNewVersion);
    PreferencesClass &prefs = *first.prefs;
    prefs.SetConnectionType(QStringLiteral("ConectCustom"));
    prefs.SetLastClass(0);
    prefs.SetLinkLocked(true);
    prefs.SetTargetProcessname(QString::fromUtf8("Textverarbeitung für Zeugnisse"));
    prefs.SetTargetProcessCreator(QStringLiteral("MSWD"));
    prefs.SetListFontName(QStringLiteral("DejaVu Sans"));
    prefs.SetListFontSize(18);
    // Non-ASCII text and an = inside a value check that the saved file reads back unchanged.
    prefs.SetSentencesDBName(QString::fromUtf8("/home/u/Sätze=neu/Zuveruzirodereruzed2010-Schweiz.rbd"));
    prefs.SetUseDu(true);
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, running));

    const PreferencesLoad second = PreferencesStore::ReadPrefs(home.path(), running);
    EXPECT_FALSE(second.firstLaunchNewVersion);
    // The saved file carries the running version 11.5 as its Version line, so the expected
    // preferences take it before the comparison.
    prefs.SetVersionLastSaved(QStringLiteral("11.5"));
    EXPECT_EQ(dump(*second.prefs).toStdString(), dump(prefs).toStdString());
    // The previous version's file, created empty at the first start, is never written.
    EXPECT_EQ(fileBytes(home.filePath(kPreviousFile)), QByteArray());

    // A later save replaces the whole file, even with shorter values.
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), PreferencesClass(), running));
    EXPECT_EQ(fileBytes(home.filePath(kCurrentFile)), kDefaultFile);
}

TEST(PreferencesFile, OnlyMajorAndMinorVersionDecideAFirstLaunch)
{
    // A bug-fix release of 11.5; only its major part 11 and minor part 5 take part in the
    // comparison.
    const VersionInfo bugFixRelease(QStringLiteral("11.5.9"), QStringLiteral("11"), QStringLiteral("5"),
                                    QStringLiteral("9"), QStringLiteral("11.5.9"));
    // A release with no minor part, saved as 12.0 as the next check shows.
    const VersionInfo nextRelease(QStringLiteral("12"), QStringLiteral("12"), QString(), QString(),
                                  QStringLiteral("12"));
    QTemporaryDir home;
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), PreferencesClass(), nextRelease));
    EXPECT_TRUE(fileBytes(home.filePath(kCurrentFile)).value_or(QByteArray()).startsWith("Version=12.0\n"));

    const PreferencesLoad byNext = PreferencesStore::ReadPrefs(home.path(), nextRelease);
    EXPECT_FALSE(byNext.firstLaunchNewVersion);
    // Read by the running 11.5, the file saved by 12.0 counts as a first launch, and 12.0 is still
    // reported as the version last saved.
    const PreferencesLoad byOlder = PreferencesStore::ReadPrefs(home.path(), VersionInfo());
    EXPECT_TRUE(byOlder.firstLaunchNewVersion);
    EXPECT_EQ(byOlder.prefs->GetVersionLastSaved(), u"12.0");

    PreferencesClass saved115;
    saved115.SetVersionLastSaved(QStringLiteral("11.5"));
    // 11.5 equals 11.5.9 because the bug-fix part is ignored, but it does not equal 12.
    EXPECT_TRUE(saved115.AppVersionEqualToVersionLastSaved(bugFixRelease));
    EXPECT_FALSE(saved115.AppVersionEqualToVersionLastSaved(nextRelease));
}

TEST(PreferencesFile, WithoutAUsableHomeFolderNothingIsWritten)
{
    // An empty home path gives default preferences and no first launch, and saving to it fails.
    const PreferencesLoad noHome = PreferencesStore::ReadPrefs(QString(), VersionInfo());
    ASSERT_TRUE(noHome.prefs);
    EXPECT_EQ(dump(*noHome.prefs).toStdString(), dump(PreferencesClass()).toStdString());
    EXPECT_FALSE(noHome.firstLaunchNewVersion);
    EXPECT_FALSE(PreferencesStore::SavePrefs(QString(), PreferencesClass(), VersionInfo()));

    // A "home folder" that is a plain file, and a preferences "file" that is a
    // folder: saving reports the failure (permissions would not stop root).
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
    writeFile(notAFolder, "x");
    // With a plain file as the home folder, saving fails and reading falls back to the defaults.
    EXPECT_FALSE(PreferencesStore::SavePrefs(notAFolder, PreferencesClass(), VersionInfo()));
    const PreferencesLoad fromFile = PreferencesStore::ReadPrefs(notAFolder, VersionInfo());
    EXPECT_EQ(dump(*fromFile.prefs).toStdString(), dump(PreferencesClass()).toStdString());

    // A folder stands where this version's file belongs: saving cannot replace it, and reading
    // gives defaults and a first launch, as when no file exists.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kCurrentFile));
    EXPECT_FALSE(PreferencesStore::SavePrefs(dir.path(), PreferencesClass(), VersionInfo()));
    const PreferencesLoad fromFolder = PreferencesStore::ReadPrefs(dir.path(), VersionInfo());
    EXPECT_EQ(dump(*fromFolder.prefs).toStdString(), dump(PreferencesClass()).toStdString());
    EXPECT_TRUE(fromFolder.firstLaunchNewVersion);
}

TEST(PreferencesFile, WriteReportsAStreamThatTakesNothing)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QTextStream stream(&readOnly);
    // Write returns false when the stream's device is read-only and takes no bytes.
    EXPECT_FALSE(PreferencesClass().Write(stream, VersionInfo()));
}

TEST(PreferencesFile, PrefsFileIsThisVersionsOrElseThePreviousOne)
{
    QTemporaryDir home;
    const QString current = home.filePath(kCurrentFile);
    const QString previous = home.filePath(kPreviousFile);

    // An empty home folder gives an empty path.
    EXPECT_EQ(PreferencesClass::getPrefsFile(QString()), QString());
    EXPECT_EQ(PreferencesClass::getPrefsFile(home.path()), previous); // even when missing
    writeFile(previous, "");
    EXPECT_EQ(PreferencesClass::getPrefsFile(home.path()), previous);
    writeFile(current, "");
    // Once this version's file exists it is chosen, even when it is empty.
    EXPECT_EQ(PreferencesClass::getPrefsFile(home.path()), current);
}
