/*
 * Tests the application object's phrasing calls against a German sentence database built in a
 * temporary directory. Category fetches refresh newline-joined list properties. Number lists turn
 * into sentences whose wording follows the Du setting of the preferences. With no database set,
 * every query returns an empty result and an SGN update fails with one error dialog.
 * FakeUiServices records those dialogs instead of showing them.
 */
#include "app/App.h"

#include "PhrasingFixtures.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AppPhrasingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    // App takes the fake UI services when it is constructed. It is declared after ui, so ui is
    // already built when app's initializer runs.
    class App app {
        ui
    };
};

TEST_F(AppPhrasingTest, ListPropertiesFollowTheLastFetch)
{
    app.pSentenceDB = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui);

    EXPECT_EQ(app.GetCategories(QStringLiteral("2")), 0);
    // Three newlines make four lines, one per row of class level 2, and the super-category list
    // has the same count.
    EXPECT_EQ(app.pKVCategories.count(u'\n'), 3);
    EXPECT_EQ(app.pKVCategoriesSuperCat.count(u'\n'), 3);
    EXPECT_TRUE(app.pKVCategories.startsWith(QStringLiteral("Fleiß : Hausaufgaben\n")));
    EXPECT_EQ(app.GetSuperCategories(QStringLiteral("2")), 0);
    EXPECT_EQ(app.pKVSuperCategories, QStringLiteral("Arbeitsverhalten\nSozialverhalten"));
    EXPECT_EQ(app.GetStdCategories(), 0);
    EXPECT_EQ(app.pStdKVCategories, QStringLiteral("Abschluss\nZeugnis\narbeit\nÜbergang"));

    // A class level without rows replaces the lists with empty ones.
    app.GetCategories(QStringLiteral("11"));
    app.GetSuperCategories(QStringLiteral("11"));
    EXPECT_EQ(app.pKVCategories, QString());
    EXPECT_EQ(app.pKVCategoriesSuperCat, QString());
    EXPECT_EQ(app.pKVSuperCategories, QString());
}

TEST_F(AppPhrasingTest, NumberListFollowsTheDuFormOfThePreferences)
{
    app.pSentenceDB = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui);
    const QString list = QStringLiteral("4-1, 99-1");
    const QString missing = QStringLiteral("  ***99-1: Kein Formulierungsbaustein mit dieser Satznummer!");

    // Without preferences the normal form is used.
    EXPECT_EQ(app.getSentences2NumList(list, QStringLiteral("5")),
              QStringLiteral(" _ arbeitet ausdauernd.") + missing + QStringLiteral("*** "));
    // With the Du form set, the found sentence comes out in the second person, and the missing
    // entry's text gains a hint about the preference.
    app.pPrefs = std::make_unique<PreferencesClass>();
    app.pPrefs->SetUseDu(true);
    EXPECT_EQ(app.getSentences2NumList(list, QStringLiteral("5")),
              QStringLiteral(" Du arbeitest ausdauernd.") + missing +
                  QStringLiteral(" Sie haben bei den Voreinstellungen die Du-Form eingestellt!*** "));
    // The sentence with the name filled in reads in the normal form even with Du set, when both
    // false flags are passed.
    EXPECT_EQ(
        app.KV_formSentence(app.getSentence2Number(4, 1, QStringLiteral("5"), false), false, QStringLiteral("Anna")),
        QStringLiteral("Anna arbeitet ausdauernd."));
}

TEST_F(AppPhrasingTest, WithoutDatabaseQueriesAreEmptyAndUpdatesReportTheirFailure)
{
    // A stale value shows that the fetch clears the property instead of leaving it as it was.
    app.pKVCategories = QStringLiteral("alt");
    EXPECT_EQ(app.GetCategories(QStringLiteral("2")), 0);
    EXPECT_EQ(app.pKVCategories, QString());
    EXPECT_EQ(app.GetMainCats(QStringLiteral("2"), QStringLiteral("Arbeitsverhalten")), QString());
    EXPECT_EQ(app.GetSentences2Category(QStringLiteral("Fleiß : Hausaufgaben 1"), 2, false, false), QString());
    EXPECT_EQ(app.getSentences2NumList(QStringLiteral("1-1"), QStringLiteral("2")),
              QStringLiteral("  ***1-1: Kein Formulierungsbaustein mit dieser Satznummer!*** "));
    EXPECT_EQ(app.GetKopfnotenMainCats(), QString());
    EXPECT_EQ(app.GetSentences2CategoryStd(QStringLiteral("Zeugnis")), QString());
    // This failure raises no dialog; only the PutSatz2SGN call below adds one, as the count of one
    // shows.
    EXPECT_FALSE(app.PutSentences2Category(QStringLiteral("Fleiß : Hausaufgaben 1"), 2, false, QStringLiteral("x")));

    EXPECT_FALSE(app.PutSatz2SGN(QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sorgfalt"), QStringLiteral("2"),
                                 QStringLiteral("neu")));
    ASSERT_EQ(ui.messageDialogs.size(), 1);
    EXPECT_EQ(ui.messageDialogs.first().message, QStringLiteral("FEHLER"));
    EXPECT_TRUE(ui.messageDialogs.first().explanation.startsWith(
        QStringLiteral("Fehler beim Aktualisieren der SGN-Formulierung:")));
}

} // namespace
