// "Sichern" in the preferences dialog: what reaches the preferences file,
// the sentence window and the database connection, and a database document
// handed to the program.
#include "PrefsDialogFixture.h"

#include "app/ExtendedEditField.h"
#include "app/ShellTexts.h"
#include "phrasing/PhrasingFixtures.h"
#include "phrasing/PhrasingTexts.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <unistd.h>

namespace {

// Class 7 of the German fixture shows "Konzentration : Ausdauer", which has
// sentences in both forms.
PreferencesClass classSeven()
{
    // Only the last class is set, so the database name stays at its default and start() puts the
    // German fixture database in.
    PreferencesClass prefs;
    prefs.SetLastClass(7);
    return prefs;
}

// The grade sections the browser lists, as numbers.
QList<int> sections(const QListWidget *list)
{
    // An item whose text is no number counts as 0, as QString::toInt gives on failure; the list's
    // order is kept, so a test can check whether the numbers rise or fall.
    QList<int> numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->item(i)->text().toInt();
    return numbers;
}

// Ctrl+Q with the sentence window in front, as the teacher quits.
void quitWithCtrlQ(SentenceWindow *window)
{
    window->activateWindow();
    // The key goes to the window only once it is active, so the wait comes first; a window that
    // never becomes active fails the expectation, but the key is still sent.
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
}

} // namespace

TEST_F(PrefsDialogTest, ListFontAndSizeReachTheSentenceWindowAtOnceWithoutReopening)
{
    start(classSeven());
    const auto database = app->pSentenceDB;
    PrefsDialog *dialog = openDialog();
    dialog->FontPopupMenu()->setCurrentText(QStringLiteral("DejaVu Sans"));
    // setCurrentText leaves the choice as it was when no item has that text, so the test stops
    // here if the font is not installed.
    ASSERT_EQ(dialog->FontPopupMenu()->currentText(), u"DejaVu Sans");
    dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("24"));
    dialog->SaveButton()->click();
    settle();

    // After Sichern the dialog is gone, so existing() gives null; the file on disk and the three
    // list widgets are checked next.
    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(storedValue(QStringLiteral("ListFontSize")), u"24");
    EXPECT_EQ(storedValue(QStringLiteral("ListFontName")), u"DejaVu Sans");
    for (QWidget *list : std::initializer_list<QWidget *>{window->SentenceListBox(), window->SuperCatListBox(),
                                                          window->SentenceFromListField()}) {
        EXPECT_EQ(list->font().pixelSize(), 24) << list->objectName().toStdString();
        EXPECT_EQ(QFontInfo(list->font()).family(), u"DejaVu Sans") << list->objectName().toStdString();
    }
    // The same shared pointer means the connection was kept: a font change alone does not reopen
    // the database.
    EXPECT_EQ(app->pSentenceDB, database) << "no reopening for the lists' font";
    EXPECT_TRUE(app->pPrefs->GetLinkLocked()) << "every save locks the link";

    // The next showing loads what was just saved.
    dialog = openDialog();
    // The previous dialog has closed, so these values come from what was saved and not from its
    // controls.
    EXPECT_EQ(dialog->FSizePopupMenu()->currentText(), u"24");
    EXPECT_EQ(dialog->FontPopupMenu()->currentText(), u"DejaVu Sans");
}

TEST_F(PrefsDialogTest, TheDuFormReloadsTheListsInTheDuFormAndKeepsWhatTheTeacherTyped)
{
    start(classSeven());
    const auto database = app->pSentenceDB;
    // The first row in the plain form, with a blank for the name, is the baseline that the Du form
    // must change.
    ASSERT_EQ(rows(window->SentenceListBox()).value(0), u"_ arbeitet ausdauernd.");
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    window->SentenceFromListField()->setPlainText(QStringLiteral("Lea hat heute selbst geschrieben."));
    window->CatNoEditField()->setText(QStringLiteral("4"));

    PrefsDialog *dialog = openDialog();
    dialog->UseDuCheckBox()->click();
    // Checked before Sichern, so that a missing note is not hidden by anything that comes up
    // later.
    ASSERT_EQ(ui.okDialogs.size(), 1) << "the note on the Du form";
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(storedValue(QStringLiteral("UseDuForm")), u"true");
    EXPECT_EQ(storedValue(QStringLiteral("LinkLocked")), u"true") << "the second write carries the locked link";
    // Unlike a font change, switching the form opens the database again, so the pointer differs
    // and the old connection is closed.
    EXPECT_NE(app->pSentenceDB, database) << "the database is opened anew";
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_FALSE(database->isConnected()) << "the previous connection is closed";
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"Du arbeitest ausdauernd.");
    EXPECT_TRUE(window->pCurrUseDu);
    // Class, first name, the typed sentence and the category number all survive the reload of the
    // lists.
    EXPECT_EQ(window->getClass(), u"7");
    EXPECT_EQ(window->PrenameEditField()->text(), u"Lea");
    EXPECT_EQ(window->SentenceFromListField()->toPlainText(), u"Lea hat heute selbst geschrieben.");
    EXPECT_EQ(window->CatNoEditField()->text(), u"4");
}

