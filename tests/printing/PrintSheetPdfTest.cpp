#include "printing/PrintKopfnotenformularWindow.h"

#include "../conduct/ConductFixture.h"
#include "PdfText.h"
#include "app/App.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "phrasing/RecordWriter.h"
#include "support/FakeUiServices.h"
#include "support/LocaleScope.h"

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
            printable = printer.pageLayout().paintRect(QPageLayout::Point);
            return true;
        };
    }
    void TearDown() override { delete PrintKopfnotenformularWindow::instance(); }

    // Criteria of a new sub-category, groups numbered from `firstGroup`; the
    // student is read anew with them.
    void addCriteria(const QString &mainCat, const QString &subCat, qint64 firstGroup, const QStringList &texts)
    {
        RecordWriter writer(*app->pSentenceDB, ui);
        for (qsizetype k = 0; k < texts.size(); ++k)
            ASSERT_TRUE(writer.InsertKopfnotenDBRec(mainCat, subCat, firstGroup + k, 0, texts[k], texts[k],
                                                    QStringLiteral("1")));
        student = std::make_unique<Schueler>(nullptr, ui, app->pSentenceDB);
        ASSERT_TRUE(initKopfnotensaetzeTable(*student));
    }
    // The words of the printed file, their boxes moved into the sheet's
    // coordinates: from the corner of the printable area.
    QList<PdfText::Word> sheetWords() const
    {
        QList<PdfText::Word> words = PdfText::words(pdf);
        for (PdfText::Word &word : words) {
            word.xMin -= printable.left();
            word.xMax -= printable.left();
            word.yMin -= printable.top();
            word.yMax -= printable.top();
        }
        return words;
    }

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
    QRectF printable;
};

// The left edge of the weight column "G" and the right edge of the tables,
// on the sheet.
constexpr double WeightColumnLeft = 272;
constexpr double WeightColumnRight = 287;
// The smallest size in points at which the widest weight a teacher can type,
// "100,0", still reads well on paper.
constexpr double SmallestReadableWeight = 4.5;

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
// The blank sheet shortens them alike, so that no name runs into the
// column headers where the bars are left off.
TEST_F(PrintSheetPdfTest, LongNamesEndBeforeTheirBars)
{
    const QString mainCat = QStringLiteral("Zusatzbereich Ganztag und Projekte");
    const QString subCat = QStringLiteral("Lern- und Arbeitsverhalten im Ganztagsbereich der Schule");
    RecordWriter writer(*app->pSentenceDB, ui);
    ASSERT_TRUE(writer.InsertKopfnotenDBRec(mainCat, subCat, 900, 0, QStringLiteral("arbeitet in der AG mit"),
                                            QStringLiteral("du arbeitest in der AG mit"), QStringLiteral("1")));
    student = std::make_unique<Schueler>(nullptr, ui, app->pSentenceDB);
    ASSERT_TRUE(initKopfnotensaetzeTable(*student));

    QList<PdfText::Word> words;
    // The sheet's coordinates start where the title does: at x 20.
    const auto sheetX = [&](const PdfText::Word &word, double x) {
        for (const PdfText::Word &title : words)
            if (title.page == word.page && title.text == u"Beurteilungsbogen")
                return x - (title.xMin - 20);
        ADD_FAILURE() << "no title on page " << word.page;
        return x;
    };
    // The name as printed: its words in reading order, up to the one cut
    // short, and the last of them.
    const auto printedName = [&](const QString &name) {
        const QString first = name.section(u' ', 0, 0);
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].text != first)
                continue;
            QStringList parts;
            qsizetype last = i;
            for (qsizetype k = i; k < words.size() && parts.size() < name.count(u' ') + 1; ++k) {
                parts << words[k].text;
                last = k;
                if (words[k].text.endsWith(u'…'))
                    break;
            }
            return std::make_pair(parts.join(u' '), words[last]);
        }
        ADD_FAILURE() << "name not printed: " << name.toStdString();
        return std::make_pair(QString(), PdfText::Word());
    };

    const struct {
        QString name;
        double barStart; // where the bar's segments begin on a filled sheet
    } names[] = {{mainCat, 150 + 3}, {subCat, 20 + 114 + 3}};
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        print(filled);
        words = PdfText::words(pdf);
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
}

