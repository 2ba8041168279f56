// The criteria list of the conduct-grade window on the sample catalogue: its
// rows, and rating and editing in it.
#include "HeadRatingFixture.h"

#include "conduct/Schueler.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>

namespace {

// Category names used both as row texts and as keys into the record, so a change here must match
// the sample catalogue.
const QString Arbeit = QStringLiteral("Arbeitsverhalten");
const QString Leistung = QStringLiteral("Leistungsbereitschaft");
const QString Sorgfalt = QStringLiteral("Sorgfalt");

// The rows a new student's list starts with: Arbeitsverhalten at row 0 and Sozialverhalten at row
// 4, each followed by its three sub-categories.
const QStringList FilledRows = {Arbeit,
                                Leistung,
                                Sorgfalt,
                                QStringLiteral("Selbstständigkeit"),
                                QStringLiteral("Sozialverhalten"),
                                QStringLiteral("Verantwortung"),
                                QStringLiteral("Konfliktverhalten"),
                                QStringLiteral("Zusammenarbeit")};

// Leistungsbereitschaft's criterion texts in group order 1 to 5; opening row 1 puts them at rows 2
// to 6.
const QStringList LeistungCriteria = {
    QStringLiteral("arbeitet im Unterricht aktiv mit"), QStringLiteral("zeigt Interesse an neuen Themen"),
    QStringLiteral("arbeitet ausdauernd"), QStringLiteral("erledigt Hausaufgaben zuverlässig"),
    QStringLiteral("nimmt Anregungen und Hilfen an")};

} // namespace

TEST_F(HeadRatingTest, TheListShowsTheMainCategoriesOpenedOntoTheirSubCategories)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();

    EXPECT_EQ(list->headerItem()->text(0), u"Kriterium");
    EXPECT_EQ(list->headerItem()->text(1), QString());
    EXPECT_EQ(list->headerItem()->text(2), u"W");
    EXPECT_EQ(list->headerItem()->text(3), u"Bewertung");
    EXPECT_EQ(list->headerItem()->text(4), u"Ü");
    EXPECT_TRUE(list->GridLines()) << "a grid in both directions";
    EXPECT_EQ(columnTexts(list), FilledRows);
    // The main row's untitled column 1 holds its sub-category names joined by commas, in the order
    // the rows show them.
    EXPECT_EQ(list->Cell(0, 1), u"Leistungsbereitschaft,Sorgfalt,Selbstständigkeit");
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        // Every row, main category or not, carries a result bar in column 3 on a scale of 4, empty
        // for a new student.
        const auto *bar = dynamic_cast<const RatingResultCell *>(list->cellObject(row, 3).get());
        ASSERT_TRUE(bar) << row;
        EXPECT_EQ(bar->max, 4);
        EXPECT_EQ(bar->value, 0.0);
        const bool main = row == 0 || row == 4;
        EXPECT_EQ(list->Expanded(row), main) << "main categories open, sub-categories closed: row " << row;
        // Only sub-category bars name their sub-category; a main row's bar leaves pSubCat empty.
        EXPECT_EQ(bar->pSubCat.isEmpty(), main);
    }
    // Groups are numbered across a main category: Leistungsbereitschaft has 1 to 5, Sorgfalt 6 to
    // 9, so Selbstständigkeit ends at 13.
    EXPECT_EQ(window->getSGNs2Row(0), u"1|2|3|4|5|6|7|8|9|10|11|12|13");
    EXPECT_EQ(window->getSGNs2Row(2), u"6|7|8|9");
    EXPECT_EQ(window->getMainCat2Row(2), Arbeit);
    EXPECT_EQ(window->getSubCat2Row(0), QString());

    // A click on a heading never sorts.
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(list->header()->sectionViewportPosition(0) + 5, 5));
    // The same eight texts in the same order show that the heading click left the rows unsorted.
    EXPECT_EQ(columnTexts(list), FilledRows);

    // The columns share the width by fixed fractions.
    const int width = list->viewport()->width();
    // Integer fractions of the viewport width: a 600 pixel viewport gives 300 for the text column
    // and 228 for the bar.
    EXPECT_EQ(list->columnWidth(0), width * 50 / 100);
    EXPECT_EQ(list->columnWidth(3), width * 38 / 100);
}

