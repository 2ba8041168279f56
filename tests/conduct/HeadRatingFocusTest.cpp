// The criteria list shows where the keyboard is: reached by Tab, it has a
// ring around it and a mark around the row the arrow keys go on from, in the
// light and the dark style; left by Tab, it looks as before, its selection
// included.
#include "../listbox/ListPixels.h"
#include "HeadRatingFixture.h"
#include "app/ExtendedEditField.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QRegion>

namespace {

// The list and the band around it, as its window shows them.
QRect around(const QWidget *list)
{
    return QRect(list->mapTo(list->window(), QPoint(0, 0)), list->size()).adjusted(-4, -4, 4, 4);
}

QImage grabAround(QWidget *list)
{
    QCoreApplication::processEvents();
    return list->window()->grab(around(list)).toImage().convertToFormat(QImage::Format_RGB32);
}

// The band `width` pixels wide just outside the list, in the picture.
QRegion band(const QWidget *list, int width)
{
    const QRect inner = QRect(list->mapTo(list->window(), QPoint(0, 0)), list->size());
    const QRegion ring = QRegion(inner.adjusted(-width, -width, width, width)) - QRegion(inner);
    return ring.translated(-around(list).topLeft());
}

// The outermost pixels of the row across the columns shown, in the picture.
QRegion outline(const KopfnotenListBox *list, qint64 row)
{
    QRect whole;
    for (int column = 0; column < list->columnCount(); ++column) {
        if (!list->isColumnHidden(column))
            whole |= list->cellRect(row, column);
    }
    whole.translate(list->viewport()->mapTo(list->window(), QPoint(0, 0)) - around(list).topLeft());
    return QRegion(whole) - QRegion(whole.adjusted(1, 1, -1, -1));
}

QRegion differing(const QImage &a, const QImage &b)
{
    QRegion found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found += QRect(x, y, 1, 1);
    return found;
}

qsizetype pixelCount(const QRegion &region)
{
    qsizetype count = 0;
    for (const QRect &rect : region)
        count += qsizetype(rect.width()) * rect.height();
    return count;
}

bool allOf(const QImage &image, const QRegion &region, const QColor &colour)
{
    for (const QRect &rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) != colour)
                    return false;
    return true;
}

} // namespace

TEST_F(HeadRatingTest, TheFocusedCriteriaListShowsItsRingAndItsCurrentRowInLightAndDark)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    QApplication::setActiveWindow(window);
    window->PrenameEditField()->setFocus(Qt::TabFocusReason);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    for (int i = 0; i < 4 && QApplication::focusWidget() != list; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);

    // Tab leaves no row current, so that the first Down goes to the first
    // row; Ctrl+Space then takes it out of the selection and leaves it current.
    EXPECT_EQ(list->ListIndex(), -1);
    press(Qt::Key_Down);
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "current row selected" : "current row not selected");
        if (!selected)
            press(Qt::Key_Space, Qt::ControlModifier);
        const qint64 current = list->ListIndex();
        ASSERT_EQ(current, 0);
        ASSERT_EQ(list->Selected(current), selected);
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(dark ? "dark" : "light");
            ListPixels::PaletteScope palette;
            if (dark)
                palette.setDark();
            const QColor ring = list->palette().color(QPalette::Highlight);
            const QColor ink = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
            const QImage focused = grabAround(list);

            press(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_NE(QApplication::focusWidget(), list);
            const QImage left = grabAround(list);

            const QRegion changed = differing(focused, left);
            const QRegion mark = outline(list, current);
            EXPECT_TRUE((changed - band(list, 2) - mark).isEmpty()) << "the rest of the list is as it was";
            EXPECT_TRUE(allOf(focused, band(list, 2), ring)) << "the ring goes all round";
            EXPECT_FALSE(allOf(left, band(list, 1), ring)) << "no ring without the focus";
            const QRegion marked = changed & mark;
            EXPECT_TRUE(allOf(focused, marked, ink));
            EXPECT_GE(pixelCount(marked) * 5, pixelCount(mark) * 2) << "dotted around the whole row";

            press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), list);
            EXPECT_EQ(grabAround(list), focused) << "the same again with the focus back";
        }
    }
}
