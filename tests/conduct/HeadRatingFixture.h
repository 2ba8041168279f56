#pragma once

#include "app/ShellFixture.h"
#include "conduct/HeadRatingWindow.h"
#include "listbox/KopfnotenListBox.h"
#include "support/LocaleScope.h"

#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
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

    // The row whose column 0 reads `text`, -1 when none; failing the test
    // when there is none.
    static qint64 rowOf(const KopfnotenListBox *list, const QString &text);
    // Texts of column `column` of all rows.
    static QStringList columnTexts(const KopfnotenListBox *list, int column = 0);
    // A click (with modifiers) on the row's criterion text.
    static void clickRow(KopfnotenListBox *list, qint64 row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Selects exactly these rows, as ctrl-clicks of the teacher would.
    static void selectRows(KopfnotenListBox *list, const QList<qint64> &rows);
    // A click on the segment of the row's rating cell that gives `rating`.
    static void clickRating(KopfnotenListBox *list, qint64 row, int rating);
    // Opens the editor of an editable cell, replaces its text by typing
    // `text` and presses Return; false when the cell does not open.
    static bool typeIntoCell(KopfnotenListBox *list, qint64 row, int column, const QString &text);
    // A double-click on the cell, as the teacher opens its editor: the
    // editor, or null when the cell does not open.
    static QLineEdit *openEditor(KopfnotenListBox *list, qint64 row, int column);
    // The rating shown by the row's rating cell, or the row's result bar.
    static double shownRating(const KopfnotenListBox *list, qint64 row);
    // `column` of group `group`'s row with `Satznr` 0, as the database file
    // holds it: read through a connection of its own.
    QString storedCriterion(const QString &column, qint64 group) const;

    QString databasePath;
};

template <typename Control> Control *HeadRatingTest::control(HeadRatingWindow *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}
