#pragma once

#include <QString>
#include <QtGlobal>

class QDialog;
class QPrinter;
class QWidget;

// A three-button question: the action button answers 1, the alternate 0, the
// cancel button -1. Empty alternate or cancel captions hide those buttons.
struct MessageDialogRequest {
    QString message;
    QString explanation;
    QString actionCaption;
    QString alternateCaption;
    QString cancelCaption;
    QWidget *window = nullptr; // shown within this window when given
};

// An open or save dialog. `typeName` is a registered file-type name
// ("Zotra/SentenceDB", ...); empty offers every file.
struct FileDialogRequest {
    QString title;
    QString prompt;
    QString typeName;
    QString initialFolder;
    QString suggestedName; // save dialogs only
};

// Every modal dialog, message box, beep and browser launch of the program goes
// through this one seam, so that tests can answer them without blocking.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A plain message box with one button.
    virtual void msgBox(const QString &text) = 0;
    // The program's own message box (warning icon, bold header, web button).
    virtual void showOKDialog(const QString &header, const QString &text, const QString &caption) = 0;
    // The same box as a sheet of the front window.
    virtual void showOKSheetDialog(const QString &header, const QString &text, const QString &caption) = 0;
    // Returns 1, 0 or -1 as described at MessageDialogRequest.
    virtual int showMessageDialog(const MessageDialogRequest &request) = 0;
    // The chosen file's absolute path, or an empty string when cancelled.
    virtual QString chooseOpenFile(const FileDialogRequest &request) = 0;
    virtual QString chooseSaveFile(const FileDialogRequest &request) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QString &url) = 0;
    // The first start of a version: the user picks the country variant of
    // the phrasing database, which the chooser stores in App().pPrefs.
    // Returns when the chooser has closed. Services that cannot ask anyone
    // leave the preferences as they are, as a chooser closed untouched would.
    virtual void showFirstLaunchChooser() {}
    // The printer dialog for `printer`, attached to no window. True when the
    // user confirmed it; the printer is then set up as chosen (a printer of
    // the system, or a PDF file). Services that cannot ask anyone cancel.
    virtual bool showPrintDialog(QPrinter &printer)
    {
        Q_UNUSED(printer);
        return false;
    }
    // Shows a dialog of the program modally, with no parent window; returns
    // when it has closed. A dialog that deletes itself on close is gone then.
    // Services without windows (command-line tools) show nothing.
    virtual void showModal(QDialog &dialog) { Q_UNUSED(dialog); }
};
