// Times the conduct-grade record on a catalogue of 250 criteria in 10 main
// categories (5 sub-categories of 5 criteria each): the criteria table built
// from the database, as every new conduct-grade window does, and one rating
// change with its full roll-up into the sub-category and main category, as a
// click on a rating cell does. Then the conduct-grade window on that catalogue
// (offscreen unless QT_QPA_PLATFORM says else): a new student's window opened
// with its criteria list filled and shown, and the hand-over of every main
// category with every criterion rated.
//
// Run: build/bench/kelvaro_conduct_bench  (Google Benchmark options apply)

#include "BenchmarkSupport.h"
#include "app/App.h"
#include "app/Menu.h"
#include "conduct/HeadRatingWindow.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "conduct/SchuelerOwner.h"
#include "listbox/KopfnotenListBox.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int MainCategories = 10;
constexpr int SubCategoriesPerMain = 5;
constexpr int CriteriaPerSub = 5;
constexpr int Criteria = MainCategories * SubCategoriesPerMain * CriteriaPerSub;

QString mainName(int m)
{
    return QStringLiteral("Hauptkategorie %1").arg(m + 1);
}

QString subName(int sub)
{
    return QStringLiteral("Unterkategorie %1").arg(sub + 1);
}

// The group row and the five sentence rows of every criterion. Sub-category
// names repeat in every main category, as real catalogues have them.
std::shared_ptr<SentenceDatabase> generateCatalogue(const QString &folder, UiServices &ui)
{
    auto db = DatabaseSchema::CreateDB(ui, folder + QStringLiteral("/Kopfnoten.rbd"), true, true, true, true);
    if (!db)
        return db;
    // Only the generation skips waiting for the disk; the file is thrown away.
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    RecordWriter writer(*db, ui);
    qint64 group = 0;
    for (int m = 0; m < MainCategories; ++m)
        for (int sub = 0; sub < SubCategoriesPerMain; ++sub)
            for (int c = 0; c < CriteriaPerSub; ++c) {
                ++group;
                writer.InsertKopfnotenDBRec(mainName(m), subName(sub), group, 0,
                                            QStringLiteral("Kriterium %1 wird beachtet").arg(group),
                                            QStringLiteral("beachtest Kriterium %1").arg(group), QStringLiteral("1"));
                for (qint64 row = 1; row <= 5; ++row)
                    writer.InsertKopfnotenDBRec(
                        mainName(m), subName(sub), group, row,
                        QStringLiteral("#Er/Sie# erfüllt Kriterium %1 in Stufe %2.").arg(group).arg(row),
                        QStringLiteral("Du erfüllst Kriterium %1 in Stufe %2.").arg(group).arg(row),
                        QStringLiteral("0"));
            }
    return db;
}

// Counts what a window would repaint, so that the notifications are not
// optimised away and their number can be reported.
class CountingOwner : public SchuelerOwner {
public:
    bool dirty = false;
    long refreshes = 0;
    void setDirty(bool b) override { dirty = b; }
    void refreshListCellRating(const QString &, const QString &, double value) override
    {
        benchmark::DoNotOptimize(value);
        ++refreshes;
    }
};

struct Fixture {
    QTemporaryDir dir;
    ConsoleUi ui;
    std::shared_ptr<SentenceDatabase> db;

