// The application's menu commands and the documents handed to the program.
#include "CommandFixture.h"

#include "app/AboutDialog.h"
#include "app/Menu.h"
#include "app/ShellTexts.h"
#include "conduct/HeadRatingWindow.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/RecordWriter.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

QList<HeadRatingWindow *> conductWindows(const class App &app)
{
    QList<HeadRatingWindow *> windows;
    for (int i = 0; i < app.WindowCount(); ++i) {
        if (auto *window = qobject_cast<HeadRatingWindow *>(app.Window(i)))
            windows << window;
    }
    return windows;
}

// Holds the Alt key down (or lets it go) as the platform reports it.
void setAltKey(QWidget *window, bool down)
{
    if (down)
        QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    else
        QTest::keyRelease(window->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
}

} // namespace

// Each dispatch result is checked as the command is bound: true for reopening the sentence window
// and for a new student, false for about, preferences, support, update search and quit.
TEST_F(CommandTest, ApplicationCommandsDoTheirWorkAndAnswerAsBound)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    // Puts the sentence window first in the app's window list, so the commands below are
    // dispatched while it is in front.
    bringToFront(sentence);

    // "Satzbausteine öffnen" brings the one sentence window back.
    sentence->hide();
    // The window is only hidden, not closed, so the test can check that the command shows the same
    // object again instead of making a new one.
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuFormulierungshilfenoeffnen")));
    EXPECT_EQ(SentenceWindow::existing(), sentence);
    EXPECT_TRUE(sentence->isVisible());

    // Returns false yet still shows the dialog; the ASSERT stops the test before a null dialog
    // would be dereferenced on the next line.
    EXPECT_FALSE(Menu().dispatch(QStringLiteral("AboutMenuItem")));
    ASSERT_TRUE(AboutDialog::existing());
    EXPECT_TRUE(AboutDialog::existing()->isVisible());

    EXPECT_FALSE(Menu().dispatch(QStringLiteral("EditPrefsMenuItem")));
    ASSERT_TRUE(PrefsDialog::existing());
    EXPECT_TRUE(PrefsDialog::existing()->isVisible());

    EXPECT_FALSE(Menu().dispatch(QStringLiteral("AppleWWWSupport")));
    // The fake UI only records opened URLs, so exactly one URL, the support page, must have been
    // asked for.
    EXPECT_EQ(ui.openedUrls, QStringList{ShellTexts::SupportPageUrl});

    // Only the return value of the update search is checked.
    EXPECT_FALSE(Menu().dispatch(QStringLiteral("Search4UpdatesItem")));

    // Each "Neuer Schüler (Kopfnoten)" opens one more window, in front.
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSNew")));
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSNew")));
    const auto conduct = conductWindows(*app);
    ASSERT_EQ(conduct.size(), 2);
    // The app's front window must be the first student window in list order, which shows that the
    // window just opened went to the front.
    EXPECT_EQ(app->Window(0), conduct[0]);
    EXPECT_TRUE(conduct[0]->isVisible() && conduct[1]->isVisible());
    // Nothing asks to quit before "FileQuit"; afterwards exactly one quit with code 0 is recorded.
    EXPECT_TRUE(quitCodes.isEmpty());

    EXPECT_FALSE(Menu().dispatch(QStringLiteral("FileQuit")));
    EXPECT_EQ(quitCodes, QList<int>{0});
}

TEST_F(CommandTest, OpeningAStudentOffersItsDocumentsOrWithAltEveryFile)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    bringToFront(sentence);
    const QString student = folder.filePath(QStringLiteral("Lea.kvkopfnoten"));
    QFile document(student);
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("<KelvaroKopfnoten><Vorname>Lea</Vorname></KelvaroKopfnoten>");
    document.close();

    // Cancelled: nothing opens, and the command counts as handled.
    EXPECT_TRUE(app->_kFileMenuSchueleroeffnen_Action());
    EXPECT_TRUE(conductWindows(*app).isEmpty());

    // Two answers are queued and used one per call, in order, so the same path is chosen twice.
    ui.openFileAnswers << student << student;
    EXPECT_TRUE(app->_kFileMenuSchueleroeffnen_Action());
    EXPECT_TRUE(app->_kFileMenuSchueleroeffnen_Action());
    const auto opened = conductWindows(*app);
    ASSERT_EQ(opened.size(), 2) << "the same document twice gives two windows";
    for (HeadRatingWindow *window : opened) {
        EXPECT_EQ(window->f, student);
        EXPECT_TRUE(window->isVisible());
    }

    // Alt is pressed on the front window while the action runs and released afterwards, so no
    // later step sees it held.
    bringToFront(sentence);
    setAltKey(sentence, true);
    app->_kFileMenuSchueleroeffnen_Action();
    setAltKey(sentence, false);

    // Four chooser requests: the cancelled one, the two answered ones and the one made with Alt
    // held. Only the first three ask for the "Zotra/schueler2" type; the Alt one asks for an empty
    // type, meaning any file.
    ASSERT_EQ(ui.openFileRequests.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui.openFileRequests[i].typeName, u"Zotra/schueler2") << i;
    EXPECT_EQ(ui.openFileRequests[3].typeName, u"") << "with Alt held: every file";
}

