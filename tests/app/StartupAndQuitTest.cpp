// Start-up, closing and quitting, driven through the application object and
// the windows, with scripted dialogs.
#include "ShellFixture.h"

#include "app/AboutDialog.h"
#include "app/BackdropCanvas.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/FirstLaunchChooser.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// Shows a window and lets the platform activate it, so that it is in front.
template <class Window> Window *shown(Window *window)
{
    window->Show();
    // The activation arrives through the event loop, so it is let through before the caller reads
    // Window(0).
    QCoreApplication::processEvents();
    return window;
}

} // namespace

// One country choice: the segment clicked in the chooser and the bare file name it should store;
// PrintTo lets gtest print the case by its name.
struct CountryCase {
    const char *name;
    int segment;
    const char *databaseFile;
    friend void PrintTo(const CountryCase &c, std::ostream *out) { *out << c.name; }
};

class FirstStart : public ShellTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(FirstStart, ShowsTheChooserBeforeTheDatabaseOpensAndOpensTheChosenCountrysFile)
{
    // Both files lie in the working folder, where start-up looks up a bare name.
    makeDatabase(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
    makeDatabase(QStringLiteral("Zuveruzirodereruzed2010-Schweiz.rbd"));
    const QString chosen = folder.filePath(QLatin1String(GetParam().databaseFile));
    // The scripted UI calls this instead of running a real chooser. It checks that no database or
    // sentence window exists yet, then drives a real chooser to the parameter's segment and clicks
    // Weiter.
    ui.firstLaunchChooserAnswer = [this] {
        EXPECT_FALSE(app->pSentenceDB) << "the database was opened before the chooser";
        EXPECT_EQ(SentenceWindow::existing(), nullptr);
        FirstLaunchChooser chooser;
        chooser.show();
        chooser.CountrySegmentedButton()->segment(GetParam().segment)->click();
        chooser.DoneButton()->click();
    };

    app->Event_Open();

    EXPECT_EQ(ui.firstLaunchChoosers, 1);
    ASSERT_TRUE(app->pSentenceDB);
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    // The stored name is bare, and start-up runs in the test's folder, so the opened file is that
    // folder's absolute path to it.
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(chosen).absoluteFilePath());
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), QLatin1String(GetParam().databaseFile));
    EXPECT_FALSE(QFileInfo::exists(prefsFile())) << "the choice reaches the file when the program saves";
    EXPECT_TRUE(ui.openFileRequests.isEmpty());
    EXPECT_TRUE(ui.okDialogs.isEmpty());
    ASSERT_TRUE(SentenceWindow::existing());
    EXPECT_TRUE(SentenceWindow::existing()->isVisible());
    EXPECT_EQ(SentenceWindow::existing()->windowTitle(), u"Kelvaro - Satzbausteine");
    EXPECT_FALSE(app->pIsStartingUp);
    EXPECT_TRUE(quitCodes.isEmpty());
}

