// The conduct-grade window: its controls, their places and anchors, the
// student fields and the focus order.
#include "HeadRatingFixture.h"

#include "app/ExtendedEditField.h"
#include "app/Menu.h"
#include "conduct/Schueler.h"
#include "listbox/KopfnotenListBox.h"
#include "sentence_window/SentenceWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Pairs a control's object name with the geometry expected for it in the central widget.
struct Placement {
    const char *name;
    QRect geometry;
};

// Where each control stands once the window is open: the name fields and the
// sex menu have been given the program's uniform height and moved up.
const Placement OpenPlacements[] = {
    {"StaticText1", {20, 20, 59, 18}},       {"PrenameEditField", {84, 14, 124, 28}},
    {"StaticText3", {219, 20, 75, 18}},      {"NameEditField", {293, 14, 145, 28}},
    {"StaticText2", {437, 20, 84, 18}},      {"SexPopupMenu", {528, 15, 57, 28}},
    {"KatListBox", {20, 56, 565, 278}},      {"TransferNumListButton", {20, 341, 170, 26}},
    {"StaticText4", {192, 346, 76, 16}},     {"TargetProcNameField", {274, 346, 247, 16}},
    {"LockBevelButton", {559, 341, 26, 26}},
};

} // namespace

TEST_F(HeadRatingTest, ANewStudentOpensAWindowWithTheControlsInTheirPlaces)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    ASSERT_TRUE(window);

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"Kelvaro - Kopfnoten");
    // 605×379 is the opening size; the anchor test shows that the minimum is 600×370.
    EXPECT_EQ(window->centralWidget()->size(), QSize(605, 379));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->menuBar()->isVisible()) << "the program's menu bar";
    // The streamed name tells which control is out of place.
    for (const Placement &placement : OpenPlacements)
        EXPECT_EQ(control<QWidget>(window, placement.name)->geometry(), placement.geometry) << placement.name;

    EXPECT_EQ(window->StaticText1()->text(), u"Vorname:");
    EXPECT_EQ(window->StaticText3()->text(), u"Nachname:");
    EXPECT_EQ(window->StaticText2()->text(), u"Geschlecht:");
    EXPECT_EQ(window->StaticText1()->font().pixelSize(), 12);
    EXPECT_EQ(window->PrenameEditField()->font().pixelSize(), 12);
    EXPECT_TRUE(window->PrenameEditField()->text().isEmpty());
    EXPECT_TRUE(window->NameEditField()->text().isEmpty());
    EXPECT_EQ(window->SexPopupMenu()->count(), 2);
    EXPECT_EQ(window->SexPopupMenu()->itemText(0), u"m");
    EXPECT_EQ(window->SexPopupMenu()->itemText(1), u"w");
    EXPECT_EQ(window->SexPopupMenu()->currentIndex(), 0);
    EXPECT_EQ(window->SexPopupMenu()->toolTip(), u"Menü zur Auswahl des Geschlechtes (männlich/weiblich)");

    QPushButton *transfer = window->TransferNumListButton();
    EXPECT_EQ(transfer->text(), u"Übernehmen");
    EXPECT_FALSE(transfer->icon().isNull());
    // With Qt::TabFocus the button takes the focus by Tab only, not by a click.
    EXPECT_EQ(transfer->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(transfer->toolTip().startsWith(u"Formulierungen zu ausgewählten Kriterien in Bericht übernehmen "
                                               u"(Diesen Button an die gewünschte Stelle"));
    EXPECT_TRUE(window->StaticText4()->text().isEmpty()) << "\"in Anwendung:\" never shows";
    EXPECT_EQ(window->TargetProcNameField()->text(), u" -");
    EXPECT_TRUE(window->TargetProcNameField()->font().bold());
    // The lock button is hidden and takes no focus, so it never appears in the tab order.
    EXPECT_FALSE(window->LockBevelButton()->isVisible());
    EXPECT_EQ(window->LockBevelButton()->focusPolicy(), Qt::NoFocus);
    // The 4000 ms interval is set from the start, but the timer runs only after a hand-over.
    EXPECT_EQ(window->ClipReadyTimer()->interval(), 4000);
    EXPECT_FALSE(window->ClipReadyTimer()->isActive());
    EXPECT_FALSE(window->dirty);
}

