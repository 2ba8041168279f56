// The hand-over of the sentences that match a student's ratings, on the
// sample catalogue: through the button, the menu command and a row drag.
#include "HeadRatingFixture.h"

#include "app/ExtendedEditField.h"
#include "app/Menu.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Hand-over results are checked on the system clipboard, where the button and the menu command put
// their text.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Rows once Leistungsbereitschaft and Sorgfalt are open.
constexpr qint64 ArbeitRow = 0;
constexpr qint64 LeistungRow = 1;
constexpr qint64 Group1Row = 2;
constexpr qint64 Group2Row = 3;
constexpr qint64 Group3Row = 4;
constexpr qint64 Group4Row = 5;
// Group6Row is 8 and not 6, because two rows lie between group 4 and group 6 once Sorgfalt is open
// too; the constants hold only with both sub-categories expanded.
constexpr qint64 Group6Row = 8;

} // namespace

// ratedStudent sets `list`, and handOver uses it, so every test calls ratedStudent before
// handOver.
class HeadRatingTransferTest : public HeadRatingTest {
protected:
    // Max, with groups 1 "o", 2 "--" (not taken over), 4 "++" and 6 "+",
    // rated by keys and the take-over box.
    HeadRatingWindow *ratedStudent()
    {
        startOnSample();
        HeadRatingWindow *window = newStudent();
        window->PrenameEditField()->setText(QStringLiteral("Max"));
        list = window->KatListBox();
        // Leistungsbereitschaft is opened first, because expanding it moves the rows below it, so
        // the row of Sorgfalt is looked up only afterwards.
        list->setExpanded(LeistungRow, true);
        list->setExpanded(rowOf(list, QStringLiteral("Sorgfalt")), true);
        // Following the fixture comment, the keys map to ratings as 3 to "o", 5 to "--", 1 to "++"
        // and 2 to "+", each sent to the one row selected just before.
        const QList<QPair<qint64, Qt::Key>> ratings = {
            {Group1Row, Qt::Key_3}, {Group2Row, Qt::Key_5}, {Group4Row, Qt::Key_1}, {Group6Row, Qt::Key_2}};
        for (const auto &[row, key] : ratings) {
            selectRows(list, {row});
            QTest::keyClick(list, key);
        }
        // Column 4 holds the take-over box; the click lands 10 px inside its left edge at
        // mid-height. Clearing it leaves group 2 rated but kept out of every hand-over.
        const QRect box = list->cellRect(Group2Row, 4);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          box.topLeft() + QPoint(10, box.height() / 2));
        EXPECT_FALSE(list->CellCheck(Group2Row, 4));
        return window;
    }

    // The rows are selected first, because the button hands over whatever is selected at the
    // click.
    void handOver(HeadRatingWindow *window, const QList<qint64> &rows)
    {
        selectRows(list, rows);
        QTest::mouseClick(window->TransferNumListButton(), Qt::LeftButton);
    }

    KopfnotenListBox *list = nullptr;
};

