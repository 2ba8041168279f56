#include "support/FakeUiServices.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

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
    if (whileMessageDialog)
        whileMessageDialog(request);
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

void FakeUiServices::actAsModalWindow()
{
    const QPointer<QWidget> previous = QApplication::activeWindow();
    QWidget modal;
    modal.setObjectName(QStringLiteral("FakeModalWindow"));
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // The platform may not activate on request (offscreen): make it so.
    modal.activateWindow();
    QApplication::setActiveWindow(&modal);
    modal.setFocus(Qt::ActiveWindowFocusReason);
    // Its own event loop for a moment, as exec() runs one: what closed
    // meanwhile (an editor that lost the focus) is deleted in it.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modal.hide();
    if (previous) {
        previous->activateWindow();
        QApplication::setActiveWindow(previous);
    }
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
