// The criteria list of the conduct-grade window as a screen reader meets it:
// ratings and results read as the window shows them, a change of rating
// told as it happens, and the column of sub-category names never met.
#include "HeadRatingFixture.h"
#include "support/ListeningScreenReader.h"

#include <QAccessible>
#include <QApplication>

#include <set>
#include <string>
#include <tuple>

namespace {

QString spoken(KopfnotenListBox *list, qint64 row, int column)
{
    return spokenCell(list, int(row), column);
}

constexpr int Rating = 3;
constexpr int SubCatNames = 1;

} // namespace

TEST_F(HeadRatingTest, DigitKeysChangeWhatTheRatingsSayAndTheScreenReaderIsTold)
{
    ListeningScreenReader reader;
    ASSERT_TRUE(reader.listening());
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    // Leistungsbereitschaft opens onto its criteria in rows 2 to 6, of
    // weight 1 each; it is the first sub-category of Arbeitsverhalten.
    list->setExpanded(1, true);
    settle();
    EXPECT_EQ(spoken(list, 2, Rating), u"nicht bewertet");
    EXPECT_EQ(spoken(list, 1, Rating), u"nicht bewertet");
    EXPECT_EQ(spoken(list, 0, Rating), u"nicht bewertet");
    clickRow(list, 2);
    clickRow(list, 4, Qt::ControlModifier);
    clickRow(list, 1, Qt::ControlModifier);
    ASSERT_EQ(list->SelectedRows(), (QList<qint64>{1, 2, 4}));
    reader.forget();

    // Two criteria rated alike give their sub-category, and so the main
    // category, 1 + (k - 1) * 3 / 4 of the bar's four segments.
    const struct {
        Qt::Key key;
        const char16_t *rating;
        const char16_t *result;
    } keys[] = {
        {Qt::Key_1, u"plus plus", u"4 von 4"},   {Qt::Key_2, u"plus", u"3,3 von 4"},
        {Qt::Key_3, u"o", u"2,5 von 4"},         {Qt::Key_4, u"minus", u"1,8 von 4"},
        {Qt::Key_5, u"minus minus", u"1 von 4"}, {Qt::Key_0, u"nicht bewertet", u"nicht bewertet"},
    };
    // Row, column and words, readable in a failure.
    using Said = std::tuple<int, int, std::string>;
    for (const auto &k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        QTest::keyClick(list, k.key);
        EXPECT_EQ(spoken(list, 2, Rating), k.rating);
        EXPECT_EQ(spoken(list, 4, Rating), k.rating);
        EXPECT_EQ(spoken(list, 3, Rating), u"nicht bewertet") << "not selected";
        EXPECT_EQ(spoken(list, 1, Rating), k.result);
        EXPECT_EQ(spoken(list, 0, Rating), k.result);

        settle();
        std::multiset<Said> told;
        for (const auto &heard : reader.heard(QAccessible::NameChanged, list))
            told.insert({heard.row, heard.column, heard.name.toStdString()});
        reader.forget();
        const std::string rating = QString::fromUtf16(k.rating).toStdString();
        const std::string result = QString::fromUtf16(k.result).toStdString();
        EXPECT_EQ(told, (std::multiset<Said>{
                            {0, Rating, result}, {1, Rating, result}, {2, Rating, rating}, {4, Rating, rating}}));
    }
}

TEST_F(HeadRatingTest, TheSubCategoryNamesAreNeitherReadNorReached)
{
    ListeningScreenReader reader;
    ASSERT_TRUE(reader.listening());
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(1, true);
    settle();
    ASSERT_EQ(list->Cell(0, SubCatNames), u"Leistungsbereitschaft,Sorgfalt,Selbstständigkeit");

    // Every cell of every row, as a screen reader walks them.
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(tree);
    int cells = 0;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *child = tree->child(i);
        QAccessibleTableCellInterface *cell = child ? child->tableCellInterface() : nullptr;
        if (!cell || child->role() == QAccessible::ColumnHeader)
            continue;
        ++cells;
        const QString name = child->text(QAccessible::Name);
        EXPECT_FALSE(name.contains(u',')) << "row " << cell->rowIndex() << ": " << name.toStdString();
        if (cell->columnIndex() == SubCatNames) {
            EXPECT_TRUE(name.isEmpty()) << "row " << cell->rowIndex();
            EXPECT_TRUE(child->state().invisible) << "row " << cell->rowIndex();
        }
    }
    EXPECT_EQ(cells, list->ListCount() * list->columnCount());

    // Wherever the teacher clicks along a main category's row, and whichever
    // key then moves on, the cell in focus is never the names.
    QApplication::setActiveWindow(window);
    list->setFocus();
    reader.forget();
    const QRect row = list->cellRect(0, 0);
    for (int x = row.left() + list->indentation(); x < list->viewport()->width(); ++x) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
        ASSERT_NE(list->currentIndex().column(), SubCatNames) << "x = " << x;
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_Tab}) {
            QTest::keyClick(list, key);
            ASSERT_NE(list->currentIndex().column(), SubCatNames) << "x = " << x << ", key " << key;
        }
    }
    const auto focused = reader.heard(QAccessible::Focus, list);
    EXPECT_FALSE(focused.isEmpty()) << "the screen reader followed the focus";
    for (const auto &heard : focused)
        EXPECT_NE(heard.column, SubCatNames) << "row " << heard.row << ": " << heard.name.toStdString();
}
