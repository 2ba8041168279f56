// The window as the teacher first sees it: controls, places, anchors, texts,
// tooltips and the keyboard focus order.
#include "SentenceWindowFixture.h"

#include "sentence_window/SentenceWindowControls.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// One expected control: its objectName, a class name checked with inherits(), its rectangle in the
// central widget, and the tab page it sits on.
struct Placed {
    const char *name;
    const char *kind;
    QRect geometry; // window coordinates after opening
    int page;       // -1: outside the tab panel
};

// Every control with its place once the window has opened (the fields and
// pop-ups that take the common look are 28 high and moved up; the category
// lists show five rows of the list font, 16 high in the system font at 13
// pixels, and the sentence list fills the room below them).
const Placed Controls[] = {
    {"TabPanel1", "TabPanel", {4, 50, 702, 379}, -1},
    {"SuperCatListBox", "CategoryListBox", {13, 86, 150, 82}, 0},
    {"MainCatListBox", "CategoryListBox", {162, 86, 186, 82}, 0},
    {"SubCatListBox", "CategoryListBox", {347, 86, 317, 82}, 0},
    {"SubCatSectionListBox", "CategoryListBox", {663, 86, 35, 82}, 0},
    {"SentenceListBox", "RowListBox", {13, 167, 685, 199}, 0},
    {"StaticText2", "QLabel", {15, 91, 87, 24}, 1},
    {"SentenceEditField", "QPlainTextEdit", {12, 127, 686, 298}, 1},
    {"NumListEditField", "QPlainTextEdit", {13, 118, 680, 305}, 2},
    {"StaticText6", "QLabel", {15, 92, 678, 26}, 2},
    {"OrientingListBox", "OrientingList", {14, 92, 687, 291}, 3},
    {"StaticText8", "QLabel", {15, 389, 684, 38}, 3},
    {"SentenceFromListField", "QPlainTextEdit", {13, 371, 660, 50}, 0},
    {"StaticText9", "QLabel", {18, 89, 73, 16}, 4},
    {"StdCategoriesPopupMenu", "QComboBox", {99, 84, 226, 28}, 4},
    {"StandardSentencesListBox", "RowListBox", {18, 134, 678, 65}, 4},
    {"StandardAppendicesListBox", "RowListBox", {18, 225, 678, 52}, 4},
    {"LittleArrows1", "LittleArrows", {188, 92, 13, 23}, 1},
    {"StaticText10", "QLabel", {18, 116, 168, 16}, 4},
    {"StaticText11", "QLabel", {18, 207, 300, 16}, 4},
    {"CompleteStdSentenceEditField", "QPlainTextEdit", {19, 288, 677, 135}, 4},
    {"Label1", "QLabel", {140, 92, 8, 20}, 1},
    {"CatNoEditField", "ExtendedEditField", {103, 87, 34, 28}, 1},
    {"SubNoEditField", "ExtendedEditField", {151, 87, 34, 28}, 1},
    {"CollectButton", "QToolButton", {674, 372, 24, 24}, 0},
    {"TrashcanButton", "QToolButton", {674, 397, 24, 24}, 0},
    {"PrenameEditField", "ExtendedEditField", {84, 14, 124, 28}, -1},
    {"StaticText1", "QLabel", {18, 20, 64, 18}, -1},
    {"SexPopupMenu", "QComboBox", {313, 15, 57, 28}, -1},
    {"StaticText3", "QLabel", {215, 20, 88, 18}, -1},
    {"StaticText4", "QLabel", {381, 20, 55, 18}, -1},
    {"StaticText7", "QLabel", {182, 438, 88, 16}, -1},
    {"TargetProcNameField", "QLabel", {278, 438, 367, 16}, -1},
    {"ClassesPopupMenu", "QComboBox", {441, 15, 47, 28}, -1},
    {"TransferNumListButton", "QPushButton", {14, 433, 173, 26}, -1},
    {"ActionsButton", "QToolButton", {657, 16, 40, 28}, -1},
};

// Maps the control's top-left corner into the content widget and keeps its size, so controls
// nested inside tab pages compare in the same coordinates as the window's own.
QRect inWindow(const QWidget *control, const QWidget *content)
{
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

} // namespace

