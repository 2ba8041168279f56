// Every window and dialog of the program, opened as the program opens it and
// walked control by control: each control a teacher can use tells the
// desktop's screen reader what it is, what it holds, and Tab reaches it in
// the order the window is read.
#include "../conduct/HeadRatingFixture.h"

#include "app/AboutDialog.h"
#include "app/Menu.h"
#include "app/MessageDialog.h"
#include "app/OKDialog.h"
#include "app/WaitMessagesWindow.h"
#include "conduct/HeadRatingWindow.h"
#include "prefs_dialog/FirstLaunchChooser.h"
#include "prefs_dialog/PrefsDialog.h"
#include "printing/PrintSentencesWindow.h"
#include "sentence_window/SentenceWindow.h"
#include "sentence_window/SentenceWindowControls.h"
#include "update/UpdateCheckDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A control the teacher can use in the window as it stands: shown, and
// reached by the keyboard or clicked.
bool usable(QWidget *control, QWidget *window)
{
    return control->window() == window && control->isVisibleTo(window) &&
           (control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(control));
}

// What the screen reader says the control is. On this desktop a pop-up menu
// gives the item it shows as its name; what the menu is for then comes from
// the label related to it, or from a name given to it.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return QString();
    const QString name = accessible->text(QAccessible::Name);
    if (name.isEmpty() || name != accessible->text(QAccessible::Value))
        return name;
    for (const auto &[other, relation] : accessible->relations(QAccessible::Label)) {
        const auto *label = qobject_cast<const QLabel *>(other->object());
        if (label && label->buddy() == control)
            return label->text();
    }
    return control->accessibleName();
}

// The state a checkable control tells, else the value it reads out.
QString spokenValue(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return QString();
    if (accessible->state().checkable)
        return accessible->state().checked ? QStringLiteral("checked") : QStringLiteral("not checked");
    return accessible->text(QAccessible::Value);
}

// A part of a control without a name of its own (an arrow of a stepper, the
// tab bar of a tab panel, a button of a message box) goes by the name of
// the control it belongs to.
QString keyOf(QWidget *control)
{
    return control->objectName().isEmpty() && control->parentWidget() ? control->parentWidget()->objectName()
                                                                      : control->objectName();
}

// One control as the screen reader reads it.
struct Spoken {
    QString key;
    QAccessible::Role role;
    QString name;
    QString value;
};

std::string text(const Spoken &spoken)
{
    const char *role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(spoken.role);
    return QStringLiteral("%1: %2 \"%3\" = \"%4\"")
        .arg(spoken.key, QLatin1String(role ? role : "?"), spoken.name, spoken.value)
        .toStdString();
}

Spoken spoken(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return {keyOf(control), accessible ? accessible->role() : QAccessible::NoRole, spokenName(control),
            spokenValue(control)};
}

std::vector<std::string> texts(const std::vector<Spoken> &list)
{
    std::vector<std::string> result;
    for (const Spoken &s : list)
        result.push_back(text(s));
    return result;
}

// The control of `window` that the row stands for: its key and its name
// (which tells apart the unnamed parts of one control).
QWidget *find(QWidget &window, const Spoken &row)
{
    if (keyOf(&window) == row.key)
        return &window;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (keyOf(control) == row.key && spokenName(control) == row.name)
            return control;
    }
    return nullptr;
}

// Every widget of `window`, the window itself first, shown or not.
QList<QWidget *> widgetsOf(QWidget *window)
{
    return QList<QWidget *>{window} + window->findChildren<QWidget *>();
}

