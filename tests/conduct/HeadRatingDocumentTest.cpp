// The conduct-grade window with its student document: saving, save as,
// opening, the close question and quitting with unsaved changes.
#include "HeadRatingFixture.h"

#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "conduct/Schueler.h"
#include "sentence_window/SentenceWindow.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/ReadingForbidden.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Adds file helpers over HeadRatingTest's folder, ui fake and app. It builds students the way a
// teacher would: typed into a new window, saved with Ctrl+S, or opened as a file handed to the
// program.
class HeadRatingDocumentTest : public HeadRatingTest {
protected:
    QString path(const QString &name) const { return folder.filePath(name); }

    // A file that cannot be opened reads as "<missing>". That matches no expected content and
    // shows plainly in a failure.
    static QByteArray contents(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // WriteOnly truncates, so put replaces whatever the file held.
    void put(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The criterion ratings of a window's student, in table order.
    static std::vector<double> ratings(const HeadRatingWindow *window)
    {
        std::vector<double> out;
        // Only sentence-group rows carry a criterion's own rating. The other rows are left out, so
        // two students compare criterion by criterion.
        for (const KNTableRow &row : window->s->KNTable())
            if (row.isSentenceGroup())
                out.push_back(row.rating);
        return out;
    }

    // A student typed into a new window: names, sex and every rating from 0
    // to 5 over the catalogue's criteria.
    HeadRatingWindow *typedStudent()
    {
        HeadRatingWindow *window = newStudent();
        window->PrenameEditField()->setText(QStringLiteral("Zoë"));
        window->NameEditField()->setText(QStringLiteral("O'Brien & <Söhne>"));
        window->SexPopupMenu()->setCurrentIndex(1);
        int n = 0;
        // Ratings cycle 0, 1, 2, 3, 4, 5, 0, … over the criteria, so with six or more criteria
        // every value is given at least once.
        for (const KNTableRow &row : window->s->KNTable())
            if (row.isSentenceGroup())
                window->s->setRating(row.mainCat, row.subCat, row.sgn, n++ % 6);
        EXPECT_GE(n, 6) << "the sample catalogue has criteria";
        // Setting the fields and the ratings must leave the window unsaved.
        EXPECT_TRUE(window->dirty);
        return window;
    }

    // "Schüler (Kopfnoten) öffnen..." as the program does it for a file
    // handed to it: a new window in front.
    HeadRatingWindow *opened(const QString &file)
    {
        app->Event_OpenDocument(file);
        // Window(0) is the front window, which the newly opened one must be.
        auto *window = qobject_cast<HeadRatingWindow *>(app->Window(0));
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }

    bool save(HeadRatingWindow *window)
    {
        // The menu command names no window, so the window is shown first unless it already stands
        // at index 0.
        if (app->Window(0) != window)
            window->Show();
        return Menu().dispatch(QStringLiteral("kFileMenuSchuelersichern"));
    }

    // The teacher empties the field and pastes `text` into it with Ctrl+V.
    static void paste(QLineEdit *field, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        // Cleared first, so the paste replaces the text instead of adding to it.
        field->clear();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    // A typed student saved with Ctrl+S into `file`.
    HeadRatingWindow *savedStudent(const QString &file)
    {
        HeadRatingWindow *window = typedStudent();
        // The queued entry is what the save dialog answers.
        ui.saveFileAnswers.enqueue(file);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(window->f, file);
        EXPECT_FALSE(window->dirty);
        return window;
    }
};

// A typed student goes through the save command into a new file. It then comes back in a second
// window with its names, sex, ratings and results.
TEST_F(HeadRatingDocumentTest, ASavedStudentOpensAgainWithNamesSexAndEveryRating)
{
    startOnSample();
    HeadRatingWindow *window = typedStudent();
    const std::vector<double> given = ratings(window);
    // The name holds an apostrophe, an ampersand and angle brackets, which XML must escape, as
    // well as non-ASCII letters.
    const QString file = path(QStringLiteral("O'Brien & <Söhne>, Zoë.kvkopfnoten"));
    ui.saveFileAnswers.enqueue(file);

    EXPECT_TRUE(save(window)) << "the command is handled";

    // The suggestion is name, comma, prename and the extension, taken from the fields as typed.
    ASSERT_EQ(ui.saveFileRequests.size(), 1) << "a student never saved asks for a file";
    EXPECT_EQ(ui.saveFileRequests[0].typeName, u"Zotra/schueler2");
    EXPECT_EQ(ui.saveFileRequests[0].suggestedName, u"O'Brien & <Söhne>, Zoë.kvkopfnoten");
    EXPECT_EQ(window->f, file);
    EXPECT_FALSE(window->dirty);
    // The UTF-8 declaration is followed directly by the root, with no line break in between.
    EXPECT_TRUE(contents(file).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><KelvaroKopfnoten>"));
    EXPECT_EQ(window->windowTitle(), u"Kelvaro - Kopfnoten") << "the title does not follow the document";

    // "Schüler (Kopfnoten) öffnen...": a new window in front.
    ui.openFileAnswers.enqueue(file);
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSchueleroeffnen")));
    ASSERT_EQ(ui.openFileRequests.size(), 1);
    EXPECT_EQ(ui.openFileRequests[0].typeName, u"Zotra/schueler2");
    auto *back = qobject_cast<HeadRatingWindow *>(app->Window(0));
    ASSERT_TRUE(back && back->isVisible());
    ASSERT_NE(back, window);
    EXPECT_EQ(back->f, file);
    EXPECT_EQ(back->PrenameEditField()->text(), u"Zoë");
    EXPECT_EQ(back->NameEditField()->text(), u"O'Brien & <Söhne>");
    EXPECT_EQ(back->SexPopupMenu()->currentIndex(), 1);
    EXPECT_EQ(back->s->getVorname(), u"Zoë");
    EXPECT_EQ(back->s->getName(), u"O'Brien & <Söhne>");
    EXPECT_EQ(back->s->getGeschlecht(), 1);
    EXPECT_EQ(ratings(back), given);
    // Every row must read back with the same value, results as well as criteria.
    for (std::size_t i = 0; i < window->s->KNTable().size(); ++i)
        EXPECT_DOUBLE_EQ(back->s->KNTable()[i].rating, window->s->KNTable()[i].rating) << "result of row " << i;
    // The list shows the results read, as the window that rated them did.
    const KopfnotenListBox *list = back->KatListBox();
    ASSERT_GT(list->ListCount(), 0) << "the list is built from the document";
    // Both lists must have the same columns before they are compared row by row.
    ASSERT_EQ(columnTexts(list), columnTexts(window->KatListBox()));
    double shownSum = 0;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        EXPECT_DOUBLE_EQ(shownRating(list, row), shownRating(window->KatListBox(), row)) << "row " << row;
        shownSum += shownRating(list, row);
    }
    // A nonzero sum rules out two lists that match only because both show nothing.
    EXPECT_GT(shownSum, 0);
    EXPECT_FALSE(back->dirty) << "reading sets fields and ratings, yet nothing is unsaved";
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_TRUE(ui.okDialogs.isEmpty());
}

TEST_F(HeadRatingDocumentTest, SaveWritesBackIntoTheOpenedFileWithoutAskingAlsoAnOlderOne)
{
    startOnSample();
    const QString old = path(QStringLiteral("Alt.kvk"));
    // An older document: version 1, indented lines, a class, and only two rating digits.
    put(old, "<?xml version=\"1.0\"?>\n<KelvaroKopfnoten>\n <Version>1</Version>\n <Vorname>Ida</Vorname>\n"
             " <Klasse>7</Klasse>\n <Kopfnoten>21</Kopfnoten>\n</KelvaroKopfnoten>\n");
    HeadRatingWindow *window = opened(old);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->PrenameEditField()->text(), u"Ida");
    EXPECT_EQ(window->s->getKlasse(), 7);
    // "21" rates the first two criteria, and the rest read as 0, so the string begins "210".
    EXPECT_EQ(window->s->getKopfnotenString().left(3), u"210");
    window->NameEditField()->setText(QStringLiteral("Berg"));

    EXPECT_TRUE(save(window));

    // The window already has its file, so the save asks for none.
    EXPECT_TRUE(ui.saveFileRequests.isEmpty());
    EXPECT_FALSE(window->dirty);
    const QByteArray written = contents(old);
    // Written back as version 2, with no whitespace between the elements.
    EXPECT_TRUE(written.contains("<Version>2</Version><Vorname>Ida</Vorname><Name>Berg</Name>")) << written.data();
    EXPECT_FALSE(written.contains("Klasse")) << "the class is read, never written";
}

TEST_F(HeadRatingDocumentTest, SaveAsSuggestsACopyAndMovesTheDocumentToTheChosenFile)
{
    startOnSample();
    HeadRatingWindow *window = typedStudent();

    // Without a file it suggests the name the save command would.
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSchuelersichernunter")));
    ASSERT_EQ(ui.saveFileRequests.size(), 1);
    EXPECT_EQ(ui.saveFileRequests[0].suggestedName, u"O'Brien & <Söhne>, Zoë.kvkopfnoten");
    EXPECT_TRUE(window->f.isEmpty()) << "cancelled: nothing changes";
    EXPECT_TRUE(window->dirty);

    const QString first = path(QStringLiteral("Zoë.kvkopfnoten"));
    ui.saveFileAnswers.enqueue(first);
    EXPECT_TRUE(window->doSaveAsDocument());
    EXPECT_EQ(window->f, first);
    EXPECT_FALSE(window->dirty);

    window->s->setVorname(QStringLiteral("Zoe"));
    // The copy's suggestion comes from the current file, "Zoë" plus " Kopie", not from the changed
    // prename "Zoe". It starts in that file's folder.
    EXPECT_FALSE(window->doSaveAsDocument()) << "cancelled";
    EXPECT_EQ(ui.saveFileRequests.last().suggestedName, u"Zoë Kopie.kvkopfnoten");
    EXPECT_EQ(ui.saveFileRequests.last().initialFolder, QFileInfo(first).absolutePath());
    EXPECT_EQ(window->f, first);
    EXPECT_TRUE(window->dirty);

    const QString copy = path(QStringLiteral("Zoë Kopie.kvkopfnoten"));
    ui.saveFileAnswers.enqueue(copy);
    EXPECT_TRUE(window->doSaveAsDocument());
    EXPECT_EQ(window->f, copy) << "later saves go to the copy";
    EXPECT_TRUE(contents(copy).contains("<Vorname>Zoe</Vorname>"));
    EXPECT_TRUE(contents(first).contains("<Vorname>Zoë</Vorname>")) << "the first file stays as it was";

    // An older document's name is suggested as it is.
    window->f = path(QStringLiteral("Alt.kvk"));
    window->doSaveAsDocument();
    EXPECT_EQ(ui.saveFileRequests.last().suggestedName, u"Alt.kvk");
}

TEST_F(HeadRatingDocumentTest, AFailedWriteSaysSoAndLeavesTheStudentUnsaved)
{
    startOnSample();
    HeadRatingWindow *window = typedStudent();
    // A plain file named "plain" means no folder of that name can exist, so any path under it
    // cannot be written.
    put(path(QStringLiteral("plain")), "a file, not a folder");
    ui.saveFileAnswers.enqueue(path(QStringLiteral("plain/Zoë.kvkopfnoten")));

    save(window);

    EXPECT_EQ(ui.msgBoxes, QStringList{"Das Dokument konnte nicht gesichert werden."});
    EXPECT_TRUE(window->dirty);
    EXPECT_TRUE(window->f.isEmpty()) << "a file that could not be written is not the document's";

    // Into a file the window has: the file keeps what it held.
    const QString file = path(QStringLiteral("Zoë.kvkopfnoten"));
    ui.saveFileAnswers.enqueue(file);
    save(window);
    ASSERT_EQ(window->f, file);
    const QByteArray before = contents(file);
    window->NameEditField()->setText(QStringLiteral("Neu"));
    // Points the window into a folder that does not exist, so this save fails while the file saved
    // before must stay as it was.
    window->f = path(QStringLiteral("missing/Zoë.kvkopfnoten"));
    EXPECT_FALSE(window->saveDocument());
    EXPECT_EQ(ui.msgBoxes.size(), 2);
    EXPECT_TRUE(window->dirty);
    EXPECT_EQ(contents(file), before);

    // A close with "Sichern" that cannot write keeps the window.
    ui.messageDialogAnswers.enqueue(1);
    QPointer<HeadRatingWindow> alive = window;
    EXPECT_FALSE(window->close());
    settle();
    EXPECT_FALSE(alive.isNull());
}

TEST_F(HeadRatingDocumentTest, AFileWithoutAStudentDocumentIsSaidAndNeverWrittenOver)
{
    startOnSample();
    // Bytes that are not text, the first of them zero.
    QByteArray binary(2048, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 131 % 256);
    struct Case {
        const char *file;
        QByteArray bytes;
        const char *message; // the plain message box, or empty for the "Ungültiges Format" dialog
        const char *vorname; // what the window shows afterwards
    };
    // Cases with a message fail inside the XML reader. The rest must bring the invalid-format
    // dialog: a foreign root, files past the size limit, and any DTD or entity reference. In the
    // damaged case, the prename read before the break stays in the window.
    const Case cases[] = {
        {"damaged.kvkopfnoten", "<KelvaroKopfnoten><Vorname>Ida</Vorname><Name>Ber", "XML error: ", "Ida"},
        {"empty.kvkopfnoten", "", "XML error: ", ""},
        {"binary.kvk", binary, "XML error: ", ""},
        {"foreign.kvkopfnoten", "<Stundenplan><Vorname>Ida</Vorname></Stundenplan>", "", ""},
        {"huge.kvkopfnoten", QByteArray(2 * 1024 * 1024, ' '), "", ""},
        // A document just past the size limit, however well-formed.
        {"large.kvkopfnoten",
         "<KelvaroKopfnoten><Vorname>Ida</Vorname><Name>" + QByteArray(64 * 1024, 'n') + "</Name></KelvaroKopfnoten>",
         "", ""},
        // Entities declared in a DTD grow a small file into gigabytes of name.
        {"entities.kvkopfnoten",
         "<!DOCTYPE KelvaroKopfnoten [<!ENTITY a \"" + QByteArray(4096, 'x') + "\">]><KelvaroKopfnoten><Vorname>" +
             QByteArray("&a;").repeated(2000) + "</Vorname></KelvaroKopfnoten>",
         "", ""},
        {"doctype.kvkopfnoten",
         "<!DOCTYPE KelvaroKopfnoten><KelvaroKopfnoten><Vorname>Ida</Vorname></KelvaroKopfnoten>", "", ""},
        {"reference.kvkopfnoten", "<KelvaroKopfnoten><Vorname>Ida</Vorname><Name>&a;</Name></KelvaroKopfnoten>", "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, so every case counts only its own messages.
        ui.msgBoxes.clear();
        ui.okDialogs.clear();
        const QString file = path(QString::fromLatin1(c.file));
        put(file, c.bytes);

        HeadRatingWindow *window = opened(file);
        ASSERT_TRUE(window);

        if (*c.message) {
            ASSERT_EQ(ui.msgBoxes.size(), 1);
            EXPECT_TRUE(ui.msgBoxes[0].startsWith(QString::fromLatin1(c.message))) << ui.msgBoxes[0].toStdString();
            // "XML error: " is 11 characters, so anything longer carries the reader's own message.
            EXPECT_GT(ui.msgBoxes[0].size(), 11) << "with the reader's message";
            EXPECT_TRUE(ui.okDialogs.isEmpty());
        } else {
            ASSERT_EQ(ui.okDialogs.size(), 1);
            EXPECT_EQ(ui.okDialogs[0].header, u"Ungültiges Format");
            EXPECT_EQ(ui.okDialogs[0].text, u"Dies ist kein gültiges Schülerdokument!");
            EXPECT_TRUE(ui.msgBoxes.isEmpty());
        }
        EXPECT_EQ(window->PrenameEditField()->text(), QString::fromUtf8(c.vorname));
        // Because the window forgets the file, the next save asks for one instead of writing over
        // the foreign file.
        EXPECT_TRUE(window->f.isEmpty()) << "the window forgets the file";
        EXPECT_FALSE(window->dirty);
        EXPECT_GT(window->s->rowCount(), 0) << "a usable student with the catalogue";

        // Saving asks for a file; cancelled, the foreign file is untouched.
        window->NameEditField()->setText(QStringLiteral("Neu"));
        // No save answer is queued, so the dialog is cancelled and the foreign file must keep
        // every byte.
        const qsizetype asked = ui.saveFileRequests.size();
        save(window);
        EXPECT_EQ(ui.saveFileRequests.size(), asked + 1);
        EXPECT_EQ(contents(file), c.bytes);
    }

    // A file that is gone by the time it is read.
    ui.msgBoxes.clear();
    HeadRatingWindow *window = opened(path(QStringLiteral("gone.kvkopfnoten")));
    ASSERT_TRUE(window);
    EXPECT_EQ(ui.msgBoxes, QStringList{"Das Dokument konnte nicht geöffnet werden."});
    EXPECT_TRUE(window->f.isEmpty());
}

// One close of a typed student: whether it is dirty and has a file, the answers queued for the
// question and for the save dialog, and what must follow. By the case names, 1 is "Sichern", 0
// "Nicht sichern" and -1 "Abbrechen".
struct CloseCase {
    const char *name;
    bool dirty;
    bool hasFile;
    QList<int> answers;      // the close question
    // An empty entry cancels the save dialog; any other entry stands for the test's file.
    QStringList saveAnswers; // the save dialog, when one comes
    bool closes;
    bool written;
    // How many times the close question must be asked.
    int questions;
    // Lets gtest print a case by its name instead of its bytes.
    friend void PrintTo(const CloseCase &c, std::ostream *out) { *out << c.name; }
};

class CloseQuestion : public HeadRatingDocumentTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, TheAnswerDecides)
{
    const CloseCase &c = GetParam();
    startOnSample();
    QPointer<HeadRatingWindow> window = typedStudent();
    const QString file = path(QStringLiteral("Zoë.kvkopfnoten"));
    if (c.hasFile) {
        window->f = file;
        // The file holds "old", so the name only appears in it through a real write.
        put(file, "old");
    }
    // Marked clean by hand to make the unchanged case, which closes without any question.
    if (!c.dirty)
        window->dirty = false;
    for (int answer : c.answers)
        ui.messageDialogAnswers.enqueue(answer);
    for (const QString &answer : c.saveAnswers)
        ui.saveFileAnswers.enqueue(answer.isEmpty() ? QString() : file);

    window->close();
    // After settling, the QPointer is null exactly when the window was destroyed.
    settle();

    EXPECT_EQ(ui.messageDialogs.size(), c.questions);
    if (!ui.messageDialogs.isEmpty()) {
        EXPECT_EQ(ui.messageDialogs[0].message, u"Änderungen sichern?");
        EXPECT_EQ(ui.messageDialogs[0].actionCaption, u"Sichern");
        EXPECT_EQ(ui.messageDialogs[0].alternateCaption, u"Nicht sichern");
        EXPECT_EQ(ui.messageDialogs[0].cancelCaption, u"Abbrechen");
    }
    EXPECT_EQ(window.isNull(), c.closes);
    if (!c.closes) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->dirty) << "the changes are still there";
    }
    const QByteArray now = contents(file);
    // The apostrophe may be written escaped or not; either form counts as the student written.
    EXPECT_EQ(now.contains("<Name>O&apos;Brien") || now.contains("<Name>O'Brien"), c.written) << now.data();
}

