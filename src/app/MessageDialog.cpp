/*
 * Builds a warning-icon QMessageBox from a request, adding the action button and, when captioned,
 * cancel and alternate buttons, then maps the clicked button to 1, 0 or -1.
 */
#include "app/MessageDialog.h"

#include "app/EscapeKey.h"

#include <QPushButton>

MessageDialog::MessageDialog(const MessageDialogRequest &request, QWidget *parent) : QMessageBox(parent)
{
    setObjectName(QStringLiteral("MessageDialog"));
    setIcon(QMessageBox::Warning);
    m_action = addButton(request.actionCaption, QMessageBox::AcceptRole);
    if (!request.cancelCaption.isEmpty())
        m_cancel = addButton(request.cancelCaption, QMessageBox::RejectRole);
    if (!request.alternateCaption.isEmpty())
        m_alternate = addButton(request.alternateCaption, QMessageBox::DestructiveRole);
    // The action button is the default, so Return chooses it.
    setDefaultButton(static_cast<QPushButton *>(m_action));
    // Escape is the cancel button's key; without one it gives no answer
    // (Qt would otherwise let it press the only button).
    if (!m_cancel)
        ignoreEscape(this);
    setText(request.message);
    setInformativeText(request.explanation);
}

int MessageDialog::answer() const
{
    const QAbstractButton *pressed = clickedButton();
    // No clicked button, as when the dialog is closed another way, gives 0.
    if (!pressed)
        return 0;
    if (pressed == m_action)
        return 1;
    if (pressed == m_alternate)
        return 0;
    if (pressed == m_cancel)
        return -1;
    return 0;
}