TEST_F(HeadRatingTest, ControlsFollowTheEdgesTheyAreAnchoredTo)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    // The frame, the window's size less its central widget's, lets each resize aim at an exact
    // central size.
    const QSize frame = window->size() - window->centralWidget()->size();

    // From 605×379 to 600×370 is 5 px narrower and 9 px lower. The list, anchored on all four
    // sides, goes from 565×278 to 560×269. The bottom row moves up 9, from 341 to 332. The status
    // field, anchored left and right, goes from 247 to 242 wide. The lock button, anchored right,
    // moves from 559 to 554.
    window->resize(QSize(600, 370) + frame);
    EXPECT_EQ(window->centralWidget()->size(), QSize(600, 370));
    EXPECT_EQ(window->KatListBox()->geometry(), QRect(20, 56, 560, 269));
    EXPECT_EQ(window->TransferNumListButton()->geometry(), QRect(20, 332, 170, 26));
    EXPECT_EQ(window->StaticText4()->geometry(), QRect(192, 337, 76, 16));
    EXPECT_EQ(window->TargetProcNameField()->geometry(), QRect(274, 337, 242, 16));
    EXPECT_EQ(window->LockBevelButton()->geometry(), QRect(554, 332, 26, 26));
    EXPECT_EQ(window->PrenameEditField()->geometry(), QRect(84, 14, 124, 28)) << "the top row stays";
    EXPECT_EQ(window->SexPopupMenu()->geometry(), QRect(528, 15, 57, 28));

    // 300 px wider and 200 px taller than at opening: the list grows to 865×478, the button moves
    // to y 541, and the field widens to 547.
    window->resize(QSize(905, 579) + frame);
    EXPECT_EQ(window->KatListBox()->geometry(), QRect(20, 56, 865, 478));
    EXPECT_EQ(window->TransferNumListButton()->geometry(), QRect(20, 541, 170, 26));
    EXPECT_EQ(window->TargetProcNameField()->geometry(), QRect(274, 546, 547, 16));

    // The whole window is asked for 100×100 but its central widget clamps at the 600×370 minimum.
    window->resize(100, 100);
    EXPECT_EQ(window->centralWidget()->size(), QSize(600, 370)) << "never smaller than its minimum";
}

TEST_F(HeadRatingTest, TabGoesThroughTheStudentFieldsToTheCriteriaList)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    // The lock button and the label-only controls do not appear; the transfer button is reached by
    // Tab because of its TabFocus policy.
    EXPECT_EQ(tabCycle(window->PrenameEditField()),
              QStringList({"NameEditField", "SexPopupMenu", "KatListBox", "TransferNumListButton"}));
}

TEST_F(HeadRatingTest, EveryChangeOfAStudentFieldMarksTheWindowChanged)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();

    QTest::keyClick(window->PrenameEditField(), Qt::Key_A);
    EXPECT_TRUE(window->dirty);

    window->dirty = false;
    // Return leaves the text as it was, so no change is signalled.
    QTest::keyClick(window->PrenameEditField(), Qt::Key_Return);
    EXPECT_FALSE(window->dirty) << "Return changes nothing";
    EXPECT_EQ(window->PrenameEditField()->text(), u"a");

    window->NameEditField()->setText(QStringLiteral("Müller"));
    // A change made with setText counts the same as a typed one.
    EXPECT_TRUE(window->dirty) << "a change made by code counts too";

    window->dirty = false;
    window->SexPopupMenu()->setCurrentIndex(1);
    EXPECT_TRUE(window->dirty);
}

TEST_F(HeadRatingTest, SeveralStudentsAreOpenAtOnceEachInItsOwnWindow)
{
    startOnSample();
    HeadRatingWindow *first = newStudent();
    HeadRatingWindow *second = newStudent();
    ASSERT_NE(first, second);
    // Window(0) is the newest window, so the windows are indexed most recent first.
    EXPECT_EQ(app->Window(0), second);
    EXPECT_EQ(app->Window(1), first);

    second->PrenameEditField()->setText(QStringLiteral("Lea"));
    EXPECT_TRUE(first->PrenameEditField()->text().isEmpty());
    // Each window has its own record: typing in the second leaves the first clean and empty.
    EXPECT_FALSE(first->dirty);
}

