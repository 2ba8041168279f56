// The program's German: the texts where the teacher reads them, the locale
// that start-up sets, and the file dialogs as Qt shows them.
#include "ShellFixture.h"

#include "app/FileTypes.h"
#include "app/Program.h"
#include "app/QtUiServices.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/FirstLaunchChooser.h"
#include "printing/PrintSentencesWindow.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <functional>

namespace {

// Gives the test program its own locale and Qt texts back, so that the tests
// after this one run as before.
class ProgramLanguageGuard {
public:
    // Resets the default locale to the one captured when the guard was built. It also deletes the
    // translators parented directly to the application, which uninstalls them.
    ~ProgramLanguageGuard()
    {
        QLocale::setDefault(m_before);
        qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    }

private:
    // Set by QLocale's default constructor, so it holds the default locale at the time the guard
    // is made.
    QLocale m_before;
};

// The row of the file in the dialog's detail view, once Qt has read it.
QModelIndex shownRowOf(const QFileDialog &dialog, const QString &path)
{
    // Finds the dialog's file model and its detail view by object name. An invalid index comes
    // back when the dialog has neither, as for a native dialog.
    auto *files = dialog.findChild<QFileSystemModel *>();
    const auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files || !view)
        return {};
    // The view may show the file model through a proxy, so the file's source index is mapped to
    // the row the view shows.
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(view->model());
    QModelIndex row;
    // The model reads the folder in the background, so this waits until the date column (column 3)
    // of the file's row has text. It gives an invalid index if that does not happen before
    // qWaitFor times out.
    const bool read = QTest::qWaitFor([&] {
        const QModelIndex file = files->index(path);
        row = proxy ? proxy->mapFromSource(file) : file;
        return !row.siblingAtColumn(3).data().toString().isEmpty();
    });
    return read ? row : QModelIndex();
}

} // namespace

TEST_F(ShellTest, MendedTextsReadAsTheTeacherWritesThemWhereTheyAreShown)
{
    startUp();
    FirstLaunchChooser chooser;
    PrintSentencesWindow *printWindow = PrintSentencesWindow::instance();
    // Held in a QPointer because closing may delete the window.
    QPointer<HeadRatingWindow> conduct = new HeadRatingWindow;
    conduct->Show();
    // With unsaved changes, closing asks the question checked below; the queued -1 is the answer
    // the fake UI gives that message dialog.
    conduct->dirty = true;
    ui.messageDialogAnswers.enqueue(-1);
    conduct->close();

    struct Case {
        const char *where;
        QString shown;
        const char *text;
    };
    // Each case compares the text as a widget or message shows it with the expected UTF-8 text, so
    // umlauts and quotation marks must come out exactly.
    const Case cases[] = {
        {"the note of the first-launch chooser", chooser.Label2()->text(),
         "Betrifft die in den Formulierungen verwendete Sprache und die Notenstufen.\n"
         "Sie können diese Einstellungen jederzeit über den Menüpunkt \"Voreinstellungen\" ändern."},
        {"the instruction of the sentence-list printout", printWindow->StaticText1()->text(),
         "Wählen Sie in der Liste die gewünschten Satzbereiche aus und klicken Sie dann auf die Schaltfläche "
         "\"Drucken\"."},
        {"the question before a conduct-grade window with changes closes",
         ui.messageDialogs.isEmpty() ? QString() : ui.messageDialogs.constLast().explanation,
         "Das Dokument enthält ungesicherte Änderungen! Sollen diese vor dem Schließen gesichert werden?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.shown, QString::fromUtf8(c.text)) << c.where;
    printWindow->close();
}

TEST_F(ShellTest, StartUpSetsGermanForDatesSizesAndTheTextsOfQtsDialogs)
{
    // Undoes speakGerman's locale and translators when the test ends, even if an assertion fails
    // first.
    const ProgramLanguageGuard restore;
    const QString file = folder.filePath(QStringLiteral("Muster, Anna.kvkopfnoten"));
    {
        QFile student(file);
        ASSERT_TRUE(student.open(QIODevice::WriteOnly));
        // 1536 bytes, which the German dialog must show as 1,50 KiB with a decimal comma.
        ASSERT_EQ(student.write(QByteArray(1536, 'x')), 1536);
        ASSERT_TRUE(student.flush()); // before the date is set, which a later write would move
        ASSERT_TRUE(student.setFileTime(QDateTime(QDate(2026, 5, 4), QTime(8, 30)), QFileDevice::FileModificationTime));
    }

    // Must set the German default locale and install Qt's own German texts, which the checks below
    // read back.
    Program::speakGerman(*qApp);

    EXPECT_EQ(QLocale().name(), u"de_DE");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat), u"Sonntag, 13. Dezember 2026");

    // The open dialog as the teacher sees it: the file's size and date in
    // German, and Qt's buttons in German.
    FileDialogRequest request;
    // The request names the student file type, so the dialog's filter lets the test file appear in
    // the view.
    request.typeName = FileTypes::ZotraSchueler2XML().Name;
    request.initialFolder = folder.path();
    const std::unique_ptr<QFileDialog> dialog = QtUiServices::newFileDialog(request, QFileDialog::AcceptOpen);
    const QModelIndex row = shownRowOf(*dialog, file);
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.siblingAtColumn(1).data().toString(), u"1,50 KiB");
    // A short German date with a two-digit year and 24-hour time.
    EXPECT_EQ(row.siblingAtColumn(3).data().toString(), u"04.05.26 08:30");
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), u"Abbrechen");
}