TEST_F(SentenceWindowTest, EveryControlStandsInItsPlaceOnItsPage)
{
    open();
    // Every rectangle in Controls assumes this content size of 710 by 466, so it is asserted
    // before anything else.
    ASSERT_EQ(window->centralWidget()->size(), QSize(710, 466));
    EXPECT_EQ(window->windowTitle(), u"Kelvaro - Satzbausteine");
    for (const Placed &c : Controls) {
        SCOPED_TRACE(c.name);
        // control() looks the widget up by objectName and records a failure when none exists.
        auto *widget = control<QWidget>(c.name);
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
        EXPECT_EQ(inWindow(widget, window->centralWidget()), c.geometry);
        // Page 0 is the one in front after opening, so only its controls and those outside the tab
        // panel are visible.
        EXPECT_EQ(widget->isVisible(), c.page == -1 || c.page == 0) << "page 1 is in front";
        // Controls on hidden pages are enabled as well, not only the visible ones.
        EXPECT_TRUE(widget->isEnabled());
    }

    const QStringList captions = {"Satzliste", "Nummerneingabe", "Nummernliste", "Orientierungsentwurf",
                                  "Standardisierte Form"};
    QTabBar *tabs = window->TabPanel1()->tabBar();
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), captions.at(i));
    EXPECT_EQ(window->TabPanel1()->value(), 0);

    // Never shown, yet always there with their items.
    for (const char *hidden : {"CatSectionPopupMenu", "CategoriesPopupMenu"}) {
        auto *popup = control<QComboBox>(hidden);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->isHidden()) << hidden;
    }
    // The section pop-up sits inside SubCatListBox, with five items and "1" chosen, although it is
    // never shown.
    EXPECT_EQ(window->CatSectionPopupMenu()->parentWidget(), window->SubCatListBox());
    EXPECT_EQ(window->CatSectionPopupMenu()->count(), 5);
    EXPECT_EQ(window->CatSectionPopupMenu()->currentText(), u"1");
    EXPECT_TRUE(window->LockBevelButton()->isHidden());
}

TEST_F(SentenceWindowTest, OpensWithItsTextsAndAnEmptyStatusLine)
{
    open();
    const struct {
        const char *label;
        const char *text;
    } labels[] = {
        {"StaticText1", "Vorname:"},
        {"StaticText3", "Geschlecht:"},
        {"StaticText4", "Klasse:"},
        {"StaticText2", "Satznummer:"},
        {"Label1", "-"},
        {"StaticText6",
         "Bitte geben Sie die gewünschten Satznummern durch Komma getrennt ein (Beispiel: 1-2, 3-2, 10-9....):"},
        {"StaticText8", "Handhabung:\nKriterium anklicken und Beurteilungsstufe eintippen. Pfeiltasten um nach "
                        "oben/unten zu wechseln."},
        {"StaticText9", "Kriterium:"},
        {"StaticText10", "Standardisierte Form:"},
        {"StaticText11", "Standardisierte Form mit Ergänzung (optional):"},
        // Both empty until a hand-over, whatever the layout put there.
        {"StaticText7", ""},
        {"TargetProcNameField", ""},
    };
    for (const auto &l : labels)
        EXPECT_EQ(control<QLabel>(l.label)->text(), QString::fromUtf8(l.text)) << l.label;

    EXPECT_EQ(window->TransferNumListButton()->text(), u"Übernehmen");
    // The number list field starts with a single space, not empty.
    EXPECT_EQ(window->NumListEditField()->toPlainText(), u" ");
    EXPECT_EQ(window->SexPopupMenu()->currentText(), u"m");
    EXPECT_EQ(window->SexPopupMenu()->count(), 2);
    EXPECT_EQ(window->ClassesPopupMenu()->count(), 10);
    EXPECT_EQ(window->ClassesPopupMenu()->itemText(9), u"10");
    EXPECT_TRUE(window->PrenameEditField()->text().isEmpty());
    EXPECT_TRUE(window->CollectButton()->isCheckable());
    EXPECT_FALSE(window->CollectButton()->isChecked());
    EXPECT_FALSE(window->ClipReadyTimer()->isActive()) << "armed only by a hand-over";

    QHeaderView *header = window->OrientingListBox()->header();
    EXPECT_FALSE(header->isHidden());
    const QStringList headers = {"Kategorie", "Kriterium", "Stufe", "von", "bis"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->OrientingListBox()->headerItem()->text(i), headers.at(i));

    // Text sizes after opening (as pixels).
    EXPECT_EQ(window->StaticText1()->font().pixelSize(), 12);
    EXPECT_EQ(window->TabPanel1()->tabBar()->font().pixelSize(), 12);
    EXPECT_EQ(window->PrenameEditField()->font().pixelSize(), 12);
    EXPECT_EQ(window->SentenceListBox()->font().pixelSize(), 13);
    EXPECT_TRUE(window->TargetProcNameField()->font().bold());
}

