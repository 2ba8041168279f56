#include "printing/PrintSentencesWindow.h"

#include "../app/ShellFixture.h"
#include "../phrasing/PhrasingFixtures.h"
#include "FakeSpooler.h"
#include "app/BackdropCanvas.h"
#include "phrasing/SentenceTextQueries.h"
#include "printing/PrintSentencesPrintout.h"

#include "app/ShellFonts.h"
#include "app/WaitMessagesWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <map>

namespace {

using PrintSentencesPrintout::ListRow;

// The print window on the small German phrasing database of the query tests.
class PrintSentencesWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app->pSentenceDB = PhrasingFixtures::open(PhrasingFixtures::buildGerman(folder.path(), ui), ui);
    }
    void TearDown() override
    {
        if (window)
            window->close();
        ShellTest::TearDown();
    }

    PrintSentencesWindow *open()
    {
        window = PrintSentencesWindow::instance();
        list = window->CatListBox();
        return window;
    }

    // A click of the user on a row, Ctrl held to add or take away.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidgetItem *item = list->topLevelItem(row);
        ASSERT_TRUE(item) << "row " << row;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->isSelected())
                rows << i;
        return rows;
    }
    static ListRow rowOf(const QTreeWidgetItem *item)
    {
        return {item->text(0), item->text(1), item->text(2), item->text(3)};
    }
    // What the printout of these rows has to be, as the plain function makes it.
    QString printoutOf(const QList<int> &rows, bool du)
    {
        QList<ListRow> cells;
        for (int row : rows)
            cells << rowOf(list->topLevelItem(row));
        SentenceTextQueries queries(*app->pSentenceDB);
        return PrintSentencesPrintout::PrintSelectedRows(queries, cells, du, QDate::currentDate());
    }

    QPointer<PrintSentencesWindow> window;
    QTreeWidget *list = nullptr;
};

TEST_F(PrintSentencesWindowTest, ListShowsEveryCriterionWithItsClassRangeNoneSelected)
{
    open();
    EXPECT_EQ(window->windowTitle(), u"Satzlistendruck");
    EXPECT_EQ(window->size(), QSize(486, 464));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->PrintButton()->text(), u"Drucken");
    EXPECT_TRUE(window->PrintButton()->isDefault());

    const QStringList headings = {"Klasse von", "bis", "Kategorie", "Bereich"};
    for (int column = 0; column < headings.size(); ++column)
        EXPECT_EQ(list->headerItem()->text(column), headings[column]);
    ASSERT_EQ(list->topLevelItemCount(), 6);
    const QTreeWidgetItem *row = list->topLevelItem(1);
    EXPECT_EQ(QStringList({row->text(0), row->text(1), row->text(2), row->text(3)}),
              QStringList({"1", "10", "Arbeitsverhalten", "Konzentration : Ausdauer"}));
    EXPECT_EQ(row->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(row->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(list->topLevelItem(5)->text(3), u"Ausdruck : Satzbau");
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_FALSE(window->PrintProgressBar()->isVisible());
    EXPECT_FALSE(window->PrintContainerField()->isVisible());

    // Rows alternate the two list colours; a selected row shows the
    // selection over its colour.
    clickRow(1);
    const QImage shot = list->viewport()->grab().toImage();
    const auto colourOf = [&](int row) {
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        return shot.pixelColor(cell.left() + 2, cell.center().y());
    };
    EXPECT_EQ(colourOf(0), app->GetListColor(1));
    EXPECT_EQ(colourOf(2), app->GetListColor(1));
    EXPECT_EQ(colourOf(3), app->GetListColor(2));
    EXPECT_NE(colourOf(1), app->GetListColor(2));
}

TEST_F(PrintSentencesWindowTest, AllesNichtsAndTheLastSelectedRowStays)
{
    open();
    window->PushButton2()->click();
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2, 3, 4, 5}));
    window->PushButton1()->click();
    EXPECT_TRUE(selectedRows().isEmpty());

    clickRow(1);
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (QList<int>{1, 3}));
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    // The last selected row cannot be clicked away.
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 3));
    EXPECT_EQ(selectedRows(), QList<int>{1});
    // "Nichts" still clears it.
    window->PushButton1()->click();
    EXPECT_TRUE(selectedRows().isEmpty());
}