TEST_F(PrefsDialogTest, SwitchingToTheSwissSampleReversesTheGradeOrder)
{
    PreferencesClass prefs;
    // The German sample is named here, so start() keeps it instead of putting in the fixture
    // database.
    prefs.SetSentencesDBName(sampleDatabase("Zuveruzirodereruzed2010.rbd"));
    start(prefs);
    const auto german = app->pSentenceDB;
    const QList<int> germanSections = sections(window->SubCatSectionListBox());
    ASSERT_GT(germanSections.size(), 1);
    // German grades count up, so the section numbers rise.
    EXPECT_TRUE(std::is_sorted(germanSections.begin(), germanSections.end()));

    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");
    // The fake file chooser answers its next request with the Swiss copy.
    ui.openFileAnswers << swiss;
    PrefsDialog *dialog = openDialog();
    dialog->SelectDBButton()->click();
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(swiss).absoluteFilePath());
    EXPECT_EQ(app->pSentenceDB->pBestNoteString, u"6");
    EXPECT_FALSE(german->isConnected());
    // The stored name is in native form, as the dialog shows the path.
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), QDir::toNativeSeparators(swiss));
    const QList<int> swissSections = sections(window->SubCatSectionListBox());
    ASSERT_GT(swissSections.size(), 1);
    EXPECT_TRUE(std::is_sorted(swissSections.rbegin(), swissSections.rend())) << "the Swiss grades count down from 6";
    // No note came up: switching to a working database goes through without a warning.
    EXPECT_TRUE(ui.okDialogs.isEmpty());
}