// Every named widget, except Qt's own "qt_" children, is compared with the table. value() gives an
// empty string for a name that is not in it, so every other widget must have no tooltip.
TEST_F(SentenceWindowTest, TooltipsAreExactAndOnlyWhereGiven)
{
    open();
    const QHash<QString, QString> tips = {
        {"SuperCatListBox", "Kategorie hier auswählen"},
        {"MainCatListBox", "Kriterium hier auswählen"},
        {"SubCatListBox", "Unterkriterium hier auswählen"},
        {"SubCatSectionListBox", "Stufe hier auswählen"},
        {"SentenceListBox", "Gewünschten Satz anklicken.\nZusätzlich Alt/Option-Taste gedrückt halten um diesen Satz "
                            "dem Übernahme-Text anzufügen (\"Sammelbox\")."},
        {"OrientingListBox", "Kriterium (Zeile) anklicken und Beurteilungsstufe per Tastatur eintippen. \nMit den "
                             "Pfeiltasten die Zeile wechseln."},
        {"SentenceFromListField", "Übernahme-Text. \nDer Text kann hier vor der Übernahme noch modifiziert werden."},
        {"CollectButton", "Text sammeln (\"Sammelbox\")"},
        {"TrashcanButton", "Sammelbox löschen"},
        {"SexPopupMenu", "Menü zur Auswahl des Geschlechtes (männlich/weiblich)"},
        {"ClassesPopupMenu", "Menü zur Auswahl der Klassenstufe"},
        {"ActionsButton", "Menü mit Sonderfunktionen"},
        {"TransferNumListButton",
         "Formulierungen zu ausgewählten Kriterien in Bericht übernehmen:\n"
         "A) Diesen Button an die gewünschte Stelle im Bericht schieben und Maustaste loslassen. \n"
         "B) Alternativ unter Mac: diesen Button anklicken um die Formulierungen in der gewählten Zielanwendung "
         "einzusetzen)\n"
         "C) Diesen Button anklicken, um Formulierungen in die Zwischenablage zu kopieren - dann in Zielanwendung das "
         "Kommando \u201EEinsetzen\u201D oder \u201EEinfügen\u201D wählen (empfohlen für Linux)."},
    };
    int named = 0;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++named;
        EXPECT_EQ(widget->toolTip(), tips.value(widget->objectName())) << widget->objectName().toStdString();
    }
    // At least 39 named widgets were checked, so the loop cannot pass by seeing too few.
    EXPECT_GE(named, 39);
}

