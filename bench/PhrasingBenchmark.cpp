// Times the sentence browser's path through generated phrasing databases of
// 20,000 and 100,000 sentence rows: once through the program's own queries
// and once as the same statements prepared and stepped on the bare SQLite
// API, on the same file. The ratio of the two shows what the program's query
// layer costs on top of SQLite; the bare connection has the program's key and
// page cache (sized to the file by the same rule), so the floor differs from
// the program only by that layer. The 100,000-row file is larger than the
// smallest page cache, so its line shows whether the browse stays linear. It
// also times the composition of a three-line sentence block, and the build of
// the sentence window's orienting list for class 5 with its wait window and
// event-loop turns (offscreen unless QT_QPA_PLATFORM says else). Then it
// times the sentence-list printout of every criterion row (as if the teacher
// pressed "Alles" and "Drucken"), without the print spooler: of the sample
// database the build makes, and of generated databases of 5,000 and 20,000
// rows. Last, it starts the program on the sample database and a bare Qt
// window, each in its own process (StartupBenchmark.cpp).
//
// Run: build/bench/kelvaro_phrasing_bench  (Google Benchmark options apply)

#include "BenchmarkSupport.h"
#include "StartupBenchmark.h"
#include "app/App.h"
#include "app/Menu.h"
#include "phrasing/CategoryQueries.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/QueryTexts.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceComposer.h"
#include "phrasing/SentenceDatabase.h"
#include "phrasing/SentenceDatabaseOpener.h"
#include "phrasing/SentenceTextQueries.h"
#include "printing/PrintSentencesPrintout.h"
#include "printing/PrintSentencesTexts.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The browse runs on the first two sizes, the printout on the last two.
constexpr int BrowseRows[] = {20000, 100000};
constexpr int PrintoutRows[] = {5000, 20000};

const QStringList SuperCategories = {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                                     QStringLiteral("Lernentwicklung"),  QStringLiteral("Sprachgebrauch"),
                                     QStringLiteral("Mathematik"),       QStringLiteral("Sachunterricht"),
                                     QStringLiteral("Musik und Kunst"),  QStringLiteral("Sport")};
const QStringList Categories = {QStringLiteral("Konzentration"),      QStringLiteral("Fleiß"),
                                QStringLiteral("Selbstständigkeit"),  QStringLiteral("Sorgfalt"),
                                QStringLiteral("Zusammenarbeit"),     QStringLiteral("Rücksichtnahme"),
                                QStringLiteral("Ausdrucksfähigkeit"), QStringLiteral("Lernfortschritt")};
const QStringList SubCategories = {QStringLiteral("Ausdauer"),      QStringLiteral("Hausaufgaben"),
                                   QStringLiteral("Arbeitstempo"),  QStringLiteral("Heftführung"),
                                   QStringLiteral("Gruppenarbeit"), QStringLiteral("Alle")};
// Class ranges as a real database has them: every level from 1 to 10 is covered several times.
const int ClassRanges[][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {1, 4}, {5, 10}, {1, 10}, {3, 6}};

const QStringList Openings = {QStringLiteral("#Er/Sie# arbeitet im Unterricht"),
                              QStringLiteral("_ beteiligt sich"),
                              QStringLiteral("_s Beiträge sind"),
                              QStringLiteral("#Er/Sie# erledigt #seine/ihre# Aufgaben"),
                              QStringLiteral("Im Umgang mit anderen zeigt sich _"),
                              QStringLiteral("Wenn's schwierig wird, bleibt _")};
const QStringList DuOpenings = {QStringLiteral("Du arbeitest im Unterricht"),
                                QStringLiteral("Du beteiligst dich"),
                                QStringLiteral("Deine Beiträge sind"),
                                QStringLiteral("Du erledigst deine Aufgaben"),
                                QStringLiteral("Im Umgang mit anderen zeigst du dich"),
                                QStringLiteral("Wenn's schwierig wird, bleibst du")};
const QStringList Endings = {QStringLiteral("stets konzentriert und ausdauernd bei der Sache."),
                             QStringLiteral("meist zuverlässig und sorgfältig."),
                             QStringLiteral("mit wachsender Freude und großem Einsatz."),
                             QStringLiteral("gelegentlich noch zu zögerlich."),
                             QStringLiteral("selten ohne Ermunterung durch die Lehrkraft."),
                             QStringLiteral("überwiegend ruhig, freundlich und hilfsbereit.")};