// The case name becomes the test name's suffix, as in
// Shell/FirstStart.ShowsTheChooserBeforeTheDatabaseOpensAndOpensTheChosenCountrysFile/Schweiz.
INSTANTIATE_TEST_SUITE_P(Shell, FirstStart,
                         ::testing::Values(CountryCase{"Deutschland", 0, "Zuveruzirodereruzed2010.rbd"},
                                           CountryCase{"Schweiz", 1, "Zuveruzirodereruzed2010-Schweiz.rbd"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShellTest, AStartOfTheSameVersionShowsNoChooser)
{
    startUp();
    EXPECT_EQ(ui.firstLaunchChoosers, 0);
    EXPECT_TRUE(SentenceWindow::existing()->isVisible());
}

// With prefsOfThisVersion set, the preferences name a file that is never created; without it there
// are no preferences, so the chooser is shown once and the name it leaves leads nowhere in the
// working folder.
struct MissingDatabaseCase {
    const char *name;
    bool prefsOfThisVersion;
    friend void PrintTo(const MissingDatabaseCase &c, std::ostream *out) { *out << c.name; }
};

class MissingDatabase : public ShellTest, public ::testing::WithParamInterface<MissingDatabaseCase> {};

TEST_P(MissingDatabase, SaysSoOnceAndQuitsWithExitCodeZeroAfterWritingThePreferences)
{
    if (GetParam().prefsOfThisVersion)
        writePrefs(folder.filePath(QStringLiteral("fehlt.rbd")));

    app->Event_Open();

    EXPECT_EQ(ui.firstLaunchChoosers, GetParam().prefsOfThisVersion ? 0 : 1);
    // The outcome is the same either way: one offer to pick the file, one OK dialog, then a single
    // quit request with code 0 and no sentence window.
    EXPECT_EQ(ui.openFileRequests.size(), 1) << "the user is offered to pick the database";
    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, u"Doveduduzodezedozuv nicht gefunden!");
    EXPECT_EQ(ui.okDialogs[0].text, u"Die Datenbank mit den Doveduduzodezedozuv wurde nicht gefunden!");
    EXPECT_EQ(ui.okDialogs[0].caption, u"");
    EXPECT_FALSE(ui.okDialogs[0].sheet);
    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_EQ(SentenceWindow::existing(), nullptr);
    // The preferences file exists although the quit was only recorded, so the quit path writes it
    // before asking to quit.
    EXPECT_TRUE(QFileInfo::exists(prefsFile()));
    EXPECT_FALSE(app->pIsStartingUp);
}

INSTANTIATE_TEST_SUITE_P(Shell, MissingDatabase,
                         ::testing::Values(MissingDatabaseCase{"PrefsNameAMissingFile", true},
                                           MissingDatabaseCase{"FirstStartChooserLeftAsItWas", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShellTest, QuitClosesTheWindowsAndTheDatabaseAndWritesThePreferencesOnce)
{
    startUp();
    // The file is removed first, so its reappearance proves that the quit wrote it.
    QFile::remove(prefsFile());
    // A hidden about box adds a window that quitting has to close.
    AboutDialog::instance();

    app->DoQuit();
    // A second DoQuit while already quitting must not record a second exit code.
    app->DoQuit();

    EXPECT_EQ(quitCodes, QList<int>{0}) << "a second quit request is the same as the first";
    EXPECT_FALSE(app->pSentenceDB->isConnected());
    EXPECT_TRUE(app->pSentenceDB) << "the property keeps the closed connection";
    EXPECT_TRUE(QFileInfo::exists(prefsFile()));
    EXPECT_FALSE(SentenceWindow::existing()->isVisible());
    EXPECT_TRUE(app->pAppIsQuitting);
    EXPECT_TRUE(ui.messageDialogs.isEmpty());
}

// The preferences keep the sample database by its bare name, and a teacher
// starts the program from anywhere (a launcher, a terminal at home): it finds
// the sample where the program lies, built or installed, and offers the
// chooser there when a name is nowhere.
struct ProgramLayoutCase {
    const char *name;
    bool thisBuild; // the build these tests belong to, else a layout made here
    const char *programFolder;
    const char *databaseFolder;
    friend void PrintTo(const ProgramLayoutCase &c, std::ostream *out) { *out << c.name; }
};

class StartFromAnotherFolder : public ShellTest, public ::testing::WithParamInterface<ProgramLayoutCase> {
protected:
    static constexpr const char *Sample = "Zuveruzirodereruzed2010.rbd";

    QString root() const
    {
        // For this build the root is the parent of the build's sample data folder; for the other
        // cases it is the temporary layout folder.
        return GetParam().thisBuild ? QDir::cleanPath(QStringLiteral(KELVARO_SAMPLE_DATA_DIR "/..")) : layout.path();
    }
    QString databaseFolder() const { return QDir(root()).filePath(QLatin1String(GetParam().databaseFolder)); }

    // The program lies in its folder with the German sample where it
    // belongs; the working folder stays empty.
    void layOut()
    {
        // For the layouts made here, the program and database folders are created and the sample
        // file is copied in; this build's layout already exists.
        if (!GetParam().thisBuild) {
            ASSERT_TRUE(QDir(root()).mkpath(QLatin1String(GetParam().programFolder)));
            ASSERT_TRUE(QDir(root()).mkpath(QLatin1String(GetParam().databaseFolder)));
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QLatin1String(Sample)),
                                    QDir(databaseFolder()).filePath(QLatin1String(Sample))));
        }
        // Start-up is pointed at the program folder; the working folder is checked empty, so
        // finding the file there cannot explain the result.
        app->programFolder = QDir(root()).filePath(QLatin1String(GetParam().programFolder));
        ASSERT_TRUE(QDir(folder.path()).isEmpty());
    }

    QTemporaryDir layout;
};

