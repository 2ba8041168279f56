#include "printing/PrintSentencesWindow.h"

#include "app/App.h"

QPointer<PrintSentencesWindow> PrintSentencesWindow::s_instance;

PrintSentencesWindow *PrintSentencesWindow::instance()
{
    if (!s_instance) {
        s_instance = new PrintSentencesWindow;
        s_instance->Show();
    }
    return s_instance;
}

PrintSentencesWindow::PrintSentencesWindow()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PrintSentencesWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(PrintSentencesTexts::Title);
    // Modal, yet shown without a loop of its own: whoever opens it goes on
    // at once, while the user can only work in this window.
    setWindowModality(Qt::ApplicationModal);
    if (App::instance())
        App().RegisterWindow(this);
}

PrintSentencesWindow::~PrintSentencesWindow() = default;

void PrintSentencesWindow::Show()
{
    show();
    raise();
    activateWindow();
}
