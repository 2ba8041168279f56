// Every window and dialog of the program, opened as the program opens it and
// walked control by control: each control a teacher can use tells the
// desktop's screen reader what it is.
#include "ShellFixture.h"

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
#include <QLabel>
#include <QPointer>
#include <QSet>

#include <functional>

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

class AccessibleNamesTest : public ShellTest {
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
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            if (!control->toolTip().isEmpty()) {
                EXPECT_EQ(accessible->text(QAccessible::Description), control->toolTip());
            }
        }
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
        {"PrefsDialog", 6,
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

} // namespace
