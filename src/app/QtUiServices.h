#pragma once

#include "app/UiServices.h"

#include <QFileDialog>

#include <memory>

// The UI services of the running program: real dialogs, shown modally.
class QtUiServices : public UiServices {
public:
    // The open or save dialog for the request, set up as chooseOpenFile and
    // chooseSaveFile show it, but not shown.
    static std::unique_ptr<QFileDialog> newFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode);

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