class AccessibleNamesTest : public HeadRatingTest {
protected:
    // Checks the usable controls of `window` as it stands and adds them to
    // `checked`.
    static void checkControls(QWidget &window, QSet<QWidget *> &checked)
    {
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (checked.contains(control) || !usable(control, &window))
                continue;
            checked.insert(control);
            // A part of a control (an arrow of a stepper) has no name of its own.
            const QString name =
                control->objectName().isEmpty() ? control->parentWidget()->objectName() : control->objectName();
            SCOPED_TRACE(QStringLiteral("%1 (%2)")
                             .arg(name, QString::fromLatin1(control->metaObject()->className()))
                             .toStdString());
            EXPECT_FALSE(spokenName(control).isEmpty());
            // A blank or a line break that places a caption on the screen is
            // not said.
            EXPECT_EQ(spokenName(control), spokenName(control).trimmed());
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            if (!control->toolTip().isEmpty()) {
                EXPECT_EQ(accessible->text(QAccessible::Description), control->toolTip());
            }
        }
    }

    // The controls the focus goes to under real Tab presses from `first`
    // on, up to the one before it comes back to `first`.
    static QList<QWidget *> tabWalk(QWidget *first)
    {
        QList<QWidget *> walk;
        QWidget *window = first->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        first->setFocus(Qt::TabFocusReason);
        QWidget *focused = QApplication::focusWidget();
        for (int i = 0; i < 50 && focused; ++i) {
            walk << focused;
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            if (focused == first)
                break;
        }
        return walk;
    }

    // Opens the sentence window (as start-up does) with `page` in front.
    static QWidget *sentenceWindowPage(int page)
    {
        SentenceWindow *window = SentenceWindow::instance();
        window->TabPanel1()->setValue(page);
        return window;
    }
};

TEST_F(AccessibleNamesTest, EveryUsableControlOfEveryWindowAndDialogHasAName)
{
    app->_ApplicationAddMenuHandlers();
    startUp();
    using Check = std::function<void(QWidget &)>;
    const MessageDialogRequest question{QStringLiteral("Änderungen sichern?"), QStringLiteral("Erklärung"),
                                        QStringLiteral("Sichern"), QStringLiteral("Nicht sichern"),
                                        QStringLiteral("Abbrechen")};
    // Each window as the program builds and shows it; `controls` counts the
    // usable controls, so that a walk that misses a page or a dialog shows.
    struct Window {
        const char *name;
        int controls;
        std::function<void(const Check &)> open;
    } const windows[] = {
        {"SentenceWindow", 25,
         [](const Check &check) {
             SentenceWindow *window = SentenceWindow::instance();
             for (int page = 0; page < 5; ++page) {
                 window->TabPanel1()->setValue(page);
                 check(*window);
             }
         }},
        {"HeadRatingWindow", 5,
         [this](const Check &check) {
             Menu().dispatch(QStringLiteral("kFileMenuSNew"));
             auto *window = qobject_cast<HeadRatingWindow *>(app->Window(0));
             ASSERT_NE(window, nullptr);
             check(*window);
         }},
        {"PrintSentencesWindow", 6, [](const Check &check) { check(*PrintSentencesWindow::instance()); }},
        {"PrefsDialog", 7,
         [](const Check &check) {
             Menu().dispatch(QStringLiteral("EditPrefsMenuItem"));
             ASSERT_NE(PrefsDialog::existing(), nullptr);
             check(*PrefsDialog::existing());
         }},
        // As the update check gets it: before its content, the download
        // button shows too.
        {"UpdateCheckDialog", 3,
         [](const Check &check) {
             const QPointer<UpdateCheckDialog> dialog = UpdateCheckDialog::instance();
             check(*dialog);
             delete dialog.data();
         }},
        {"AboutDialog", 2,
         [](const Check &check) {
             Menu().dispatch(QStringLiteral("AboutMenuItem"));
             check(*AboutDialog::instance());
         }},
        {"FirstLaunchChooser", 3,
         [](const Check &check) {
             FirstLaunchChooser chooser;
             check(chooser);
         }},
        {"OKDialog", 2,
         [](const Check &check) {
             OKDialog dialog;
             dialog.InitOKDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
             check(dialog);
         }},
        {"OKSheetDialog", 2,
         [](const Check &check) {
             OKSheetDialog sheet(QStringLiteral("Kopf"), QStringLiteral("Text"), QString(), nullptr);
             check(sheet);
         }},
        {"MessageDialog", 5,
         [&question](const Check &check) {
             MessageDialog dialog(question, nullptr);
             check(dialog);
         }},
        {"WaitMessagesWindow", 0, [](const Check &check) { check(*WaitMessagesWindow::instance()); }},
    };
    for (const Window &window : windows) {
        SCOPED_TRACE(window.name);
        QSet<QWidget *> checked;
        window.open([&checked](QWidget &shown) { checkControls(shown, checked); });
        EXPECT_EQ(checked.size(), window.controls);
        settle();
    }
}