// The words printed on the line of a word, left to right.
QList<PdfText::Word> lineOf(const QList<PdfText::Word> &words, const PdfText::Word &word)
{
    QList<PdfText::Word> line;
    for (const PdfText::Word &w : words)
        if (w.page == word.page && std::abs((w.yMin + w.yMax) - (word.yMin + word.yMax)) < 8)
            line << w;
    std::sort(line.begin(), line.end(), [](const PdfText::Word &a, const PdfText::Word &b) { return a.xMin < b.xMin; });
    return line;
}

// A criterion text the teacher made long ends before the weight column,
// made smaller and cut short with "…" as a long name is: its weight and its
// mark, even in the column next to the weight's, stand clear on the filled
// sheet, and the blank sheet shortens it alike. So does a text of 20,000
// characters, which another tool can have written. No text of any row
// reaches across the weight column's left line.
TEST_F(PrintSheetPdfTest, LongCriteriaEndBeforeTheWeightColumn)
{
    QList<const KNTableRow *> editable;
    for (const KNTableRow *row : criteria())
        if (row->satzAenderbar)
            editable << row;
    ASSERT_GE(editable.size(), 3);
    const struct {
        const KNTableRow *row;
        QString text;
        bool cut; // too long even at the smallest size
        double rating;
        double markLeft; // of the rating's column
    } cases[] = {
        {editable[0],
         QStringLiteral("Bewältigt auch schwierige und langwierige Aufgaben stets mit großer "
                        "Ausdauer, Sorgfalt und Eigeninitiative"),
         true, 1, 287},
        {editable[1], QStringLiteral("Verantwortungsbewusstseinsentwicklungsfortschrittsbeobachtungsergebnisse"), false,
         5, 347},
        {editable[2],
         (QStringLiteral("Überlangkriterium ") +
          QStringLiteral("arbeitet stets sorgfältig und ausdauernd mit großer Eigeninitiative, ").repeated(300))
             .left(20000),
         true, 3, 317},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(student->setSatz(c.row->mainCat, c.row->subCat, c.row->sgn, c.text));
        student->setRating(c.row->mainCat, c.row->subCat, c.row->sgn, c.rating);
    }

    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        print(filled);
        const QList<PdfText::Word> words = sheetWords();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            // The criterion's first word, whole or cut short, where a row's
            // text begins.
            QList<PdfText::Word> first;
            for (const PdfText::Word &w : words)
                if (std::abs(w.xMin - 28) < 1 && c.text.startsWith(w.text.section(u'…', 0, 0)))
                    first << w;
            ASSERT_EQ(first.size(), 1);
            QStringList criterion;
            QStringList columns;
            for (const PdfText::Word &w : lineOf(words, first.first())) {
                if (w.xMin < WeightColumnLeft) {
                    EXPECT_LE(w.xMax, WeightColumnLeft) << w.text.toStdString();
                    criterion << w.text;
                } else {
                    columns << w.text;
                    const double left = w.text == u"X" ? c.markLeft : WeightColumnLeft;
                    EXPECT_GE(w.xMin, left) << w.text.toStdString();
                    EXPECT_LE(w.xMax, left + 15) << w.text.toStdString();
                }
            }
            const QString printed = criterion.join(u' ');
            if (c.cut) {
                EXPECT_TRUE(printed.endsWith(u'…')) << printed.toStdString();
                EXPECT_TRUE(c.text.startsWith(printed.chopped(1))) << printed.toStdString();
            } else {
                EXPECT_EQ(printed, c.text);
            }
            EXPECT_EQ(columns, filled ? QStringList({QStringLiteral("1"), QStringLiteral("X")})
                                      : QStringList(QStringLiteral("1")));
        }
        for (const PdfText::Word &w : words) {
            if (w.yMin >= 53) {
                EXPECT_FALSE(w.xMin < WeightColumnLeft && w.xMax > WeightColumnLeft) << w.text.toStdString();
            }
        }
    }
}