INSTANTIATE_TEST_SUITE_P(
    Document, CloseQuestion,
    ::testing::Values(CloseCase{"Unchanged", false, true, {}, {}, true, false, 0},
                      CloseCase{"Abbrechen", true, true, {-1}, {}, false, false, 1},
                      CloseCase{"NichtSichern", true, true, {0}, {}, true, false, 1},
                      CloseCase{"SichernIntoItsFile", true, true, {1}, {}, true, true, 1},
                      CloseCase{"SichernNeverSavedAsksForAFile", true, false, {1}, {"file"}, true, true, 1},
                      CloseCase{"SichernNeverSavedCancelled", true, false, {1}, {""}, false, false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HeadRatingDocumentTest, QuittingAsksEveryUnsavedStudentAndARefusalKeepsEverything)
{
    startOnSample();
    HeadRatingWindow *saved = typedStudent();
    const QString file = path(QStringLiteral("Zoë.kvkopfnoten"));
    saved->f = file;
    // Typed last, so it stands in front and is asked first.
    QPointer<HeadRatingWindow> refusing = typedStudent();

    // The front window refuses: the quit stops before anything was closed.
    ui.messageDialogAnswers.enqueue(-1);
    app->DoQuit();
    settle();
    EXPECT_EQ(ui.messageDialogs.size(), 1);
    // No quit code was recorded, so the program did not quit.
    EXPECT_TRUE(quitCodes.isEmpty());
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_FALSE(refusing.isNull());
    EXPECT_TRUE(refusing->dirty);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(app->pAppIsQuitting);

    // Asked again: the front one is not saved, the other saved into its file.
    ui.messageDialogAnswers.enqueue(0);
    ui.messageDialogAnswers.enqueue(1);
    app->DoQuit();
    settle();
    EXPECT_EQ(ui.messageDialogs.size(), 3);
    // Exactly one quit, with code 0.
    EXPECT_EQ(quitCodes, QList<int>{0});
    EXPECT_TRUE(contents(file).contains("<Vorname>Zoë</Vorname>"));
}

TEST_F(HeadRatingDocumentTest, OpeningAWindowPreparesAFreshStudentAndClearsTheHandOverNotice)
{
    startOnSample();
    SentenceWindow *sentences = SentenceWindow::existing();
    // The hand-over notice as the sentence window shows it. Opening a student window must clear it
    // there.
    sentences->TargetProcNameField()->setText(QStringLiteral("Text ist in der Zwischenablage!"));
    HeadRatingWindow *first = newStudent();
    EXPECT_TRUE(sentences->TargetProcNameField()->text().isEmpty());
    ASSERT_TRUE(first->s);
    EXPECT_GT(first->s->rowCount(), 0) << "the catalogue is loaded";
    EXPECT_FALSE(first->dirty);

    sentences->TargetProcNameField()->setText(QStringLiteral("Text ist in der Zwischenablage!"));
    first->TargetProcNameField()->setText(QStringLiteral("Text ist in der Zwischenablage!"));
    HeadRatingWindow *second = newStudent();
    EXPECT_TRUE(sentences->TargetProcNameField()->text().isEmpty());
    EXPECT_EQ(first->TargetProcNameField()->text(), u"Text ist in der Zwischenablage!") << "other windows keep theirs";
    // A new window shows " -" in its own field, not the notice.
    EXPECT_EQ(second->TargetProcNameField()->text(), u" -");
    EXPECT_TRUE(second->StaticText4()->text().isEmpty());
    EXPECT_NE(first->s.get(), second->s.get()) << "a student of its own";
}

TEST_F(HeadRatingDocumentTest, CtrlSSavesTheStudentInFront)
{
    startOnSample();
    HeadRatingWindow *behind = typedStudent();
    HeadRatingWindow *front = typedStudent();
    front->NameEditField()->setText(QStringLiteral("Vorn"));
    const QString file = path(QStringLiteral("Vorn.kvkopfnoten"));
    ui.saveFileAnswers.enqueue(file);

    QTest::keyClick(front, Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(ui.saveFileRequests.size(), 1);
    // The suggestion comes from the front window's name "Vorn", not from the window behind.
    EXPECT_EQ(ui.saveFileRequests[0].suggestedName, u"Vorn, Zoë.kvkopfnoten");
    EXPECT_EQ(front->f, file);
    EXPECT_TRUE(behind->f.isEmpty());
    EXPECT_TRUE(behind->dirty);
}

// Names pasted into the fields of a saved student: what the save writes
// must read back, with everything the teacher rated.
TEST_F(HeadRatingDocumentTest, PastedNamesAreSavedSoThatTheDocumentReadsBack)
{
    startOnSample();
    const QString emoji = QStringLiteral("\U0001F600");
    // 32,766 units of "a" plus the emoji's two units make 32,768, one past the limit. The emoji is
    // therefore dropped whole. In the second case, 32,765 plus two is exactly 32,767 and fits.
    const QString as = QString(32766, u'a');
    struct Case {
        const char *what;
        QString pasted;
        QString shown; // what the field holds
        QString kept;  // what the document keeps
    };
    // In the third case, the field keeps the control characters 0x01, 0x0B and 0x1F and U+FFFE.
    // XML 1.0 cannot hold them, so the document keeps only the rest, emoji included.
    const Case cases[] = {
        // The field's limit of 32,767 UTF-16 units falls inside the emoji.
        {"past the limit", as + emoji, as, as},
        {"up to the limit", QString(32765, u'a') + emoji, QString(32765, u'a') + emoji, QString(32765, u'a') + emoji},
        {"characters XML cannot hold", QStringLiteral("Zo\x01\u00eb\x0b-\uFFFEAnn\x1f") + emoji,
         QStringLiteral("Zo\x01\u00eb\x0b-\uFFFEAnn\x1f") + emoji, QStringLiteral("Zo\u00eb-Ann") + emoji},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.msgBoxes.clear();
        // The same file is used in every case; savedStudent writes over it each time.
        const QString file = path(QStringLiteral("Zo\u00eb.kvkopfnoten"));
        HeadRatingWindow *window = savedStudent(file);
        const std::vector<double> given = ratings(window);

        paste(window->PrenameEditField(), c.pasted);
        const QString shown = window->PrenameEditField()->text();
        // Compared whole, told by size: a failure must not print 32,000 characters.
        EXPECT_TRUE(shown == c.shown) << "the field holds whole characters only: " << shown.size();
        EXPECT_TRUE(window->s->getVorname() == shown);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString();
        EXPECT_FALSE(window->dirty);

        HeadRatingWindow *back = opened(file);
        ASSERT_TRUE(back);
        EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').left(200).toStdString();
        EXPECT_TRUE(back->PrenameEditField()->text() == c.kept) << back->PrenameEditField()->text().size();
        EXPECT_EQ(back->NameEditField()->text(), u"O'Brien & <S\u00f6hne>");
        EXPECT_EQ(back->SexPopupMenu()->currentIndex(), 1);
        EXPECT_EQ(ratings(back), given);
    }
}

TEST_F(HeadRatingDocumentTest, ASaveThatCannotWriteAWholeDocumentKeepsTheOldFile)
{
    startOnSample();
    const QString file = path(QStringLiteral("Zo\u00eb.kvkopfnoten"));
    HeadRatingWindow *window = savedStudent(file);
    const QByteArray before = contents(file);

    // Every "&" is written as "&amp;": the document comes out larger than any
    // file the program reads.
    paste(window->NameEditField(), QString(20000, u'&'));
    ASSERT_EQ(window->s->getName().size(), 20000);
    // 20,000 "&" become 100,000 bytes of "&amp;" in the name alone, well past the size that the
    // "large" case above shows the reader refusing.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(ui.msgBoxes, QStringList{"Das Dokument konnte nicht gesichert werden."});
    EXPECT_TRUE(window->dirty);
    EXPECT_EQ(window->f, file);
    // The failed save must not touch the last good save, so opening the file still shows the old
    // name.
    EXPECT_EQ(contents(file), before) << "the file still holds the last save";
    HeadRatingWindow *back = opened(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameEditField()->text(), u"O'Brien & <S\u00f6hne>");
}

// Values longer than the fields: the field and the student get the same
// text, cut at the field's limit and never inside a character.
TEST_F(HeadRatingDocumentTest, AValueLongerThanItsFieldIsCutAtTheFieldLimit)
{
    startOnSample();
    const QByteArray emoji = "\xf0\x9f\x98\x80";
    struct Case {
        const char *what;
        QByteArray vorname, name;
        QString wantVorname, wantName;
    };
    // In the first case, 32,767 "a"s followed by "bc" are cut to the 32,767 "a"s. In the second,
    // 32,766 "n"s plus the emoji's two units make 32,768, so the emoji is dropped whole and the
    // "x" after it goes too.
    const Case cases[] = {
        {"at a character", QByteArray(32767, 'a') + "bc", "Berg", QString(32767, u'a'), "Berg"},
        {"inside an emoji", "Ida", QByteArray(32766, 'n') + emoji + "x", "Ida", QString(32766, u'n')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("lang.kvkopfnoten"));
        put(file,
            "<KelvaroKopfnoten><Vorname>" + c.vorname + "</Vorname><Name>" + c.name + "</Name></KelvaroKopfnoten>");
        HeadRatingWindow *window = opened(file);
        ASSERT_TRUE(window);
        EXPECT_TRUE(ui.msgBoxes.isEmpty());
        EXPECT_TRUE(ui.okDialogs.isEmpty());
        EXPECT_TRUE(window->PrenameEditField()->text() == c.wantVorname) << window->PrenameEditField()->text().size();
        EXPECT_TRUE(window->NameEditField()->text() == c.wantName) << window->NameEditField()->text().size();
        EXPECT_TRUE(window->s->getVorname() == c.wantVorname) << "the student holds what the field shows";
        EXPECT_TRUE(window->s->getName() == c.wantName) << window->s->getName().size();
    }
}

// A named pipe with a student document's name: opening it must not wait for
// a writer. Here one comes only after a long while, with a document; the
// program must have answered before.
TEST_F(HeadRatingDocumentTest, APipeNamedLikeADocumentIsNotReadAndNotWaitedFor)
{
    startOnSample();
    const QString pipe = path(QStringLiteral("Pipe.kvkopfnoten"));
    // mkfifo returns 0 on success. 0600 lets only this user read and write the pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    // The writer waits up to five seconds for the program's answer. If the answer comes, the pipe
    // is never opened for writing. If not, opening it releases any reader stuck in open and hands
    // it a valid document, so a program that waited would show "Ida" and report no error.
    std::thread lateWriter([&] {
        std::unique_lock lock(mutex);
        if (answered.wait_for(lock, std::chrono::seconds(5), [&] { return done; }))
            return;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
        const QByteArray document = "<KelvaroKopfnoten><Vorname>Ida</Vorname></KelvaroKopfnoten>";
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, document.constData(), size_t(document.size())), document.size());
            ::close(fd);
        }
    });

    HeadRatingWindow *window = opened(pipe);
    {
        // done is set under the mutex, so the writer's predicate cannot miss it between its check
        // and its wait.
        std::lock_guard lock(mutex);
        done = true;
    }
    answered.notify_all();
    // Joined before any assertion, so a failed ASSERT below never leaves the thread running.
    lateWriter.join();

    ASSERT_TRUE(window);
    // The pipe must be reported as unreadable, and the window must stay empty, with no file.
    EXPECT_EQ(ui.msgBoxes, QStringList{"Das Dokument konnte nicht geöffnet werden."});
    EXPECT_TRUE(window->PrenameEditField()->text().isEmpty());
    EXPECT_TRUE(window->f.isEmpty());
}

