// The class level and the category browser on the German fixture database:
// what each list shows after a load or a click.
#include "SentenceWindowFixture.h"

#include "phrasing/PhrasingFixtures.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHash>

namespace {

// The blank rows expected at the end of each loaded sentence list: after the sentences, alone when
// a criterion has none, and after the Du notice.
const QStringList FiveEmptyRows = {"", "", "", "", ""};

} // namespace

// The class pop-up lists the classes from 1 upwards, so index 6 is class 7. After the change, each
// browser list holds the children of the first entry of the list to its left.
TEST_F(SentenceWindowTest, ChoosingClassSevenCascadesDownToTheSentenceList)
{
    open(1);
    ASSERT_EQ(rows(window->SuperCatListBox()), QStringList({"Arbeitsverhalten", "Sozialverhalten"}));

    window->ClassesPopupMenu()->setCurrentIndex(6); // the teacher chooses "7"

    EXPECT_EQ(app->pPrefs->GetLastClass(), 7) << "the next start opens with class 7";
    EXPECT_EQ(window->getClass(), u"7");
    EXPECT_EQ(rows(window->SuperCatListBox()), QStringList({"Arbeitsverhalten", "Sozialverhalten", "Sprachgebrauch"}));
    EXPECT_EQ(rows(window->MainCatListBox()), QStringList({"Konzentration"})) << "Fleiß is for classes 1 to 4";
    EXPECT_EQ(rows(window->SubCatListBox()), QStringList({"Ausdauer"}));
    EXPECT_EQ(rows(window->SubCatSectionListBox()), QStringList({"1", "3", "4"}));
    // The first row is selected in each of the four category lists. That selection is what lets
    // the next list to the right be filled without a click.
    for (const QListWidget *list :
         {static_cast<QListWidget *>(window->SuperCatListBox()), static_cast<QListWidget *>(window->MainCatListBox()),
          static_cast<QListWidget *>(window->SubCatListBox()),
          static_cast<QListWidget *>(window->SubCatSectionListBox())})
        EXPECT_EQ(selectedRow(list), 0) << list->objectName().toStdString();
    EXPECT_EQ(rows(window->SentenceListBox()), QStringList{"_ arbeitet ausdauernd."} + FiveEmptyRows);
    // The sentence list is filled but has no selection, so the text field beside it stays empty.
    EXPECT_EQ(selectedRow(window->SentenceListBox()), -1) << "loading picks nothing";
    EXPECT_TRUE(window->SentenceFromListField()->toPlainText().isEmpty());
    EXPECT_EQ(window->pCurrClass, 7);
    EXPECT_FALSE(window->pCurrUseDu);
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SentenceWindowTest, AContentLoadFillsEveryListOnce)
{
    open(1);
    // Each fill of a list replaces its rows once; a handler that ran twice,
    // or a signal that slipped through a fill, would show as a second reset.
    QHash<QString, int> fills;
    // The connections are kept so they can be undone after the class change. The lambdas hold the
    // local hash by reference, so they must not fire once the test has returned.
    QList<QMetaObject::Connection> counting;
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        counting << QObject::connect(list->model(), &QAbstractItemModel::modelReset, list,
                                     [&fills, list] { ++fills[list->objectName()]; });
    }
    // Index 4 is class 5. One class change stands for a full content load here.
    window->ClassesPopupMenu()->setCurrentIndex(4);
    // Asking for the window again neither builds nor loads it again.
    EXPECT_EQ(SentenceWindow::instance(), window);
    for (const QMetaObject::Connection &connection : counting)
        QObject::disconnect(connection);

    // The sentence list is filled twice: by the hidden criterion pop-ups
    // first, then by the browser.
    const QHash<QString, int> once = {{"SuperCatListBox", 1},
                                      {"MainCatListBox", 1},
                                      {"SubCatListBox", 1},
                                      {"SubCatSectionListBox", 1},
                                      {"SentenceListBox", 2},
                                      {"StandardSentencesListBox", 1},
                                      {"StandardAppendicesListBox", 1}};
    // Any extra reset, such as a list cleared and refilled by a second handler, would raise its
    // count above the value in the table.
    EXPECT_EQ(fills, once);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}