TEST_F(HeadRatingTest, AHandOverOfNothingLeavesTheClipboardAndOnlyBeeps)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    QGuiApplication::clipboard()->setText(QStringLiteral("Was der Lehrer kopiert hat"));

    // A new window has no row selected, so the button and the menu command each beep once, two in
    // all.
    QTest::mouseClick(window->TransferNumListButton(), Qt::LeftButton);
    EXPECT_FALSE(Menu().dispatch(QStringLiteral("TransferMenuItem"))) << "the menu command goes on to the application";

    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Was der Lehrer kopiert hat");
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(window->TargetProcNameField()->text(), u" -");
    EXPECT_FALSE(window->ClipReadyTimer()->isActive());
}

TEST_F(HeadRatingTest, TheStudentFieldsFillTheRecordAtEveryChange)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    ASSERT_TRUE(window->s);
    EXPECT_FALSE(window->dirty) << "a new student has nothing unsaved";
    EXPECT_EQ(window->s->getGeschlecht(), 0);
    EXPECT_TRUE(window->s->getVorname().isEmpty() && window->s->getName().isEmpty());
    EXPECT_GT(window->s->rowCount(), 0) << "the criteria of the sample catalogue";

    QString typed;
    for (const QChar letter : QStringLiteral("Jörg")) {
        window->dirty = false;
        // Each letter is sent as the event's text with an unknown key code, so "ö" arrives as
        // typed text. The record is checked after every single keystroke.
        QTest::sendKeyEvent(QTest::Click, window->PrenameEditField(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        typed += letter;
        EXPECT_EQ(window->s->getVorname(), typed);
        EXPECT_TRUE(window->dirty);
    }
    // The apostrophe reaches the record unchanged.
    window->NameEditField()->setText(QStringLiteral("O'Neill"));
    EXPECT_EQ(window->s->getName(), u"O'Neill");
    window->dirty = false;
    // Clearing the field is a change too: the record's name becomes empty and the window is
    // marked.
    window->NameEditField()->clear();
    EXPECT_TRUE(window->s->getName().isEmpty());
    EXPECT_TRUE(window->dirty);

    window->SexPopupMenu()->setCurrentIndex(1);
    EXPECT_EQ(window->s->getGeschlecht(), 1);
    window->SexPopupMenu()->setCurrentIndex(0);
    EXPECT_EQ(window->s->getGeschlecht(), 0);
}

TEST_F(HeadRatingTest, OpeningAStudentEmptiesTheSentenceWindowsNotice)
{
    startOnSample();
    SentenceWindow *sentence = SentenceWindow::existing();
    sentence->TargetProcNameField()->setText(QStringLiteral("Text ist in der Zwischenablage!"));
    HeadRatingWindow *window = newStudent();
    // The notice in the sentence window is emptied, while this window's status line keeps " -".
    EXPECT_TRUE(sentence->TargetProcNameField()->text().isEmpty());
    EXPECT_EQ(window->TargetProcNameField()->text(), u" -") << "its own status line keeps its text";
}

// The close commands hide a window first, and the editor of its list ends
// while the window is whole. A window deleted while it is still shown and
// active, as the program deletes the windows left at its end, takes the
// editor with its widgets: the editor then reports the end of the edit to
// the list, which must no longer call the window's handlers, as the window's
// own part is gone by then.
TEST_F(HeadRatingTest, AWindowDeletedWithItsListsEditorOpenIsNotCalledBackMeanwhile)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    window->Show();
    // Waiting for activation makes the window shown and active at its deletion, the case the test
    // is about.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    KopfnotenListBox *list = window->KatListBox();
    const qint64 leistung = rowOf(list, QStringLiteral("Leistungsbereitschaft"));
    list->setExpanded(leistung, true);
    // Column 2 is the weight column of group 1's row.
    QLineEdit *editor = openEditor(list, leistung + 1, 2);
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("2"));
    ASSERT_EQ(QApplication::focusWidget(), editor);

    // The window is deleted while the editor still has the focus, with no hide step first.
    delete window;
    settle();
    // Only the sentence window remains, so the deleted window left the application's list.
    EXPECT_EQ(app->WindowCount(), 1) << "the sentence window is left";
    // The keystroke had already been written, so the stored weight is the typed "2".
    EXPECT_EQ(storedCriterion(QStringLiteral("Gewicht"), 1), u"2") << "what was typed is stored";
}
