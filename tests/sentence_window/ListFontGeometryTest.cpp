// The list font of the sentence window and the heights on the page
// "Satzliste" fitted to its rows, to collect mode and to the window's size.
#include "SentenceWindowFixture.h"

#include "sentence_window/BrowserGeometry.h"

#include <QFontInfo>
#include <QTest>
#include <QToolButton>

TEST(BrowserGeometryTest, FitsTheListsToTheRowHeightAndTheCollectMode)
{
    // The collect field ends at 421 throughout; its base height is 50.
    const struct {
        // Worked case: at a row height of 16 the browser lists are 5 × 16 + 2 = 82 high, the
        // sentence list starts at 86 + 82 − 1 = 167, and it ends 5 above the collect field at 371,
        // which gives 371 − 5 − 167 = 199.
        int rowHeight;
        int collectHeight;
        // As the cases show, with collect mode off a field at its base height of 50 grows to two
        // rows plus 8 once that is larger (30 → 68), and any other height is set back to 50. With
        // collect mode on, a field at the base height doubles to 100 and any other height stays as
        // it is.
        bool collectMode;
        int browserHeight;
        int collectAfter;
        int sentenceListTop;
        int sentenceListHeight;
    } cases[] = {
        {16, 50, false, 82, 50, 167, 199},
        {16, 50, true, 82, 100, 167, 149},
        {16, 100, false, 82, 50, 167, 199},
        {16, 40, true, 82, 40, 167, 209},
        {30, 50, false, 152, 68, 237, 111},
        {30, 68, true, 152, 68, 237, 111},
        {30, 100, true, 152, 100, 237, 79},
        // Collect mode off with a large font: the base height first, two
        // rows at the next fitting.
        {30, 100, false, 152, 50, 237, 129},
        {30, 50, false, 152, 68, 237, 111},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.rowHeight << ", field " << c.collectHeight << ", collect "
                                        << c.collectMode);
        BrowserGeometry::Input input;
        input.rowHeight = c.rowHeight;
        input.browserTop = 86;
        // The field's bottom is kept at 421 whatever its height.
        input.collectTop = 421 - c.collectHeight;
        input.collectHeight = c.collectHeight;
        input.collectMode = c.collectMode;
        input.collectBaseHeight = 50;
        const BrowserGeometry::Fit fit = BrowserGeometry::fit(input);
        EXPECT_EQ(fit.browserHeight, c.browserHeight);
        EXPECT_EQ(fit.collectHeight, c.collectAfter);
        EXPECT_EQ(fit.collectTop + fit.collectHeight, 421);
        EXPECT_EQ(fit.sentenceListTop, c.sentenceListTop);
        EXPECT_EQ(fit.sentenceListHeight, c.sentenceListHeight);
    }
}

class ListFontTest : public SentenceWindowTest {
protected:
    // A control's rectangle in the coordinates of the central widget, so that controls inside
    // nested layouts can be compared.
    QRect place(const QWidget *control) const
    {
        return QRect(control->mapTo(window->centralWidget(), QPoint(0, 0)), control->size());
    }

    // The seven controls that take the list font; the two standard lists keep their own font.
    QList<QWidget *> listFontControls() const
    {
        return {window->SentenceListBox(),
                window->SentenceFromListField(),
                window->SuperCatListBox(),
                window->MainCatListBox(),
                window->SubCatListBox(),
                window->SubCatSectionListBox(),
                static_cast<QWidget *>(window->OrientingListBox())};
    }
};