TEST_F(HeadRatingTest, ASubCategoryOpensOntoItsCriteriaBuiltFromTheRecord)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();

    // Opening row 1 inserts its five criteria, so Sorgfalt moves from row 2 to row 7.
    list->setExpanded(1, true);
    EXPECT_EQ(columnTexts(list).mid(2, 5), LeistungCriteria);
    EXPECT_EQ(list->Cell(7, 0), Sorgfalt);
    for (qint64 row = 2; row <= 6; ++row) {
        const auto *cell = dynamic_cast<const RatingCell *>(list->cellObject(row, 3).get());
        ASSERT_TRUE(cell);
        // Row 2 is group 1 and row 6 group 5, hence row minus 1.
        EXPECT_EQ(cell->pSGN, QString::number(row - 1)) << "in group order";
        EXPECT_EQ(cell->pSubCat, Leistung);
        EXPECT_EQ(list->Cell(row, 2), u"1");
        EXPECT_EQ(list->CellType(row, 2), ListBox::TypeEditable) << "every weight may be edited";
        EXPECT_EQ(list->CellType(row, 4), ListBox::TypeCheckbox);
        EXPECT_TRUE(list->CellCheck(row, 4));
        EXPECT_EQ(list->CellType(row, 0), row == 6 ? ListBox::TypeEditable : ListBox::TypeDefault)
            << "only group 5's text may be changed";
    }
    // Row 5 is the fourth criterion, so only group 4 lies under it.
    EXPECT_EQ(window->getSGNs2Row(5), u"4");

    // Rebuilt from the record each time the row opens.
    window->s->setRating(Arbeit, Leistung, QStringLiteral("2"), 4);
    window->s->setUebernahme(Arbeit, Leistung, QStringLiteral("3"), false);
    list->setExpanded(1, false);
    EXPECT_EQ(columnTexts(list), FilledRows);
    list->setExpanded(1, true);
    // Row 3 is group 2, now rated 4; row 4 is group 3, whose take-over mark was cleared.
    EXPECT_EQ(shownRating(list, 3), 4);
    EXPECT_FALSE(list->CellCheck(4, 4));
}

TEST_F(HeadRatingTest, AClickOnARatingSegmentRatesAndTheResultBarsFollow)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);

    // Counting down through every segment, 0 included, checks both the shown rating and the record
    // for each one.
    for (int rating = 5; rating >= 0; --rating) {
        clickRating(list, 2, rating);
        EXPECT_EQ(shownRating(list, 2), rating);
        EXPECT_EQ(window->s->getRating(Arbeit, Leistung, QStringLiteral("1")), rating);
    }
    // Group 1 rated 5 and group 2 rated 1; the other criteria stay unrated.
    clickRating(list, 2, 5);
    clickRating(list, 3, 1);
    EXPECT_TRUE(window->dirty);
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "a click on a rating does not select its row";
    // (5 + 1) / 2 = 3 on the rating scale is 2.5 on the result scale.
    EXPECT_DOUBLE_EQ(shownRating(list, 1), 2.5);
    // Arbeitsverhalten shows the same 2.5 while Sorgfalt stays at 0.0, so unrated sub-categories
    // leave the main result as it is.
    EXPECT_DOUBLE_EQ(shownRating(list, 0), 2.5);
    EXPECT_DOUBLE_EQ(shownRating(list, rowOf(list, Sorgfalt)), 0.0);
}