// Three to five sentence lines, joined by CR as the database stores them.
QString block(const QStringList &openings, int seed)
{
    QStringList lines;
    const int count = 3 + seed % 3;
    for (int i = 0; i < count; ++i)
        lines << openings[(seed + i) % openings.size()] + u' ' + Endings[(seed * 7 + i) % Endings.size()];
    return lines.join(u'\r');
}

QString generateDatabase(const QString &folder, int sentenceRows)
{
    ConsoleUi ui;
    const QString path = folder + QStringLiteral("/Benchmark.rbd");
    auto db = DatabaseSchema::CreateDB(ui, path, true, true, true, true);
    if (!db)
        return {};
    // Only the generation skips waiting for the disk; the file is thrown away.
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    // One transaction: a large file is written in seconds instead of minutes.
    db->SQLExecute(QStringLiteral("BEGIN"));
    RecordWriter writer(*db, ui);
    int nr = 0;
    // Beyond the named categories, numbered ones ("Konzentration 2") give
    // every row its own criterion path, as in a large real database.
    for (int round = 1; nr < sentenceRows; ++round) {
        const QString suffix = round == 1 ? QString() : u' ' + QString::number(round);
        for (const auto &range : ClassRanges)
            for (const QString &superCat : SuperCategories)
                for (const QString &category : Categories)
                    for (const QString &subCategory : SubCategories)
                        for (int grade = 1; grade <= 6; ++grade) {
                            if (nr == sentenceRows)
                                break;
                            ++nr;
                            writer.InsertDBRec(superCat, category + suffix, subCategory, grade, range[0], range[1], nr,
                                               block(Openings, nr), block(DuOpenings, nr));
                        }
    }
    db->Commit();
    return path;
}

// The path a teacher takes through the browser at class 5: super categories,
// categories, sub-categories, grade sections, then the sentences of the
// first (best) section.
const QString BrowseClass = QStringLiteral("5");
const QString BrowseSuper = QStringLiteral("Sprachgebrauch");
const QString BrowseCategory = QStringLiteral("Sorgfalt");
const QString BrowseSubCategory = QStringLiteral("Heftführung");

struct Fixture {
    QTemporaryDir dir;
    QString path;
    ConsoleUi ui;
    std::shared_ptr<SentenceDatabase> db;
    sqlite3 *bare = nullptr;

    // Made on first use, before the first timed loop starts.
    explicit Fixture(int sentenceRows)
    {
        std::fprintf(stderr, "Generating a phrasing database of %d sentence rows...\n", sentenceRows);
        path = generateDatabase(dir.path(), sentenceRows);
        SentenceDatabaseOpener opener(ui, dir.path());
        DatabaseOpening opening = opener.open(path);
        if (!opening.connected) {
            std::fprintf(stderr, "The generated database does not open.\n");
            std::exit(1);
        }
        db = opening.database;
        const QByteArray file = path.toUtf8();
        const QByteArray key = DatabaseCredentials::EncryptionKey.toUtf8();
        const QByteArray cache = SentenceDatabase::cacheSizePragma(QFileInfo(path).size());
        // The floor runs with the program's connection settings: the same
        // key and the same page cache. Without the cache every loop would
        // decrypt the table again and the floor would be no floor.
        if (sqlite3_open_v2(file.constData(), &bare, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_key(bare, key.constData(), int(key.size())) != SQLITE_OK ||
            sqlite3_exec(bare, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(bare, cache.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "The bare connection does not open.\n");
            std::exit(1);
        }
    }
    ~Fixture() { sqlite3_close_v2(bare); }
};

Fixture &fixture(int sentenceRows)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture> &f = fixtures[sentenceRows];
    if (!f)
        f = std::make_unique<Fixture>(sentenceRows);
    return *f;
}

void BM_BrowsePath_ProgramQueries(benchmark::State &state, int sentenceRows)
{
    Fixture &f = fixture(sentenceRows);
    CategoryQueries categories(*f.db);
    SentenceTextQueries texts(*f.db);
    for (auto _ : state) {
        const QString supers = categories.GetSuperCategories(BrowseClass);
        const QString mains = categories.GetMainCats(BrowseClass, BrowseSuper);
        const QString subs = categories.GetSubCats(BrowseClass, BrowseSuper, BrowseCategory);
        const QString sections =
            categories.GetSubCatSections(BrowseClass, BrowseSuper, BrowseCategory, BrowseSubCategory);
        const QString sentences = texts.GetSentences2Category(BrowseSuper, BrowseCategory, BrowseSubCategory,
                                                              sections.section(u'\n', 0, 0), 5, false, false);
        if (supers.isEmpty() || mains.isEmpty() || subs.isEmpty() || sentences.isEmpty())
            state.SkipWithError("the browse path found nothing");
        benchmark::DoNotOptimize(sentences.constData());
    }
}

// One statement on the bare API as the program runs it: prepared anew for
// each call, bind the texts and numbers, step every row and take each
// value's text, finalise. Returns the first value of
// the first row.
std::string bareSelect(sqlite3 *db, const char *sql, std::initializer_list<const char *> texts,
                       std::initializer_list<sqlite3_int64> numbers)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    int index = 0;
    for (const char *text : texts)
        sqlite3_bind_text(stmt, ++index, text, -1, SQLITE_STATIC);
    for (sqlite3_int64 number : numbers)
        sqlite3_bind_int64(stmt, ++index, number);
    std::string first;
    std::size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const unsigned char *value = sqlite3_column_text(stmt, c);
            bytes += std::size_t(sqlite3_column_bytes(stmt, c));
            if (first.empty() && c == 0 && value)
                first = reinterpret_cast<const char *>(value);
        }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(bytes);
    return first;
}

