/*
 * Checks the hidden print form window against the form it prints. instance() hands out one hidden
 * window until that window is closed and deleted. The fifteen construction steps add fixed numbers
 * of controls, and each control set holds only its own members. Positions, sizes, tab indexes,
 * first texts, fonts, rating bars and the shared backdrop all match the form. The fixture fetches
 * the instance as it is built and deletes it in TearDown. Its helpers look controls up by name and
 * index, and they record a missing control as a failure instead of crashing.
 */
#include "printing/PrintKopfnotenformularWindow.h"

#include "app/BackdropCanvas.h"
#include "app/Pictures.h"
#include "form_layout/KopfnotenformularLayout.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

namespace Form = KopfnotenformularLayout;
// Index for a control that belongs to no set; the lookups below use it as their default.
constexpr int NoIndex = ControlSets::NoIndex;

class FormWindowTest : public ::testing::Test {
protected:
    void TearDown() override { delete window; }

    QWidget *at(const QString &name, int index = NoIndex) const
    {
        QWidget *control = window->control(name, index);
        // EXPECT rather than ASSERT: the failure names the control and index, the test goes on,
        // and callers must handle the null.
        EXPECT_NE(control, nullptr) << name.toStdString() << " " << index;
        return control;
    }
    QPoint windowPos(const QString &name, int index = NoIndex) const
    {
        QWidget *control = at(name, index);
        // mapTo passes through every nested canvas up to the window; (-1, -1) makes a comparison
        // fail for a missing control instead of crashing.
        return control ? control->mapTo(window, QPoint(0, 0)) : QPoint(-1, -1);
    }
    int tabIndex(const QString &name, int index = NoIndex) const
    {
        QWidget *control = at(name, index);
        // Reads the dynamic property "TabIndex"; a control without it reads 0, and a missing
        // control reads -1.
        return control ? control->property("TabIndex").toInt() : -1;
    }

    // Runs each time a fixture object is built, so every test body starts with the instance
    // already fetched, and created if there was none.
    PrintKopfnotenformularWindow *window = PrintKopfnotenformularWindow::instance();
};

// close() queues the window's deletion, and sendPostedEvents with DeferredDelete carries it out
// now; the QPointer going null proves the window is gone. The next instance() is therefore a new
// window, hidden, and its name text no longer holds "Anna Muster".
TEST_F(FormWindowTest, OneHiddenInstanceUntilItIsClosed)
{
    EXPECT_EQ(PrintKopfnotenformularWindow::instance(), window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kopfnoten"));
    EXPECT_EQ(window->size(), QSize(779, 539));

    window->NameStaticText()->setText(QStringLiteral("Anna Muster"));
    QPointer<PrintKopfnotenformularWindow> closed = window;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    window = PrintKopfnotenformularWindow::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->NameStaticText()->text(), QString());
}

TEST_F(FormWindowTest, FifteenStepsBuildTheControlsInTheirFixedOrder)
{
    QWidget host;
    ControlSets controls;
    // 13 steps of 30 give 390; with 29 and 19 the total is 438, the count checked after the loop.
    const int perStep[Form::ConstructionSteps] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 29, 19};
    for (int step = 0; step < Form::ConstructionSteps; ++step) {
        const int before = controls.count();
        Form::CreateControlsStep(step, &host, controls);
        EXPECT_EQ(controls.count() - before, perStep[step]) << "step " << step;
    }
    EXPECT_EQ(controls.count(), 438);
    // Only 12 controls hang directly on the host; the rest sit inside the six block canvases, 71
    // in each.
    EXPECT_EQ(host.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 12);
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(controls.control(Form::canvas(b))->findChildren<QWidget *>().size(), 71) << "block " << b;
}