// The table of what the screen reader reads, window by window: the window
// itself, then every control that Tab reaches, in the order it reaches them
// from the first, then the usable controls off the Tab path and parts worth
// naming. A control that drops out of the Tab chain, changes its role, its
// name or what it tells, or a new usable control, fails it.
TEST_F(AccessibleNamesTest, EveryWindowAndDialogReadsItsControlsInTabOrder)
{
    app->_ApplicationAddMenuHandlers();
    startUp();
    using R = QAccessible::Role;
    const MessageDialogRequest question{QStringLiteral("Änderungen sichern?"), QStringLiteral("Erklärung"),
                                        QStringLiteral("Sichern"), QStringLiteral("Nicht sichern"),
                                        QStringLiteral("Abbrechen")};
    std::unique_ptr<QWidget> owned;
    const auto shown = [&owned](QWidget *dialog) {
        owned.reset(dialog);
        dialog->show();
        return dialog;
    };
    struct View {
        const char *name;
        std::function<QWidget *()> open;
        std::vector<Spoken> tabOrder;
        std::vector<Spoken> others;
    };
    // The sentence window reads its student fields and actions, the tab of
    // the page in front, the page, and the hand-over button at its foot.
    const auto sentencePage = [](const QString &tab, const std::vector<Spoken> &page) {
        std::vector<Spoken> rows = {
            {"PrenameEditField", R::EditableText, "Vorname", ""},
            {"SexPopupMenu", R::ComboBox, "Geschlecht:", "m"},
            {"ClassesPopupMenu", R::ComboBox, "Klasse:", "1"},
            {"ActionsButton", R::ButtonMenu, "Menü mit Sonderfunktionen", ""},
            {"TabPanel1", R::PageTabList, tab, ""},
        };
        rows.insert(rows.end(), page.begin(), page.end());
        rows.push_back({"TransferNumListButton", R::Button, "Übernehmen", ""});
        return rows;
    };
    const Spoken sentenceWindow = {"SentenceWindow", R::Window, "Kelvaro - Satzbausteine", ""};
    const Spoken webAddress = {"BevelButton1", R::Button, "www.quorvel.example", ""};
    const std::vector<View> views = {
        {"SentenceWindow, Satzliste",
         [] { return sentenceWindowPage(0); },
         sentencePage("Satzliste",
                      {
                          {"SuperCatListBox", R::List, "Kategorien", "Kategorien"},
                          {"MainCatListBox", R::List, "Kriterien", "Kriterien"},
                          {"SubCatListBox", R::List, "Unterkriterien", "Unterkriterien"},
                          {"SubCatSectionListBox", R::List, "Stufen", "Stufen"},
                          {"SentenceListBox", R::List, "Sätze", "Sätze"},
                          {"SentenceFromListField", R::EditableText, "Übernahme-Text", ""},
                          {"CollectButton", R::CheckBox, "Text sammeln (\"Sammelbox\")", "not checked"},
                          {"TrashcanButton", R::Button, "Sammelbox löschen", ""},
                      }),
         {sentenceWindow}},
        {"SentenceWindow, Nummerneingabe",
         [] { return sentenceWindowPage(1); },
         sentencePage("Nummerneingabe",
                      {
                          {"CatNoEditField", R::EditableText, "Satznummer", ""},
                          {"SubNoEditField", R::EditableText, "Zeilennummer", ""},
                          {"LittleArrows1", R::Button, "Zeilennummer erhöhen", ""},
                          {"LittleArrows1", R::Button, "Zeilennummer verringern", ""},
                          {"SentenceEditField", R::EditableText, "Übernahme-Text", ""},
                      }),
         {sentenceWindow}},
        {"SentenceWindow, Nummernliste",
         [] { return sentenceWindowPage(2); },
         sentencePage("Nummernliste", {{"NumListEditField", R::EditableText, "Nummernliste", " "}}),
         {sentenceWindow}},
        {"SentenceWindow, Orientierungsentwurf",
         [] { return sentenceWindowPage(3); },
         sentencePage("Orientierungsentwurf",
                      {{"OrientingListBox", R::Tree, "Orientierungsentwurf", "Orientierungsentwurf"}}),
         {sentenceWindow}},
        {"SentenceWindow, Standardisierte Form",
         [] { return sentenceWindowPage(4); },
         sentencePage("Standardisierte Form",
                      {
                          {"StdCategoriesPopupMenu", R::ComboBox, "Kriterium", ""},
                          {"StandardSentencesListBox", R::List, "Standardisierte Form", "Standardisierte Form"},
                          {"StandardAppendicesListBox", R::List, "Standardisierte Form mit Ergänzung (optional)",
                           "Standardisierte Form mit Ergänzung (optional)"},
                          {"CompleteStdSentenceEditField", R::EditableText, "Übernahme-Text", ""},
                      }),
         {sentenceWindow}},
        // Shown by the build of the orienting draft; shown again, it says the
        // message set last.
        {"WaitMessagesWindow",
         [] {
             sentenceWindowPage(3);
             WaitMessagesWindow::instance()->Show();
             return WaitMessagesWindow::instance();
         },
         {},
         {
             {"WaitMessagesWindow", R::Notification, "Die Liste wird aufgebaut...", ""},
             {"ProgressWheel1", R::Animation, "Bitte warten...", ""},
         }},
        {"HeadRatingWindow",
         [this] {
             Menu().dispatch(QStringLiteral("kFileMenuSNew"));
             return app->Window(0);
         },
         {
             {"PrenameEditField", R::EditableText, "Vorname", ""},
             {"NameEditField", R::EditableText, "Nachname", ""},
             {"SexPopupMenu", R::ComboBox, "Geschlecht:", "m"},
             {"KatListBox", R::Tree, "Kriterien", "Kriterien"},
             {"TransferNumListButton", R::Button, "Übernehmen", ""},
         },
         {{"HeadRatingWindow", R::Window, "Kelvaro - Kopfnoten", ""}}},
        {"PrintSentencesWindow",
         [] { return PrintSentencesWindow::instance(); },
         {
             {"CatListBox", R::Tree, "Satzbereiche", "Satzbereiche"},
             {"PushButton2", R::Button, "Alles", ""},
             {"PushButton1", R::Button, "Nichts", ""},
             {"CancelButton", R::Button, "Abbrechen", ""},
             {"BevelButton1", R::Button, "Mehr Info...", ""},
             {"PrintButton", R::Button, "Drucken", ""},
         },
         {{"PrintSentencesWindow", R::Dialog, "Satzlistendruck", ""}}},
        {"PrefsDialog",
         [] {
             Menu().dispatch(QStringLiteral("EditPrefsMenuItem"));
             return PrefsDialog::existing();
         },
         {
             {"SelectDBButton", R::Button, "Auswahl", ""},
             {"Canvas1", R::Button, "Ordner der Datenbank öffnen", ""},
             {"FontPopupMenu", R::ComboBox, "Schrift für Satzliste:", "System"},
             {"FSizePopupMenu", R::ComboBox, "Schriftgröße für Satzliste", "13"},
             {"UseDuCheckBox", R::CheckBox, "\"Du-Form\"", "not checked"},
             {"CancelButton", R::Button, "Abbrechen", ""},
             {"SaveButton", R::Button, "Sichern", ""},
         },
         {{"PrefsDialog", R::Dialog, "Voreinstellungen", ""}}},
        // As the update check gets it: before its content, the download
        // button shows too.
        {"UpdateCheckDialog",
         [&shown] { return shown(UpdateCheckDialog::instance()); },
         {
             {"DownloadButton", R::Button, "Download", ""},
             {"CloseWindowButton", R::Button, "Schließen", ""},
             webAddress,
         },
         {{"UpdateCheckDialog", R::Dialog, "Aktualisierungen", ""}}},
        {"AboutDialog",
         [] {
             Menu().dispatch(QStringLiteral("AboutMenuItem"));
             return AboutDialog::instance();
         },
         {
             {"OKButton", R::Button, "OK", ""},
             {"BevelButton1", R::Button, "© Quorvel Software · www.quorvel.example", ""},
         },
         {{"AboutDialog", R::Dialog, "Über dieses Programm...", ""}}},
        // The countries are one stop for Tab, the one chosen; the other is
        // reached by the arrow keys.
        {"FirstLaunchChooser",
         [&shown] { return shown(new FirstLaunchChooser); },
         {
             {"DoneButton", R::Button, "Weiter", ""},
             {"Segment0", R::RadioButton, "Deutschland", "checked"},
         },
         {
             {"FirstLaunchChooser", R::Dialog, "Willkommen beim ...", ""},
             {"Segment1", R::RadioButton, "Schweiz", "not checked"},
             {"CountrySegmentedButton", R::Grouping, "Voreinstellungen für welches Land?", ""},
         }},
        {"OKDialog",
         [&shown] {
             auto *dialog = new OKDialog;
             dialog->InitOKDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString());
             return shown(dialog);
         },
         {{"OKButton", R::Button, "OK", ""}, webAddress},
         {{"OKDialog", R::Dialog, "Kelvaro", ""}}},
        {"OKSheetDialog",
         [&shown] {
             return shown(new OKSheetDialog(QStringLiteral("Kopf"), QStringLiteral("Text"), QString(), nullptr));
         },
         {{"OKButton", R::Button, "OK", ""}, webAddress},
         {{"OKSheetDialog", R::Dialog, "Kelvaro", ""}}},
        // Qt's message box says its message as its value; its texts can be
        // selected with the mouse.
        {"MessageDialog",
         [&shown, &question] { return shown(new MessageDialog(question, nullptr)); },
         {
             {"qt_msgbox_buttonbox", R::Button, "Sichern", ""},
             {"qt_msgbox_buttonbox", R::Button, "Nicht sichern", ""},
             {"qt_msgbox_buttonbox", R::Button, "Abbrechen", ""},
         },
         {
             {"MessageDialog", R::AlertMessage, "", "Änderungen sichern?"},
             {"qt_msgbox_label", R::StaticText, "Änderungen sichern?", ""},
             {"qt_msgbox_informativelabel", R::StaticText, "Erklärung", ""},
         }},
    };
    for (const View &view : views) {
        SCOPED_TRACE(view.name);
        QWidget *window = view.open();
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents();

        QList<QWidget *> onTabPath;
        if (!view.tabOrder.empty()) {
            QWidget *first = find(*window, view.tabOrder.front());
            ASSERT_NE(first, nullptr) << text(view.tabOrder.front());
            onTabPath = tabWalk(first);
        }
        std::vector<Spoken> walked;
        for (QWidget *control : std::as_const(onTabPath))
            walked.push_back(spoken(control));
        EXPECT_EQ(texts(walked), texts(view.tabOrder));

        // The window, the usable controls Tab passes by, and the parts the
        // table names.
        std::vector<Spoken> others = {spoken(window)};
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (usable(control, window) && !onTabPath.contains(control))
                others.push_back(spoken(control));
        }
        for (const Spoken &row : view.others) {
            QWidget *part = find(*window, row);
            if (part && part != window && !usable(part, window))
                others.push_back(spoken(part));
        }
        EXPECT_EQ(texts(others), texts(view.others));
        // Out of the way of the next window's focus, as its user would: the
        // sentence window stays for its next page, the wait window is only
        // ever hidden, the others are closed.
        if (window == WaitMessagesWindow::instance())
            WaitMessagesWindow::instance()->Hide();
        else if (window != SentenceWindow::existing() && window != owned.get())
            window->close();
        owned.reset();
        settle();
    }
}

