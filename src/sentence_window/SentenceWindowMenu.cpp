// The sentence window's commands of the menu bar: "Übernehmen", "Satzliste
// drucken..." and "Schließen", and the enabling of "Übernehmen".
#include "sentence_window/SentenceWindow.h"

#include "app/Menu.h"
#include "printing/PrintSentencesWindow.h"

#include <QAction>

namespace {

const QString TransferItem = QStringLiteral("TransferMenuItem");
const QString PrintSentenceListItem = QStringLiteral("PrintSentenceListItem");
const QString CloseItem = QStringLiteral("kFileMenuClose");

} // namespace

void SentenceWindow::AddMenuHandlers()
{
    class Menu &menu = Menu();
    menu.bind(this, TransferItem, [this] { return _TransferMenuItem_Action(); });
    menu.bind(this, PrintSentenceListItem, [this] { return _PrintSentenceListItem_Action(); });
    menu.bind(this, CloseItem, [this] { return _kFileMenuClose_Action(); });
    menu.bindEnableMenuItems(this, [this] { Event_EnableMenuItems(); });
}

QAction *SentenceWindow::TransferMenuItem() const
{
    return Menu().item(TransferItem);
}

void SentenceWindow::Event_EnableMenuItems()
{
    // On every page, also with nothing to hand over yet.
    if (QAction *item = TransferMenuItem())
        item->setEnabled(true);
}

bool SentenceWindow::_TransferMenuItem_Action()
{
    DoTransfer();
    return false;
}

bool SentenceWindow::_PrintSentenceListItem_Action()
{
    // The print window reads the choice only when it prints; it gets it
    // before it is shown, so no print can start with the previous choice.
    PrintSentencesWindow *print = PrintSentencesWindow::instance();
    print->pUseDuSentences = pCurrUseDu;
    print->Show();
    return false;
}

bool SentenceWindow::_kFileMenuClose_Action()
{
    // The application closes the front window, and this window's close
    // rules decide what that means for it.
    return false;
}
