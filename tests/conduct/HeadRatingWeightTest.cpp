// Weights and criterion texts typed into the criteria list, as the database
// file receives them.
#include "HeadRatingFixture.h"

#include "conduct/Schueler.h"
#include "prefs_dialog/PrefsDialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

const QString Arbeit = QStringLiteral("Arbeitsverhalten");
const QString Leistung = QStringLiteral("Leistungsbereitschaft");

constexpr int TextColumn = 0;
constexpr int WeightColumn = 2;

// Replaces the editor's text by typing `keys`, as the teacher does.
void retype(QLineEdit *editor, const QString &keys)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, keys);
}

} // namespace

// The preferences close the connection the window was opened on; what the
// teacher types afterwards still has to reach the file.
TEST_F(HeadRatingTest, EditsTypedAfterThePreferencesReopenedTheDatabaseReachTheFile)
{
    startOnSample();
    HeadRatingWindow *window = newStudent();
    KopfnotenListBox *list = window->KatListBox();
    list->setExpanded(rowOf(list, Leistung), true);
    const auto opened = app->pSentenceDB;

    PrefsDialog::instance()->Show();
    settle();
    PrefsDialog *dialog = PrefsDialog::existing();
    ASSERT_TRUE(dialog);
    dialog->UseDuCheckBox()->click();
    dialog->SaveButton()->click();
    settle();
    ASSERT_NE(app->pSentenceDB, opened);
    ASSERT_FALSE(opened->isConnected()) << "the connection the window was opened on is closed";
    window->Show();

    const struct {
        int column;
        qint64 row;
        qint64 group;
        const char *databaseColumn;
        const char *typed;
    } cases[] = {
        {WeightColumn, 2, 1, "Gewicht", "3"},
        {TextColumn, 6, 5, "Satz", "nimmt Hilfe gern an"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.databaseColumn);
        QLineEdit *editor = openEditor(list, c.row, c.column);
        ASSERT_TRUE(editor);
        retype(editor, QString::fromUtf8(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(storedCriterion(QLatin1String(c.databaseColumn), c.group), QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(ui.messageDialogs.isEmpty()) << ui.messageDialogs.value(0).explanation.toStdString();
    EXPECT_DOUBLE_EQ(window->s->getGewicht(Arbeit, Leistung, QStringLiteral("1")), 3.0);
}
