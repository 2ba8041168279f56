/*
 * Starts the program against a German phrasing database built in a temporary folder and writes the
 * preferences it reads at start-up, then drives the sentence window's lists with real mouse
 * events. open() has to run before the row helpers are used on window. restart() deletes every
 * window and the App, then makes a new App wired to record its quit codes, so a test can call
 * open() again on the same database file.
 */
#include "SentenceWindowFixture.h"

#include "app/PreferencesStore.h"
#include "phrasing/PhrasingFixtures.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

SentenceWindow *SentenceWindowTest::open(qint64 lastClass, bool useDu)
{
    // The database is built only on the first open. Later opens, including those after restart(),
    // reuse the file with every edit already stored in it.
    if (databasePath.isEmpty()) {
        // The build's own messages go to a separate FakeUiServices, so they never show up in the
        // ui that tests check.
        FakeUiServices quiet;
        databasePath = PhrasingFixtures::buildGerman(folder.path(), quiet);
    }
    PreferencesClass prefs;
    prefs.SetSentencesDBName(databasePath);
    prefs.SetLastClass(lastClass);
    prefs.SetUseDu(useDu);
    EXPECT_TRUE(PreferencesStore::SavePrefs(home.path(), prefs, VersionInfo()));
    app->Event_Open();
    settle();
    window = SentenceWindow::existing();
    EXPECT_TRUE(window);
    return window;
}

void SentenceWindowTest::restart()
{
    settle();
    // The loop ends only once App::Window(0) returns null.
    while (QWidget *w = app->Window(0))
        delete w;
    app.reset();
    settle();
    app = std::make_unique<class App>(ui);
    // Each quitRequested signal of the new App appends its exit code to quitCodes, where tests
    // read it.
    QObject::connect(app.get(), &App::quitRequested, app.get(), [this](int exitCode) { quitCodes << exitCode; });
    window = nullptr;
}

QStringList SentenceWindowTest::rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

int SentenceWindowTest::selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SentenceWindowTest::clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers)
{
    QListWidgetItem *item = list->item(row);
    ASSERT_TRUE(item) << "row " << row;
    // Scrolling first keeps the row inside the viewport, so the click at its visual centre hits
    // it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

void SentenceWindowTest::doubleClickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    ASSERT_TRUE(item) << "row " << row;
    const QPoint centre = list->visualItemRect(item).center();
    // The first click of a double-click selects the row, as a click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void SentenceWindowTest::clickRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // Clicks the first row whose text matches exactly. A missing text fails the test instead of
    // clicking.
    clickRow(list, list->row(found.first()));
}