TEST_F(PrefsDialogTest, ADatabaseThatDoesNotOpenIsRefusedAndTheWorkingOneStays)
{
    start(classSeven());
    const QByteArray storedFile = prefsFileBytes();
    const QStringList sentences = rows(window->SentenceListBox());
    // Building the empty database reports to this separate fake, so whatever it says stays out of
    // the dialogs counted below.
    FakeUiServices quiet;
    struct Case {
        const char *name;
        QString file;
        bool handedOver; // a document given to the program, else chosen before "Sichern"
    };
    const Case cases[] = {
        {"damaged file handed over", junkDatabase(), true},
        {"damaged file set in the dialog", junkDatabase(), false},
        {"database without sentences", PhrasingFixtures::buildEmpty(folder.path(), quiet, false), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read at the start of each round, since a refused case must leave exactly this pointer in
        // place.
        const auto working = app->pSentenceDB;
        // Each case counts only its own dialogs.
        ui.okDialogs.clear();
        ui.msgBoxes.clear();
        if (c.handedOver) {
            // Handed over as a document, the file reaches the program without the dialog.
            app->Event_OpenDocument(c.file);
        } else {
            PrefsDialog *dialog = openDialog();
            // Set straight into the dialog without the file chooser, so the check can only come
            // with Sichern.
            dialog->SetSentenceDB(c.file);
            dialog->SaveButton()->click();
        }
        settle();

        ASSERT_EQ(ui.okDialogs.size(), 1);
        EXPECT_EQ(ui.okDialogs[0].header, PhrasingTexts::NotADatabaseHeader);
        // The note must name the file by its absolute path in native form.
        EXPECT_TRUE(ui.okDialogs[0].text.contains(QDir::toNativeSeparators(QFileInfo(c.file).absoluteFilePath())))
            << ui.okDialogs[0].text.toStdString();
        expectWorkingDatabaseKept(working, sentences);
    }
    // Only that a preferences file was there at the start is checked here; the stored database
    // name is checked in each round by expectWorkingDatabaseKept.
    EXPECT_FALSE(storedFile.isEmpty());
}

// A copy of the sample with one byte changed in each page from the third on
// opens and lists `Saetze`; chosen in the dialog, set there and saved, or
// handed to the program, it is read whole first, said to be damaged, and the
// working database stays in use and in the preferences.
TEST_F(PrefsDialogTest, ADamagedCopyOfTheSampleNeverReplacesTheWorkingOne)
{
    start(classSeven());
    const QStringList sentences = rows(window->SentenceListBox());
    const QString damaged = PhrasingFixtures::damagedSampleCopy("Zuveruzirodereruzed2010.rbd",
                                                                folder.filePath(QStringLiteral("Kopie.rbd")));
    enum class Way { Chosen, SetAndSaved, HandedOver };
    for (const Way way : {Way::Chosen, Way::SetAndSaved, Way::HandedOver}) {
        // The trace gives the way as its number: 0 chosen, 1 set and saved, 2 handed over.
        SCOPED_TRACE(int(way));
        const auto working = app->pSentenceDB;
        ui.okDialogs.clear();
        ui.msgBoxes.clear();
        // Cleared so the count of chooser requests belongs to this round alone.
        ui.openFileRequests.clear();
        if (way == Way::HandedOver) {
            app->Event_OpenDocument(damaged);
        } else {
            PrefsDialog *dialog = openDialog();
            if (way == Way::Chosen) {
                // Refused, the chooser comes again; the teacher gives up.
                ui.openFileAnswers << damaged << QString();
                // The chooser's first answer is the damaged copy, which is refused; it then opens
                // again and the empty answer cancels it.
                dialog->SelectDBButton()->click();
                // Two requests: one refused, one given up.
                EXPECT_EQ(ui.openFileRequests.size(), 2);
                EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
            } else {
                dialog->SetSentenceDB(damaged);
            }
            // Sichern runs even after a refused choice and must still leave the working database.
            dialog->SaveButton()->click();
        }
        settle();

        ASSERT_EQ(ui.okDialogs.size(), 1);
        EXPECT_EQ(ui.okDialogs[0].header, u"Datenbank beschädigt!");
        // The text is the refusal sentence, a newline, then the copy's native path.
        EXPECT_EQ(ui.okDialogs[0].text,
                  PhrasingTexts::DamagedDatabaseRefusedText + u'\n' + QDir::toNativeSeparators(damaged));
        expectWorkingDatabaseKept(working, sentences);
    }
}

// A database chosen in the dialog and gone by "Sichern" is said to be
// missing; no file dialog comes up out of nowhere, and the working database
// stays.
TEST_F(PrefsDialogTest, ADatabaseGoneBySichernIsSaidNotFound)
{
    start(classSeven());
    const auto working = app->pSentenceDB;
    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");
    ui.openFileAnswers << swiss;
    PrefsDialog *dialog = openDialog();
    dialog->SelectDBButton()->click();
    // The dialog took the choice; only at Sichern can the missing file be noticed.
    ASSERT_EQ(dialog->SentencesDBPathStaticText()->text(), QDir::toNativeSeparators(swiss));
    // The file is deleted between choosing and saving.
    ASSERT_TRUE(QFile::remove(swiss));
    // The requests from choosing are dropped, so any request after Sichern would show.
    ui.openFileRequests.clear();

    dialog->SaveButton()->click();
    settle();

    EXPECT_TRUE(ui.openFileRequests.isEmpty()) << "no bare file dialog";
    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, ShellTexts::DatabaseNotFoundHeader);
    EXPECT_EQ(ui.okDialogs[0].text, ShellTexts::DatabaseNotFoundText + u'\n' + QDir::toNativeSeparators(swiss));
    // The dialog closes even though the database was not taken.
    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(app->pSentenceDB, working);
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    // In memory and on disk alike the old name remains.
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), databasePath);
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), databasePath);
}

