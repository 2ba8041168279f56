// The message dialogs every window reaches through the application object.
#include "app/App.h"

#include "app/UiServices.h"

// Both OK dialogs pass their texts straight to the UI services; a caller may give an empty button
// caption, as the companion's not-running notice does.
void App::ShowOKDialog(const QString &header, const QString &text, const QString &buttonCaption)
{
    ui().showOKDialog(header, text, buttonCaption);
}

void App::ShowOKSheetDialog(const QString &header, const QString &text, const QString &buttonCaption)
{
    ui().showOKSheetDialog(header, text, buttonCaption);
}

int App::ShowMessageDialog(const QString &message, const QString &explanation, const QString &actionCaption,
                           const QString &alternateCaption, const QString &cancelCaption, QWidget *window)
{
    // Gathers the texts and the window, which may be null, into one request; the import command
    // reads the returned int as -1 for cancel, 0 for the alternate button and 1 for the action.
    MessageDialogRequest request;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = actionCaption;
    request.alternateCaption = alternateCaption;
    request.cancelCaption = cancelCaption;
    request.window = window;
    return ui().showMessageDialog(request);
}