TEST_P(StartFromAnotherFolder, OpensTheBareSampleNameWithoutAsking)
{
    layOut();
    writePrefs(QLatin1String(Sample));

    app->Event_Open();

    EXPECT_TRUE(ui.openFileRequests.isEmpty());
    EXPECT_TRUE(ui.okDialogs.isEmpty());
    EXPECT_TRUE(quitCodes.isEmpty());
    ASSERT_TRUE(app->pSentenceDB->isConnected());
    // The file is found in the case's database folder beside the program: for BuildTree the
    // program lies in build/src and the file in build/data.
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QDir(databaseFolder()).filePath(QLatin1String(Sample)));
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), QLatin1String(Sample)) << "the bare name stays";
    ASSERT_TRUE(SentenceWindow::existing());
    EXPECT_TRUE(SentenceWindow::existing()->isVisible());

    // The preferences' folder icon shows where the database was found.
    PrefsDialog *dialog = PrefsDialog::instance();
    dialog->Show();
    settle();
    // A click on the folder icon opens the folder where the file was found, recorded as a file
    // URL.
    QTest::mouseClick(dialog->Canvas1(), Qt::LeftButton);
    EXPECT_EQ(ui.openedUrls, QStringList{QUrl::fromLocalFile(databaseFolder()).toString()});
}

TEST_P(StartFromAnotherFolder, OffersTheChooserAmongTheProgramsDatabasesWhenTheNameIsNowhere)
{
    layOut();
    writePrefs(QStringLiteral("Fehlt.rbd"));

    app->Event_Open();

    ASSERT_EQ(ui.openFileRequests.size(), 1);
    EXPECT_EQ(ui.openFileRequests[0].title, u"Datenbank auswählen...");
    // The picker opens in the program's database folder, even though the name was found nowhere.
    EXPECT_EQ(ui.openFileRequests[0].initialFolder, databaseFolder());
    // The scripted picker returns no file, so start-up gives up and asks to quit with code 0.
    EXPECT_EQ(quitCodes, QList<int>{0}) << "cancelled";
}

