// The page "Orientierungsentwurf": the list built lazily with its wait window,
// rating by key and in the cell, and the draft handed over in row order.
#include "SentenceWindowFixture.h"

#include "app/WaitMessagesWindow.h"
#include "phrasing/PhrasingFixtures.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

namespace {

const QString Building = QStringLiteral("Die Liste wird aufgebaut...");

using Rows = QList<QStringList>;

// The criteria of class 1 in the German fixture: Nr 1 with its grade-0 row
// Nr 3 (sections 0 to 2; one row, not one per line), Nr 4 (sections 1, 3, 4)
// and Nr 6 (section 1 only).
const Rows GermanClass1 = {
    {"Arbeitsverhalten", "Fleiß : Hausaufgaben", "-", "0", "2"},
    {"Arbeitsverhalten", "Konzentration : Ausdauer", "-", "1", "4"},
    {"Sozialverhalten", "Rücksicht : Schüler's Alltag", "-", "1", "1"},
};
const Rows GermanClass5 = {
    {"Arbeitsverhalten", "Konzentration : Ausdauer", "-", "1", "4"},
    {"Sozialverhalten", "Rücksicht : Schüler's Alltag", "-", "1", "1"},
    {"Sozialverhalten", "Umgang : Alle", "-", "1", "1"},
    {"Sprachgebrauch", "Ausdruck : Wortschatz", "-", "1", "1"},
    {"Sprachgebrauch", "Ausdruck : Satzbau", "-", "1", "1"},
};

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class OrientingDraftTest : public SentenceWindowTest {
protected:
    OrientingList *list() const { return window->OrientingListBox(); }

    Rows listRows() const
    {
        Rows texts;
        for (int r = 0; r < list()->topLevelItemCount(); ++r) {
            QStringList row;
            for (int c = 0; c < list()->columnCount(); ++c)
                row << list()->topLevelItem(r)->text(c);
            texts << row;
        }
        return texts;
    }

    QString level(int row) const { return list()->topLevelItem(row)->text(2); }

    QPoint cellCentre(int row, int column) const
    {
        return list()->visualRect(list()->model()->index(row, column)).center();
    }

    void clickCell(int row, int column)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(row, column));
    }

    // Selects the row and types a key while the list has the focus.
    void typeOnRow(int row, const QString &key)
    {
        clickCell(row, 1);
        QTest::keyClicks(list(), key);
    }

    // Clicks the row's level cell, types into its editor (Backspace for an
    // empty text) and ends the edit with Return.
    void editLevel(int row, const QString &typed)
    {
        clickCell(row, 2);
        auto *editor = qobject_cast<QLineEdit *>(list()->indexWidget(list()->model()->index(row, 2)));
        ASSERT_TRUE(editor) << "a click opens the level cell's editor";
        if (typed.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    QString handOver()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        window->TransferNumListButton()->click();
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(OrientingDraftTest, TheListIsBuiltWhenItsPageComesToTheFrontBehindTheWaitWindow)
{
    open(1);
    ASSERT_TRUE(window->pOrientingListBoxNeedsUpdate);
    EXPECT_EQ(list()->topLevelItemCount(), 0) << "opening the window builds nothing";

    WaitMessagesWindow *wait = WaitMessagesWindow::instance();
    QStringList waitDuringFill;
    QObject::connect(list()->model(), &QAbstractItemModel::rowsInserted, list(), [&] {
        waitDuringFill << (wait->isVisible() ? wait->MessageText()->text() : QStringLiteral("hidden"));
    });

    window->TabPanel1()->setValue(3);

    EXPECT_EQ(listRows(), GermanClass1);
    EXPECT_EQ(waitDuringFill, QStringList(GermanClass1.size(), Building));
    EXPECT_FALSE(wait->isVisible());
    EXPECT_FALSE(window->pOrientingListBoxNeedsUpdate);
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first(), list()->topLevelItem(0));
    EXPECT_EQ(list()->topLevelItem(0)->textAlignment(2), int(Qt::AlignCenter));
    // Rows are reordered by dragging; a row dropped on another goes beside it.
    EXPECT_EQ(list()->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_TRUE(list()->topLevelItem(0)->flags().testFlag(Qt::ItemIsDragEnabled));
    EXPECT_FALSE(list()->topLevelItem(0)->flags().testFlag(Qt::ItemIsDropEnabled));

    // Other pages and back: the ratings stay, nothing is built again.
    typeOnRow(1, QStringLiteral("3"));
    waitDuringFill.clear();
    window->TabPanel1()->setValue(0);
    window->TabPanel1()->setValue(3);
    EXPECT_EQ(level(1), u"3");
    EXPECT_TRUE(waitDuringFill.isEmpty());

    // A new class on this page builds the list at once; on another page it
    // waits until the page comes to the front.
    window->ClassesPopupMenu()->setCurrentIndex(4);
    EXPECT_EQ(listRows(), GermanClass5);
    window->TabPanel1()->setValue(1);
    window->ClassesPopupMenu()->setCurrentIndex(0);
    EXPECT_TRUE(window->pOrientingListBoxNeedsUpdate);
    EXPECT_EQ(listRows(), GermanClass5);
    window->TabPanel1()->setValue(3);
    EXPECT_EQ(listRows(), GermanClass1);
}

TEST_F(OrientingDraftTest, EachCriterionOfTheSampleIsOneRowWithTheRangeTheBrowserLists)
{
    databasePath = folder.filePath(QStringLiteral("Beispiel.rbd"));
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath("Zuveruzirodereruzed2010.rbd"),
                            databasePath));
    open(5);
    window->TabPanel1()->setValue(3);

    QSet<QPair<QString, QString>> criteria;
    for (const QStringList &row : listRows()) {
        SCOPED_TRACE(row.join(u'|').toStdString());
        EXPECT_FALSE(criteria.contains({row[0], row[1]})) << "a criterion listed twice";
        criteria.insert({row[0], row[1]});
        const QStringList parts = row[1].split(QStringLiteral(" : "));
        const QStringList sections = app->GetSubCatSections(QStringLiteral("5"), row[0], parts.value(0), parts.value(1))
                                         .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        ASSERT_FALSE(sections.isEmpty());
        EXPECT_EQ(row[3], sections.first());
        EXPECT_EQ(row[4], sections.last());
    }
    EXPECT_EQ(list()->topLevelItemCount(), 26);
}

