/*
 * Runs the print commands Drucken and Leerformular through the menu on a student window of the
 * sample data. The fixture's print dialog is replaced by a lambda that aims each print at a PDF in
 * the test folder, and PdfText reads those files back. A second test cancels the dialog and checks
 * that no file is written, yet the hidden form window has been created all the same.
 */
#include "../conduct/HeadRatingFixture.h"
#include "PdfText.h"
#include "app/Menu.h"
#include "conduct/Schueler.h"
#include "printing/PrintKopfnotenformularWindow.h"

#include <QFile>
#include <QPrinter>

namespace {

using PrintCommandsTest = HeadRatingTest;

TEST_F(PrintCommandsTest, DruckenAndLeerformularPrintTheWindowsStudentThroughTheHiddenForm)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    ASSERT_TRUE(window && window->s);
    window->s->setVorname(QStringLiteral("Lena"));
    window->s->setName(QStringLiteral("Schäfer"));
    window->s->setKopfnoten(QStringLiteral("1005"));
    QStringList pdfs;
    // Called once per print: the first answer names Bogen1.pdf, the second Bogen2.pdf, and
    // returning true accepts the dialog.
    ui.printDialogAnswer = [&](QPrinter &printer) {
        pdfs << folder.filePath(QStringLiteral("Bogen%1.pdf").arg(pdfs.size() + 1));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfs.last());
        return true;
    };

    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuDrucken")));
    PrintKopfnotenformularWindow *form = PrintKopfnotenformularWindow::instance();
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuLeerformulardrucken")));
    // Both commands share one form instance, which stays hidden and never becomes the first window
    // in place of the student's.
    EXPECT_EQ(PrintKopfnotenformularWindow::instance(), form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(app->Window(0), window);

    ASSERT_EQ(pdfs.size(), 2);
    const QString filled = PdfText::text(pdfs[0]);
    EXPECT_TRUE(filled.contains(QStringLiteral("Beurteilungsbogen für: Lena Schäfer")));
    // The filled form shows two standalone marks "X" for the ratings set above, and the blank form
    // shows none.
    EXPECT_EQ(PdfText::marks(filled), 2);
    const QString blank = PdfText::text(pdfs[1]);
    EXPECT_TRUE(blank.contains(QStringLiteral("Beurteilungsbogen für:")));
    EXPECT_FALSE(blank.contains(QStringLiteral("Lena")));
    EXPECT_EQ(PdfText::marks(blank), 0);
}

// The form window that the print commands use, found without creating it.
PrintKopfnotenformularWindow *existingForm(const class App &app)
{
    // Scans the app's windows instead of calling instance(), which would create the form and spoil
    // the check that it does not exist yet.
    for (int i = 0; i < app.WindowCount(); ++i)
        if (auto *form = qobject_cast<PrintKopfnotenformularWindow *>(app.Window(i)))
            return form;
    return nullptr;
}

TEST_F(PrintCommandsTest, CancelledDialogPrintsNothingYetTheFormExists)
{
    startOnSample();
    newStudent();
    ASSERT_EQ(existingForm(*app), nullptr);
    // The user chose a file to print into, then cancelled: a print that
    // ignored the cancel would write it.
    const QString pdf = folder.filePath(QStringLiteral("Bogen.pdf"));
    ui.printDialogAnswer = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Returning false is the cancel, even though the printer already names a file.
        return false;
    };
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuDrucken")));
    EXPECT_EQ(ui.printDialogs, 1);
    // The form window is created before the dialog answers, so it exists even though nothing was
    // printed.
    PrintKopfnotenformularWindow *form = existingForm(*app);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
