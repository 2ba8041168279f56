#include "support/FakeUiServices.h"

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
    // As QDialog::exec(): a dialog that deletes itself on close is deleted
    // when the modal showing ends, not later.
    const QPointer<QDialog> shown(&dialog);
    const bool deleteOnClose = dialog.testAttribute(Qt::WA_DeleteOnClose);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    if (whileModalDialog)
        whileModalDialog(dialog);
    if (shown && shown->isVisible())
        shown->close();
    if (shown && deleteOnClose)
        delete shown.data();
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