TEST_F(CommandTest, HandedOverDocumentsAreOpenedByTheirType)
{
    startUp();
    const QString handedDatabase = makeDatabase(QStringLiteral("Andere Datenbank.rbd"));
    {
        SentenceDatabase db;
        db.DatabaseFile = handedDatabase;
        db.EncryptionKey = DatabaseCredentials::EncryptionKey;
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(RecordWriter(db, ui).InsertDBRec(QStringLiteral("Neue Oberkategorie"), QStringLiteral("K"),
                                                     QString(), 1, 1, 10, 1, QStringLiteral("Satz"), QString()));
    }

    // conductWindow says whether the case must open one more HeadRatingWindow; message is the one
    // message box expected, empty when none is.
    struct Case {
        const char *file;
        bool conductWindow;
        QString message;
    };
    const Case cases[] = {
        {"Lea.kvkopfnoten", true, {}},
        {"Alt.kvk", true, {}},
        {"Notizen.txt", false, QStringLiteral("Can't open file of type application/text")},
        {"OHNE-ENDUNG", false, QStringLiteral("Can't open file of type ")},
        {"Andere Datenbank.rbd", false,
         QStringLiteral("Aktuell verwendete Doveduduzodezedozuv-Datenbank: \nAndere Datenbank.rbd")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ui.msgBoxes.clear();
        // Counted before each case, so each case can check that it added exactly one window or
        // none.
        const qsizetype before = conductWindows(*app).size();
        const QString path = folder.filePath(QString::fromUtf8(c.file));
        // Only the student documents are written here; "Notizen.txt" and "OHNE-ENDUNG" never exist
        // on disk, and the database case uses the file made above.
        if (c.conductWindow) {
            QFile document(path);
            ASSERT_TRUE(document.open(QIODevice::WriteOnly));
            document.write("<KelvaroKopfnoten><Vorname>Lea</Vorname></KelvaroKopfnoten>");
        }

        app->Event_OpenDocument(path);
        // Lets the work queued by the handover finish before anything is checked.
        settle();

        const auto conduct = conductWindows(*app);
        if (c.conductWindow) {
            ASSERT_EQ(conduct.size(), before + 1);
            EXPECT_EQ(conduct[0]->f, path);
            EXPECT_TRUE(conduct[0]->isVisible());
            EXPECT_TRUE(ui.msgBoxes.isEmpty());
        } else {
            EXPECT_EQ(conduct.size(), before);
            // Compared as a whole list, so a second box fails the case too; the file without an
            // extension leaves the type empty after "of type ".
            EXPECT_EQ(ui.msgBoxes, QStringList{c.message});
        }
    }

    // The handed-over database is now the program's database.
    ASSERT_TRUE(app->pSentenceDB);
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    // The database path is compared in absolute form, while the preferences keep the handed path
    // with native separators.
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(handedDatabase).absoluteFilePath());
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), QDir::toNativeSeparators(handedDatabase));
    EXPECT_EQ(PrefsDialog::existing(), nullptr) << "the preferences dialog ends closed";
    // The sentence window shows the new database's content, not the closed one's.
    CategoryListBox *superCats = SentenceWindow::existing()->SuperCatListBox();
    // One super category, the row inserted at the start, shows that the window was reloaded from
    // the new database.
    ASSERT_EQ(superCats->count(), 1);
    EXPECT_EQ(superCats->item(0)->text(), u"Neue Oberkategorie");
}
