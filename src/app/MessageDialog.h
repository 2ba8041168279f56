#pragma once

#include "app/UiServices.h"

#include <QMessageBox>

class QAbstractButton;

// The platform's message dialog as the program asks its questions: the
// caution icon, the message and its explanation, and up to three buttons.
// The action button is always there; the alternate and cancel buttons only
// when they have a caption. The dialog has no title of its own.
class MessageDialog : public QMessageBox {
    Q_OBJECT
public:
    explicit MessageDialog(const MessageDialogRequest &request, QWidget *parent = nullptr);

    QAbstractButton *actionButton() const { return m_action; }
    QAbstractButton *alternateButton() const { return m_alternate; }
    QAbstractButton *cancelButton() const { return m_cancel; }

    // 1 for the action button, 0 for the alternate one, -1 for cancel; 0 for
    // any other way the dialog was left.
    int answer() const;

private:
    QAbstractButton *m_action = nullptr;
    QAbstractButton *m_alternate = nullptr;
    QAbstractButton *m_cancel = nullptr;
};
