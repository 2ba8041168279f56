// The preferences dialog as the teacher sees it: its layout, the stored
// values it shows, and what choosing and cancelling do before "Sichern".
#include "PrefsDialogFixture.h"

#include "app/BackdropCanvas.h"
#include "phrasing/PhrasingFixtures.h"
#include "phrasing/PhrasingTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

namespace {

QStringList comboRows(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A control's place in the dialog's coordinates.
QRect inDialog(const QWidget *control)
{
    // The control's top-left corner mapped into its window, with the control's own size.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace

TEST_F(PrefsDialogTest, ShowsOnlyTheThreeGroupsAndTheTwoButtonsAsLaidOut)
{
    // Default preferences, so the German fixture database is used.
    start(PreferencesClass());
    // The second round opens after Abbrechen, so a second showing must look the same as the first.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "after Abbrechen");
        PrefsDialog *dialog = openDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), u"Voreinstellungen");
        EXPECT_EQ(dialog->size(), QSize(465, 526));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "not resizable";
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);

        // Groups and captions are paired by index.
        const QList<QGroupBox *> shown = {dialog->GroupBox5(), dialog->GroupBox2(), dialog->GroupBox4()};
        const QStringList captions = {"Doveduduzodezedozuv-Datenbank:", "Darstellung:", "Formulierungen:"};
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i]->isVisible()) << captions[i].toStdString();
            EXPECT_EQ(shown[i]->title(), captions[i]);
        }
        for (QGroupBox *hidden : {dialog->TargatAppGroupBox(), dialog->GroupBox1()})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        for (QWidget *control : std::initializer_list<QWidget *>{
                 dialog->SelectTargetButton(), dialog->TargetProcessName(), dialog->CustomTransferRadioButton(),
                 dialog->GenericTransferRadioButton()})
            EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
        // The cycle lists the stops after the database button; hidden controls have no stop in it.
        EXPECT_EQ(tabCycle(dialog->SelectDBButton()), QStringList({"Canvas1", "FontPopupMenu", "FSizePopupMenu",
                                                                   "UseDuCheckBox", "CancelButton", "SaveButton"}));

        // Places after the controls' own adjustments; the shift up of the
        // pop-ups and the database button does not add up over openings.
        EXPECT_EQ(inDialog(dialog->FontPopupMenu()), QRect(163, 123, 190, 28));
        EXPECT_EQ(inDialog(dialog->FSizePopupMenu()), QRect(363, 123, 65, 28));
        EXPECT_EQ(inDialog(dialog->SelectDBButton()), QRect(356, 38, 80, 28));
        EXPECT_EQ(inDialog(dialog->SaveButton()), QRect(357, 476, 94, 28));
        EXPECT_EQ(inDialog(dialog->CancelButton()), QRect(238, 476, 107, 28));
        EXPECT_EQ(inDialog(dialog->SentencesDBPathStaticText()), QRect(56, 70, 377, 14));
        // The folder icon sits left of the path.
        EXPECT_EQ(inDialog(dialog->Canvas1()), QRect(25, 67, 19, 19));
        EXPECT_FALSE(dialog->Canvas1()->backdrop().isNull());

        EXPECT_EQ(dialog->SentencesDBPathStaticText()->font().pixelSize(), 10);
        EXPECT_TRUE(dialog->SentencesDBPathStaticText()->alignment() & Qt::AlignRight);
        for (QWidget *twelve : std::initializer_list<QWidget *>{
                 dialog->SentencesDBNameStaticText(), dialog->StaticText6(), dialog->StaticText3(),
                 dialog->UseDuCheckBox(), dialog->SaveButton(), dialog->CancelButton(), dialog->SelectDBButton()})
            EXPECT_EQ(twelve->font().pixelSize(), 12) << twelve->objectName().toStdString();

        EXPECT_EQ(dialog->StaticText6()->text(), u"Datenbank:");
        EXPECT_EQ(dialog->StaticText3()->text(), u"Schrift für Satzliste:");
        EXPECT_EQ(dialog->UseDuCheckBox()->text(), u"\"Du-Form\"");
        EXPECT_EQ(dialog->SelectDBButton()->text(), u"Auswahl");
        EXPECT_EQ(dialog->SelectDBButton()->toolTip(), u"Klicken Sie hier, um die Satzbaustein-Datenbank auszuwählen.");
        EXPECT_EQ(dialog->UseDuCheckBox()->toolTip(),
                  u"Formulierungen in \"Du\"-Form verwenden.\nACHTUNG: Die \"Du\"-Form ist nur bei den "
                  u"Doveduduzodezedozuv der Normalform verfügbar.");
        EXPECT_TRUE(dialog->StaticText7()->text().startsWith(u"Formulierungen in der Du-Form verwenden."));
        EXPECT_EQ(dialog->CancelButton()->text(), u"Abbrechen");
        EXPECT_EQ(dialog->SaveButton()->text(), u"Sichern");
        // As the default button, Sichern is pressed by Return.
        EXPECT_TRUE(dialog->SaveButton()->isDefault());
        // Ten sizes; 15 is not among them, which ShowsTheStoredPreferences relies on.
        EXPECT_EQ(comboRows(dialog->FSizePopupMenu()),
                  QStringList({"8", "9", "10", "11", "12", "13", "14", "16", "18", "24"}));

        dialog->CancelButton()->click();
        settle();
        EXPECT_EQ(PrefsDialog::existing(), nullptr);
    }
}