TEST_F(HeadRatingTest, DigitKeysRateEverySelectedCriterion)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);

    // Two criteria and their sub-category row.
    selectRows(list, {1, 2, 4});
    ASSERT_EQ(list->selectedItems().size(), 3);
    QTest::keyClick(list, Qt::Key_3);
    EXPECT_EQ(shownRating(list, 2), 3);
    EXPECT_EQ(shownRating(list, 3), 0) << "not selected";
    EXPECT_EQ(shownRating(list, 4), 3);
    // Digit 3 gives rating 3, and 1 + (3 - 1) * 3 / 4 = 2.5 on the result scale.
    EXPECT_DOUBLE_EQ(shownRating(list, 1), 2.5) << "the sub-category row only shows its result";

    const struct {
        Qt::Key key;
        double rating;
    } keys[] = {{Qt::Key_1, 5}, {Qt::Key_2, 4}, {Qt::Key_4, 2}, {Qt::Key_5, 1}, {Qt::Key_0, 0},
                {Qt::Key_2, 4}, {Qt::Key_7, 4}, {Qt::Key_9, 4}, {Qt::Key_A, 4}};
    for (const auto &k : keys) {
        QTest::keyClick(list, k.key);
        EXPECT_EQ(shownRating(list, 2), k.rating) << QKeySequence(k.key).toString().toStdString();
        // Row 2 is group 1, but group 3 at row 4 is selected too, so its stored rating follows
        // every key.
        EXPECT_EQ(window->s->getRating(Arbeit, Leistung, QStringLiteral("3")), k.rating);
    }

    // Nothing selected: a digit rates nothing.
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_5);
    EXPECT_EQ(shownRating(list, 2), 4);
}

TEST_F(HeadRatingTest, ArrowKeysAndDoubleClicksOpenAndCloseRows)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();

    // Rows 1 and 2 are Leistungsbereitschaft and Sorgfalt; opening both adds 5 and 4 criteria to
    // the 8 rows.
    selectRows(list, {1, 2});
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_TRUE(list->Expanded(rowOf(list, Leistung)));
    EXPECT_TRUE(list->Expanded(rowOf(list, Sorgfalt)));
    EXPECT_EQ(list->ListCount(), 8 + 5 + 4);
    EXPECT_EQ(list->selectedItems().size(), 2) << "the rows that appeared are not selected";

    // A main category closes with its selected child rows.
    selectRows(list, {0, 1});
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_FALSE(list->Expanded(0));
    EXPECT_EQ(columnTexts(list), QStringList{Arbeit} + FilledRows.mid(4));

    // A double-click toggles the row it is on.
    const QPoint onSozial = list->cellRect(1, 0).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onSozial);
    EXPECT_FALSE(list->Expanded(1));
    EXPECT_EQ(list->ListCount(), 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onSozial);
    EXPECT_TRUE(list->Expanded(1));
}