    Fixture()
    {
        std::fprintf(stderr, "Generating a conduct-grade catalogue of %d criteria...\n", Criteria);
        db = generateCatalogue(dir.path(), ui);
        if (!db) {
            std::fprintf(stderr, "The generated database does not open.\n");
            std::exit(1);
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// A new conduct-grade window's record: the catalogue read and the table built.
void BM_CriteriaTable_Build(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 rows = 0;
    for (auto _ : state) {
        Schueler s(nullptr, f.ui, f.db);
        if (!initKopfnotensaetzeTable(s))
            state.SkipWithError("the catalogue could not be read");
        rows = s.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// One click on a rating cell: a criterion of the last main category (the
// farthest from the start of the table) gets a new rating, and its
// sub-category and main category are rolled up, every step told to the window.
void BM_RatingChange_RollUp(benchmark::State &state)
{
    Fixture &f = fixture();
    CountingOwner owner;
    Schueler s(&owner, f.ui, f.db);
    initKopfnotensaetzeTable(s);
    const QString mainCat = mainName(MainCategories - 1);
    const QString subCat = subName(SubCategoriesPerMain - 1);
    const QString sgn = QString::number(Criteria);
    // The other criteria of that main category are rated, so every sub-category counts.
    for (const KNTableRow &row : std::vector<KNTableRow>(s.KNTable()))
        if (row.isSentenceGroup() && row.mainCat == mainCat)
            s.setRating(row.mainCat, row.subCat, row.sgn, 3);
    owner.refreshes = 0;
    int rating = 0;
    for (auto _ : state) {
        rating = rating % 5 + 1;
        s.setRating(mainCat, subCat, sgn, rating);
    }
    if (s.getRating(mainCat, QString(), QString()) <= 0.0)
        state.SkipWithError("the main category has no result");
    state.counters["refreshes/change"] =
        benchmark::Counter(static_cast<double>(owner.refreshes), benchmark::Counter::kAvgIterations);
}

// The application object on the generated catalogue, for the conduct-grade
// window. Made on first use; ended by main() while the QApplication exists.
struct WindowFixture {
    std::unique_ptr<class App> app;

    WindowFixture()
    {
        app = std::make_unique<class App>(fixture().ui);
        app->pPrefs = std::make_unique<PreferencesClass>();
        app->pSentenceDB = fixture().db;
    }
    ~WindowFixture()
    {
        for (int i = app->WindowCount() - 1; i >= 0; --i)
            delete app->Window(i);
        app.reset();
        Menu::destroyInstance();
    }
};

std::unique_ptr<WindowFixture> windowFixture;

void ensureWindowFixture()
{
    if (!windowFixture)
        windowFixture = std::make_unique<WindowFixture>();
}

// "Neuer Schüler (Kopfnoten)": the window built, its record made from the
// catalogue, shown, its list filled with the main categories opened onto
// their sub-categories, and painted once.
void BM_ConductWindow_Open(benchmark::State &state)
{
    ensureWindowFixture();
    qint64 rows = 0;
    for (auto _ : state) {
        auto *window = new HeadRatingWindow;
        window->Show();
        window->initListBox();
        window->grab();
        rows = window->KatListBox()->ListCount();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    if (rows != MainCategories * (1 + SubCategoriesPerMain))
        state.SkipWithError("the list does not show every category");
    state.counters["rows"] = static_cast<double>(rows);
}

// "Übernehmen" with every main category selected and every criterion rated:
// the sentences of all 250 criteria looked up, composed and put on the
// clipboard, with the notice.
void BM_ConductWindow_HandOverAllMainCategories(benchmark::State &state)
{
    ensureWindowFixture();
    auto *window = new HeadRatingWindow;
    window->Show();
    window->initListBox();
    KopfnotenListBox *list = window->KatListBox();
    int rating = 0;
    for (const KNTableRow &row : std::vector<KNTableRow>(window->s->KNTable()))
        if (row.isSentenceGroup())
            window->s->setRating(row.mainCat, row.subCat, row.sgn, rating++ % 5 + 1);
    for (qint64 row = 0; row < list->ListCount(); ++row)
        list->setSelected(row, list->RowDepth(row) == 0);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            QString text = window->getTransferSentences();
            benchmark::DoNotOptimize(text.constData());
        } else {
            window->DoTransfer();
        }
    }
    const qsizetype handedOver = window->getTransferSentences().size();
    if (handedOver == 0)
        state.SkipWithError("nothing was handed over");
    state.counters["characters"] = static_cast<double>(handedOver);
    delete window;
}

BENCHMARK(BM_CriteriaTable_Build)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_RatingChange_RollUp)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConductWindow_Open)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConductWindow_HandOverAllMainCategories)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    const auto application = makeBenchmarkApplication(argc, argv);
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;
    windowFixture.reset();

    const double table = reporter.median("BM_CriteriaTable_Build");
    const double change = reporter.median("BM_RatingChange_RollUp");
    std::printf("\nMedians on %d criteria in %d main categories:\n", Criteria, MainCategories);
    if (table >= 0)
        std::printf("  criteria table from the database:     %8.3f ms   (target: under 20 ms)\n", table);
    if (change >= 0)
        std::printf("  one rating change with its roll-up:   %8.3f us   (target: under 50 us)\n", change);
    const double open = reporter.median("BM_ConductWindow_Open");
    const double handOver = reporter.median("BM_ConductWindow_HandOverAllMainCategories");
    if (open >= 0)
        std::printf("  conduct-grade window opened, shown:   %8.3f ms   (target: under 100 ms)\n", open);
    if (handOver >= 0)
        std::printf("  hand-over of all main categories:     %8.3f ms   (target: under 10 ms)\n", handOver);
    return 0;
}
