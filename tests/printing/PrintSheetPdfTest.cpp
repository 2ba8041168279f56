#include "printing/PrintKopfnotenformularWindow.h"

#include "../conduct/ConductFixture.h"
#include "PdfText.h"
#include "app/App.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "phrasing/RecordWriter.h"
#include "support/FakeUiServices.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The sheet's text sizes reach the page as the form sets them, not rounded
// to whole points: read from the content stream with its matrices.
TEST_F(PrintSheetPdfTest, FilledSheetSetsEveryTextSizeExactly)
{
    print(true);
    const QList<double> sizes = PdfText::textSizes(pdf);
    ASSERT_FALSE(sizes.isEmpty());
    const auto count = [&](double size) {
        return std::count_if(sizes.cbegin(), sizes.cend(), [&](double s) { return std::abs(s - size) < 0.005; });
    };
    // Title, main-category name, sub-category names, rows, marks, bar labels.
    for (const double size : {12.0, 11.25, 9.5, 8.5, 10.5, 6.0, 7.0})
        EXPECT_GT(count(size), 0) << "no text at " << size << " pt";
    EXPECT_EQ(count(11.0) + count(10.0) + count(9.0), 0);
}

// Long category names end a few points before their result bars, cut short
// with "…" where the smallest size is still too wide; measured on the page.
TEST_F(PrintSheetPdfTest, LongNamesEndBeforeTheirBars)
{
    const QString mainCat = QStringLiteral("Zusatzbereich Ganztag und Projekte");
    const QString subCat = QStringLiteral("Lern- und Arbeitsverhalten im Ganztagsbereich der Schule");
    RecordWriter writer(*app->pSentenceDB, ui);
    ASSERT_TRUE(writer.InsertKopfnotenDBRec(mainCat, subCat, 900, 0, QStringLiteral("arbeitet in der AG mit"),
                                            QStringLiteral("du arbeitest in der AG mit"), QStringLiteral("1")));
    student = std::make_unique<Schueler>(nullptr, ui, app->pSentenceDB);
    ASSERT_TRUE(initKopfnotensaetzeTable(*student));
    print(true);

    const QList<PdfText::Word> words = PdfText::words(pdf);
    // The sheet's coordinates start where the title does: at x 20.
    const auto sheetX = [&](const PdfText::Word &word, double x) {
        for (const PdfText::Word &title : words)
            if (title.page == word.page && title.text == u"Beurteilungsbogen")
                return x - (title.xMin - 20);
        ADD_FAILURE() << "no title on page " << word.page;
        return x;
    };
    // The name as printed: its words in reading order, up to the one cut short.
    const auto printedName = [&](const QString &name) {
        const QString first = name.section(u' ', 0, 0);
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].text != first)
                continue;
            QStringList parts;
            qsizetype k = i;
            for (; k < words.size() && parts.size() < name.count(u' ') + 1; ++k) {
                parts << words[k].text;
                if (words[k].text.endsWith(u'…'))
                    break;
            }
            return std::make_pair(parts.join(u' '), words[std::min(k, words.size() - 1)]);
        }
        ADD_FAILURE() << "name not printed: " << name.toStdString();
        return std::make_pair(QString(), PdfText::Word());
    };

    const struct {
        QString name;
        double barStart; // where the bar's segments begin
    } names[] = {{mainCat, 150 + 3}, {subCat, 20 + 114 + 3}};
    for (const auto &n : names) {
        const auto [printed, last] = printedName(n.name);
        SCOPED_TRACE(printed.toStdString());
        EXPECT_LE(sheetX(last, last.xMax), n.barStart - 2);
        if (printed != n.name) {
            EXPECT_TRUE(printed.endsWith(u'…'));
            EXPECT_TRUE(n.name.startsWith(printed.chopped(1)));
        }
    }
    // The sub-category name is far too long for 6 points: it is cut short.
    EXPECT_NE(printedName(subCat).first, subCat);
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