TEST_F(PrefsDialogTest, ADatabaseDocumentBecomesTheDatabaseInUseWithTheDialogsEntries)
{
    start(classSeven());
    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");
    // An open dialog's entries are applied with the handed-over file.
    PrefsDialog *dialog = openDialog();
    // 16 is one of the offered sizes; nothing is saved before the document comes in.
    dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("16"));

    // The document comes in while the dialog is still open with its change.
    app->Event_OpenDocument(swiss);
    settle();

    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(swiss).absoluteFilePath());
    // One message names the database now in use, by its file name only.
    EXPECT_EQ(ui.msgBoxes, QStringList{QStringLiteral("Aktuell verwendete Doveduduzodezedozuv-Datenbank: \n"
                                                      "Zuveruzirodereruzed2010-Schweiz.rbd")});
    // The dialog's size reached both the file and the list, with no Sichern pressed.
    EXPECT_EQ(storedValue(QStringLiteral("ListFontSize")), u"16");
    EXPECT_EQ(window->SentenceListBox()->font().pixelSize(), 16);
}

// "Sichern" where the preferences file cannot be written: the teacher is told
// which file, and the values hold for this run all the same.
struct UnwritablePrefs {
    // Shown as the test's name and by PrintTo.
    const char *name;
    // Makes the preferences file in the home folder unwritable; null means the case cannot happen
    // on this machine and the test is skipped.
    void (*spoil)(const QString &home);
    // Lets googletest print a case by its name instead of its bytes.
    friend void PrintTo(const UnwritablePrefs &c, std::ostream *out) { *out << c.name; }
};

class PrefsNotWritable : public PrefsDialogTest, public ::testing::WithParamInterface<UnwritablePrefs> {};

TEST_P(PrefsNotWritable, AreSaidWithTheFileAndStayInForce)
{
    start(classSeven());
    // The skip comes after start(), so for root the program has been started before the test ends.
    if (!GetParam().spoil)
        GTEST_SKIP() << "root writes into a read-only folder: there is no failure to see";
    // Spoiled after start(), so start()'s own write of the file still succeeded.
    GetParam().spoil(home.path());
    PrefsDialog *dialog = openDialog();
    dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("24"));
    dialog->UseDuCheckBox()->click(); // a second write follows for the Du form
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(ui.msgBoxes, QStringList{"Die Voreinstellungen konnten nicht gesichert werden.\n" +
                                       home.file(QStringLiteral("de.quorvel.kv11.prf"))})
        << "said once, with the file";
    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    // The values are in force in memory and in the window although nothing reached the disk.
    EXPECT_EQ(app->pPrefs->GetListFontSize(), 24);
    EXPECT_TRUE(app->pPrefs->GetUseDu());
    EXPECT_EQ(window->SentenceListBox()->font().pixelSize(), 24);
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"Du arbeitest ausdauernd.");
    // Owner rights come back on the home folder so it can be emptied after the test; for the
    // read-only case this undoes the spoil.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Three spoils: a folder where the file goes, no home folder at all, and a read-only home folder,
