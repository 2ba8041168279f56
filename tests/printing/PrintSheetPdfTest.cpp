#include "printing/PrintKopfnotenformularWindow.h"

#include "../conduct/ConductFixture.h"
#include "PdfText.h"
#include "app/App.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "support/FakeUiServices.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sample database's catalogue, and a student rated on part of it.
class PrintSheetPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString sample =
            QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
        const QString copy = dir.filePath(QStringLiteral("sample.rbd"));
        ASSERT_TRUE(QFile::copy(sample, copy));
        app->pSentenceDB = ConductFixture::reopen(copy);
        student = std::make_unique<Schueler>(nullptr, ui, app->pSentenceDB);
        ASSERT_TRUE(initKopfnotensaetzeTable(*student));
        student->vorname = QStringLiteral("Lena");
        student->name = QStringLiteral("Schäfer");
        student->setKopfnoten(QStringLiteral("1203405012030450120304501"));
        ui.printDialogAnswer = [this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    void TearDown() override { delete PrintKopfnotenformularWindow::instance(); }

    void print(bool filled) { PrintKopfnotenformularWindow::instance()->PrintWindow(*student, filled); }
    QString text() const { return PdfText::text(pdf); }
    static int marks(const QString &text) { return PdfText::marks(text); }
    QList<const KNTableRow *> criteria() const
    {
        QList<const KNTableRow *> rows;
        for (const KNTableRow &row : student->KNTable())
            if (row.isSentenceGroup())
                rows << &row;
        return rows;
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("Beurteilungsbogen.pdf"));
    FakeUiServices ui;
    std::unique_ptr<class App> app = std::make_unique<class App>(ui);
    std::unique_ptr<Schueler> student;
};

TEST_F(PrintSheetPdfTest, FilledSheetPrintsOneLandscapePagePerMainCategory)
{
    print(true);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = PdfText::info(pdf);
    const QStringList mainCats = app->GetKopfnotenMainCats().split(QLatin1Char('\n'));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(mainCats.size()))))
        << qPrintable(info);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());

    const QString printed = text();
    EXPECT_EQ(printed.count(QStringLiteral("Beurteilungsbogen für: Lena Schäfer")), mainCats.size());
    int rated = 0;
    for (const KNTableRow *row : criteria()) {
        EXPECT_TRUE(printed.contains(row->text)) << row->text.toStdString();
        rated += row->rating > 0 ? 1 : 0;
    }
    EXPECT_GT(rated, 0);
    EXPECT_EQ(marks(printed), rated);
    for (const char *label : {"ubf", "bfr", "gut", "sgt"})
        EXPECT_TRUE(printed.contains(QLatin1String(label)));
}

TEST_F(PrintSheetPdfTest, BlankSheetHasNeitherNameNorMarksNorBars)
{
    print(false);
    const QString printed = text();
    EXPECT_TRUE(printed.contains(QStringLiteral("Beurteilungsbogen für:")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Lena")));
    EXPECT_FALSE(printed.contains(QStringLiteral("ubf")));
    EXPECT_EQ(marks(printed), 0);
    for (const KNTableRow *row : criteria())
        EXPECT_TRUE(printed.contains(row->text)) << row->text.toStdString();
}

TEST_F(PrintSheetPdfTest, CancelOrNoCategoriesPrintNothingAndTheFormStaysHidden)
{
    // A file chosen and then cancelled: ignoring the cancel would write it.
    ui.printDialogAnswer = [this](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    };
    print(true);
    EXPECT_EQ(ui.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(PrintKopfnotenformularWindow::instance()->isVisible());

    // The dialog confirmed, on a database without criteria.
    ui.printDialogAnswer = [this](QPrinter &printer) {
        printer.setOutputFileName(pdf);
        return true;
    };
    app->pSentenceDB.reset();
    print(true);
    EXPECT_EQ(ui.printDialogs, 2);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