TEST_F(HeadRatingTest, APlainClickSelectsThatRowAloneAndOnlyItIsRatedAndHandedOver)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    QWidget *rows = list->viewport();
    const auto at = [list](qint64 row) { return list->cellRect(row, 0).center(); };

    const qint64 leistung = rowOf(list, Leistung);
    // The plain click before the double-click makes Leistungsbereitschaft current before it opens.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at(leistung));
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, at(leistung));
    ASSERT_TRUE(list->Expanded(leistung));
    const qint64 first = leistung + 1;
    const qint64 second = leistung + 2;
    const qint64 third = leistung + 3;
    ASSERT_EQ(list->Cell(second, 0), LeistungCriteria.at(1));

    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at(first));
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ShiftModifier, at(third));
    EXPECT_EQ(list->SelectedRows(), (QList<qint64>{first, second, third}));
    // All three selected criteria are rated 4 here, so the later 5 singles out the one row a plain
    // click left selected.
    QTest::keyClick(list, Qt::Key_2);

    // Every cell of a row: the criterion text (editable or not), the weight
    // (editable), the empty heading column.
    for (const int column : {0, 2, 1}) {
        QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at(first));
        QTest::mouseClick(rows, Qt::LeftButton, Qt::ShiftModifier, at(third));
        ASSERT_EQ(list->SelectedRows().size(), 3);
        QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, list->cellRect(second, column).center());
        EXPECT_EQ(list->SelectedRows(), QList<qint64>{second}) << "column " << column;
        EXPECT_EQ(list->ListIndex(), second) << "column " << column;
    }
    QTest::keyClick(list, Qt::Key_1);
    EXPECT_EQ(shownRating(list, first), 4);
    EXPECT_EQ(shownRating(list, second), 5);
    EXPECT_EQ(shownRating(list, third), 4);

    QTest::mouseClick(window->TransferNumListButton(), Qt::LeftButton);
    const QString handedOver = QApplication::clipboard()->text();
    // Only the selected row's sentences reach the clipboard, followed by one space; the other two
    // rows' sentences are checked to be absent.
    EXPECT_EQ(handedOver, window->getTransferSentences(second) + u' ');
    EXPECT_FALSE(window->getTransferSentences(first).trimmed().isEmpty());
    EXPECT_FALSE(handedOver.contains(window->getTransferSentences(first).trimmed()));
    EXPECT_FALSE(handedOver.contains(window->getTransferSentences(third).trimmed()));

    // Ctrl still adds to the selection; the weight of the one selected row
    // still opens for editing on a second click.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, at(first));
    EXPECT_EQ(list->SelectedRows(), (QList<qint64>{first, second}));
    // The plain click selects the second row alone, so the click on its weight is a second click
    // on a selected row.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at(second));
    const QPoint weight = list->cellRect(second, 2).center();
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, weight);
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a click that edits waits for a double-click
    EXPECT_TRUE(list->indexWidget(list->indexAt(weight))) << "the weight opens for editing";
}

TEST_F(HeadRatingTest, ADoubleClickOnADisclosureMarkOpensOrClosesThatRowOnly)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    QWidget *rows = list->viewport();
    const qint64 sorgfalt = rowOf(list, Sorgfalt);
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, list->cellRect(sorgfalt, 0).center());
    ASSERT_EQ(list->ListIndex(), sorgfalt);

    // The point in the middle of the disclosure mark at the row's depth: with depth 1 and an
    // indentation of 20 it lies 30 pixels right of the cell's left edge.
    const auto markOf = [list](qint64 row) {
        const QRect cell = list->cellRect(row, 0);
        return QPoint(cell.left() + list->RowDepth(row) * list->indentation() + list->indentation() / 2,
                      cell.center().y());
    };
    const QString konflikt = QStringLiteral("Konfliktverhalten");
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, markOf(rowOf(list, konflikt)));
    // The plain click first makes Konfliktverhalten current; Sorgfalt, current before, must not
    // open with it.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, markOf(rowOf(list, konflikt)));
    EXPECT_TRUE(list->Expanded(rowOf(list, konflikt)));
    EXPECT_FALSE(list->Expanded(rowOf(list, Sorgfalt))) << "the current row stays as it was";
    // The criteria of Konfliktverhalten are its groups, counted by splitting the record's list at
    // each bar.
    const qsizetype criteria = window->s->getSGNs2Cat(QStringLiteral("Sozialverhalten"), konflikt).split(u'|').size();
    EXPECT_EQ(list->ListCount(), FilledRows.size() + criteria);

    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, markOf(rowOf(list, konflikt)));
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, markOf(rowOf(list, konflikt)));
    EXPECT_FALSE(list->Expanded(rowOf(list, konflikt)));
    EXPECT_FALSE(list->Expanded(rowOf(list, Sorgfalt)));
    EXPECT_EQ(columnTexts(list), FilledRows);
}

