#include "support/FakeUiServices.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

void FakeUiServices::msgBox(const QString &text)
{
    msgBoxes << text;
}

void FakeUiServices::showOKDialog(const QString &header, const QString &text, const QString &caption)
{
    okDialogs << OKDialogCall{header, text, caption, false};
}

void FakeUiServices::showOKSheetDialog(const QString &header, const QString &text, const QString &caption)
{
    okDialogs << OKDialogCall{header, text, caption, true};
}

int FakeUiServices::showMessageDialog(const MessageDialogRequest &request)
{
    messageDialogs << request;
    if (!messageDialogAnswers.isEmpty())
        return messageDialogAnswers.dequeue();
    return request.cancelCaption.isEmpty() ? 1 : -1;
}

QString FakeUiServices::chooseOpenFile(const FileDialogRequest &request)
{
    openFileRequests << request;
    if (whileOpenFileDialog)
        whileOpenFileDialog(request);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
}

QString FakeUiServices::chooseSaveFile(const FileDialogRequest &request)
{
    saveFileRequests << request;
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
}

void FakeUiServices::showModal(QDialog &dialog)
{
    modalDialogs << dialog.objectName();
    const QPointer<QDialog> shown(&dialog);
    dialog.show();
    if (whileModalDialog)
        whileModalDialog(dialog);
    if (shown && shown->isVisible())
        shown->close();
    // A dialog that deletes itself on close and was closed is gone when the
    // showing ends, as after QDialog::exec(). One that was only hidden is
    // left as it is, so that a test sees it was not closed.
    if (shown)
        QCoreApplication::sendPostedEvents(shown, QEvent::DeferredDelete);
}

void FakeUiServices::beep()
{
    ++beeps;
}

void FakeUiServices::openUrl(const QString &url)
{
    openedUrls << url;
}

void FakeUiServices::showFirstLaunchChooser()
{
    ++firstLaunchChoosers;
    if (firstLaunchChooserAnswer)
        firstLaunchChooserAnswer();
}

bool FakeUiServices::showPrintDialog(QPrinter &printer)
{
    ++printDialogs;
    return printDialogAnswer ? printDialogAnswer(printer) : false;
}
