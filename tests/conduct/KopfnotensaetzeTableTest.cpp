/*
 * Checks that initKopfnotensaetzeTable turns the Kopfnotensaetze catalogue of a sentence database
 * into a Schueler's table, numbered from 1 in group order. Each group gets its criterion row,
 * preceded by a main-category header when a non-empty main category starts and by a sub-category
 * header when a non-empty sub-category starts or follows a new main category. The fixture
 * catalogue checks texts, weights and editable flags. A hand-built catalogue checks odd rows,
 * empty and failing databases check the return value, and the sample database checks that one
 * rating rolls up into results.
 */
#include "conduct/KopfnotensaetzeTable.h"

#include "ConductFixture.h"
#include "conduct/Schueler.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabaseOpener.h"
#include "support/FakeUiServices.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ConductFixture;

// One expected row; `editable` is compared with the row's satzAenderbar.
struct ExpectedRow {
    qint64 id;
    QString mainCat;
    QString subCat;
    QString sgn;
    QString text;
    double weight;
    bool editable;
};

// ASSERT_EQ on the size returns from this helper before any indexing, so a short table cannot be
// read past its end.
void expectTable(const Schueler &s, const std::vector<ExpectedRow> &expected)
{
    ASSERT_EQ(s.KNTable().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const KNTableRow &row = s.KNTable()[i];
        const ExpectedRow &want = expected[i];
        // Tags every failure below with its row index, since the rows look much alike.
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(row.id, want.id);
        EXPECT_EQ(row.mainCat, want.mainCat);
        EXPECT_EQ(row.subCat, want.subCat);
        EXPECT_EQ(row.sgn, want.sgn);
        EXPECT_EQ(row.text, want.text);
        EXPECT_DOUBLE_EQ(row.weight, want.weight);
        EXPECT_EQ(row.satzAenderbar, want.editable);
        // A freshly loaded table has no ratings, and every row is marked for taking over.
        EXPECT_EQ(row.rating, 0.0);
        EXPECT_TRUE(row.uebernahme);
    }
}

// Each test gets its own temporary directory, so the databases it creates never meet another
// test's.
class KopfnotensaetzeTableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    RecordingOwner owner;

    // A database with only the table `Kopfnotensaetze` filled from `rows`
    // (group rows; `Gewicht` stays as the writer stores it).
    struct GroupRow {
        QString mainCat;
        QString subCat;
        qint64 group;
        QString aenderbar;
    };
    // Creates edge.rbd in the test's directory and inserts one group row per entry, with the text
    // "K" plus the group number so that the rows can be told apart in the expected table.
    std::shared_ptr<SentenceDatabase> catalogue(const std::vector<GroupRow> &rows)
    {
        auto db = DatabaseSchema::CreateDB(ui, dir.filePath(QStringLiteral("edge.rbd")), true, true, true, true);
        EXPECT_TRUE(db);
        RecordWriter writer(*db, ui);
        for (const GroupRow &r : rows)
            EXPECT_TRUE(writer.InsertKopfnotenDBRec(r.mainCat, r.subCat, r.group, 0, QStringLiteral("K%1").arg(r.group),
                                                    QString(), r.aenderbar));
        return db;
    }
};