// One character of the digit string for each criterion, whatever plane the
// character comes from: "𝟏" and "𝟐" are no rating, and the "1" and "2" after
// them rate the third and fourth criterion.
TEST_F(HeadRatingDocumentTest, DigitsOutsideTheBasicPlaneTakeOnePlaceEach)
{
    startOnSample();
    const QString file = path(QStringLiteral("Ziffern.kvkopfnoten"));
    // The two four-byte sequences are the digits named in the comment above. Each is two UTF-16
    // units but takes one place in the digit string.
    put(file, "<KelvaroKopfnoten><Kopfnoten>\xf0\x9d\x9f\x8f\xf0\x9d\x9f\x90"
              "12</Kopfnoten></KelvaroKopfnoten>");
    HeadRatingWindow *window = opened(file);
    ASSERT_TRUE(window);
    const std::vector<double> read = ratings(window);
    ASSERT_GE(read.size(), 6u);
    // The third criterion reads "1" as 5 and the fourth reads "2" as 4. The two unreadable places
    // read as 0 and are written back as "0".
    EXPECT_EQ(std::vector<double>(read.begin(), read.begin() + 6), (std::vector<double>{0, 0, 5, 4, 0, 0}));
    EXPECT_EQ(window->s->getKopfnotenString().left(6), u"001200");
}

