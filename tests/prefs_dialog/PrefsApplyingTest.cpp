// "Sichern" in the preferences dialog: what reaches the preferences file,
// the sentence window and the database connection, and a database document
// handed to the program.
#include "PrefsDialogFixture.h"

#include "app/ExtendedEditField.h"
#include "phrasing/PhrasingFixtures.h"
#include "phrasing/PhrasingTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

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
        EXPECT_TRUE(ui.msgBoxes.isEmpty()) << "no word of a database in use";
        EXPECT_EQ(PrefsDialog::existing(), nullptr);
        EXPECT_EQ(app->pSentenceDB, working);
        EXPECT_TRUE(app->pSentenceDB->isConnected());
        EXPECT_EQ(app->pPrefs->GetSentencesDBName(), databasePath);
        EXPECT_EQ(storedValue(QStringLiteral("SentencesDBName")), databasePath);
        // The working database still answers.
        window->ClassesPopupMenu()->setCurrentIndex(5);
        window->ClassesPopupMenu()->setCurrentIndex(6);
        EXPECT_EQ(rows(window->SentenceListBox()), sentences);
    }
    EXPECT_FALSE(storedFile.isEmpty());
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
