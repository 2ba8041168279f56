/*
 * Helpers that drive the program through its menu and through simulated mouse and key input on
 * KopfnotenListBox cells, then read results back from the list or from the database file.
 * startOnSample has to run first. It copies the sample, points the saved preferences at the copy,
 * opens the program and sets databasePath, which storedCriterion later reads. The cell helpers
 * find positions through cellRect and send events to the list's viewport. Column 3 holds the
 * rating cells.
 */
#include "HeadRatingFixture.h"

#include "app/Menu.h"
#include "app/PreferencesStore.h"
#include "conduct/HeadRatingWindow.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/SentenceDatabase.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

void HeadRatingTest::startOnSample(bool useDu)
{
    const QString sample =
        QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
    databasePath = folder.filePath(QStringLiteral("Kopfnoten-Test.rbd"));
    ASSERT_TRUE(QFile::copy(sample, databasePath)) << sample.toStdString();
    // QFile::copy carries over the source's permissions, so the copy is made owner-writable here
    // to let the program save edits into it.
    QFile::setPermissions(databasePath, QFile::ReadOwner | QFile::WriteOwner);
    PreferencesClass prefs;
    prefs.SetSentencesDBName(databasePath);
    prefs.SetUseDu(useDu);
    // The preferences are written before Event_Open, so the program opens the copy with the chosen
    // du setting.
    ASSERT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, VersionInfo()));
    app->_ApplicationAddMenuHandlers();
    app->Event_Open();
    settle();
    ASSERT_TRUE(app->pSentenceDB && app->pSentenceDB->isConnected());
}

HeadRatingWindow *HeadRatingTest::newStudent()
{
    // Window 0 is taken as the window the menu command just opened. If it is not a
    // HeadRatingWindow, the test fails and null is returned.
    EXPECT_TRUE(Menu().dispatch(QStringLiteral("kFileMenuSNew")));
    auto *window = qobject_cast<HeadRatingWindow *>(app->Window(0));
    EXPECT_TRUE(window);
    return window;
}

qint64 HeadRatingTest::rowOf(const KopfnotenListBox *list, const QString &text)
{
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (list->Cell(row, 0) == text)
            return row;
    }
    // ADD_FAILURE lets the test go on, so the caller gets -1 rather than an abort.
    ADD_FAILURE() << "no row " << text.toStdString();
    return -1;
}

QStringList HeadRatingTest::columnTexts(const KopfnotenListBox *list, int column)
{
    QStringList texts;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        texts << list->Cell(row, column);
    return texts;
}

void HeadRatingTest::clickRow(KopfnotenListBox *list, qint64 row, Qt::KeyboardModifiers modifiers)
{
    const QRect cell = list->cellRect(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

void HeadRatingTest::selectRows(KopfnotenListBox *list, const QList<qint64> &rows)
{
    // Selection is cleared first, so the ctrl-clicks toggle from an empty set and leave exactly
    // the given rows selected.
    list->clearSelection();
    for (qint64 row : rows)
        clickRow(list, row, Qt::ControlModifier);
}

void HeadRatingTest::clickRating(KopfnotenListBox *list, qint64 row, int rating)
{
    // The segments are as wide as the last paint made them.
    list->window()->grab();
    const auto *cell = dynamic_cast<const RatingCell *>(list->cellObject(row, 3).get());
    ASSERT_TRUE(cell) << "row " << row;
    const int segment = int(cell->pSegmentWidth);
    ASSERT_GT(segment, 0);
    const QRect rect = list->cellRect(row, 3);
    // For example, with a segment width of 20 and rating 2, x is 3 + 40 + 10 = 53 from the cell's
    // left edge, the middle of the third segment.
    const QPoint at = rect.topLeft() + QPoint(3 + rating * segment + segment / 2, rect.height() / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

bool HeadRatingTest::typeIntoCell(KopfnotenListBox *list, qint64 row, int column, const QString &text)
{
    const QModelIndex index = list->indexAt(list->cellRect(row, column).center());
    list->setCurrentIndex(index);
    // Opens the editor directly through the view's public edit(index), without any click.
    static_cast<QAbstractItemView *>(list)->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(list->indexWidget(index));
    if (!editor)
        return false;
    // Ctrl+A selects the old text so typing replaces it. For empty text, Backspace removes the
    // selection instead.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes away only with the deferred deletes.
    settle();
    return true;
}

QLineEdit *HeadRatingTest::openEditor(KopfnotenListBox *list, qint64 row, int column)
{
    const QPoint at = list->cellRect(row, column).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The first click makes the cell current, and the double-click then opens its editor.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return qobject_cast<QLineEdit *>(list->indexWidget(list->indexAt(at)));
}

double HeadRatingTest::shownRating(const KopfnotenListBox *list, qint64 row)
{
    const CustomCellRef cell = list->cellObject(row, 3);
    // Criterion rows carry a RatingCell and category rows a RatingResultCell. Any other cell fails
    // the test and returns -1.
    if (const auto *criterion = dynamic_cast<const RatingCell *>(cell.get()))
        return criterion->rating;
    if (const auto *category = dynamic_cast<const RatingResultCell *>(cell.get()))
        return category->value;
    ADD_FAILURE() << "no rating cell in row " << row;
    return -1;
}

QString HeadRatingTest::storedCriterion(const QString &column, qint64 group) const
{
    // A separate connection reads what the file holds rather than what the program keeps in
    // memory.
    SentenceDatabase file;
    file.DatabaseFile = databasePath;
    file.EncryptionKey = DatabaseCredentials::EncryptionKey;
    EXPECT_TRUE(file.Connect());
    const auto rows = file.SQLSelect(
        QStringLiteral("SELECT %1 FROM Kopfnotensaetze WHERE Satzgruppennr = ? AND Satznr = 0").arg(column), {group});
    // With no result or no matching row, an empty string comes back.
    return rows ? rows->columnTexts(column).value(0) : QString();
}
