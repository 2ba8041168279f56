// Times the conduct-grade window on generated catalogues of 250 criteria (10
// main categories) and of 2,500 criteria (100 main categories), each main
// category with 5 sub-categories of 5 criteria, offscreen unless
// QT_QPA_PLATFORM says else:
//   open       a new student's window built, its record read from the
//              catalogue, shown, its list filled with the main categories
//              opened onto their sub-categories, and painted once;
//   open all   the same with every row of the list opened, so that every
//              criterion has its row;
//   rating     a plain click on a rating segment of a criterion of the last
//              main category, in the window with every row open, its row
//              shown: the roll-up with the result bars of its categories;
//   load       a student's ratings read from the rating digits of a student
//              document into the window's record (every category rolled up);
//   hand-over  "Übernehmen" with every main category selected and every
//              criterion rated: all sentences composed and put on the
//              clipboard, with the notice.
// The summary prints one line per catalogue with the medians.
//
// Run: build/bench/kelvaro_conduct_bench  (Google Benchmark options apply)

#include "BenchmarkSupport.h"
#include "app/App.h"
#include "app/Menu.h"
#include "conduct/HeadRatingWindow.h"
#include "conduct/Schueler.h"
#include "listbox/KopfnotenListBox.h"
#include "listbox/RatingCell.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int SubCategoriesPerMain = 5;
constexpr int CriteriaPerSub = 5;
constexpr int CriteriaPerMain = SubCategoriesPerMain * CriteriaPerSub;
const int CatalogueSizes[] = {250, 2500};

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
std::shared_ptr<SentenceDatabase> generateCatalogue(const QString &folder, UiServices &ui, int criteria)
{
    auto db = DatabaseSchema::CreateDB(ui, folder + QStringLiteral("/Kopfnoten.rbd"), true, true, true, true);
    if (!db)
        return db;
    // Only the generation skips waiting for the disk; the file is thrown away.
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    db->SQLExecute(QStringLiteral("BEGIN"));
    RecordWriter writer(*db, ui);
    qint64 group = 0;
    for (int m = 0; m < criteria / CriteriaPerMain; ++m)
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
    db->SQLExecute(QStringLiteral("COMMIT"));
    return db;
}

struct Catalogue {
    QTemporaryDir dir;
    std::shared_ptr<SentenceDatabase> db;
};

ConsoleUi &consoleUi()
{
    static ConsoleUi ui;
    return ui;
}

Catalogue &catalogue(int criteria)
{
    static std::map<int, std::unique_ptr<Catalogue>> made;
    std::unique_ptr<Catalogue> &found = made[criteria];
    if (!found) {
        std::fprintf(stderr, "Generating a conduct-grade catalogue of %d criteria...\n", criteria);
        found = std::make_unique<Catalogue>();
        found->db = generateCatalogue(found->dir.path(), consoleUi(), criteria);
        if (!found->db) {
            std::fprintf(stderr, "The generated database does not open.\n");
            std::exit(1);
        }
    }
    return *found;
}

// The application object, for the conduct-grade window. Made on first use;
// ended by main() while the QApplication exists.
struct WindowFixture {
    std::unique_ptr<class App> app;

