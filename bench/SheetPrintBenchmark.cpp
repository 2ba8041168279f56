// Times the printing of the conduct-grade sheet of a sample student: a
// student rated on the whole catalogue of the German sample database, printed
// filled through the hidden form window to a PDF file, as "Drucken..." does
// once the printer dialog is confirmed (the dialog itself answers at once),
// in German as the program speaks it. The same sheet again with one
// criterion 20,000 characters long, which is cut short before the weight
// column on every print.
//
// Run: build/bench/kelvaro_sheet_bench  (Google Benchmark options apply)
// With KELVARO_BENCH_PDF_DIR set, the filled and the blank sheet are left in
// that folder for a look.

#include "BenchmarkSupport.h"
#include "app/App.h"
#include "app/Program.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/SentenceDatabase.h"
#include "printing/PrintKopfnotenformularWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Confirms the printer dialog with a PDF file as the printer.
class PdfUi : public ConsoleUi {
public:
    QString pdf;
    bool showPrintDialog(QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

struct Fixture {
    QTemporaryDir dir;
    PdfUi ui;
    std::unique_ptr<class App> app = std::make_unique<class App>(ui);
    std::unique_ptr<Schueler> student;

    Fixture()
    {
        const QString sample =
            QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
        const QString copy = dir.filePath(QStringLiteral("sample.rbd"));
        auto db = std::make_shared<SentenceDatabase>();
        db->DatabaseFile = copy;
        db->EncryptionKey = DatabaseCredentials::EncryptionKey;
        if (!QFile::copy(sample, copy) || !db->Connect()) {
            std::fprintf(stderr, "The sample database %s does not open.\n", qPrintable(sample));
            std::exit(1);
        }
        app->pSentenceDB = db;
        student = std::make_unique<Schueler>(nullptr, ui, db);
        initKopfnotensaetzeTable(*student);
        student->vorname = QStringLiteral("Lena");
        student->name = QStringLiteral("Schäfer");
        // Weights as a teacher sets them, some with decimals, so that the
        // sheet shows how these print.
        const std::vector<KNTableRow> rows = student->KNTable();
        const double weights[] = {1, 1.5, 2, 0.5};
        qsizetype criterion = 0;
        for (const KNTableRow &row : rows)
            if (row.isSentenceGroup())
                student->setGewicht(row.mainCat, row.subCat, row.sgn, weights[criterion++ % std::size(weights)]);
        // Every criterion rated, the ratings running through the scale.
        QString digits;
        for (qint64 k = 0; k < student->rowCount(); ++k)
            digits += QString::number(k % 5 + 1);
        student->setKopfnoten(digits);
        ui.pdf = dir.filePath(QStringLiteral("Beurteilungsbogen.pdf"));
    }

    void print(bool filled) { PrintKopfnotenformularWindow::instance()->PrintWindow(*student, filled); }
};

constexpr qsizetype LongCriterionLength = 20000;

// The first criterion the teacher may edit, made `length` characters long
// for as long as the object lives, as another tool may have stored it.
class LongCriterion {
public:
    LongCriterion(Schueler &student, qsizetype length) : m_student(student)
    {
        for (const KNTableRow &row : student.KNTable())
            if (row.isSentenceGroup() && row.satzAenderbar) {
                m_row = row;
                break;
            }
        if (m_row.sgn.isEmpty()) {
            std::fprintf(stderr, "The sample catalogue has no criterion the teacher may edit.\n");
            std::exit(1);
        }
        const QString words = QStringLiteral("arbeitet stets sorgfältig und ausdauernd mit großer Eigeninitiative, ");
        set(words.repeated(length / words.size() + 1).left(length));
    }
    ~LongCriterion() { set(m_row.text); }

private:
    void set(const QString &text)
    {
        if (!m_student.setSatz(m_row.mainCat, m_row.subCat, m_row.sgn, text)) {
            std::fprintf(stderr, "The criterion text could not be stored.\n");
            std::exit(1);
        }
    }

    Schueler &m_student;
    KNTableRow m_row;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_FilledSheet_ToPdf(benchmark::State &state)
{
    Fixture &f = fixture();
    PrintKopfnotenformularWindow::instance(); // built at the first print command, not timed
    for (auto _ : state)
        f.print(true);
    state.counters["bytes"] = static_cast<double>(QFile(f.ui.pdf).size());
}

BENCHMARK(BM_FilledSheet_ToPdf)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_FilledSheetWithLongCriterion_ToPdf(benchmark::State &state)
{
    Fixture &f = fixture();
    PrintKopfnotenformularWindow::instance();
    const LongCriterion criterion(*f.student, LongCriterionLength);
    for (auto _ : state)
        f.print(true);
    state.counters["bytes"] = static_cast<double>(QFile(f.ui.pdf).size());
}

BENCHMARK(BM_FilledSheetWithLongCriterion_ToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Leaves both variants for a look when asked to.
void keepSheets()
{
    const QString folder = qEnvironmentVariable("KELVARO_BENCH_PDF_DIR");
    if (folder.isEmpty())
        return;
    Fixture &f = fixture();
    for (const bool filled : {true, false}) {
        f.ui.pdf =
            QDir(folder).filePath(filled ? QStringLiteral("sheet-filled.pdf") : QStringLiteral("sheet-blank.pdf"));
        f.print(filled);
        std::printf("  %s\n", qPrintable(f.ui.pdf));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const auto application = makeBenchmarkApplication(argc, argv);
    // The sheet prints in German, as the program does: weights as "1,5".
    Program::speakGerman(*application);
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;

    const double sheet = reporter.median("BM_FilledSheet_ToPdf");
    std::printf("\nMedian on the sample student (%lld rows in its criteria table):\n",
                static_cast<long long>(fixture().student->rowCount()));
    if (sheet >= 0)
        std::printf("  filled sheet printed to PDF:   %8.3f ms   (target: under 300 ms)\n", sheet);
    const double longCriterion = reporter.median("BM_FilledSheetWithLongCriterion_ToPdf");
    if (longCriterion >= 0)
        std::printf("  the same, one criterion of %lld characters:   %8.3f ms\n",
                    static_cast<long long>(LongCriterionLength), longCriterion);
    keepSheets();
    delete PrintKopfnotenformularWindow::instance();
    return 0;
}