// which is null when running as root since root writes there anyway.
INSTANTIATE_TEST_SUITE_P(
    Sichern, PrefsNotWritable,
    ::testing::Values(
        UnwritablePrefs{"FolderInTheFilesPlace",
                        [](const QString &home) {
                            // The file start() wrote is removed first, so the folder can take its
                            // name.
                            QFile::remove(QDir(home).filePath(QStringLiteral("de.quorvel.kv11.prf")));
                            QDir(home).mkdir(QStringLiteral("de.quorvel.kv11.prf"));
                        }},
        UnwritablePrefs{"HomeFolderGone", [](const QString &home) { QDir(home).removeRecursively(); }},
        UnwritablePrefs{
            "ReadOnlyHomeFolder",
            ::geteuid() == 0
                ? nullptr
                : +[](const QString &home) { QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Files of the teacher's in the home folder, whatever their names, are there
// after each save byte for byte; a save adds nothing but the preferences file.
TEST_F(PrefsDialogTest, ASaveLeavesEveryOtherFileInTheHomeFolderAsItWas)
{
    start(classSeven());
    // Names built on the preferences file's own name with suffixes, a hidden one with an older
    // name, and an unrelated one; a save must touch none of them.
    const QStringList names = {"de.quorvel.kv11.prf.backup",  "de.quorvel.kv11.prf.QwErTy",
                               "de.quorvel.kv11.prf.abcdef",  "de.quorvel.kv11.prf.abc1ef",
                               ".de.quorvel.kv10.prf.QwErTy", "notes.QwErTy"};
    for (const QString &name : names) {
        QFile copy(home.file(name));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        // Each holds text in the preferences file's form with its own name as LastClass, so a save
        // that read or rewrote one would show in the snapshot.
        copy.write("Version=11.5\nLastClass=" + name.toUtf8() + '\n');
    }
    QStringList expected = folderSnapshot(home.path());
    // Only the preferences file's own entry is dropped, to be added back as it is after the save:
    // "de.quorvel.kv11.prf.backup" has a dot after the name, not a space, so it stays.
    expected.removeIf([](const QString &entry) { return entry.startsWith(u"de.quorvel.kv11.prf "); });

    // The menu handlers are installed so that Ctrl+Q reaches quitting.
    app->_ApplicationAddMenuHandlers();
    openDialog()->SaveButton()->click();
    settle();
    // Quitting may write the preferences once more; the snapshot after it covers both writes.
    quitWithCtrlQ(window);
    settle();

    // One quit, with code 0.
    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_EQ(storedValue(QStringLiteral("LastClass")), u"7");
    // The preferences file is the only entry allowed to differ; the list is sorted again after
    // adding it.
    expected << snapshotEntry(home.path(), prefsFile());
    expected.sort();
    EXPECT_EQ(folderSnapshot(home.path()), expected);
}

// The disk fills up while the preferences are saved, by "Sichern" or by
// quitting with Ctrl+Q: the file keeps what it held, nothing else appears in
// the home folder, and the teacher is told. The next start still finds the
// chosen database.
TEST_F(PrefsDialogTest, ADiskFullWhileThePreferencesAreSavedKeepsTheFileAndSaysSo)
{
    // With a home setting the test is the rerun with a small disk; without one it starts those
    // reruns from the code below.
    if (const QString teachersHome = rerunSetting(QStringLiteral("home")); !teachersHome.isEmpty()) {
        // The teacher's program, on a disk with room for a few bytes only.
        qputenv("HOME", QFile::encodeName(teachersHome));
        // start() is not used here, so the menu handlers and the opening come by hand on the
        // teacher's home.
        app->_ApplicationAddMenuHandlers();
        app->Event_Open();
        settle();
        // The window is looked up anew, since this run did not go through start().
        window = SentenceWindow::existing();
        ASSERT_TRUE(window);
        {
            // The block ends the FileSizeRoom before the message is checked.
            FileSizeRoom room(rerunSetting(QStringLiteral("room")).toLong());
            if (rerunSetting(QStringLiteral("way")) == u"Ctrl+Q") {
                // A changed class gives quitting something to write.
                app->pPrefs->SetLastClass(3);
                quitWithCtrlQ(window);
            } else {
                PrefsDialog *dialog = openDialog();
                dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("24"));
                dialog->SaveButton()->click();
            }
            settle();
        }
        EXPECT_EQ(ui.msgBoxes, QStringList{"Die Voreinstellungen konnten nicht gesichert werden.\n" +
                                           QDir(teachersHome).filePath(QStringLiteral("de.quorvel.kv11.prf"))});
        return;
    }

    start(classSeven());
    const QStringList before = folderSnapshot(home.path());
    for (const QString way : {"Sichern", "Ctrl+Q"}) {
        // Room for 0 bytes and for half the file's present size: with 0 not one byte fits, with
        // half the write stops midway.
        for (const qsizetype room : {qsizetype(0), prefsFileBytes().size() / 2}) {
            SCOPED_TRACE((way + QStringLiteral(", room for ") + QString::number(room)).toStdString());
            QString output;
            // Each rerun's output is printed when it fails.
            EXPECT_TRUE(rerunThisTest({{"home", home.path()}, {"way", way}, {"room", QString::number(room)}}, &output))
                << output.toStdString();
            // The home folder must be as before, the preferences file included.
            EXPECT_EQ(folderSnapshot(home.path()), before);
        }
    }
    // After all the failed saves, the file still names the chosen database for the next start.
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), databasePath);
}
