// Times the conduct-grade record on a catalogue of 250 criteria in 10 main
// categories (5 sub-categories of 5 criteria each): the criteria table built
// from the database, as every new conduct-grade window does, and one rating
// change with its full roll-up into the sub-category and main category, as a
// click on a rating cell does.
//
// Run: build/bench/kelvaro_conduct_bench  (Google Benchmark options apply)

#include "BenchmarkSupport.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "conduct/SchuelerOwner.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabase.h"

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

BENCHMARK(BM_CriteriaTable_Build)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_RatingChange_RollUp)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;

    const double table = reporter.median("BM_CriteriaTable_Build");
    const double change = reporter.median("BM_RatingChange_RollUp");
    std::printf("\nMedians on %d criteria in %d main categories:\n", Criteria, MainCategories);
    if (table >= 0)
        std::printf("  criteria table from the database:     %8.3f ms   (target: under 20 ms)\n", table);
    if (change >= 0)
        std::printf("  one rating change with its roll-up:   %8.3f us   (target: under 50 us)\n", change);
    return 0;
}