TEST_F(KopfnotensaetzeTableTest, CatalogueBecomesHeaderAndCriterionRowsInGroupOrder)
{
    // Weights are read the same under a locale whose decimal separator is a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Schueler s(&owner, ui, build(dir.path(), ui));
    EXPECT_TRUE(initKopfnotensaetzeTable(s));
    QLocale::setDefault(QLocale::c());

    const QString none;
    expectTable(s, {
                       {1, Arbeit, none, none, none, 1.0, false},
                       {2, Arbeit, Sorgfalt, none, none, 1.0, false},
                       {3, Arbeit, Sorgfalt, "1", QStringLiteral("arbeitet sorgfältig"), 2.0, true},
                       {4, Arbeit, Sorgfalt, "2", QStringLiteral("führt Hefte ordentlich"), 1.0, false},
                       {5, Arbeit, Selbst, none, none, 1.0, false},
                       {6, Arbeit, Selbst, "3", QStringLiteral("plant die Arbeit selbst"), 0.5, true},
                       {7, Arbeit, Selbst, "4", QStringLiteral("holt sich Hilfe"), 1.0, true},
                       {8, Sozial, none, none, none, 1.0, false},
                       // A header of its own, although the sub-category's name did not change.
                       {9, Sozial, Selbst, none, none, 1.0, false},
                       {10, Sozial, Selbst, "5", QStringLiteral("vertritt die eigene Meinung"), 1.0, true},
                       {11, Sozial, Koop, none, none, 1.0, false},
                       {12, Sozial, Koop, "6", QStringLiteral("hält sich an's Vereinbarte"), 2.0, true},
                       {13, Sozial, Koop, "7", QStringLiteral("hilft anderen"), 0.5, true},
                   });
    // Loading the catalogue does not mark the student changed.
    EXPECT_EQ(owner.dirtyCalls, 0);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(KopfnotensaetzeTableTest, OddCatalogueRowsGiveTheirHeadersAndNumbers)
{
    // Group 1 has no categories at all, group 2 no sub-category; the group
    // numbers are not inserted in order; group 6 comes back to A/X after A/Y;
    // group 7 is stored twice.
    auto db = catalogue({
        {"", "", 1, "1"},
        {"A", "", 2, "0"},
        {"A", "Y", 5, "true"},
        {"A", "X", 3, ""},
        {"A", "X", 4, "1"},
        {"A", "X", 6, "1"},
        {"B", "Z", 7, "1"},
        {"B", "Z", 7, "1"},
    });
    // Writes Gewicht directly with SQL, bypassing the writer, so that text, NULL and empty values
    // reach the column.
    const auto weight = [&](qint64 group, const QVariant &value) {
        EXPECT_TRUE(db->SQLExecute(
            QStringLiteral("UPDATE Kopfnotensaetze SET Gewicht = ? WHERE Satzgruppennr = ? AND Satznr = 0"),
            {value, group}));
    };
    // Traced below: "abc", NULL and an empty string load as 0, "1.5 kg" as 1.5, and -2 and 0 stay
    // as stored. Group 7 keeps the writer's weight, which loads as 1. Headers always carry 1.
    weight(1, QStringLiteral("abc"));
    weight(2, QVariant());
    weight(3, QString());
    weight(4, QStringLiteral("1.5 kg"));
    weight(5, -2.0);
    weight(6, 0.0);
    // Without an owner there is no window to notify, and loading still works.
    Schueler s(nullptr, ui, db);
    EXPECT_TRUE(initKopfnotensaetzeTable(s));

    const QString none;
    expectTable(s, {
                       {1, none, none, "1", "K1", 0.0, true},
                       {2, "A", none, none, none, 1.0, false},
                       {3, "A", none, "2", "K2", 0.0, false},
                       {4, "A", "X", none, none, 1.0, false},
                       {5, "A", "X", "3", "K3", 0.0, false},
                       {6, "A", "X", "4", "K4", 1.5, true},
                       {7, "A", "Y", none, none, 1.0, false},
                       {8, "A", "Y", "5", "K5", -2.0, false},
                       {9, "A", "X", none, none, 1.0, false},
                       {10, "A", "X", "6", "K6", 0.0, true},
                       {11, "B", none, none, none, 1.0, false},
                       {12, "B", "Z", none, none, 1.0, false},
                       {13, "B", "Z", "7", "K7", 1.0, true},
                   });
}

TEST_F(KopfnotensaetzeTableTest, EmptyOrMissingCatalogueGivesAnEmptyTable)
{
    // An existing but empty table is a success with no rows.
    Schueler empty(nullptr, ui, catalogue({}));
    EXPECT_TRUE(initKopfnotensaetzeTable(empty));
    EXPECT_EQ(empty.rowCount(), 0);

    // Created without the catalogue table, so loading reports failure.
    auto withoutTable =
        DatabaseSchema::CreateDB(ui, dir.filePath(QStringLiteral("none.rbd")), true, false, false, false);
    Schueler missing(nullptr, ui, withoutTable);
    EXPECT_FALSE(initKopfnotensaetzeTable(missing));
    EXPECT_EQ(missing.rowCount(), 0);

    // A database object that was never opened fails the same way as having no database at all.
    Schueler closed(nullptr, ui, std::make_shared<SentenceDatabase>());
    EXPECT_FALSE(initKopfnotensaetzeTable(closed));
    Schueler noDatabase(nullptr, ui);
    EXPECT_FALSE(initKopfnotensaetzeTable(noDatabase));
    // Lookups on a student without a table give empty strings rather than errors.
    EXPECT_EQ(noDatabase.getSGNs2Cat(QStringLiteral("A"), QString()), QString());
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(KopfnotensaetzeTableTest, SampleDatabaseLoadsAndRollsUp)
{
    // The sample file comes from the directory named by the build's KELVARO_SAMPLE_DATA_DIR.
    const QString file = QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath("Zuveruzirodereruzed2010.rbd");
    SentenceDatabaseOpener opener(ui, QDir::tempPath());
    const DatabaseOpening opening = opener.open(file);
    ASSERT_TRUE(opening.connected) << file.toStdString();
    Schueler s(&owner, ui, opening.database);
    ASSERT_TRUE(initKopfnotensaetzeTable(s));
    ASSERT_GT(s.rowCount(), 0);

    const KNTableRow &first = s.KNTable().front();
    EXPECT_TRUE(first.subCat.isEmpty() && first.sgn.isEmpty()) << "the table starts with a main-category header";
    const QString mainCat = first.mainCat;
    // Category lists come back joined with '|', so splitting yields the names in table order.
    const QStringList subCats = s.getSubCats2MainCat(mainCat).split(u'|');
    ASSERT_FALSE(subCats.isEmpty());
    const QStringList groups = s.getSGNs2Cat(mainCat, subCats.first()).split(u'|');
    ASSERT_FALSE(groups.first().isEmpty());

    // Rating the first group of the first sub-category 5 must give both that sub-category and its
    // main category a result above 0.
    s.setRating(mainCat, subCats.first(), groups.first(), 5);
    EXPECT_GT(s.getRating(mainCat, subCats.first(), QString()), 0.0);
    EXPECT_GT(s.getRating(mainCat, QString(), QString()), 0.0);
    // The Kopfnoten string holds one character per criterion row. A rating of 5 shows as '1' in
    // the first place, because the rated group is the first criterion.
    const qsizetype criteria = std::count_if(s.KNTable().begin(), s.KNTable().end(),
                                             [](const KNTableRow &row) { return row.isSentenceGroup(); });
    EXPECT_EQ(s.getKopfnotenString().size(), criteria);
    EXPECT_EQ(s.getKopfnotenString().front(), u'1');
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

} // namespace
