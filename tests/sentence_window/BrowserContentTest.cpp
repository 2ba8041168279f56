// The rules by which the sentence window turns query results into rows, and
// picks into the collect field.
#include "sentence_window/BrowserContent.h"

#include <gtest/gtest.h>

namespace {

// The notice that takes the place of the sentences when the Du form is chosen and the criterion
// has none.
const QString Notice = QStringLiteral(
    "*** Keine Formulierungen zu diesem Kriterium vorhanden! Sie haben bei den Voreinstellungen die Du-Form "
    "eingestellt! ***");
// Every sentence list ends with five empty rows, so there are always rows left for typing new
// sentences.
const QStringList FiveEmptyRows = {"", "", "", "", ""};

} // namespace

TEST(BrowserContentTest, CategoryListsShowTheNonEmptyLines)
{
    // Empty lines are dropped from category lists, and a trailing newline adds no row.
    EXPECT_EQ(BrowserContent::categoryRows(QStringLiteral("A\n\nB\n")), QStringList({"A", "B"}));
    EXPECT_EQ(BrowserContent::categoryRows(QStringLiteral(" A \nÜberfachlich")), QStringList({" A ", "Überfachlich"}))
        << "rows are the query's texts, untrimmed";
    EXPECT_TRUE(BrowserContent::categoryRows(QString()).isEmpty());
}

TEST(BrowserContentTest, SentenceListsShowEveryLineAndFiveEmptyRows)
{
    // Without the Du form, empty lines stay as rows; with it, an empty or blank block becomes the
    // single notice row.
    const struct {
        const char *block;
        bool useDu;
        QStringList rows;
    } cases[] = {
        {"a\nb\nc", false, QStringList({"a", "b", "c"}) + FiveEmptyRows},
        {"a\n\nc", false, QStringList({"a", "", "c"}) + FiveEmptyRows},
        {"\n\n", false, QStringList({"", "", ""}) + FiveEmptyRows},
        {"", false, FiveEmptyRows},
        {"Du a\nDu b", true, QStringList({"Du a", "Du b"}) + FiveEmptyRows},
        {"", true, QStringList{Notice} + FiveEmptyRows},
        {"\n\n", true, QStringList{Notice} + FiveEmptyRows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.block << "\" du " << c.useDu);
        const QString text = BrowserContent::sentenceListText(QString::fromUtf8(c.block), c.useDu);
        EXPECT_EQ(BrowserContent::sentenceRows(text), c.rows);
    }
}

TEST(BrowserContentTest, StoredClassLevelsAreTakenIntoTheOfferedRange)
{
    // Stored levels are clamped to 1 through 10.
    const qint64 cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {12, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(BrowserContent::offeredClassLevel(c[0]), c[1]) << c[0];
}

TEST(BrowserContentTest, PicksReplaceOrAppendAfterOneBlank)
{
    EXPECT_EQ(BrowserContent::collected(QStringLiteral("alt"), QStringLiteral("neu"), false), u"neu");
    EXPECT_EQ(BrowserContent::collected(QStringLiteral("alt"), QStringLiteral("neu"), true), u"alt neu");
    // Appending always inserts exactly one blank, even when either side is empty.
    EXPECT_EQ(BrowserContent::collected(QString(), QStringLiteral("neu"), true), u" neu");
    EXPECT_EQ(BrowserContent::collected(QStringLiteral("alt"), QString(), true), u"alt ");
}