TEST_F(HeadRatingTest, AnEditedWeightIsStoredAtOnceInTheTeachersLocale)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);
    clickRating(list, 2, 5);
    clickRating(list, 3, 1);
    ASSERT_DOUBLE_EQ(shownRating(list, 1), 2.5);

    // Cleared first so that the weight edit alone must set it again.
    window->dirty = false;
    ASSERT_TRUE(typeIntoCell(list, 2, 2, QStringLiteral("0,5")));
    // Typed with a German comma, stored with a point.
    EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"0.5");
    EXPECT_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), 0.5);
    EXPECT_TRUE(window->dirty);
    EXPECT_EQ(list->Cell(2, 2), u"0,5") << "the cell keeps what was typed";
    // (5 * 0.5 + 1 * 1) / 1.5 = 2.33 on the rating scale.
    EXPECT_NEAR(shownRating(list, 1), 1.0 + (7.0 / 3.0 - 1.0) * 0.75, 1e-9);

    // What the teacher types that is no weight is refused on the spot.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {{"abc", "1"}, {"", "1"}, {"-1", "1"}, {"1e9", "19"}, {"2,5kg", "2.5"}, {"1.5", "1.5"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(typeIntoCell(list, 3, 2, QString::fromUtf8(c.typed)));
        EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 2), QString::fromUtf8(c.stored)) << c.typed;
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty());

    // The next student finds the weight shown by the locale's rule.
    HeadRatingWindow *next = newStudent();
    next->KatListBox()->setExpanded(1, true);
    // Weights stored with a point are shown with the locale's comma, both the 0.5 and the 1.5
    // typed with a point.
    EXPECT_EQ(next->KatListBox()->Cell(2, 2), u"0,5");
    EXPECT_EQ(next->KatListBox()->Cell(3, 2), u"1,5");
}

TEST_F(HeadRatingTest, ACriterionTextIsEditedOnlyWhereAllowedAndHoldsForTheNextStudent)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);

    // Group 1's text cell is no editable cell, so typing into it fails and the record keeps the
    // catalogue text.
    EXPECT_FALSE(typeIntoCell(list, 2, 0, QStringLiteral("anders"))) << "group 1's text is fixed";
    EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 1), LeistungCriteria[0]);

    const QString edited = QStringLiteral("nimmt \"Anregungen\" und Hilfen an, auch wenn's schwerfällt");
    ASSERT_TRUE(typeIntoCell(list, 6, 0, edited));
    EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), edited);
    // Editing the text changes only Satz; the Du form of group 5 stays as the catalogue has it.
    EXPECT_EQ(storedCriterion(QStringLiteral("DuSatz"), 5), u"nimmst Anregungen und Hilfen an") << "Du form kept";

    const QString longText(5000, u'x');
    // A short edit first, then 5000 characters stored through the record, so the next student's
    // list has to show the whole text.
    ASSERT_TRUE(typeIntoCell(list, 6, 0, longText.left(40)));
    window->s->setSatz(Arbeit, Leistung, QStringLiteral("5"), longText);
    EXPECT_EQ(storedCriterion(QStringLiteral("Satz"), 5), longText);

    HeadRatingWindow *next = newStudent();
    next->KatListBox()->setExpanded(1, true);
    EXPECT_EQ(next->KatListBox()->Cell(6, 0), longText);
}

TEST_F(HeadRatingTest, AClearedTakeOverBoxKeepsTheRatingAndMarksNothingChanged)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);
    clickRating(list, 2, 5);
    window->dirty = false;

    // The click lands 10 pixels from the box cell's left edge at mid-height.
    const QRect box = list->cellRect(2, 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.topLeft() + QPoint(10, box.height() / 2));
    EXPECT_FALSE(list->CellCheck(2, 4));
    EXPECT_FALSE(window->s->getUebernahme(Arbeit, Leistung, QStringLiteral("1")));
    EXPECT_EQ(window->s->getRating(Arbeit, Leistung, QStringLiteral("1")), 5);
    // Clearing a take-over mark changes the record but leaves the window unmarked as changed.
    EXPECT_FALSE(window->dirty);

    EXPECT_TRUE(newStudent()->s->getUebernahme(Arbeit, Leistung, QStringLiteral("1"))) << "a new student takes all";
}