TEST_F(PrefsDialogTest, ShowsTheStoredPreferences)
{
    // The installed families give the expected list and the font of one case.
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    struct Case {
        const char *name;
        QString font;
        qint64 size;
        QString connection;
        bool du;
        QString shownFont;
        QString shownSize;
    };
    const Case cases[] = {
        {"defaults", "System", 13, "ConnectGeneric", false, "System", "13"},
        {"first installed font", families.first(), 24, "ConectCustom", true, families.first(), "24"},
        // A stored size none can choose reads as the default size.
        {"font not installed, size not offered", "Gibt Es Nicht", 15, "ConnectGeneric", false, "System", "13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesClass prefs;
        prefs.SetListFontName(c.font);
        prefs.SetListFontSize(c.size);
        prefs.SetConnectionType(c.connection);
        prefs.SetUseDu(c.du);
        prefs.SetTargetProcessname(QStringLiteral("Textprogramm"));
        start(prefs);
        PrefsDialog *dialog = openDialog();

        // The font list is every installed family followed by "System".
        EXPECT_EQ(comboRows(dialog->FontPopupMenu()), families + QStringList{"System"});
        EXPECT_EQ(dialog->FontPopupMenu()->currentText(), c.shownFont);
        EXPECT_EQ(dialog->FSizePopupMenu()->currentText(), c.shownSize);
        EXPECT_EQ(dialog->CustomTransferRadioButton()->isChecked(), c.connection == u"ConectCustom");
        EXPECT_EQ(dialog->GenericTransferRadioButton()->isChecked(), c.connection == u"ConnectGeneric");
        EXPECT_EQ(dialog->UseDuCheckBox()->isChecked(), c.du);
        EXPECT_EQ(dialog->SentencesDBNameStaticText()->text(), u"Deutschland.rbd");
        EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
        EXPECT_EQ(dialog->TargetProcessName()->text(), u"Textprogramm");
        // Loading the stored values does not count as a change of database.
        EXPECT_FALSE(dialog->pDBChanged);
        EXPECT_TRUE(ui.okDialogs.isEmpty()) << "loading a stored Du form brings up no note";
        restart();
    }
}

TEST_F(PrefsDialogTest, ABareDatabaseNameIsShownAsNameAndPath)
{
    FakeUiServices quiet;
    const QString german = PhrasingFixtures::buildGerman(folder.path(), quiet);
    PreferencesClass prefs;
    // A bare file name, so start-up finds it only through the working folder.
    prefs.SetSentencesDBName(QFileInfo(german).fileName()); // found in the working folder
    start(prefs);
    PrefsDialog *dialog = openDialog();
    EXPECT_EQ(dialog->SentencesDBNameStaticText()->text(), u"Deutschland.rbd");
    EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), u"Deutschland.rbd");

    // The folder icon opens the working folder, where start-up found it.
    QTest::mouseClick(dialog->Canvas1(), Qt::LeftButton);
    // The name has no folder of its own, so the icon's URL is the working folder.
    EXPECT_EQ(ui.openedUrls, QStringList{QUrl::fromLocalFile(QDir::currentPath()).toString()});
}