// Return prints the selected rows in list order, whatever order they were
// picked in, in the form the sentence window chose; the bar counts the rows'
// places in the list. Afterwards the window is as it was, ready to print again.
TEST_F(PrintSentencesWindowTest, ReturnPrintsTheSelectedRowsInListOrder)
{
    open();
    clickRow(4);
    clickRow(0, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    QList<int> progress;
    // The rows are gathered behind the wait window.
    WaitMessagesWindow *wait = WaitMessagesWindow::instance();
    QList<bool> waitShown;
    QObject::connect(window->PrintProgressBar(), &QProgressBar::valueChanged, [&](int value) {
        progress << value;
        if (value > 0)
            waitShown << wait->isVisible();
    });

    for (bool du : {false, true}) {
        SCOPED_TRACE(du ? "Du form" : "normal form");
        FakeSpooler lpr;
        progress.clear();
        window->pUseDuSentences = du;
        QTest::keyClick(list, Qt::Key_Return);

        EXPECT_EQ(lpr.printed(), printoutOf({0, 2, 4}, du));
        EXPECT_EQ(window->PrintContainerField()->toPlainText(), lpr.printed());
        EXPECT_EQ(progress, (QList<int>{1, 3, 5, 0}));
        EXPECT_EQ(waitShown, (QList<bool>{true, true, true}));
        EXPECT_EQ(wait->MessageText()->text(), u"Bitte warten...");
        EXPECT_FALSE(wait->isVisible());
        waitShown.clear();
        EXPECT_TRUE(ui.okDialogs.isEmpty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->PrintButton()->isVisible());
        EXPECT_TRUE(window->CancelButton()->isVisible());
        EXPECT_FALSE(window->PrintProgressBar()->isVisible());
        EXPECT_EQ(selectedRows(), (QList<int>{0, 2, 4}));
    }
}

// The blocks of a printout as (criterion heading, grade section), in order.
QList<std::pair<QString, int>> blocksOf(const QString &printout)
{
    QList<std::pair<QString, int>> blocks;
    const QStringList lines = printout.split(u'\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(u"Klasse: ") && lines[i + 1].startsWith(u"Stufe: "))
            blocks.append({lines[i], lines[i + 1].mid(7).toInt()});
    return blocks;
}

// "Alles" and "Drucken" on the sample databases send every sentence row of
// the database to lpr, grade 6 too (the Swiss one's best grade): each grade
// section as often as the table holds it, the sections of each criterion in
// ascending order.
TEST_F(PrintSentencesWindowTest, EverySentenceRowOfTheSampleDatabasesIsPrinted)
{
    for (const char *sample : {"Zuveruzirodereruzed2010.rbd", "Zuveruzirodereruzed2010-Schweiz.rbd"}) {
        SCOPED_TRACE(sample);
        const QString copy = folder.filePath(QString::fromLatin1(sample));
        ASSERT_TRUE(
            QFile::copy(QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QString::fromLatin1(sample)), copy));
        app->pSentenceDB = PhrasingFixtures::open(copy, ui);
        const auto grades =
            app->pSentenceDB->SQLSelect(QStringLiteral("select Note, count(*) as Rows from Saetze group by Note"));
        ASSERT_TRUE(grades);
        std::map<int, int> stored;
        for (qsizetype r = 0; r < grades->RowCount(); ++r)
            stored[grades->value(r, QStringLiteral("Note")).toInt()] = grades->value(r, QStringLiteral("Rows")).toInt();
        ASSERT_EQ(stored.count(6), 1u);
        open();
        window->PushButton2()->click();
        FakeSpooler lpr;

        window->PrintButton()->click();

        const QList<std::pair<QString, int>> blocks = blocksOf(lpr.printed());
        std::map<int, int> printed;
        for (qsizetype b = 0; b < blocks.size(); ++b) {
            ++printed[blocks[b].second];
            if (b > 0 && blocks[b - 1].first == blocks[b].first) {
                EXPECT_LT(blocks[b - 1].second, blocks[b].second) << blocks[b].first.toStdString();
            }
        }
        EXPECT_EQ(printed, stored);
        window->close();
        settle();
    }
}

TEST_F(PrintSentencesWindowTest, PrinterErrorIsShownAndTheWindowRestored)
{
    open();
    clickRow(0);
    FakeSpooler lpr(FakeSpooler::Kind::Recording, 2, "Drucker aus\n");

    window->PrintButton()->click();

    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, u"Drucker meldet Fehler!");
    EXPECT_EQ(ui.okDialogs[0].text, u"Drucker aus\n\nFehlercode: 2");
    EXPECT_EQ(ui.okDialogs[0].caption, u"OK");
    EXPECT_TRUE(window->PrintButton()->isVisible());
    EXPECT_TRUE(window->CancelButton()->isVisible());
    EXPECT_FALSE(window->PrintProgressBar()->isVisible());
}

// Counts the paint events a widget gets while a condition holds.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget *widget, std::function<bool()> condition) : m_condition(std::move(condition))
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_condition())
            ++count;
        return false;
    }

private:
    std::function<bool()> m_condition;
};

// A slow spooler leaves no blank window: the window repaints while lpr runs.
TEST_F(PrintSentencesWindowTest, TheWindowPaintsWhileTheSpoolerRuns)
{
    open();
    clickRow(0);
    FakeSpooler lpr(
        FakeSpooler::Script{"note=\"$(dirname \"$0\")/../running\"\ntouch \"$note\"\nsleep 1\nrm \"$note\""});
    const QString running = lpr.notePath(QStringLiteral("running"));
    PaintCounter paints(window, [&running] { return QFile::exists(running); });
    // Whatever asks for a repaint meanwhile (another window moved away, a
    // resize) stands in for the desktop here.
    QTimer desktop;
    QObject::connect(&desktop, &QTimer::timeout, window, [this] { window->update(); });
    desktop.start(50);

    window->PrintButton()->click();

    EXPECT_TRUE(lpr.ran());
    EXPECT_GT(paints.count, 0);
    EXPECT_TRUE(ui.okDialogs.isEmpty());
    EXPECT_TRUE(window->PrintButton()->isVisible());
}