TEST_F(HeadRatingTransferTest, AMainCategoryHandsOverItsRatedTakenOverCriteriaInGroupOrder)
{
    HeadRatingWindow *window = ratedStudent();

    // The main category gathers groups 1 and 4 from Leistungsbereitschaft and group 6 from
    // Sorgfalt; group 2 is missing because its box is cleared. Each sentence ends in a blank and
    // the row's text gets one more, hence the two trailing blanks.
    handOver(window, {ArbeitRow});
    EXPECT_EQ(clipboardText(), u"Max arbeitet im Unterricht meistens mit. Max erledigt seine Hausaufgaben stets "
                               u"vollständig und sorgfältig. Max arbeitet sorgfältig.  ");
    // After a hand-over the status line shows the notice, and a single-shot 4000 ms timer runs.
    EXPECT_EQ(window->TargetProcNameField()->text(), u"Text ist in der Zwischenablage!");
    EXPECT_TRUE(window->ClipReadyTimer()->isActive());
    EXPECT_TRUE(window->ClipReadyTimer()->isSingleShot());
    EXPECT_EQ(window->ClipReadyTimer()->interval(), 4000);

    // Composed for a girl; the same whether the row is open or closed.
    window->PrenameEditField()->setText(QStringLiteral("Lea"));
    // Index 1 is "w", so the sentences use "ihre" where they used "seine".
    window->SexPopupMenu()->setCurrentIndex(1);
    selectRows(list, {ArbeitRow});
    QTest::keyClick(list, Qt::Key_Left);
    ASSERT_FALSE(list->Expanded(ArbeitRow));
    QTest::mouseClick(window->TransferNumListButton(), Qt::LeftButton);
    EXPECT_EQ(clipboardText(), u"Lea arbeitet im Unterricht meistens mit. Lea erledigt ihre Hausaufgaben stets "
                               u"vollständig und sorgfältig. Lea arbeitet sorgfältig.  ");

    // The Du form exactly as stored; "Übernehmen" from the menu does the same.
    app->pPrefs->SetUseDu(true);
    // dispatch returns false, as the command goes on to the application after the window has
    // handed over.
    EXPECT_FALSE(Menu().dispatch(QStringLiteral("TransferMenuItem")));
    EXPECT_EQ(clipboardText(), u"Du arbeitest im Unterricht meistens mit. Du erledigst deine Hausaufgaben stets "
                               u"vollständig und sorgfältig. Du arbeitest sorgfältig.  ");
    // None of the three hand-overs beeped.
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(HeadRatingTransferTest, EverySelectedRowGivesItsOwnText)
{
    HeadRatingWindow *window = ratedStudent();

    // A criterion below a selected sub-category counts twice.
    handOver(window, {LeistungRow, Group1Row});
    // The Leistungsbereitschaft row yields groups 1 and 4, then the group 1 row adds its own
    // sentence; the extra blank after each row's text gives the double blank between them.
    EXPECT_EQ(clipboardText(), u"Max arbeitet im Unterricht meistens mit. Max erledigt seine Hausaufgaben stets "
                               u"vollständig und sorgfältig.  Max arbeitet im Unterricht meistens mit.  ");

    // An unrated row beside a rated one adds its blank.
    handOver(window, {Group3Row, Group6Row});
    EXPECT_EQ(clipboardText(), u" Max arbeitet sorgfältig.  ");
}

TEST_F(HeadRatingTransferTest, NothingRatedOrNothingSelectedKeepsTheClipboard)
{
    HeadRatingWindow *window = ratedStudent();
    QGuiApplication::clipboard()->setText(QStringLiteral("Was der Lehrer kopiert hat"));

    // The three cases are no row selected, an unrated row, and a rated row whose take-over box is
    // cleared.
    const QList<QList<qint64>> nothing = {{}, {Group3Row}, {Group2Row}};
    for (const QList<qint64> &rows : nothing) {
        // The count is reset before each case, so every case must beep exactly once on its own.
        ui.beeps = 0;
        handOver(window, rows);
        // The streamed size tells which case failed.
        EXPECT_EQ(clipboardText(), u"Was der Lehrer kopiert hat") << rows.size();
        EXPECT_EQ(ui.beeps, 1);
        EXPECT_EQ(window->TargetProcNameField()->text(), u" -");
    }
}

TEST_F(HeadRatingTransferTest, ADraggedRowCarriesOnlyItsOwnText)
{
    HeadRatingWindow *window = ratedStudent();
    QGuiApplication::clipboard()->setText(QStringLiteral("unberührt"));
    selectRows(list, {Group1Row, Group4Row});

    // Two rows are selected, yet the drag of group 4 carries only that row's sentence, ending in
    // one blank without the extra blank a hand-over adds per row.
    const std::optional<ListBox::DragItem> drag = list->rowDrag(Group4Row);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->text, u"Max erledigt seine Hausaufgaben stets vollständig und sorgfältig. ");
    EXPECT_EQ(drag->cursor, Qt::ClosedHandCursor);
    // A sub-category's drag carries its rated, taken-over criteria, here groups 1 and 4 without
    // group 2.
    EXPECT_EQ(list->rowDrag(LeistungRow)->text,
              u"Max arbeitet im Unterricht meistens mit. Max erledigt seine Hausaufgaben stets vollständig und "
              u"sorgfältig. ");
    // Dragging leaves the clipboard and the status line untouched.
    EXPECT_EQ(clipboardText(), u"unberührt");
    EXPECT_EQ(window->TargetProcNameField()->text(), u" -");
}