// A weight prints as the criteria list shows it, in the teacher's locale,
// and stays inside the "G" column whatever its length. Every weight the
// teacher can type prints whole, the widest ("100,0", for 99.95 and above)
// made smaller as far as it needs; a longer one, which only another tool
// can have written, is made as small and then cut short, never spilled over
// the criterion.
TEST_F(PrintSheetPdfTest, WeightsReadAsInTheCriteriaListAndStayInTheirColumn)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QString mainCat = QStringLiteral("Gewichtung");
    const QString subCat = QStringLiteral("Gewichte");
    const struct {
        QString criterion;
        double weight;
        QString printed; // empty: cut short
    } cases[] = {
        {QStringLiteral("Winziggewicht"), 0.00005, QStringLiteral("0,0")},
        {QStringLiteral("Halbgewicht"), 1.5, QStringLiteral("1,5")},
        {QStringLiteral("Ganzgewicht"), 2, QStringLiteral("2")},
        {QStringLiteral("Zwoelfeinhalb"), 12.5, QStringLiteral("12,5")},
        {QStringLiteral("Neunundneunzig"), 99, QStringLiteral("99")},
        {QStringLiteral("Knappneunundneunzig"), 99.94, QStringLiteral("99,9")},
        {QStringLiteral("Fasthundert"), 99.99, QStringLiteral("100,0")},
        {QStringLiteral("Fremdgewicht"), 100.5, QStringLiteral("100,5")},
        {QStringLiteral("Riesengewicht"), 12345678901234568.0, QString()},
    };
    QStringList texts;
    for (const auto &c : cases)
        texts << c.criterion;
    addCriteria(mainCat, subCat, 950, texts);
    for (qsizetype k = 0; k < texts.size(); ++k)
        ASSERT_TRUE(student->setGewicht(mainCat, subCat, QString::number(950 + k), cases[k].weight));

    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        print(filled);
        const QList<PdfText::Word> words = sheetWords();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.criterion.toStdString());
            const auto criterion = std::find_if(words.cbegin(), words.cend(),
                                                [&](const PdfText::Word &w) { return w.text == c.criterion; });
            ASSERT_NE(criterion, words.cend());
            // Whatever stands on the criterion's line to its right.
            QList<PdfText::Word> right;
            for (const PdfText::Word &w : words)
                if (w.page == criterion->page && w.xMin > criterion->xMax &&
                    std::abs((w.yMin + w.yMax) - (criterion->yMin + criterion->yMax)) < 4)
                    right << w;
            ASSERT_EQ(right.size(), 1);
            const PdfText::Word &weight = right.first();
            if (c.printed.isEmpty()) {
                EXPECT_TRUE(weight.text.endsWith(u'…')) << weight.text.toStdString();
                EXPECT_TRUE(QStringLiteral("12345678901234568").startsWith(weight.text.chopped(1)))
                    << weight.text.toStdString();
            } else {
                EXPECT_EQ(weight.text, c.printed);
                // The same face as the criterion's 8.5 points: sizes go as
                // the heights of the words.
                const double size = 8.5 * (weight.yMax - weight.yMin) / (criterion->yMax - criterion->yMin);
                EXPECT_GE(size, SmallestReadableWeight) << weight.text.toStdString();
            }
            EXPECT_GE(weight.xMin, WeightColumnLeft) << weight.text.toStdString();
            EXPECT_LE(weight.xMax, WeightColumnRight) << weight.text.toStdString();
        }
    }
}

// A main category of five tables of five criteria goes on over a second
// page under its head again: every criterion is printed once, inside the
// printable area, on a page that names its main category.
TEST_F(PrintSheetPdfTest, TablesThatDoNotFitGoOnOnANewPage)
{
    const QString mainCat = QStringLiteral("Fünfteilig");
    for (int j = 1; j <= 5; ++j) {
        QStringList texts;
        for (int k = 1; k <= 5; ++k)
            texts << QStringLiteral("Merkmal%1x%2").arg(j).arg(k);
        addCriteria(mainCat, QStringLiteral("Teil %1").arg(j), 900 + 10 * j, texts);
    }
    const qsizetype mainCats = app->GetKopfnotenMainCats().split(QLatin1Char('\n')).size();

    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        print(filled);
        const QString info = PdfText::info(pdf);
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(mainCats + 1))))
            << qPrintable(info);
        const QList<PdfText::Word> words = sheetWords();
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k) {
                const QString text = QStringLiteral("Merkmal%1x%2").arg(j).arg(k);
                SCOPED_TRACE(text.toStdString());
                QList<PdfText::Word> found;
                for (const PdfText::Word &w : words)
                    if (w.text == text)
                        found << w;
                ASSERT_EQ(found.size(), 1);
                const PdfText::Word &word = found.first();
                EXPECT_GE(word.yMin, 0);
                EXPECT_LE(word.yMax, printable.height());
                EXPECT_LE(word.xMax, printable.width());
                EXPECT_TRUE(std::any_of(words.cbegin(), words.cend(), [&](const PdfText::Word &w) {
                    return w.page == word.page && w.text == mainCat;
                }));
            }
    }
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
