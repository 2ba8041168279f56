// The window list: front to back, hidden windows after the visible ones.
#include "app/WindowList.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Reads the list only through count and window(i), front to back, so every order check goes
// through the list's own indexing.
QList<QWidget *> listed(const WindowList &list)
{
    QList<QWidget *> windows;
    for (int i = 0; i < list.count(); ++i)
        windows << list.window(i);
    return windows;
}

} // namespace

TEST(WindowList, ShowingBringsAWindowToTheFrontAndHiddenWindowsComeLast)
{
    WindowList list;
    auto a = std::make_unique<QWidget>();
    auto b = std::make_unique<QWidget>();
    auto c = std::make_unique<QWidget>();
    list.add(a.get());
    list.add(b.get());
    list.add(c.get());
    EXPECT_EQ(list.count(), 3) << "windows never shown count too";

    // b, shown last, is in front. c was never shown, so it counts as hidden and comes last.
    a->show();
    b->show();
    EXPECT_EQ(listed(list), (QList<QWidget *>{b.get(), a.get(), c.get()}));

    // Once hidden, b drops behind every visible window but stays ahead of c, keeping the order the
    // two were added in.
    b->hide();
    EXPECT_EQ(listed(list), (QList<QWidget *>{a.get(), b.get(), c.get()})) << "hidden ones keep their order";
    c->show();
    EXPECT_EQ(listed(list), (QList<QWidget *>{c.get(), a.get(), b.get()}));
    EXPECT_TRUE(list.anyVisible());

    b->show();
    EXPECT_EQ(list.window(0), b.get());
    // Indexes outside 0 to count - 1 give nullptr.
    EXPECT_EQ(list.window(3), nullptr);
    EXPECT_EQ(list.window(-1), nullptr);
}

TEST(WindowList, AWindowLeavesWhenItIsDestroyedOrClosesForGood)
{
    WindowList list;
    int wentAway = 0;
    QObject::connect(&list, &WindowList::windowWentAway, [&wentAway] { ++wentAway; });
    auto kept = std::make_unique<QWidget>();
    auto *destroyed = new QWidget;
    auto *closing = new QWidget;
    closing->setAttribute(Qt::WA_DeleteOnClose);
    for (QWidget *window : {kept.get(), destroyed, closing}) {
        list.add(window);
        window->show();
    }

    delete destroyed;
    EXPECT_EQ(list.count(), 2);
    // std::exchange reads the count and resets it, so each check sees only the signals of its own
    // step.
    EXPECT_GT(std::exchange(wentAway, 0), 0);
    closing->close();
    EXPECT_EQ(list.count(), 1) << "a window deleted on close leaves as it closes, not when it is deleted later";
    EXPECT_EQ(list.window(0), kept.get());
    EXPECT_GT(std::exchange(wentAway, 0), 0);
    kept->hide();
    EXPECT_FALSE(list.anyVisible());
    EXPECT_GT(wentAway, 0);
    // Closing posted a deferred delete for that window; delivering it now deletes the window
    // before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
