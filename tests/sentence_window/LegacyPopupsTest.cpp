// The hidden criterion and section pop-ups: filled at every content load,
// and filling the sentence list through them once, before the browser does.
#include "SentenceWindowFixture.h"

#include "phrasing/PhrasingFixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

namespace {

// The texts of a combo box's items, in order.
QStringList items(const QComboBox *popup)
{
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts << popup->itemText(i);
    return texts;
}

} // namespace

class LegacyPopupsTest : public SentenceWindowTest {
protected:
    // The first row of every list the sentence list shows from now on.
    void recordLoads()
    {
        QListWidget *list = window->SentenceListBox();
        // Records the text of the first inserted row each time rows are inserted, so one fill of
        // the list that inserts its rows in a single batch counts as one load.
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                         [this, list](const QModelIndex &, int first) { loads << list->item(first)->text(); });
    }

    QStringList loads;
};

TEST_F(LegacyPopupsTest, AContentLoadFillsTheListOnceFromTheFirstCriterionBeforeTheBrowser)
{
    open(1);
    recordLoads();
    // Choosing a class triggers a content load, which refills the criterion pop-up.
    window->ClassesPopupMenu()->setCurrentIndex(1);

    // Duplicate criteria stay as separate items.
    EXPECT_EQ(items(window->CategoriesPopupMenu()),
              QStringList({"Fleiß : Hausaufgaben", "Fleiß : Hausaufgaben", "Konzentration : Ausdauer",
                           "Rücksicht : Schüler's Alltag"}));
    EXPECT_EQ(window->getCategory(), u"Fleiß : Hausaufgaben");
    EXPECT_EQ(window->getSection(), u"1");
    // Grade 1 of the first criterion, then the browser's first grade, 0.
    EXPECT_EQ(loads, QStringList({"#Er/Sie# erledigt _s Hausaufgaben sorgfältig.", "Hausaufgaben: siehe Heft."}));
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(LegacyPopupsTest, OnlyTheCriteriaOfTheClassBecomeRows)
{
    open(1);
    recordLoads();
    const struct {
        const char *criteria;
        QStringList rows;
        int selected;
    } cases[] = {
        {"", {}, -1},
        {"\n\n", {}, -1},
        {"Fleiß : Hausaufgaben\n\nKonzentration : Ausdauer", {"Fleiß : Hausaufgaben", "Konzentration : Ausdauer"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.criteria);
        loads.clear();
        app->pKVCategories = QString::fromUtf8(c.criteria);
        window->InitCategoriesPopUp();
        EXPECT_EQ(items(window->CategoriesPopupMenu()), c.rows);
        EXPECT_EQ(window->CategoriesPopupMenu()->currentIndex(), c.selected);
        EXPECT_EQ(loads.size(), c.rows.isEmpty() ? 0 : 1);
    }
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(LegacyPopupsTest, AListLoadedByKeyIsStoredUnderThatKeyWithoutTheDuNotice)
{
    // The browser shows grade 0 of "Fleiß", "Hausaufgaben" (Nr 3).
    open(1, true);
    // Section "0" here is the grade the browser shows.
    ASSERT_EQ(window->getCurrSection(), u"0");
    app->pKVCategories = QStringLiteral("Rücksicht : Schüler's Alltag");
    window->InitCategoriesPopUp();
    // The criterion in the pop-up has no Du sentences, so the list shows the notice followed by
    // the five empty rows.
    EXPECT_EQ(rows(window->SentenceListBox()),
              QStringList({SentenceWindowTexts::NoDuSentencesNotice, "", "", "", "", ""}));
    EXPECT_EQ(window->pCurrClass, 1);
    EXPECT_TRUE(window->pCurrUseDu);

    window->SetSentenceListEditable(true);
    QListWidget *list = window->SentenceListBox();
    // Row 1 is the first empty row after the notice.
    doubleClickRow(list, 1);
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("Du hoerst zu."));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();

    auto db = PhrasingFixtures::open(databasePath, ui);
    const auto stored =
        db->SQLSelect(QStringLiteral("select Nr, DuSentences from Saetze where Nr in (3, 6) order by Nr"));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->RowCount(), 2);
    // Nr 3 is the browser's criterion and Nr 6 the pop-up's; the edit is saved only under the key
    // the list was loaded by.
    EXPECT_EQ(stored->text(0, QStringLiteral("DuSentences")), u"") << "the browser's criterion is left alone";
    EXPECT_EQ(stored->text(1, QStringLiteral("DuSentences")), u"Du hoerst zu.");
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

TEST_F(LegacyPopupsTest, AFillWithoutASelectedCriterionSaysSoAndEndsEditMode)
{
    open(1);
    window->SetSentenceListEditable(true);
    ASSERT_TRUE(window->IsSentenceListEditable());
    const QStringList shown = rows(window->SentenceListBox());
    {
        // Blocks the pop-up's signals, so that clearing it does not start a load.
        const QSignalBlocker blocker(window->CategoriesPopupMenu());
        window->CategoriesPopupMenu()->clear();
    }

    window->FillSentenceListBox();

    EXPECT_EQ(ui.msgBoxes,
              QStringList({"Runtime ERROR: FillSentenceListBox\ntheCatSectionIndex: 0\ntheCategoriesIndex: -1"}));
    EXPECT_FALSE(window->IsSentenceListEditable());
    // The failed fill leaves the shown rows unchanged.
    EXPECT_EQ(rows(window->SentenceListBox()), shown);
}