TEST_F(OrientingDraftTest, ALevelIsTakenOnlyWithinTheRangeOfItsCriterion)
{
    open(1);
    window->TabPanel1()->setValue(3);
    ASSERT_EQ(listRows(), GermanClass1);

    // Keys on the selected row: a level out of range changes nothing, silently.
    const struct {
        int row;
        const char *key;
        const char *level;
    } keys[] = {
        {1, "3", "3"}, {1, "7", "-"}, {1, "a", "-"}, {1, "0", "-"}, {2, "2", "-"}, {2, "1", "1"}, {0, "0", "0"},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(testing::Message() << "row " << k.row << " key " << k.key);
        list()->topLevelItem(k.row)->setText(2, QStringLiteral("-"));
        typeOnRow(k.row, QString::fromLatin1(k.key));
        EXPECT_EQ(level(k.row), QString::fromLatin1(k.level));
        EXPECT_EQ(list()->currentItem(), list()->topLevelItem(k.row)) << "the key does not move the selection";
    }
    EXPECT_EQ(ui.beeps, 0);

    // Typed into the cell: a level out of range beeps and leaves "-".
    const struct {
        int row;
        const char *typed;
        const char *level;
        int beeps;
    } edits[] = {
        {1, "2", "2", 0}, {1, "7", "-", 1}, {1, "12", "-", 1}, {1, "-3", "-", 1},
        {1, "", "-", 1},  {2, "1", "1", 0}, {2, "2", "-", 1},  {1, "-", "-", 0},
    };
    for (const auto &e : edits) {
        SCOPED_TRACE(testing::Message() << "row " << e.row << " typed \"" << e.typed << '"');
        list()->topLevelItem(e.row)->setText(2, QStringLiteral("4"));
        const int beeps = ui.beeps;
        editLevel(e.row, QString::fromLatin1(e.typed));
        EXPECT_EQ(level(e.row), QString::fromLatin1(e.level));
        EXPECT_EQ(ui.beeps - beeps, e.beeps);
    }
}

TEST_F(OrientingDraftTest, ADatabaseCountingDownFromSixAcceptsItsLevels)
{
    FakeUiServices quiet;
    databasePath = PhrasingFixtures::buildSwiss(folder.path(), quiet);
    open(1);
    window->TabPanel1()->setValue(3);
    ASSERT_EQ(listRows(), Rows({
                              {"Arbeitsverhalten", "Konzentration : Ausdauer", "-", "6", "4"},
                              {"Arbeitsverhalten", "Fleiß : Hausaufgaben", "-", "0", "0"},
                              {"Sozialverhalten", "Umgang : Alle", "-", "6", "1"},
                          }));

    typeOnRow(0, QStringLiteral("5"));
    EXPECT_EQ(level(0), u"5");
    typeOnRow(0, QStringLiteral("3"));
    EXPECT_EQ(level(0), u"5");
    typeOnRow(2, QStringLiteral("1"));
    EXPECT_EQ(level(2), u"1");
    editLevel(0, QStringLiteral("4"));
    EXPECT_EQ(level(0), u"4");
    EXPECT_EQ(ui.beeps, 0);
    editLevel(0, QStringLiteral("3"));
    EXPECT_EQ(level(0), u"-");
    EXPECT_EQ(ui.beeps, 1);

    typeOnRow(0, QStringLiteral("4"));
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    EXPECT_EQ(handOver(), u" Lea arbeitet meist konzentriert. Lea stört oft.");
}