    WindowFixture()
    {
        app = std::make_unique<class App>(consoleUi());
        app->pPrefs = std::make_unique<PreferencesClass>();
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

// The application on the catalogue of `criteria` criteria.
void useCatalogue(int criteria)
{
    if (!windowFixture)
        windowFixture = std::make_unique<WindowFixture>();
    windowFixture->app->pSentenceDB = catalogue(criteria).db;
}

// "Neuer Schüler (Kopfnoten)": the window shown with its list filled.
HeadRatingWindow *newStudentWindow()
{
    auto *window = new HeadRatingWindow;
    window->Show();
    window->initListBox();
    return window;
}

// Every row opened, from the last row up, as the list's expand event does.
void openEveryRow(KopfnotenListBox *list)
{
    for (qint64 row = list->ListCount() - 1; row >= 0; --row)
        list->setExpanded(row, true);
}

void BM_ConductWindow_Open(benchmark::State &state)
{
    const int criteria = int(state.range(0));
    useCatalogue(criteria);
    qint64 rows = 0;
    for (auto _ : state) {
        HeadRatingWindow *window = newStudentWindow();
        window->grab();
        rows = window->KatListBox()->ListCount();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    if (rows != criteria / CriteriaPerMain * (1 + SubCategoriesPerMain))
        state.SkipWithError("the list does not show every category");
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_ConductWindow_OpenAll(benchmark::State &state)
{
    const int criteria = int(state.range(0));
    useCatalogue(criteria);
    qint64 rows = 0;
    for (auto _ : state) {
        HeadRatingWindow *window = newStudentWindow();
        openEveryRow(window->KatListBox());
        window->grab();
        rows = window->KatListBox()->ListCount();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    if (rows != criteria / CriteriaPerMain * (1 + SubCategoriesPerMain) + criteria)
        state.SkipWithError("the list does not show every row");
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_ConductWindow_RatingChange(benchmark::State &state)
{
    const int criteria = int(state.range(0));
    useCatalogue(criteria);
    HeadRatingWindow *window = newStudentWindow();
    KopfnotenListBox *list = window->KatListBox();
    openEveryRow(list);
    const qint64 row = list->ListCount() - 1; // the last criterion of the last main category
    list->scrollToItem(
        list->topLevelItem(list->topLevelItemCount() - 1)->child(SubCategoriesPerMain - 1)->child(CriteriaPerSub - 1));
    window->grab(); // the rating cells know their segments from their paint
    const auto *cell = dynamic_cast<const RatingCell *>(list->cellObject(row, 3).get());
    if (!cell || cell->pSegmentWidth <= 0) {
        state.SkipWithError("the criterion's rating cell is not shown");
        delete window;
        return;
    }
    const QRect rect = list->cellRect(row, 3);
    const auto segment = [&](int rating) {
        return rect.topLeft() +
               QPoint(3 + rating * int(cell->pSegmentWidth) + int(cell->pSegmentWidth) / 2, rect.height() / 2);
    };
    int rating = 0;
    for (auto _ : state) {
        rating = rating % 5 + 1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, segment(rating));
    }
    if (window->s->getRating(mainName(criteria / CriteriaPerMain - 1), QString(), QString()) <= 0.0)
        state.SkipWithError("the click rated nothing");
    delete window;
}

void BM_ConductWindow_StudentLoad(benchmark::State &state)
{
    const int criteria = int(state.range(0));
    useCatalogue(criteria);
    HeadRatingWindow *window = newStudentWindow();
    QString digits;
    for (int i = 0; i < criteria; ++i)
        digits += QChar(u'1' + i % 5);
    for (auto _ : state)
        window->s->setKopfnoten(digits);
    if (window->s->getKopfnotenString() != digits)
        state.SkipWithError("the ratings were not read");
    delete window;
}

void BM_ConductWindow_HandOver(benchmark::State &state)
{
    const int criteria = int(state.range(0));
    useCatalogue(criteria);
    HeadRatingWindow *window = newStudentWindow();
    KopfnotenListBox *list = window->KatListBox();
    int rating = 0;
    for (const KNTableRow &row : std::vector<KNTableRow>(window->s->KNTable()))
        if (row.isSentenceGroup())
            window->s->setRating(row.mainCat, row.subCat, row.sgn, rating++ % 5 + 1);
    for (qint64 row = 0; row < list->ListCount(); ++row)
        list->setSelected(row, list->RowDepth(row) == 0);
    for (auto _ : state) {
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window->TransferNumListButton(), Qt::LeftButton);
    }
    const qsizetype handedOver = QGuiApplication::clipboard()->text().size();
    if (handedOver < criteria)
        state.SkipWithError("nothing was handed over");
    state.counters["characters"] = static_cast<double>(handedOver);
    delete window;
}

void catalogueSizes(benchmark::internal::Benchmark *benchmark)
{
    for (const int criteria : CatalogueSizes)
        benchmark->Arg(criteria);
    benchmark->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ConductWindow_Open)->Apply(catalogueSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConductWindow_OpenAll)->Apply(catalogueSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConductWindow_RatingChange)->Apply(catalogueSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConductWindow_StudentLoad)->Apply(catalogueSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConductWindow_HandOver)->Apply(catalogueSizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const auto application = makeBenchmarkApplication(argc, argv);
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;
    windowFixture.reset();

    std::printf("\nMedians (targets at 2,500 criteria: open all under 200 ms; rating change under 50 us and at "
                "most 3x its figure at 250; student load under 10 ms; hand-over under 30 ms):\n");
    for (const int criteria : CatalogueSizes) {
        const std::string arg = std::to_string(criteria);
        std::printf(
            "criteria %d: open %.1f ms, open all %.1f ms, rating change %.1f µs, student load %.2f ms, "
            "hand-over %.1f ms\n",
            criteria, reporter.median("BM_ConductWindow_Open", arg), reporter.median("BM_ConductWindow_OpenAll", arg),
            reporter.median("BM_ConductWindow_RatingChange", arg), reporter.median("BM_ConductWindow_StudentLoad", arg),
            reporter.median("BM_ConductWindow_HandOver", arg));
    }
    return 0;
}