// Both main windows through the states that change what they show: no name
// the screen reader reads there, of a window or of any widget in it, starts
// or ends with a blank or a line break, the status lines' whatever they say
// (" -" before the first hand-over); a label's name follows its text. What
// the screen shows keeps its blanks.
TEST_F(AccessibleNamesTest, NoNameInTheMainWindowsStartsOrEndsWithABlank)
{
    startOnSample();
    SentenceWindow *sentence = SentenceWindow::existing();
    ASSERT_NE(sentence, nullptr);
    HeadRatingWindow *conduct = nullptr;
    const QString document = folder.filePath(QStringLiteral("Lena.kvkopfnoten"));
    const auto handOver = [this](QWidget *window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_EQ(app->Window(0), window);
        app->TransferSentence(QStringLiteral("Anna hilft gern."));
    };
    // The notice goes as the window's timer ends it, the timer shortened.
    const auto noticeWithdrawn = [](QWidget *window) {
        auto *status = window->findChild<QLabel *>(QStringLiteral("TargetProcNameField"));
        window->findChild<QTimer *>(QStringLiteral("ClipReadyTimer"))->setInterval(1);
        ASSERT_TRUE(QTest::qWaitFor([status] { return status->text().isEmpty(); }, 5000));
    };
    const struct {
        const char *state;
        std::function<void()> reach;
    } states[] = {
        {"sentence window opened", [] {}},
        {"target program chosen",
         [this] {
             ui.openFileAnswers.enqueue(QStringLiteral("/opt/office/program/swriter"));
             ASSERT_TRUE(app->SelectTargetApp());
         }},
        {"handed over from the sentence window", [&] { handOver(sentence); }},
        {"its notice withdrawn", [&] { noticeWithdrawn(sentence); }},
        {"new student",
         [&] {
             conduct = newStudent();
             ASSERT_NE(conduct, nullptr);
         }},
        {"criterion rated, unsaved",
         [&] {
             // The first sub-category opened: its first criterion below it.
             KopfnotenListBox *list = conduct->KatListBox();
             list->setExpanded(1, true);
             clickRating(list, 2, 4);
             ASSERT_TRUE(conduct->dirty);
         }},
        {"saved",
         [&] {
             ui.saveFileAnswers.enqueue(document);
             Menu().dispatch(QStringLiteral("kFileMenuSchuelersichern"));
             ASSERT_FALSE(conduct->dirty);
         }},
        {"handed over from the conduct-grade window", [&] { handOver(conduct); }},
        {"its notice withdrawn", [&] { noticeWithdrawn(conduct); }},
        {"saved student opened again",
         [&] {
             conduct->close();
             settle();
             app->Event_OpenDocument(document);
             conduct = qobject_cast<HeadRatingWindow *>(app->Window(0));
             ASSERT_NE(conduct, nullptr);
         }},
    };
    for (const auto &step : states) {
        SCOPED_TRACE(step.state);
        step.reach();
        if (HasFatalFailure())
            return;
        QList<QWidget *> windows = {sentence};
        if (conduct)
            windows << conduct;
        for (QWidget *window : windows) {
            for (QWidget *widget : widgetsOf(window)) {
                SCOPED_TRACE(QStringLiteral("%1 (%2) in %3")
                                 .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                                      window->objectName())
                                 .toStdString());
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
                ASSERT_NE(accessible, nullptr);
                const QString name = accessible->text(QAccessible::Name);
                EXPECT_EQ(name.toStdString(), name.trimmed().toStdString());
                if (const auto *label = qobject_cast<QLabel *>(widget)) {
                    EXPECT_EQ(name.toStdString(), label->text().trimmed().toStdString());
                }
            }
        }
    }
}

} // namespace