TEST_F(OrientingDraftTest, TheDraftHasOneSentencePerRatedRowInTheRowsPresentOrder)
{
    open(1);
    window->PrenameEditField()->setText(QStringLiteral("Anna"));
    window->SexPopupMenu()->setCurrentText(QStringLiteral("w"));
    window->TabPanel1()->setValue(3);
    ASSERT_EQ(listRows(), GermanClass1);

    // Nothing rated: nothing to hand over, and the clipboard stays.
    EXPECT_EQ(handOver(), u"vorher");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.msgBoxes.isEmpty());

    typeOnRow(0, QStringLiteral("2"));
    typeOnRow(1, QStringLiteral("1"));
    typeOnRow(2, QStringLiteral("1"));
    EXPECT_EQ(handOver(),
              u" Anna erledigt die Hausaufgaben meist. Anna arbeitet ausdauernd. Anna hält sich an's Gespräch.");

    // The last row moved to the top, as the list's own drag moves it: its
    // sentence comes first.
    QTreeWidgetItem *moved = list()->takeTopLevelItem(2);
    list()->insertTopLevelItem(0, moved);
    EXPECT_EQ(handOver(),
              u" Anna hält sich an's Gespräch. Anna erledigt die Hausaufgaben meist. Anna arbeitet ausdauernd.");

    // Du form: a criterion without a Du sentence still adds its blank.
    app->pPrefs->SetUseDu(true);
    list()->topLevelItem(1)->setText(2, QStringLiteral("-"));
    EXPECT_EQ(handOver(), u"  Du arbeitest ausdauernd.");
}

TEST_F(OrientingDraftTest, ALevelStillInItsCellIsPartOfTheDraft)
{
    open(5);
    window->TabPanel1()->setValue(3);
    ASSERT_EQ(listRows(), GermanClass5);
    clickCell(0, 2);
    auto *editor = qobject_cast<QLineEdit *>(list()->indexWidget(list()->model()->index(0, 2)));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("1"));

    EXPECT_EQ(handOver(), u" _ arbeitet ausdauernd.");
    EXPECT_EQ(level(0), u"1");
}

TEST_F(OrientingDraftTest, AnEmptyListSaysSoAndHandsNothingOver)
{
    FakeUiServices quiet;
    databasePath = PhrasingFixtures::buildEmpty(folder.path(), quiet, true);
    open(1);
    ShowCounter waits(WaitMessagesWindow::instance());

    window->TabPanel1()->setValue(3);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(waits.shows, 1) << "the wait window shows also for an empty list";
    EXPECT_FALSE(WaitMessagesWindow::instance()->isVisible());

    EXPECT_EQ(handOver(), u"vorher");
    EXPECT_EQ(ui.msgBoxes, QStringList({"Die Liste ist leer!"}));
    EXPECT_TRUE(window->TargetProcNameField()->text().isEmpty()) << "no notice of a hand-over";
}

TEST_F(OrientingDraftTest, AClassChosenWhileTheListIsBuiltGivesTheListOfThatClass)
{
    open(5);
    window->TabPanel1()->setValue(3);
    ASSERT_EQ(listRows(), GermanClass5);

    // The build lets the event loop run before its fifth line; a class
    // chosen then must not leave rows of both classes in the list.
    WaitMessagesWindow *wait = WaitMessagesWindow::instance();
    QTimer input;
    input.setInterval(0);
    QObject::connect(&input, &QTimer::timeout, [&] {
        if (wait->isVisible() && list()->topLevelItemCount() == 4) {
            input.stop();
            window->ClassesPopupMenu()->setCurrentIndex(0);
        }
    });
    input.start();
    window->getContent(5);
    ASSERT_FALSE(input.isActive()) << "the class was chosen during the build";

    EXPECT_EQ(window->getClass(), u"1");
    EXPECT_EQ(listRows(), GermanClass1);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_FALSE(window->pOrientingListBoxNeedsUpdate);
}