TEST_F(FormWindowTest, SetsHoldTheirMembersAndNothingElse)
{
    const QList<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int b = 1; b <= 6; ++b) {
        // Text sets have ten rows (0 to 9), while weight and rating sets have nine (0 to 8), so
        // row 9 of a rating is null below.
        EXPECT_EQ(window->controls().memberIndexes(Form::textSet(b)), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(window->controls().memberIndexes(Form::weightSet(b)), rows);
        for (int rating = 1; rating <= 5; ++rating) {
            EXPECT_EQ(window->controls().memberIndexes(Form::ratingSet(b, rating)), rows);
            EXPECT_EQ(window->KNRating(b, rating, 9), nullptr);
        }
        // Bar canvas b-1 sits inside block canvas b, which is why its window position in the next
        // test adds the canvas offset.
        EXPECT_EQ(window->KNRatingBarCanvas1(b - 1)->parentWidget(), window->control(Form::canvas(b)));
    }
    EXPECT_EQ(window->controls().memberIndexes(Form::KNRatingBarCanvas1), QList<int>({0, 1, 2, 3, 4, 5}));
    // Lookups outside a set give null rather than a neighbour: main index 2, ratings 0 and 6
    // outside 1 to 5, and a StaticText number the form never builds.
    EXPECT_EQ(window->MainCat_StaticText(2), nullptr);
    EXPECT_EQ(window->KNRatingBarMain(2), nullptr);
    EXPECT_EQ(window->KNRating(1, 0, 0), nullptr);
    EXPECT_EQ(window->KNRating(1, 6, 0), nullptr);
    EXPECT_EQ(window->control(QStringLiteral("StaticText38")), nullptr);
}

TEST_F(FormWindowTest, ControlsSitWhereTheFormDrawsThem)
{
    struct Spot {
        QString name;
        int index;
        QPoint pos;
    };
    const Spot spots[] = {
        {"StaticText1", NoIndex, {254, 8}},   {"NameStaticText", NoIndex, {418, 8}},
        {"MainCat_StaticText", 1, {423, 32}}, {"KNRatingBarMain", 0, {150, 36}},
        {"KNRatingBarMain", 1, {546, 36}},    {"KNRatingBarCanvas1", 3, {537, 56}},
        {"Canvas3", NoIndex, {20, 370}},      {"KNStaticText_1", 9, {29, 190}},
        {"KNStaticText_2", 0, {25, 215}},     {"KNStaticText_2", 9, {29, 351}},
        {"KNStaticText_3", 0, {25, 374}},     {"KNStaticText_4", 1, {427, 71}},
        {"KNGewichtCol_5", 1, {671, 244}},    {"KNRating_MM_5", 1, {686, 244}},
        {"KNRating_PP_5", 1, {745, 245}},     {"KNRating_MM_6", 0, {686, 387}},
        {"KNRating_M_6", 0, {700, 388}},      {"KNRating_M_6", 1, {700, 402}},
        {"StaticText20", NoIndex, {671, 55}}, {"StaticText37", NoIndex, {745, 372}},
    };
    // Positions are in window coordinates, so a control inside a block canvas counts its canvas
    // offset too.
    for (const Spot &spot : spots)
        EXPECT_EQ(windowPos(spot.name, spot.index), spot.pos) << spot.name.toStdString() << " " << spot.index;
    EXPECT_EQ(at("KNRatingBarMain", 0)->size(), QSize(212, 16));
    EXPECT_EQ(at("KNStaticText_1", 0)->size(), QSize(120, 11));
    EXPECT_EQ(at("KNRating_O_3", 4)->size(), QSize(12, 14));
}

TEST_F(FormWindowTest, TabOrderFollowsTheOrderOfConstruction)
{
    const QStringList windowLevel = {"StaticText1", "NameStaticText", "Canvas1", "Canvas2",
                                     "Canvas3",     "Canvas4",        "Canvas5", "Canvas6"};
    for (int i = 0; i < windowLevel.size(); ++i)
        EXPECT_EQ(tabIndex(windowLevel[i]), i);
    EXPECT_EQ(tabIndex("MainCat_StaticText", 1), 9);
    EXPECT_EQ(tabIndex("KNRatingBarMain", 1), 11);
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(tabIndex("KNRatingBarCanvas1", b), 70);
    EXPECT_EQ(tabIndex("KNGewichtCol_1", 1), 18);
    EXPECT_EQ(tabIndex("KNRating_MM_1", 1), 26);
    EXPECT_EQ(tabIndex("KNRating_MM_4", 1), 62);
    EXPECT_EQ(tabIndex("KNRating_M_5", 1), 38);
    EXPECT_EQ(tabIndex("KNRating_M_6", 5), 54);
}

