// "Sichern" in the preferences dialog: what reaches the preferences file,
// the sentence window and the database connection, and a database document
// handed to the program.
#include "PrefsDialogFixture.h"

#include "app/ExtendedEditField.h"
#include "app/ShellTexts.h"
#include "phrasing/PhrasingFixtures.h"
#include "phrasing/PhrasingTexts.h"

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
    PreferencesClass prefs;
    prefs.SetLastClass(7);
    return prefs;
}

// The grade sections the browser lists, as numbers.
QList<int> sections(const QListWidget *list)
{
    QList<int> numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->item(i)->text().toInt();
    return numbers;
}

} // namespace

TEST_F(PrefsDialogTest, ListFontAndSizeReachTheSentenceWindowAtOnceWithoutReopening)
{
    start(classSeven());
    const auto database = app->pSentenceDB;
    PrefsDialog *dialog = openDialog();
    dialog->FontPopupMenu()->setCurrentText(QStringLiteral("DejaVu Sans"));
    ASSERT_EQ(dialog->FontPopupMenu()->currentText(), u"DejaVu Sans");
    dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("24"));
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(storedValue(QStringLiteral("ListFontSize")), u"24");
    EXPECT_EQ(storedValue(QStringLiteral("ListFontName")), u"DejaVu Sans");
    for (QWidget *list : std::initializer_list<QWidget *>{window->SentenceListBox(), window->SuperCatListBox(),
                                                          window->SentenceFromListField()}) {
        EXPECT_EQ(list->font().pixelSize(), 24) << list->objectName().toStdString();
        EXPECT_EQ(QFontInfo(list->font()).family(), u"DejaVu Sans") << list->objectName().toStdString();
    }
    EXPECT_EQ(app->pSentenceDB, database) << "no reopening for the lists' font";
    EXPECT_TRUE(app->pPrefs->GetLinkLocked()) << "every save locks the link";

    // The next showing loads what was just saved.
    dialog = openDialog();
    EXPECT_EQ(dialog->FSizePopupMenu()->currentText(), u"24");
    EXPECT_EQ(dialog->FontPopupMenu()->currentText(), u"DejaVu Sans");
}

TEST_F(PrefsDialogTest, TheDuFormReloadsTheListsInTheDuFormAndKeepsWhatTheTeacherTyped)
{
    start(classSeven());
    const auto database = app->pSentenceDB;
    ASSERT_EQ(rows(window->SentenceListBox()).value(0), u"_ arbeitet ausdauernd.");
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    window->SentenceFromListField()->setPlainText(QStringLiteral("Lea hat heute selbst geschrieben."));
    window->CatNoEditField()->setText(QStringLiteral("4"));

    PrefsDialog *dialog = openDialog();
    dialog->UseDuCheckBox()->click();
    ASSERT_EQ(ui.okDialogs.size(), 1) << "the note on the Du form";
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(storedValue(QStringLiteral("UseDuForm")), u"true");
    EXPECT_EQ(storedValue(QStringLiteral("LinkLocked")), u"true") << "the second write carries the locked link";
    EXPECT_NE(app->pSentenceDB, database) << "the database is opened anew";
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_FALSE(database->isConnected()) << "the previous connection is closed";
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"Du arbeitest ausdauernd.");
    EXPECT_TRUE(window->pCurrUseDu);
    EXPECT_EQ(window->getClass(), u"7");
    EXPECT_EQ(window->PrenameEditField()->text(), u"Lea");
    EXPECT_EQ(window->SentenceFromListField()->toPlainText(), u"Lea hat heute selbst geschrieben.");
    EXPECT_EQ(window->CatNoEditField()->text(), u"4");
}

TEST_F(PrefsDialogTest, SwitchingToTheSwissSampleReversesTheGradeOrder)
{
    PreferencesClass prefs;
    prefs.SetSentencesDBName(sampleDatabase("Zuveruzirodereruzed2010.rbd"));
    start(prefs);
    const auto german = app->pSentenceDB;
    const QList<int> germanSections = sections(window->SubCatSectionListBox());
    ASSERT_GT(germanSections.size(), 1);
    EXPECT_TRUE(std::is_sorted(germanSections.begin(), germanSections.end()));

    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");
    ui.openFileAnswers << swiss;
    PrefsDialog *dialog = openDialog();
    dialog->SelectDBButton()->click();
    dialog->SaveButton()->click();
    settle();

    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(swiss).absoluteFilePath());
    EXPECT_EQ(app->pSentenceDB->pBestNoteString, u"6");
    EXPECT_FALSE(german->isConnected());
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), QDir::toNativeSeparators(swiss));
    const QList<int> swissSections = sections(window->SubCatSectionListBox());
    ASSERT_GT(swissSections.size(), 1);
    EXPECT_TRUE(std::is_sorted(swissSections.rbegin(), swissSections.rend())) << "the Swiss grades count down from 6";
    EXPECT_TRUE(ui.okDialogs.isEmpty());
}

