/*
 * Checks how PrintKopfnotenformularWindow fills its form from a student. FillForm_depreciated sets
 * the name, category titles, criteria, weights, the X marks and the values of the rating bars. A
 * filled or blank fill replaces whatever the previous student left. A null student clears only the
 * name. MarkRatingBox places nothing outside the form's cells. Each test works on the window's
 * instance(), which TearDown deletes.
 */
#include "printing/PrintKopfnotenformularWindow.h"

#include "../conduct/ConductFixture.h"
#include "SheetFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace ConductFixture;
// A marked rating cell holds exactly this text, and marks() compares each cell against it.
const QString X = QStringLiteral("X");

class FormFillTest : public SheetTest {
protected:
    void TearDown() override { delete form; }

    // Every "X" on the form as (block, rating, row).
    QList<std::tuple<int, int, int>> marks() const
    {
        QList<std::tuple<int, int, int>> found;
        // The scan runs block by block, then by rating, then by row. The found list is therefore
        // sorted in that order, and the expected lists must follow it.
        for (int b = 1; b <= 6; ++b)
            for (int rating = 1; rating <= 5; ++rating)
                for (int row = 0; row <= 8; ++row)
                    if (form->KNRating(b, rating, row)->text() == X)
                        found.append({b, rating, row});
        return found;
    }

    PrintKopfnotenformularWindow *form = PrintKopfnotenformularWindow::instance();
};

TEST_F(FormFillTest, FilledFormShowsTheStudentBlockByBlock)
{
    form->FillForm_depreciated(anna.get(), true);
    EXPECT_EQ(form->NameStaticText()->text(), QStringLiteral("Anna Muster"));
    EXPECT_EQ(form->MainCat_StaticText(0)->text(), Arbeit);
    EXPECT_EQ(form->MainCat_StaticText(1)->text(), Sozial);
    // Blocks 1, 2 and 4, 5; the third row of each column stays empty.
    const QStringList titles = {Sorgfalt, Selbst, "-", Selbst, Koop, "-"};
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(form->KNStaticText(b, 0)->text(), titles[b - 1]) << b;
    EXPECT_EQ(form->KNStaticText(1, 1)->text(), QStringLiteral("arbeitet sorgfältig"));
    EXPECT_EQ(form->KNStaticText(5, 2)->text(), QStringLiteral("hilft anderen"));
    EXPECT_EQ(form->KNStaticText(1, 3)->text(), QStringLiteral("-"));
    EXPECT_EQ(form->KNGewichtCol(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->KNGewichtCol(2, 0)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(form->KNGewichtCol(2, 2)->text(), QStringLiteral("-"));

    // Block 1 holds two rated criteria: row 1 rated 1 and row 0 rated 5. The scan order lists (1,
    // 1, 1) before (1, 5, 0).
    const QList<std::tuple<int, int, int>> expected = {{1, 1, 1}, {1, 5, 0}, {2, 3, 0}, {5, 2, 0}, {5, 4, 1}};
    EXPECT_EQ(marks(), expected);

    EXPECT_EQ(form->KNRatingBarMain(0)->value, anna->getRating(Arbeit, {}, {}));
    EXPECT_EQ(form->KNRatingBarMain(1)->value, anna->getRating(Sozial, {}, {}));
    EXPECT_EQ(form->KNRatingBarCanvas1(4)->value, anna->getRating(Sozial, Koop, {}));
    EXPECT_GT(form->KNRatingBarCanvas1(0)->value, 0.0);
    // Block 3 has no sub-category, so its bar stays at zero.
    EXPECT_EQ(form->KNRatingBarCanvas1(2)->value, 0.0);
    EXPECT_EQ(form->KNRatingBarMain(1)->max, 4);
}

TEST_F(FormFillTest, BlankFormAndANewStudentKeepNothingOfTheLast)
{
    form->FillForm_depreciated(anna.get(), true);
    // A blank fill after a filled one clears the name, marks and bars but keeps the criteria and
    // weights.
    form->FillForm_depreciated(anna.get(), false);
    EXPECT_EQ(form->NameStaticText()->text(), QString());
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_EQ(form->KNRatingBarMain(0)->value, 0.0);
    EXPECT_EQ(form->KNRatingBarCanvas1(0)->value, 0.0);
    EXPECT_EQ(form->KNStaticText(4, 1)->text(), QStringLiteral("vertritt die eigene Meinung"));
    EXPECT_EQ(form->KNGewichtCol(5, 1)->text(), QStringLiteral("0.5"));

    form->FillForm_depreciated(anna.get(), true);
    Schueler ben(nullptr, ui, app->pSentenceDB);
    ASSERT_TRUE(initKopfnotensaetzeTable(ben));
    ben.vorname = QStringLiteral("Ben");
    ben.setRating(Arbeit, Selbst, QStringLiteral("4"), 4.5); // the fraction is dropped: "+"
    form->FillForm_depreciated(&ben, true);
    // Ben's surname is empty, so a blank follows his first name.
    EXPECT_EQ(form->NameStaticText()->text(), QStringLiteral("Ben "));
    const QList<std::tuple<int, int, int>> bensMark = {{2, 4, 1}};
    EXPECT_EQ(marks(), bensMark);
}

TEST_F(FormFillTest, WithoutStudentOnlyTheNameIsCleared)
{
    form->FillForm_depreciated(anna.get(), true);
    // Without a student, the marks and titles from the previous fill stay on the form.
    form->FillForm_depreciated(nullptr, false);
    EXPECT_EQ(form->NameStaticText()->text(), QString());
    EXPECT_EQ(marks().size(), RatedCriteria);
    EXPECT_EQ(form->MainCat_StaticText(0)->text(), Arbeit);
}

TEST_F(FormFillTest, MarksGoOnlyWhereTheFormHasACell)
{
    struct Place {
        qint64 i, j, k, rating;
    };
    // Each place has one coordinate outside the form: i of 3, j of 4, k of 0 or 10, rating 0 or 6.
    const Place nowhere[] = {{3, 1, 1, 1}, {1, 4, 1, 1}, {1, 1, 0, 1}, {1, 1, 10, 1}, {1, 1, 1, 0}, {1, 1, 1, 6}};
    for (const Place &p : nowhere)
        form->MarkRatingBox(p.i, p.j, p.k, p.rating);
    EXPECT_TRUE(marks().isEmpty());

    // The expected marks put (i, j, k) at block 3(i − 1) + j, row k − 1. So (2, 3, 9) lands in
    // block 6, row 8, and (1, 2, 1) lands in block 2, row 0.
    form->MarkRatingBox(2, 3, 9, 1);
    form->MarkRatingBox(1, 2, 1, 4);
    const QList<std::tuple<int, int, int>> expected = {{2, 4, 0}, {6, 1, 8}};
    EXPECT_EQ(marks(), expected);
}

} // namespace