TEST_F(FormWindowTest, InitialTextsFontsAndBars)
{
    const auto label = [this](const QString &name, int index = NoIndex) {
        return qobject_cast<QLabel *>(at(name, index));
    };
    EXPECT_EQ(label("StaticText1")->text(), QStringLiteral("Beurteilungsbogen für:"));
    EXPECT_TRUE(label("StaticText1")->font().bold());
    // The title shows whole, colon included, in the box the form gives it.
    EXPECT_LE(QFontMetrics(label("StaticText1")->font()).horizontalAdvance(label("StaticText1")->text()),
              label("StaticText1")->width());
    // Headers StaticText14 to StaticText19 in column order; only "G" is 10 pixels, the rating
    // columns are 9.
    const QStringList headers = {"G", "--", "-", "\u2022", "+", "++"};
    for (int c = 0; c < 6; ++c) {
        QLabel *header = label(QStringLiteral("StaticText%1").arg(14 + c));
        EXPECT_EQ(header->text(), headers[c]);
        EXPECT_TRUE(header->font().bold());
        EXPECT_EQ(header->font().pixelSize(), c == 0 ? 10 : 9);
        EXPECT_TRUE(header->alignment() & Qt::AlignHCenter);
    }
    EXPECT_EQ(window->KNStaticText(3, 0)->text(), QStringLiteral("-"));
    EXPECT_TRUE(window->KNStaticText(3, 0)->font().bold());
    EXPECT_FALSE(window->KNStaticText(3, 5)->font().bold());
    EXPECT_EQ(window->KNStaticText(3, 5)->font().pixelSize(), 9);
    EXPECT_EQ(window->KNGewichtCol(2, 4)->text(), QStringLiteral("-"));
    EXPECT_EQ(window->KNRating(4, 3, 2)->text(), QString());
    EXPECT_TRUE(window->KNRating(4, 3, 2)->font().bold());
    EXPECT_EQ(window->MainCat_StaticText(0)->font().pixelSize(), 11);
    // All eight bars (two main bars and six block bars) start empty, with font size 8 and a
    // maximum of 4.
    for (KNRatingBarCanvas *bar : window->findChildren<KNRatingBarCanvas *>()) {
        EXPECT_EQ(bar->value, 0.0);
        EXPECT_EQ(bar->pFontSize, 8);
        EXPECT_EQ(bar->max, 4);
    }
    EXPECT_EQ(window->findChildren<KNRatingBarCanvas *>().size(), 8);
    EXPECT_EQ(window->findChildren<KNFormText *>().size(), 60);
}

TEST_F(FormWindowTest, BlockCanvasesShareOneBackdropLoadedOnce)
{
    // Equal cache keys show that all six canvases hold the very same pixmap, not six copies of it.
    const qint64 picture = Pictures::RasterKopfnotenformular1().cacheKey();
    for (int b = 1; b <= 6; ++b) {
        auto *canvas = qobject_cast<BackdropCanvas *>(at(Form::canvas(b)));
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->backdrop().cacheKey(), picture);
        EXPECT_EQ(canvas->size(), QSize(342, 152));
    }
    // Deleting and rebuilding the window must read no picture file again, so the pixmap is cached
    // beyond the window's life.
    const int filesRead = Pictures::filesRead();
    delete window;
    window = PrintKopfnotenformularWindow::instance();
    EXPECT_EQ(Pictures::filesRead(), filesRead);
}

} // namespace