TEST_F(ShellTest, FileDialogsOfferTheKindOfFileInGermanNotItsTypeCode)
{
    startUp();
    QPointer<HeadRatingWindow> conduct = new HeadRatingWindow;
    conduct->Show();
    conduct->initListBox();

    struct Case {
        const char *command;
        std::function<void()> run;
        // Bound by reference to the fake UI's list, so after run() it holds the request the
        // command just made.
        const QList<FileDialogRequest> &requests;
        QFileDialog::AcceptMode mode;
        const char *filter;
    };
    // Each command records a file dialog request instead of showing a dialog. The test then builds
    // the real Qt dialog from the last request and checks that its filter shows the German kind of
    // file with its pattern.
    const Case cases[] = {
        {"Schüler (Kopfnoten) öffnen...", [this] { app->_kFileMenuSchueleroeffnen_Action(); }, ui.openFileRequests,
         QFileDialog::AcceptOpen, "Kopfnoten-Schüler (*.kvkopfnoten)"},
        {"Schüler (Kopfnoten) sichern unter...", [&] { conduct->doSaveAsDocument(); }, ui.saveFileRequests,
         QFileDialog::AcceptSave, "Kopfnoten-Schüler (*.kvkopfnoten)"},
        {"choosing the phrasing database", [this] { app->ChooseDB(); }, ui.openFileRequests, QFileDialog::AcceptOpen,
         "Doveduduzodezedozuv-Datenbank (*.rbd)"},
        {"choosing the target program", [this] { app->SelectTargetApp(); }, ui.openFileRequests,
         QFileDialog::AcceptOpen, "Programm (*)"},
    };
    for (const Case &c : cases) {
        c.run();
        ASSERT_FALSE(c.requests.isEmpty()) << c.command;
        // Only the last request is taken, because three commands append to the same
        // openFileRequests list.
        const std::unique_ptr<QFileDialog> dialog = QtUiServices::newFileDialog(c.requests.constLast(), c.mode);
        // Exactly one filter is expected, so the dialog offers no extra entry beside the file's
        // kind.
        EXPECT_EQ(dialog->nameFilters(), QStringList{QString::fromUtf8(c.filter)}) << c.command;
    }
}
