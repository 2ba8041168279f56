// The about box among the program's windows: a dialog with no menu bar of its
// own, whose picture fills it, and in which the program's commands still
// answer their keys.
#include "CommandFixture.h"

#include "app/AboutDialog.h"
#include "app/BackdropCanvas.h"
#include "sentence_window/SentenceWindow.h"

#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

TEST_F(CommandTest, AboutBoxShowsNoMenuBarOverItsPictureAndCloseByKeyStillWorks)
{
    startUp();
    SentenceWindow *sentence = SentenceWindow::existing();
    QPointer<AboutDialog> about = AboutDialog::instance();
    bringToFront(about);

    EXPECT_FALSE(about->findChild<QMenuBar *>());
    const auto *picture = about->findChild<BackdropCanvas *>(QStringLiteral("Content"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 484, 238)) << "the picture starts at the top";
    EXPECT_EQ(about->size(), QSize(484, 238));
    EXPECT_EQ(about->OKButton()->mapTo(about, QPoint(0, 0)), QPoint(186, 175));

    // The teacher has closed the sentence window (it only hides): the box is
    // the one window shown. "Schließen" by its key closes it, and with no
    // window left to show the program ends.
    sentence->close();
    ASSERT_FALSE(sentence->isVisible());
    ASSERT_TRUE(quitCodes.isEmpty());
    bringToFront(about);
    QTest::keyClick(about, Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(about.isNull()) << "Ctrl+W closed the about box";
    EXPECT_EQ(quitCodes, QList<int>{0});
}
