#pragma once

#include "app/UiServices.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

// Answers every dialog from a script and records what was shown, so that no
// test ever blocks in a modal loop. An unscripted file dialog is cancelled and
// an unscripted question is answered with its cancel button (-1), or with the
// action button (1) when it has no cancel button.
class FakeUiServices : public UiServices {
public:
    struct OKDialogCall {
        QString header;
        QString text;
        QString caption;
        bool sheet = false;
    };

    // Scripted answers, consumed in order.
    QQueue<QString> openFileAnswers; // empty string = cancel
    QQueue<QString> saveFileAnswers;
    QQueue<int> messageDialogAnswers;
    // Runs while a message dialog is up, before its scripted answer is
    // given: lets a test play what the shown dialog does to the program
    // (see actAsModalWindow).
    std::function<void(const MessageDialogRequest &)> whileMessageDialog;

    // What the program showed.
    QStringList msgBoxes;
    QList<OKDialogCall> okDialogs;
    QList<MessageDialogRequest> messageDialogs;
    QList<FileDialogRequest> openFileRequests;
    QList<FileDialogRequest> saveFileRequests;
    QStringList openedUrls;
    int beeps = 0;
    int firstLaunchChoosers = 0;
    // Plays the user's part in the first-launch chooser (pick a country and
    // press "Weiter"); without it the chooser closes with nothing changed.
    std::function<void()> firstLaunchChooserAnswer;
    // Runs while an open dialog is up, before its scripted answer is given:
    // lets a test look at the program's state at that moment.
    std::function<void(const FileDialogRequest &)> whileOpenFileDialog;
    // Plays the user's part in the printer dialog: sets the printer up (for
    // example to a PDF file) and answers whether the dialog was confirmed.
    // Without it the dialog is cancelled.
    std::function<bool(QPrinter &)> printDialogAnswer;
    int printDialogs = 0;
    // The object names of the modal dialogs shown, in order.
    QStringList modalDialogs;
    // Plays the user's part while a modal dialog is up (it is shown, not
    // blocking): look at it, click its buttons, close it. A dialog still open
    // afterwards is closed, as its user would in the end. A dialog that
    // deletes itself on close may be gone once it is closed: hold it by a
    // QPointer. One that the program only hid is not deleted by the fake.
    std::function<void(QDialog &)> whileModalDialog;

    // Does to the program what a real modal window does while it is up: it
    // takes the activation and the focus from the window in front, and its
    // own event loop runs, in which the objects whose deletion was deferred
    // are deleted. When it closes, the window active before is active again.
    void actAsModalWindow();

    void msgBox(const QString &text) override;
    void showOKDialog(const QString &header, const QString &text, const QString &caption) override;
    void showOKSheetDialog(const QString &header, const QString &text, const QString &caption) override;
    int showMessageDialog(const MessageDialogRequest &request) override;
    QString chooseOpenFile(const FileDialogRequest &request) override;
    QString chooseSaveFile(const FileDialogRequest &request) override;
    void showModal(QDialog &dialog) override;
    void beep() override;
    void openUrl(const QString &url) override;
    void showFirstLaunchChooser() override;
    bool showPrintDialog(QPrinter &printer) override;
};