TEST_F(SentenceWindowTest, ResizingStretchesAndMovesTheAnchoredControls)
{
    open();
    QWidget *content = window->centralWidget();
    QHash<QString, QRect> before;
    for (const Placed &c : Controls)
        before.insert(QLatin1String(c.name), inWindow(control<QWidget>(c.name), content));

    // Every control in the four lists must change by exactly d along that edge and by 0 otherwise.
    // For example, CollectButton moves 100 right and 100 down and keeps its size, while TabPanel1
    // grows 100 in both directions and does not move.
    const int d = 100;
    window->resize(window->size() + QSize(d, d));
    QCoreApplication::processEvents();
    ASSERT_EQ(content->size(), QSize(710 + d, 466 + d));

    const QStringList wider = {"TabPanel1",
                               "SubCatListBox",
                               "SentenceListBox",
                               "SentenceFromListField",
                               "StaticText6",
                               "StaticText8",
                               "SentenceEditField",
                               "NumListEditField",
                               "CompleteStdSentenceEditField",
                               "OrientingListBox",
                               "StandardSentencesListBox",
                               "StandardAppendicesListBox",
                               "TargetProcNameField"};
    const QStringList movedRight = {"SubCatSectionListBox", "CollectButton", "TrashcanButton", "ActionsButton"};
    const QStringList taller = {"TabPanel1",        "SentenceListBox",  "SentenceEditField",
                                "NumListEditField", "OrientingListBox", "CompleteStdSentenceEditField"};
    const QStringList movedDown = {"SentenceFromListField", "CollectButton", "TrashcanButton",
                                   "StaticText8",           "StaticText7",   "TargetProcNameField",
                                   "TransferNumListButton"};
    for (const Placed &c : Controls) {
        const QString name = QLatin1String(c.name);
        SCOPED_TRACE(c.name);
        const QRect was = before.value(name);
        const QRect now = inWindow(control<QWidget>(c.name), content);
        EXPECT_EQ(now.width() - was.width(), wider.contains(name) ? d : 0);
        EXPECT_EQ(now.x() - was.x(), movedRight.contains(name) ? d : 0);
        EXPECT_EQ(now.height() - was.height(), taller.contains(name) ? d : 0);
        EXPECT_EQ(now.y() - was.y(), movedDown.contains(name) ? d : 0);
    }
    // The hidden lock button follows the bottom right corner too.
    EXPECT_EQ(window->LockBevelButton()->geometry().topLeft(), QPoint(672 + d, 433 + d));

    // Asking for 100 by 100 is refused: the content stays at least 550 by 340.
    window->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(content->width(), 550);
    EXPECT_GE(content->height(), 340);
    // Every tab caption stays whole in the narrowest window.
    const QTabBar *tabs = window->TabPanel1()->tabBar();
    EXPECT_LE(tabs->geometry().right(), window->TabPanel1()->width());
    // The last tab's rectangle ends inside the tab bar, so no caption is cut off.
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());
}

TEST_F(SentenceWindowTest, TabGoesThroughTheWindowAndThePageInFront)
{
    open();
    // Starting at the name field, the focus goes through the window's controls and then page 0's.
    EXPECT_EQ(tabCycle(window->PrenameEditField()),
              QStringList({"SexPopupMenu", "ClassesPopupMenu", "ActionsButton", "TabPanel1", "SuperCatListBox",
                           "MainCatListBox", "SubCatListBox", "SubCatSectionListBox", "SentenceListBox",
                           "SentenceFromListField", "CollectButton", "TrashcanButton", "TransferNumListButton"}));

    // Page 0 is empty here because the cycle above already covers it. The other pages list only
    // their own controls.
    const QStringList pages[] = {
        {},
        {"CatNoEditField", "SubNoEditField", "LittleArrows1", "LittleArrows1", "SentenceEditField"},
        {"NumListEditField"},
        {"OrientingListBox"},
        {"StdCategoriesPopupMenu", "StandardSentencesListBox", "StandardAppendicesListBox",
         "CompleteStdSentenceEditField"}};
    for (int page = 1; page < 5; ++page) {
        SCOPED_TRACE(page);
        window->TabPanel1()->setValue(page);
        // From the tab bar, the cycle goes through the page's controls, then the transfer button,
        // then the window-level controls at the top.
        const QStringList expected = pages[page] + QStringList({"TransferNumListButton", "PrenameEditField",
                                                                "SexPopupMenu", "ClassesPopupMenu", "ActionsButton"});
        EXPECT_EQ(tabCycle(window->TabPanel1()->tabBar()), expected);
    }
}

TEST_F(SentenceWindowTest, NumberFieldsRefuseTypingBeyondTheirLength)
{
    open();
    window->TabPanel1()->setValue(1);
    QTest::keyClicks(window->CatNoEditField(), QStringLiteral("1234"));
    QTest::keyClicks(window->SubNoEditField(), QStringLiteral("123"));
    // Typing stops at 3 characters in the first number field and at 2 in the second.
    EXPECT_EQ(window->CatNoEditField()->text(), u"123");
    EXPECT_EQ(window->SubNoEditField()->text(), u"12");
    // A number the program writes is never cut short.
    window->CatNoEditField()->setText(QStringLiteral("100"));
    EXPECT_EQ(window->CatNoEditField()->text(), u"100");
}

TEST_F(SentenceWindowTest, TheMouseEnteringTheWindowBringsBackTheArrow)
{
    open();
    // A wait cursor is pushed before the enter event is sent.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(window, &enter);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    // An override cursor must still be set after the enter event, now with the arrow shape.
    // restoreOverrideCursor then pops one level, which clears the cursor this test pushed.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QGuiApplication::restoreOverrideCursor();
}