// A stored class below 1 or above 10 is clamped, so 12 opens on 10 and 0 or -3 open on 1. The
// category lists are then those of the clamped class.
TEST_F(SentenceWindowTest, AStoredClassOutsideTheOfferedLevelsOpensOnTheNearestOne)
{
    const struct {
        qint64 stored;
        const char *shown;
        QStringList superCategories;
    } cases[] = {
        {12, "10", {"Arbeitsverhalten", "Sozialverhalten", "Sprachgebrauch"}},
        {0, "1", {"Arbeitsverhalten", "Sozialverhalten"}},
        {-3, "1", {"Arbeitsverhalten", "Sozialverhalten"}},
        {10, "10", {"Arbeitsverhalten", "Sozialverhalten", "Sprachgebrauch"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // Each stored value is opened after restart(), so no class chosen in an earlier case is
        // carried into the next.
        restart();
        open(c.stored);
        EXPECT_EQ(window->ClassesPopupMenu()->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(rows(window->SuperCatListBox()), c.superCategories);
        // The clamped class, not the stored one, is written back to the preferences and to
        // pCurrClass. A stored 12 therefore reads back as 10.
        EXPECT_EQ(app->pPrefs->GetLastClass(), QString::fromLatin1(c.shown).toLongLong());
        EXPECT_EQ(window->pCurrClass, QString::fromLatin1(c.shown).toLongLong());
    }
}

TEST_F(SentenceWindowTest, AClickRefillsOnlyTheListsToItsRight)
{
    open(7);
    // A click in the leftmost list refills everything to its right: main categories,
    // subcategories, sections and sentences. The clicked list itself keeps its three rows.
    clickRow(window->SuperCatListBox(), QStringLiteral("Sprachgebrauch"));

    EXPECT_EQ(rows(window->SuperCatListBox()), QStringList({"Arbeitsverhalten", "Sozialverhalten", "Sprachgebrauch"}));
    EXPECT_EQ(window->getCurrSuperCategory(), u"Sprachgebrauch");
    EXPECT_EQ(rows(window->MainCatListBox()), QStringList({"Ausdruck"}));
    EXPECT_EQ(rows(window->SubCatListBox()), QStringList({"Wortschatz", "Satzbau"}));
    EXPECT_EQ(selectedRow(window->SubCatListBox()), 0);
    EXPECT_EQ(rows(window->SentenceListBox()), QStringList({"a", "b", "c"}) + FiveEmptyRows);

    // A block ending in a line end keeps that empty line as a row.
    clickRow(window->SubCatListBox(), QStringLiteral("Satzbau"));
    EXPECT_EQ(window->getCurrSuperCategory(), u"Sprachgebrauch");
    EXPECT_EQ(rows(window->SubCatSectionListBox()), QStringList({"1"}));
    // The Satzbau block ends in a line end, so splitting it gives a third, empty row before the
    // five blank ones.
    EXPECT_EQ(rows(window->SentenceListBox()), QStringList({"a", "b", ""}) + FiveEmptyRows);
    EXPECT_EQ(selectedRow(window->SentenceListBox()), -1);

    // A click on empty space or a Ctrl-click leaves the category selected.
    QListWidget *sub = window->SubCatListBox();
    // This clicks three pixels above the bottom of the viewport, below the two rows, where there
    // is no item to select.
    QTest::mouseClick(sub->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, sub->viewport()->height() - 3));
    // Row 1 is Satzbau, the row already selected. A Ctrl-click on it would otherwise toggle it off
    // and leave no subcategory.
    clickRow(sub, 1, Qt::ControlModifier);
    EXPECT_EQ(window->getCurrSubCategory(), u"Satzbau");
}

TEST_F(SentenceWindowTest, ACriterionWithoutSentencesShowsOnlyTheEmptyRows)
{
    open(7);
    ASSERT_EQ(rows(window->SentenceListBox()), QStringList{"_ arbeitet ausdauernd."} + FiveEmptyRows);
    // Section 4 has no sentences. The rows from section 1 must be cleared, not kept above the
    // blank rows.
    clickRow(window->SubCatSectionListBox(), QStringLiteral("4")); // stored block is empty
    EXPECT_EQ(window->getCurrSection(), u"4");
    EXPECT_EQ(rows(window->SentenceListBox()), FiveEmptyRows)
        << "no sentences of the section shown before stay under the new one";
}

TEST_F(SentenceWindowTest, DuFormListsShowTheDuSentencesOrTheNotice)
{
    // The second argument opens the window with the Du form set, which pCurrUseDu reflects.
    open(7, true);
    EXPECT_EQ(rows(window->SentenceListBox()), QStringList{"Du arbeitest ausdauernd."} + FiveEmptyRows);
    EXPECT_TRUE(window->pCurrUseDu);

    clickRow(window->SubCatSectionListBox(), QStringLiteral("3")); // no Du-form sentences stored
    // A section without Du sentences shows one notice row in place of sentences, followed by the
    // usual blank rows.
    EXPECT_EQ(rows(window->SentenceListBox()),
              QStringList{"*** Keine Formulierungen zu diesem Kriterium vorhanden! Sie haben bei den Voreinstellungen "
                          "die Du-Form eingestellt! ***"} +
                  FiveEmptyRows);
}

TEST_F(SentenceWindowTest, ADatabaseWithoutSentencesForTheClassLeavesEveryListEmpty)
{
    open(7);
    ASSERT_FALSE(rows(window->SentenceListBox()).isEmpty());
    FakeUiServices quiet;
    // The window's database is swapped for an empty fixture while the window stays open with class
    // 7 loaded.
    ASSERT_TRUE(app->OpenSentenceDBwithName(PhrasingFixtures::buildEmpty(folder.path(), quiet, true)));

    // Reloading class 7 against a database without its sentences still reports success.
    EXPECT_TRUE(window->getContent(7));

    // Every list in the central widget is empty, including the sentence list. No blank rows are
    // added when there is no criterion at all.
    for (const QListWidget *list : window->centralWidget()->findChildren<QListWidget *>())
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
    // With no rows, the current category and section getters return empty strings rather than
    // stale values.
    EXPECT_TRUE(window->getCurrSuperCategory().isEmpty());
    EXPECT_TRUE(window->getCurrSection().isEmpty());
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
}