INSTANTIATE_TEST_SUITE_P(Shell, StartFromAnotherFolder,
                         ::testing::Values(ProgramLayoutCase{"ThisBuild", true, "src", "data"},
                                           ProgramLayoutCase{"BuildTree", false, "build/src", "build/data"},
                                           ProgramLayoutCase{"Install", false, "bin", "share/kelvaro"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct QuitAnswerCase {
    const char *name;
    // The answer is queued for the save question; going by the case names, -1 is Abbrechen, 1 is
    // Sichern and 0 is Nicht sichern, and only the 0 case expects the quit to go on.
    int answer;
    bool quits;
    friend void PrintTo(const QuitAnswerCase &c, std::ostream *out) { *out << c.name; }
};

class QuitWithUnsavedChanges : public ShellTest, public ::testing::WithParamInterface<QuitAnswerCase> {};

TEST_P(QuitWithUnsavedChanges, TheConductGradeWindowDecidesWhetherTheQuitGoesOn)
{
    startUp();
    QFile::remove(prefsFile());
    QPointer<HeadRatingWindow> conduct = shown(new HeadRatingWindow);
    // Marking the window changed makes it ask before it closes.
    conduct->dirty = true;
    // A plain pointer is kept for the comparison, because the QPointer turns null once the window
    // is deleted.
    const QWidget *asker = conduct;
    ui.messageDialogAnswers.enqueue(GetParam().answer);

    app->DoQuit();
    // settle runs the deferred delete, so a closed conduct-grade window shows up as a null
    // QPointer.
    settle();

    ASSERT_EQ(ui.messageDialogs.size(), 1);
    EXPECT_EQ(ui.messageDialogs[0].message, u"Änderungen sichern?");
    EXPECT_EQ(ui.messageDialogs[0].explanation,
              u"Das Dokument enthält ungesicherte Änderungen! Sollen diese vor dem Schließen gesichert werden?");
    EXPECT_EQ(ui.messageDialogs[0].actionCaption, u"Sichern");
    EXPECT_EQ(ui.messageDialogs[0].alternateCaption, u"Nicht sichern");
    EXPECT_EQ(ui.messageDialogs[0].cancelCaption, u"Abbrechen");
    EXPECT_EQ(ui.messageDialogs[0].window, asker) << "asked within the conduct-grade window";
    if (GetParam().quits) {
        EXPECT_EQ(quitCodes, QList<int>{0});
        EXPECT_FALSE(app->pSentenceDB->isConnected());
        EXPECT_TRUE(QFileInfo::exists(prefsFile()));
        EXPECT_TRUE(conduct.isNull()) << "the conduct-grade window closed";
    } else {
        EXPECT_TRUE(quitCodes.isEmpty());
        EXPECT_TRUE(app->pSentenceDB->isConnected()) << "a refused quit leaves the database open";
        EXPECT_FALSE(app->pAppIsQuitting);
        ASSERT_FALSE(conduct.isNull());
        EXPECT_TRUE(conduct->isVisible());
        EXPECT_TRUE(SentenceWindow::existing()->isVisible()) << "nothing was closed";
        EXPECT_FALSE(QFileInfo::exists(prefsFile()));
        // Asked again, the user may still quit.
        ui.messageDialogAnswers.enqueue(0);
        app->DoQuit();
        EXPECT_EQ(quitCodes, QList<int>{0});
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, QuitWithUnsavedChanges,
                         ::testing::Values(QuitAnswerCase{"Abbrechen", -1, false},
                                           QuitAnswerCase{"SichernButNeverSaved", 1, false},
                                           QuitAnswerCase{"NichtSichern", 0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShellTest, CloseWithTheSentenceWindowInFrontAndOnlyTheHiddenAboutBoxBesidesQuits)
{
    startUp();
    AboutDialog::instance();
    // The two windows are the sentence window and the hidden about box.
    ASSERT_EQ(app->WindowCount(), 2);
    ASSERT_EQ(app->Window(0), SentenceWindow::existing());

    // With the sentence window in front and only the hidden box besides, closing it quits instead
    // of hiding it.
    app->DoCloseWindow();

    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_FALSE(SentenceWindow::existing()->isVisible());
}

TEST_F(ShellTest, CloseWithTheSentenceWindowAsTheOnlyWindowQuitsAtOnce)
{
    startUp();
    AboutDialog *about = AboutDialog::instance();
    about->show();
    // OK closes the box; settle runs its deferred delete, after which it no longer counts.
    about->OKButton()->click();
    settle();
    ASSERT_EQ(app->WindowCount(), 1) << "a closed about box no longer counts";

    app->DoCloseWindow();

    EXPECT_EQ(quitCodes, QList<int>{0});
}

TEST_F(ShellTest, CloseWithAConductGradeWindowInFrontClosesOnlyThatWindow)
{
    startUp();
    AboutDialog::instance();
    QPointer<HeadRatingWindow> conduct = shown(new HeadRatingWindow);
    conduct->dirty = true;
    ui.messageDialogAnswers.enqueue(0); // "Nicht sichern"
    // The window just shown is in front, so the close is aimed at it.
    ASSERT_EQ(app->Window(0), conduct.data());

    app->DoCloseWindow();
    settle();

    EXPECT_EQ(ui.messageDialogs.size(), 1) << "the window asked about its changes first";
    EXPECT_TRUE(conduct.isNull());
    EXPECT_TRUE(quitCodes.isEmpty());
    EXPECT_TRUE(SentenceWindow::existing()->isVisible());
    // Once the conduct-grade window is gone, the sentence window is in front again and the
    // database stays open.
    EXPECT_EQ(app->Window(0), SentenceWindow::existing());
    EXPECT_TRUE(app->pSentenceDB->isConnected());
}

TEST_F(ShellTest, ClosingTheSentenceWindowHidesItWhileAnotherWindowIsVisible)
{
    startUp();
    QPointer<HeadRatingWindow> conduct = shown(new HeadRatingWindow);
    // Shown second, the sentence window is the one in front.
    SentenceWindow *sentences = shown(SentenceWindow::existing());
    ASSERT_EQ(app->Window(0), sentences);

    // close() returns false because the sentence window refuses the close and hides itself while
    // another window is visible.
    EXPECT_FALSE(sentences->close()) << "the sentence window refuses and hides";
    settle();
    EXPECT_FALSE(sentences->isVisible());
    EXPECT_TRUE(quitCodes.isEmpty());
    EXPECT_EQ(app->Window(0), conduct.data());

    // Its last visible companion closed by its close box: with no window left
    // to bring anything back, the program quits instead of staying behind.
    conduct->close();
    settle();
    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_TRUE(QFileInfo::exists(prefsFile()));
}

TEST_F(ShellTest, ClosingTheOnlySentenceWindowByItsCloseBoxQuits)
{
    startUp();
    ASSERT_EQ(app->WindowCount(), 1);
    // The quit request is recorded during close() itself, so no settle is needed before the check.
    SentenceWindow::existing()->close();
    EXPECT_EQ(quitCodes, QList<int>{0});
}
