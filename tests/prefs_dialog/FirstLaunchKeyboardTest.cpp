// The country chooser of a first start, worked with the keyboard alone: the
// two countries are one stop for Tab, the arrow keys move the choice, and
// Return goes on as "Weiter" does.
#include "app/ShellFixture.h"

#include "prefs_dialog/FirstLaunchChooser.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString Germany = QStringLiteral("Zuveruzirodereruzed2010.rbd");
const QString Switzerland = QStringLiteral("Zuveruzirodereruzed2010-Schweiz.rbd");

class FirstLaunchKeyboardTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app->pPrefs = std::make_unique<PreferencesClass>();
        app->pPrefs->SetSentencesDBName(QStringLiteral("/srv/schule/alt.rbd"));
    }

    // The chooser as start-up shows it, in front with the focus where it
    // starts.
    static void show(FirstLaunchChooser &chooser)
    {
        chooser.show();
        QApplication::setActiveWindow(&chooser);
        ASSERT_EQ(QApplication::focusWidget(), chooser.DoneButton());
    }

    // A key pressed on whatever has the focus.
    static void press(Qt::Key key)
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }
};

TEST_F(FirstLaunchKeyboardTest, TabArrowsAndReturnChooseTheCountryAndGoOn)
{
    struct Case {
        const char *name;
        QList<Qt::Key> keys;
        const QString &database;
    };
    const Case cases[] = {
        {"Return at once", {Qt::Key_Return}, Germany},
        {"Tab, Right, Return", {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Return}, Switzerland},
        {"Tab, Down, Enter", {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Enter}, Switzerland},
        {"there and back", {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, Germany},
        {"past the last country", {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, Switzerland},
        {"back to Weiter, Space", {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space}, Switzerland},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app->pPrefs->SetSentencesDBName(QStringLiteral("/srv/schule/alt.rbd"));
        FirstLaunchChooser chooser;
        show(chooser);
        for (const Qt::Key key : c.keys)
            press(key);
        EXPECT_FALSE(chooser.isVisible()) << "the last key went on";
        EXPECT_EQ(app->pPrefs->GetSentencesDBName(), c.database);
    }
}

TEST_F(FirstLaunchKeyboardTest, TheCountriesAreOneTabStopOnTheChosenOne)
{
    FirstLaunchChooser chooser;
    show(chooser);
    SegmentedButton *countries = chooser.CountrySegmentedButton();
    EXPECT_EQ(tabCycle(chooser.DoneButton()), QStringList{"Segment0"});

    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), countries->segment(1));
    EXPECT_EQ(countries->selectedIndex(), 1);
    EXPECT_TRUE(chooser.isVisible()) << "choosing does not go on";
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), u"/srv/schule/alt.rbd") << "nothing stored before Weiter";
    EXPECT_EQ(tabCycle(chooser.DoneButton()), QStringList{"Segment1"});
}

} // namespace