TEST_F(ListFontTest, ANewListFontChangesTheListsAndRefitsTheirHeights)
{
    open(1);
    // The row height under the system font, measured before the font is changed.
    const int systemRow = window->SubCatSectionListBox()->sizeHintForRow(0);
    const QFont standardFont = window->StandardSentencesListBox()->font();

    app->pPrefs->SetListFontName(QStringLiteral("DejaVu Sans"));
    app->pPrefs->SetListFontSize(18);
    window->UpdateListFont();

    for (QWidget *control : listFontControls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(QFontInfo(control->font()).family(), u"DejaVu Sans");
        EXPECT_EQ(control->font().pixelSize(), 18);
    }
    EXPECT_EQ(window->StandardSentencesListBox()->font(), standardFont);
    EXPECT_EQ(window->StandardAppendicesListBox()->font(), standardFont);

    const int row = window->SubCatSectionListBox()->sizeHintForRow(0);
    EXPECT_GT(row, systemRow);
    BrowserGeometry::Input input;
    input.rowHeight = row;
    input.browserTop = 86;
    input.collectTop = 371;
    input.collectHeight = 50;
    input.collectBaseHeight = 50;
    const BrowserGeometry::Fit fit = BrowserGeometry::fit(input);
    for (QWidget *list :
         {static_cast<QWidget *>(window->SuperCatListBox()), static_cast<QWidget *>(window->MainCatListBox()),
          static_cast<QWidget *>(window->SubCatListBox()), static_cast<QWidget *>(window->SubCatSectionListBox())}) {
        EXPECT_EQ(place(list).top(), 86);
        // Five rows plus 2 of frame.
        EXPECT_EQ(list->height(), 5 * row + 2) << list->objectName().toStdString();
    }
    EXPECT_EQ(window->pDefaultHeightBrowserLists, 5 * row + 2);
    EXPECT_EQ(place(window->SentenceFromListField()), QRect(13, fit.collectTop, 660, fit.collectHeight));
    // The sentence list starts one unit above the browser lists' bottom edge, so the two share a
    // border line.
    EXPECT_EQ(place(window->SentenceListBox()), QRect(13, 86 + 5 * row + 1, 685, fit.sentenceListHeight));
    // A gap of 5 separates the sentence list from the collect field.
    EXPECT_EQ(place(window->SentenceListBox()).bottom() + 1 + 5, fit.collectTop);
}

TEST_F(ListFontTest, AListFontSizeNoTeacherCanChooseGivesTheDefault)
{
    open(1);
    // Each of these sizes, 15 included, is rejected and gives the default size of 13, whether it
    // is too large for an int, zero or negative.
    for (const qint64 size : {qint64(2147483648LL), qint64(100000), qint64(0), qint64(-3), qint64(15)}) {
        SCOPED_TRACE(size);
        window->SetListFont(QStringLiteral("System"), size);
        for (QWidget *control : listFontControls())
            EXPECT_EQ(control->font().pixelSize(), 13) << control->objectName().toStdString();
    }
}

TEST_F(ListFontTest, CollectModeDoublesTheCollectFieldAboveItsBottomEdge)
{
    open(1);
    // At this row height two rows plus 8 stay below 50, so with collect mode off the field keeps
    // its base height.
    ASSERT_LT(2 * window->SubCatSectionListBox()->sizeHintForRow(0) + 8, 50) << "the system font's rows";
    const QRect sentences = place(window->SentenceListBox());
    ASSERT_EQ(place(window->SentenceFromListField()), QRect(13, 371, 660, 50));

    QTest::mouseClick(window->CollectButton(), Qt::LeftButton);
    ASSERT_TRUE(window->CollectButton()->isChecked());
    // The field grows upward: its top moves from 371 to 321 while its bottom stays at 421.
    EXPECT_EQ(place(window->SentenceFromListField()), QRect(13, 321, 660, 100));
    EXPECT_EQ(place(window->SentenceListBox()), sentences.adjusted(0, 0, 0, -50));

    // A taller window moves the field down; the lists above keep their rows.
    window->resize(window->size() + QSize(0, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(place(window->SentenceFromListField()), QRect(13, 361, 660, 100));
    EXPECT_EQ(place(window->SentenceListBox()), sentences.adjusted(0, 0, 0, -10));
    // The browser lists keep their height: they end one unit below the sentence list's top.
    EXPECT_EQ(window->SuperCatListBox()->height(), sentences.top() - 86 + 1);

    QTest::mouseClick(window->CollectButton(), Qt::LeftButton);
    // Leaving collect mode puts the field back to 50 at the new bottom, and the sentence list
    // gains the full 40.
    EXPECT_EQ(place(window->SentenceFromListField()), QRect(13, 411, 660, 50));
    EXPECT_EQ(place(window->SentenceListBox()), sentences.adjusted(0, 0, 0, 40));
}