TEST_F(PrefsDialogTest, ChoosingADatabaseShowsItAndOnlyAPhrasingDatabaseIsTaken)
{
    start(PreferencesClass());
    PrefsDialog *dialog = openDialog();
    const QString swiss = sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd");

    // Cancelled: nothing changes.
    dialog->SelectDBButton()->click();
    // No answer is queued, so the chooser is cancelled.
    ASSERT_EQ(ui.openFileRequests.size(), 1);
    EXPECT_EQ(ui.openFileRequests[0].title, u"Datenbank auswählen...");
    EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
    EXPECT_FALSE(dialog->pDBChanged);

    // A damaged file is refused at once, naming it, and the chooser is
    // offered again (cancelled here).
    const QString junk = junkDatabase();
    ui.openFileAnswers << junk;
    dialog->SelectDBButton()->click();
    // Three requests in all: the cancelled first, the junk answer, and the one offered again,
    // which finds no answer and is cancelled.
    EXPECT_EQ(ui.openFileRequests.size(), 3);
    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, PhrasingTexts::NotADatabaseHeader);
    EXPECT_TRUE(ui.okDialogs[0].text.contains(QDir::toNativeSeparators(junk)));
    EXPECT_EQ(dialog->SentencesDBNameStaticText()->text(), u"Deutschland.rbd");
    EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
    EXPECT_FALSE(dialog->pDBChanged);

    ui.openFileAnswers << swiss;
    dialog->SelectDBButton()->click();
    EXPECT_EQ(dialog->SentencesDBNameStaticText()->text(), u"Zuveruzirodereruzed2010-Schweiz.rbd");
    EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), QDir::toNativeSeparators(swiss));
    // The dialog keeps the native path it shows.
    EXPECT_EQ(dialog->pSentencesDBName, QDir::toNativeSeparators(swiss));
    EXPECT_TRUE(dialog->pDBChanged);

    // The folder icon opens the shown database's folder.
    QTest::mouseClick(dialog->Canvas1(), Qt::LeftButton);
    // Now the icon opens the test's folder, where the copy lies.
    EXPECT_EQ(ui.openedUrls, QStringList{QUrl::fromLocalFile(folder.path()).toString()});

    // Asking for the dialog again while it is open keeps what was chosen.
    EXPECT_EQ(PrefsDialog::instance(), dialog);
    EXPECT_EQ(dialog->pSentencesDBName, QDir::toNativeSeparators(swiss));
}

TEST_F(PrefsDialogTest, TheDuNoteComesWhenTheDuFormIsSwitchedOnWhileNotStored)
{
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "Du form stored" : "Du form not stored");
        PreferencesClass prefs;
        prefs.SetUseDu(stored);
        start(prefs);
        PrefsDialog *dialog = openDialog();
        QCheckBox *du = dialog->UseDuCheckBox();
        // Not stored: on with a note, off, on with a note, off, so 2 notes; stored: the box starts
        // checked, so the two switches on bring no note.
        for (int click = 0; click < 4; ++click)
            du->click();
        const qsizetype notes = stored ? 0 : 2; // each time it is switched on
        ASSERT_EQ(ui.okDialogs.size(), notes);
        for (const auto &note : std::as_const(ui.okDialogs)) {
            EXPECT_EQ(note.header, u"\"Du\"-Form eingeschränkt verfügbar!");
            EXPECT_TRUE(note.text.startsWith(u"Bitte beachten Sie, dass die \"Du\"-Form nur für einige Kriterien"));
            EXPECT_EQ(note.caption, u"OK");
            EXPECT_TRUE(note.sheet);
        }
        // Cleared so the next round counts only its own notes.
        ui.okDialogs.clear();
        restart();
    }
}

TEST_F(PrefsDialogTest, AbbrechenEscapeAndTheCloseBoxChangeNothing)
{
    start(PreferencesClass());
    const QByteArray storedFile = prefsFileBytes();
    const auto database = app->pSentenceDB;
    const QFont listFont = window->SentenceListBox()->font();
    const QStringList sentences = rows(window->SentenceListBox());
    // One answer per round: the Swiss copy for the first, then empty answers that cancel the
    // chooser.
    ui.openFileAnswers << sampleDatabase("Zuveruzirodereruzed2010-Schweiz.rbd") << QString() << QString();

    // Three ways to close without saving.
    const std::function<void(PrefsDialog *)> ways[] = {
        [](PrefsDialog *dialog) { dialog->CancelButton()->click(); },
        [](PrefsDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [](PrefsDialog *dialog) { dialog->close(); },
    };
    for (const auto &end : ways) {
        PrefsDialog *dialog = openDialog();
        dialog->SelectDBButton()->click();
        // Index 0 is the first installed family, a change from "System".
        dialog->FontPopupMenu()->setCurrentIndex(0);
        dialog->FSizePopupMenu()->setCurrentText(QStringLiteral("24"));
        dialog->UseDuCheckBox()->click();
        end(dialog);
        settle();

        EXPECT_EQ(PrefsDialog::existing(), nullptr);
        EXPECT_EQ(prefsFileBytes(), storedFile);
        // The defaults 13 and "System" are still in force.
        EXPECT_EQ(app->pPrefs->GetListFontSize(), 13);
        EXPECT_EQ(app->pPrefs->GetListFontName(), u"System");
        EXPECT_FALSE(app->pPrefs->GetUseDu());
        EXPECT_EQ(app->pPrefs->GetSentencesDBName(), databasePath);
        EXPECT_EQ(app->pSentenceDB, database);
        EXPECT_EQ(window->SentenceListBox()->font(), listFont);
        EXPECT_EQ(rows(window->SentenceListBox()), sentences);
    }
    // The next showing loads the stored values again.
    PrefsDialog *dialog = openDialog();
    EXPECT_EQ(dialog->FSizePopupMenu()->currentText(), u"13");
    EXPECT_EQ(dialog->SentencesDBPathStaticText()->text(), databasePath);
    EXPECT_FALSE(dialog->UseDuCheckBox()->isChecked());
}