void BM_BrowsePath_BareSqlite(benchmark::State &state, int sentenceRows)
{
    Fixture &f = fixture(sentenceRows);
    const QByteArray superCat = BrowseSuper.toUtf8();
    const QByteArray category = BrowseCategory.toUtf8();
    const QByteArray subCategory = BrowseSubCategory.toUtf8();
    const sqlite3_int64 level = 5;
    const sqlite3_int64 best = 1;
    for (auto _ : state) {
        const std::string supers = bareSelect(f.bare,
                                              "SELECT DISTINCT Oberkategorie FROM Saetze WHERE (Note = ? OR Note = 0) "
                                              "and Startklasse <= ? AND Endklasse >= ? ORDER BY Nr",
                                              {}, {best, level, level});
        const std::string mains =
            bareSelect(f.bare,
                       "SELECT DISTINCT Kategorie FROM Saetze WHERE Oberkategorie = ? and (Note = ? OR Note = 0) and "
                       "Startklasse <= ? AND Endklasse >= ? ORDER BY Nr",
                       {superCat.constData()}, {best, level, level});
        const std::string subs =
            bareSelect(f.bare,
                       "SELECT DISTINCT Subkategorie FROM Saetze WHERE Oberkategorie = ? and Kategorie = ? and "
                       "(Note = ? OR Note = 0) and Startklasse <= ? AND Endklasse >= ? ORDER BY Nr",
                       {superCat.constData(), category.constData()}, {best, level, level});
        const std::string section =
            bareSelect(f.bare,
                       "SELECT DISTINCT Note FROM Saetze WHERE Oberkategorie = ? and Kategorie = ? and "
                       "Subkategorie = ? and Startklasse <= ? AND Endklasse >= ? ORDER BY Note ASC",
                       {superCat.constData(), category.constData(), subCategory.constData()}, {level, level});
        const std::string sentences = bareSelect(
            f.bare,
            "select Sentences, Nr from Saetze where Oberkategorie = ? and Kategorie = ? and Subkategorie = ? and "
            "Note = ? and Startklasse <= ? and Endklasse >= ?",
            {superCat.constData(), category.constData(), subCategory.constData(), section.c_str()}, {level, level});
        if (supers.empty() || mains.empty() || subs.empty() || sentences.empty())
            state.SkipWithError("the browse path found nothing");
    }
}

void BM_ComposeThreeLineBlock(benchmark::State &state)
{
    const QString sentenceBlock =
        QStringLiteral("#Er/Sie# erledigt _s Hausaufgaben stets sorgfältig und zuverlässig.\n"
                       "_ arbeitet im Unterricht konzentriert mit und beteiligt sich rege am Gespräch.\n"
                       "#Seine/Ihre# Hefte führt _ ordentlich, Wenn's schwierig wird, bleibt #er/sie# ruhig.");
    const QString name = QStringLiteral("Jonas");
    for (auto _ : state) {
        QString composed = SentenceComposer::KV_formSentence(sentenceBlock, true, name);
        benchmark::DoNotOptimize(composed.constData());
    }
}