TEST_F(PrefsDialogTest, ADatabaseThatDoesNotOpenIsRefusedAndTheWorkingOneStays)
{
    start(classSeven());
    const QByteArray storedFile = prefsFileBytes();
    const QStringList sentences = rows(window->SentenceListBox());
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
        const auto working = app->pSentenceDB;
        ui.okDialogs.clear();
        ui.msgBoxes.clear();
        if (c.handedOver) {
            app->Event_OpenDocument(c.file);
        } else {
            PrefsDialog *dialog = openDialog();
            dialog->SetSentenceDB(c.file);
            dialog->SaveButton()->click();
        }
        settle();

        ASSERT_EQ(ui.okDialogs.size(), 1);
        EXPECT_EQ(ui.okDialogs[0].header, PhrasingTexts::NotADatabaseHeader);
        EXPECT_TRUE(ui.okDialogs[0].text.contains(QDir::toNativeSeparators(QFileInfo(c.file).absoluteFilePath())))
            << ui.okDialogs[0].text.toStdString();
        expectWorkingDatabaseKept(working, sentences);
    }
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
        SCOPED_TRACE(int(way));
        const auto working = app->pSentenceDB;
        ui.okDialogs.clear();
        ui.msgBoxes.clear();
        ui.openFileRequests.clear();
        if (way == Way::HandedOver) {
            app->Event_OpenDocument(damaged);
        } else {
            PrefsDialog *dialog = openDialog();
            if (way == Way::Chosen) {
                // Refused, the chooser comes again; the teacher gives up.
                ui.openFileAnswers << damaged << QString();
                dialog->SelectDBButton()->click();
                EXPECT_EQ(ui.openFileRequests.size(), 2);
                EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
            } else {
                dialog->SetSentenceDB(damaged);
            }
            dialog->SaveButton()->click();
        }
        settle();

        ASSERT_EQ(ui.okDialogs.size(), 1);
        EXPECT_EQ(ui.okDialogs[0].header, u"Datenbank beschädigt!");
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
    ASSERT_EQ(dialog->SentencesDBPathStaticText()->text(), QDir::toNativeSeparators(swiss));
    ASSERT_TRUE(QFile::remove(swiss));
    ui.openFileRequests.clear();

    dialog->SaveButton()->click();
    settle();

    EXPECT_TRUE(ui.openFileRequests.isEmpty()) << "no bare file dialog";
    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, ShellTexts::DatabaseNotFoundHeader);
    EXPECT_EQ(ui.okDialogs[0].text, ShellTexts::DatabaseNotFoundText + u'\n' + QDir::toNativeSeparators(swiss));
    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(app->pSentenceDB, working);
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), databasePath);
    EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), databasePath);
}

TEST_F(PrefsDialogTest, ADatabaseDocumentBecomesTheDatabaseInUseWithTheDialogsEntries)
{
    start(classSeven());
    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");
    // An open dialog's entries are applied with the handed-over file.
    PrefsDialog *dialog = openDialog();
    dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("16"));

    app->Event_OpenDocument(swiss);
    settle();

    EXPECT_EQ(PrefsDialog::existing(), nullptr);
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(swiss).absoluteFilePath());
    EXPECT_EQ(ui.msgBoxes, QStringList{QStringLiteral("Aktuell verwendete Doveduduzodezedozuv-Datenbank: \n"
                                                      "Zuveruzirodereruzed2010-Schweiz.rbd")});
    EXPECT_EQ(storedValue(QStringLiteral("ListFontSize")), u"16");
    EXPECT_EQ(window->SentenceListBox()->font().pixelSize(), 16);
}

// "Sichern" where the preferences file cannot be written: the teacher is told
// which file, and the values hold for this run all the same.
struct UnwritablePrefs {
    const char *name;
    void (*spoil)(const QString &home);
    friend void PrintTo(const UnwritablePrefs &c, std::ostream *out) { *out << c.name; }
};

class PrefsNotWritable : public PrefsDialogTest, public ::testing::WithParamInterface<UnwritablePrefs> {};

TEST_P(PrefsNotWritable, AreSaidWithTheFileAndStayInForce)
{
    start(classSeven());
    if (!GetParam().spoil)
        GTEST_SKIP() << "root writes into a read-only folder: there is no failure to see";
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
    EXPECT_EQ(app->pPrefs->GetListFontSize(), 24);
    EXPECT_TRUE(app->pPrefs->GetUseDu());
    EXPECT_EQ(window->SentenceListBox()->font().pixelSize(), 24);
    EXPECT_EQ(rows(window->SentenceListBox()).value(0), u"Du arbeitest ausdauernd.");
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Sichern, PrefsNotWritable,
    ::testing::Values(
        UnwritablePrefs{"FolderInTheFilesPlace",
                        [](const QString &home) {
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

// Copies of the preferences file that saves killed half-way left in the home
// folder go with the next save.
TEST_F(PrefsDialogTest, ASaveRemovesTheCopiesKilledSavesLeftInTheHomeFolder)
{
    start(classSeven());
    const QStringList stale = {"de.quorvel.kv11.prf.QwErTy", "de.quorvel.kv11.prf.abcdef"};
    const QStringList others = {"de.quorvel.kv11.prf.abc1ef", ".de.quorvel.kv10.prf.QwErTy", "notes.QwErTy"};
    for (const QString &name : stale + others) {
        QFile copy(home.file(name));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("Version=11.5\n");
    }

    openDialog()->SaveButton()->click();
    settle();

    for (const QString &name : stale)
        EXPECT_FALSE(QFileInfo::exists(home.file(name))) << name.toStdString();
    for (const QString &name : others)
        EXPECT_TRUE(QFileInfo::exists(home.file(name))) << name.toStdString();
    EXPECT_EQ(storedValue(QStringLiteral("LastClass")), u"7");
}
