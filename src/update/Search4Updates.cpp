// The update check of the application object.
#include "app/App.h"
#include "app/UiServices.h"
#include "update/INetSupport.h"
#include "update/UpdateCheckDialog.h"

#include <optional>

void App::Search4Updates()
{
    std::optional<VersionInfo> latest;
    std::optional<VersionInfo> updateFrom;
    QString downloadAddress;
    INetSupport::getLatestVersion(INetSupport::feedAddress(), latest, updateFrom, downloadAddress);
    // The event loop ran while the feed was fetched: a quit may have been
    // agreed on meanwhile, and a dialog then would outlive the program.
    if (QuitAgreed())
        return;
    UpdateCheckDialog *dialog = UpdateCheckDialog::instance();
    dialog->SetContent(latest ? &*latest : nullptr, updateFrom ? &*updateFrom : nullptr, pVersionInfo.get(),
                       downloadAddress);
    ui().showModal(*dialog);
}