// Files of the teacher's beside the document, whatever their names, are there
// after each save byte for byte; a save adds nothing but the document.
TEST_F(HeadRatingDocumentTest, ASaveLeavesEveryOtherFileBesideTheDocumentAsItWas)
{
    startOnSample();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Klasse 7a")));
    const QString klasse = path(QStringLiteral("Klasse 7a"));
    const QString file = klasse + QStringLiteral("/Zo\u00eb.kvkopfnoten");
    // Names that start like the document, plus one for another student. Each file holds a document
    // of its own, so any change to it would show in the snapshot.
    const QStringList names = {"Zo\u00eb.kvkopfnoten.backup", "Zo\u00eb.kvkopfnoten.kopien",
                               "Zo\u00eb.kvkopfnoten.AbCdEf", "Zo\u00eb.kvkopfnoten.qwertz",
                               ".Zo\u00eb.kvkopfnoten.swp",   "Zo\u00eb.kvkopfnoten~",
                               "Anna.kvkopfnoten.AbCdEf",     "Zo\u00eb.kvk.AbCdEf"};
    for (const QString &name : names)
        put(klasse + u'/' + name, "<KelvaroKopfnoten><Vorname>" + name.toUtf8() + "</Vorname></KelvaroKopfnoten>");
    // A folder, and a symbolic link with a relative target, both under names that start like the
    // document's.
    ASSERT_TRUE(QDir(klasse).mkdir(QStringLiteral("Zo\u00eb.kvkopfnoten.Ordner")));
    ASSERT_TRUE(QFile::link(QStringLiteral("Anna.kvkopfnoten.AbCdEf"),
                            klasse + QStringLiteral("/Zo\u00eb.kvkopfnoten.Verlin")));
    // Taken before the first save, so the document is not among these entries.
    const QStringList others = folderSnapshot(klasse);

    HeadRatingWindow *window = savedStudent(file);
    window->NameEditField()->setText(QStringLiteral("Berg"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_TRUE(contents(file).contains("<Name>Berg</Name>"));
    QStringList expected = others;
    // The document is the only new entry allowed.
    expected << snapshotEntry(klasse, file);
    expected.sort();
    EXPECT_EQ(folderSnapshot(klasse), expected);
}

// The disk fills up during Ctrl+S: the document keeps its last save, nothing
// else appears beside it, the teacher is told and the student stays unsaved.
// With room again the same keystroke saves.
TEST_F(HeadRatingDocumentTest, ADiskFullDuringASaveKeepsTheLastSaveAndSaysSo)
{
    startOnSample();
    // When the "document" setting is given, this run plays the teacher's program: it opens that
    // file, changes the name and presses Ctrl+S with only "room" bytes to spare.
    if (const QString document = rerunSetting(QStringLiteral("document")); !document.isEmpty()) {
        // The teacher's program, on a disk with room for a few bytes only.
        HeadRatingWindow *window = opened(document);
        ASSERT_TRUE(window);
        paste(window->NameEditField(), QStringLiteral("Berg"));
        {
            // The room applies only while this scope lasts, which is just around the keystroke.
            FileSizeRoom room(rerunSetting(QStringLiteral("room")).toLong());
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_EQ(ui.msgBoxes, QStringList{"Das Dokument konnte nicht gesichert werden."});
        EXPECT_TRUE(window->dirty);
        return;
    }

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Klasse 7a")));
    const QString klasse = path(QStringLiteral("Klasse 7a"));
    const QString file = klasse + QStringLiteral("/Zo\u00eb.kvkopfnoten");
    HeadRatingWindow *window = savedStudent(file);
    const QStringList before = folderSnapshot(klasse);
    // First no room at all, then room for half the saved document.
    for (const qsizetype room : {qsizetype(0), contents(file).size() / 2}) {
        SCOPED_TRACE(room);
        QString output;
        // The other run's output comes back so that its failure can be read here.
        EXPECT_TRUE(rerunThisTest({{"document", file}, {"room", QString::number(room)}}, &output))
            << output.toStdString();
        // Neither the document nor anything beside it may change.
        EXPECT_EQ(folderSnapshot(klasse), before) << "the last save is there as it was, and nothing else";
    }

    // Back in this run, with room again, the same keystroke must save.
    paste(window->NameEditField(), QStringLiteral("Berg"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_FALSE(window->dirty);
    HeadRatingWindow *back = opened(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameEditField()->text(), u"Berg");
}

// A folder the teacher may write into and enter but not list (mode 333): the
// program cannot sync it after Ctrl+S has put the new document in place, and
// the save stands all the same: the document holds the new content, nothing
// is said, the student is saved and nothing else appears beside it.
TEST_F(HeadRatingDocumentTest, CtrlSIntoAFolderThatCannotBeListedSavesAndSaysNothing)
{
    startOnSample();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Klasse 7a")));
    const QString klasse = path(QStringLiteral("Klasse 7a"));
    const QString file = klasse + QStringLiteral("/Zo\u00eb.kvkopfnoten");
    HeadRatingWindow *window = savedStudent(file);
    paste(window->NameEditField(), QStringLiteral("Berg"));
    ASSERT_TRUE(window->dirty);
    {
        // kWriteAndEnter stands for the mode 333 named above: while unlisted lasts, the folder can
        // be written and entered but not listed.
        ReadingForbidden unlisted(klasse, kWriteAndEnter);
        // An empty reason means the restriction took hold. Without it, the save below would not be
        // tested against an unlistable folder.
        ASSERT_EQ(unlisted.whyNot().toStdString(), "");
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    }

    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString();
    EXPECT_FALSE(window->dirty);
    EXPECT_EQ(window->f, file);
    // The unlistable folder must hold only the saved document.
    EXPECT_EQ(folderSnapshot(klasse), QStringList{snapshotEntry(klasse, file)}) << "the document and nothing else";
    HeadRatingWindow *back = opened(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameEditField()->text(), u"Berg");
}

// A name pasted with line breaks (copied out of a class list) is one line in
// the field, in the student and in the document: each break a blank, CR LF
// one blank.
TEST_F(HeadRatingDocumentTest, ALineBreakPastedIntoANameBecomesABlank)
{
    startOnSample();
    struct Case {
        const char *pasted;
        const char *kept;
    };
    // Tracing the last case: the leading LF becomes one blank, LF then CR are two breaks and give
    // two blanks, and each CR LF gives one blank, so the result is " Anna  Maria  ".
    const Case cases[] = {
        {"Anna\rMaria", "Anna Maria"},
        {"Anna\nMaria", "Anna Maria"},
        {"Anna\r\nMaria", "Anna Maria"},
        {"\nAnna\n\rMaria\r\n\r\n", " Anna  Maria  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        const QString file = path(QStringLiteral("Zo\u00eb.kvkopfnoten"));
        HeadRatingWindow *window = savedStudent(file);
        const QString kept = QString::fromLatin1(c.kept);
        paste(window->PrenameEditField(), QString::fromLatin1(c.pasted));
        // "-Berg" follows the pasted text, so the trailing breaks end up inside the name and are
        // checked there too.
        paste(window->NameEditField(), QString::fromLatin1(c.pasted) + QStringLiteral("-Berg"));
        EXPECT_EQ(window->PrenameEditField()->text(), kept);
        EXPECT_EQ(window->NameEditField()->text(), kept + QStringLiteral("-Berg"));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(ui.msgBoxes.isEmpty());

        HeadRatingWindow *back = opened(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->PrenameEditField()->text(), kept);
        EXPECT_EQ(back->NameEditField()->text(), kept + QStringLiteral("-Berg"));
        EXPECT_EQ(back->s->getVorname(), kept);
        EXPECT_EQ(back->s->getName(), kept + QStringLiteral("-Berg"));
    }
}

} // namespace