// The rows' stripes go on below the last entry to the foot of the list,
// also in an empty list; the headings and the book link are set in the
// small system font, so "Klasse von" fits its column whole.
TEST_F(PrintSentencesWindowTest, StripesBelowTheRowsAndSmallFonts)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty list" : "six rows");
        if (empty) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            app->pSentenceDB.reset();
        }
        open();
        ASSERT_EQ(list->topLevelItemCount(), empty ? 0 : 6);
        const int top = empty ? 0 : list->visualItemRect(list->topLevelItem(5)).bottom() + 1;
        const QImage shot = list->viewport()->grab().toImage();
        // From the end of the rows down: stripes alternating by row parity.
        QList<QColor> stripes;
        for (int y = top; y < shot.height(); ++y)
            if (stripes.isEmpty() || stripes.last() != shot.pixelColor(2, y))
                stripes << shot.pixelColor(2, y);
        ASSERT_GE(stripes.size(), 3);
        const int first = empty ? 0 : 6;
        for (int i = 0; i < stripes.size(); ++i)
            EXPECT_EQ(stripes[i], app->GetListColor((first + i) % 2 == 0 ? 1 : 2)) << "row " << first + i;
    }

    QHeaderView *header = list->header();
    QStyleOptionHeader heading;
    heading.initFrom(header);
    heading.text = list->headerItem()->text(0);
    heading.fontMetrics = QFontMetrics(header->font());
    EXPECT_LE(header->style()->sizeFromContents(QStyle::CT_HeaderSection, &heading, QSize(), header).width(),
              header->sectionSize(0));
    EXPECT_EQ(window->BevelButton1()->font().pixelSize(), ShellFonts::SmallDefaultSize);
}

// Without criteria the list is empty, "Alles" selects nothing, and a print
// sends an empty file.
TEST_F(PrintSentencesWindowTest, EmptyListPrintsAnEmptyFile)
{
    app->pSentenceDB.reset();
    open();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    window->PushButton2()->click();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    FakeSpooler lpr;

    window->PrintButton()->click();

    EXPECT_TRUE(lpr.ran());
    EXPECT_EQ(lpr.printedBytes(), QByteArray());
    EXPECT_TRUE(window->PrintButton()->isVisible());
}

// "Abbrechen" and Escape end the window; the next one reads its list anew
// and has nothing selected.
TEST_F(PrintSentencesWindowTest, CancelAndEscapeEndTheWindow)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Abbrechen");
        open();
        window->PushButton2()->click();
        QPointer<PrintSentencesWindow> closing = window;
        if (escape)
            QTest::keyClick(list, Qt::Key_Escape);
        else
            window->CancelButton()->click();
        settle();
        EXPECT_FALSE(closing);

        open();
        EXPECT_NE(window.data(), closing.data());
        EXPECT_EQ(list->topLevelItemCount(), 6);
        EXPECT_TRUE(selectedRows().isEmpty());
        window->close();
        settle();
    }
}

// Tab goes from the list to "Alles", "Nichts", "Abbrechen", the book link
// and "Drucken", the default button, last.
TEST_F(PrintSentencesWindowTest, TabOrderFromTheList)
{
    open();
    QApplication::setActiveWindow(window);
    list->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              QStringList({"PushButton2", "PushButton1", "CancelButton", "BevelButton1", "PrintButton", "CatListBox"}));
}

TEST_F(PrintSentencesWindowTest, BookLinkAndCoverOpenTheBookPage)
{
    open();
    window->BevelButton1()->click();
    QTest::mouseClick(window->Canvas1(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], ui.openedUrls[1]);
    EXPECT_TRUE(ui.openedUrls[0].startsWith(u"https://www.quorvel.example/"));
}

// Enlarged, only the list grows in height; the buttons keep their distance
// to the lower right corner, the cover stays at the lower left.
TEST_F(PrintSentencesWindowTest, EnlargingGrowsTheListOnly)
{
    open();
    window->resize(600, 600);
    EXPECT_EQ(list->geometry(), QRect(18, 56, 448 + 114, 196 + 136));
    EXPECT_EQ(window->PrintButton()->geometry(), QRect(373 + 114, 307 + 136, 91, 28));
    EXPECT_EQ(window->PushButton2()->geometry(), QRect(316 + 114, 261 + 136, 69, 28));
    EXPECT_EQ(window->Canvas1()->geometry(), QRect(10, 349 + 136, 188, 115));
    EXPECT_EQ(window->Rectangle1()->geometry(), QRect(0, 349 + 136, 486 + 114, 115));
    EXPECT_EQ(window->StaticText1()->geometry(), QRect(20, 14, 446 + 114, 45));
}

} // namespace