// The sentence window open on the generated database at class 5, for the
// orienting list. Made on first use; ended by main() while the QApplication
// still exists.
struct WindowFixture {
    ConsoleUi ui;
    std::unique_ptr<class App> app;
    SentenceWindow *window = nullptr;

    WindowFixture()
    {
        app = std::make_unique<class App>(ui);
        app->pPrefs = std::make_unique<PreferencesClass>();
        app->pPrefs->SetLastClass(5);
        app->pSentenceDB = fixture(BrowseRows[0]).db;
        window = SentenceWindow::instance();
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

// The teacher brings the page "Orientierungsentwurf" to the front at class 5:
// one row per criterion with its first and last grade section, behind the
// wait window, the event loop running before every fifth line.
void BM_OrientingList_Class5(benchmark::State &state)
{
    if (!windowFixture)
        windowFixture = std::make_unique<WindowFixture>();
    SentenceWindow *window = windowFixture->window;
    for (auto _ : state) {
        window->InitOrientingListBox();
        if (window->OrientingListBox()->topLevelItemCount() == 0)
            state.SkipWithError("the orienting list stayed empty");
    }
    state.counters["criteria"] = window->OrientingListBox()->topLevelItemCount();
}

// Every row of a database's print list, as "Alles" selects them.
QList<PrintSentencesPrintout::ListRow> everyPrintRow(SentenceDatabase &db)
{
    QList<PrintSentencesPrintout::ListRow> rows;
    const QStringList lines = CategoryQueries(db).GetPrintCategories().split(QueryTexts::EndOfLine);
    for (const QString &line : lines) {
        const QStringList cells = line.split(QueryTexts::PrintFieldSeparator);
        rows.append({cells.value(0), cells.value(1), cells.value(2), cells.value(3)});
    }
    return rows;
}

// The sample database with every row of its print list selected.
struct SampleFixture {
    ConsoleUi ui;
    std::shared_ptr<SentenceDatabase> db;
    QList<PrintSentencesPrintout::ListRow> rows;

    SampleFixture()
    {
        const QString folder = QStringLiteral(KELVARO_SAMPLE_DATA_DIR);
        SentenceDatabaseOpener opener(ui, folder);
        DatabaseOpening opening = opener.open(QDir(folder).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd")));
        if (!opening.connected) {
            std::fprintf(stderr, "The sample database does not open.\n");
            std::exit(1);
        }
        db = opening.database;
        rows = everyPrintRow(*db);
    }
};

// What a teacher waits for when choosing a database: the file opened on a
// connection of its own and every page read and checked.
void BM_WholeFileCheck(benchmark::State &state)
{
    Fixture &f = fixture(BrowseRows[0]);
    for (auto _ : state) {
        if (SentenceDatabaseOpener::examine(f.path) != DatabaseVerdict::Phrasing)
            state.SkipWithError("the generated database did not pass the check");
    }
}

// The number of list rows each printout benchmark printed, and of blocks
// (a criterion's grade section) in its printout, by its name.
std::map<std::string, qsizetype> printedRows;
std::map<std::string, qsizetype> printedBlocks;

// Each block's second line names its grade section; no sentence line begins
// so, for those begin with their number.
qsizetype blocksIn(const QString &printout)
{
    return printout.count(PrintSentencesTexts::EndOfLine + PrintSentencesTexts::SectionLabel);
}

void timePrintout(benchmark::State &state, const std::string &name, SentenceDatabase &db,
                  const QList<PrintSentencesPrintout::ListRow> &rows)
{
    SentenceTextQueries queries(db);
    const QDate today = QDate::currentDate();
    QString printout;
    for (auto _ : state) {
        printout = PrintSentencesPrintout::PrintSelectedRows(queries, rows, false, today);
        benchmark::DoNotOptimize(printout.constData());
    }
    printedRows[name] = rows.size();
    printedBlocks[name] = blocksIn(printout);
    state.counters["rows"] = double(rows.size());
    state.counters["blocks"] = double(printedBlocks[name]);
    state.counters["characters"] = double(printout.size());
}

void BM_SentenceListPrintout_SampleDatabase(benchmark::State &state)
{
    static SampleFixture sample;
    timePrintout(state, "BM_SentenceListPrintout_SampleDatabase", *sample.db, sample.rows);
}

std::string rowsName(const char *name, int sentenceRows)
{
    return std::string(name) + '_' + std::to_string(sentenceRows);
}

void BM_SentenceListPrintout_Generated(benchmark::State &state, int sentenceRows)
{
    Fixture &f = fixture(sentenceRows);
    timePrintout(state, rowsName("BM_SentenceListPrintout_Generated", sentenceRows), *f.db, everyPrintRow(*f.db));
}

void registerBenchmarks()
{
    for (const int rows : BrowseRows) {
        // A larger file takes longer per loop; fewer loops give a steady median.
        const int repetitions = rows > 20000 ? 5 : 15;
        benchmark::RegisterBenchmark(rowsName("BM_BrowsePath_ProgramQueries", rows).c_str(),
                                     BM_BrowsePath_ProgramQueries, rows)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(rowsName("BM_BrowsePath_BareSqlite", rows).c_str(), BM_BrowsePath_BareSqlite, rows)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
    }
    BENCHMARK(BM_ComposeThreeLineBlock)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
    BENCHMARK(BM_OrientingList_Class5)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    BENCHMARK(BM_WholeFileCheck)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    BENCHMARK(BM_SentenceListPrintout_SampleDatabase)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
    for (const int rows : PrintoutRows)
        benchmark::RegisterBenchmark(rowsName("BM_SentenceListPrintout_Generated", rows).c_str(),
                                     BM_SentenceListPrintout_Generated, rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char **argv)
{
    const auto application = makeBenchmarkApplication(argc, argv);
    registerBenchmarks();
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;
    const int criteria = windowFixture ? windowFixture->window->OrientingListBox()->topLevelItemCount() : 0;
    windowFixture.reset();

    const auto browse = [&](int rows) {
        return reporter.median(rowsName("BM_BrowsePath_ProgramQueries", rows).c_str());
    };
    const auto bare = [&](int rows) { return reporter.median(rowsName("BM_BrowsePath_BareSqlite", rows).c_str()); };
    const double compose = reporter.median("BM_ComposeThreeLineBlock");
    const double orienting = reporter.median("BM_OrientingList_Class5");
    const double printout = reporter.median("BM_SentenceListPrintout_SampleDatabase");
    const double wholeCheck = reporter.median("BM_WholeFileCheck");
    // The browse lines stand alone in their fixed form, so that runs can be compared line by line.
    std::printf("\nBrowse medians (targets: under 16 ms at 20000 rows, under 200 ms at 100000, "
                "browse/bare under 1.5):\n");
    for (const int rows : BrowseRows)
        if (browse(rows) >= 0 && bare(rows) >= 0)
            std::printf("rows %d: browse %.3f ms, bare %.3f ms\n", rows, browse(rows), bare(rows));
    std::printf("\nMedians:\n");
    if (compose >= 0)
        std::printf("  composing a three-line block:         %8.3f us   (target: under 20 us)\n", compose);
    if (orienting >= 0)
        std::printf("  orienting list, class 5 of %d rows (%d criteria): %8.3f ms   (target: under 300 ms)\n",
                    BrowseRows[0], criteria, orienting);
    if (printout >= 0)
        std::printf("  sentence-list printout, sample database (%lld list rows, %lld blocks): %8.3f ms   (target: "
                    "under 500 ms)\n",
                    static_cast<long long>(printedRows["BM_SentenceListPrintout_SampleDatabase"]),
                    static_cast<long long>(printedBlocks["BM_SentenceListPrintout_SampleDatabase"]), printout);
    for (const int rows : PrintoutRows) {
        const std::string name = rowsName("BM_SentenceListPrintout_Generated", rows);
        const double generated = reporter.median(name.c_str());
        if (generated >= 0)
            std::printf("  sentence-list printout \"Alles\", %d rows (%lld list rows, %lld blocks): %8.3f ms   "
                        "(target: under 2000 ms at 20000)\n",
                        rows, static_cast<long long>(printedRows[name]), static_cast<long long>(printedBlocks[name]),
                        generated);
    }
    if (wholeCheck >= 0)
        std::printf("  whole-file check of a chosen database (%d rows): %8.3f ms\n", BrowseRows[0], wholeCheck);
    printStartupSummary(reporter);
    return 0;
}
