#pragma once

#include "app/ShellFixture.h"
#include "conduct/HeadRatingWindow.h"

#include <QString>
#include <QTest>

// The program started on a copy of the German sample database, with scripted
// dialogs and a private home folder. Edited weights and criterion texts go
// into the copy, never into the sample itself.
class HeadRatingTest : public ShellTest {
protected:
    // Starts the program (sentence window shown) on the sample copy.
    void startOnSample(bool useDu = false);
    // "Neuer Schüler (Kopfnoten)": the window it opened, in front.
    HeadRatingWindow *newStudent();

    template <typename Control> static Control *control(HeadRatingWindow *window, const char *name);

    QString databasePath;
};

template <typename Control> Control *HeadRatingTest::control(HeadRatingWindow *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}
