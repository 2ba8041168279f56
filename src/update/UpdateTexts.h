#pragma once

#include "app/ShellTexts.h"

#include <QString>

// Every text the update check shows. The German wording is fixed; change
// nothing here without a reason.
namespace UpdateTexts {

// The answers, each followed by the platform line end.
inline const QString NoInformation = QStringLiteral("Keine Update-Information verfügbar");
inline const QString NoNewerVersion = QStringLiteral("Keine Aktualisierungen verfügbar.");
inline const QString NewerVersion = QStringLiteral("Es steht eine aktualisierte Version zur Verfügung!");
// Added below NewerVersion, one line each: the update is free and the feed
// names where to get it.
inline const QString FreeUpdateLine = QStringLiteral("Das Update ist für Ihre Version kostenlos.");
inline const QString DownloadLine = QStringLiteral("Klicken Sie auf „Download“, um es zu laden.");
// Added below NewerVersion, one line each: the running version is too old for
// a free update; the message ends with the maker's web address.
inline const QString PaidUpdateLine = QStringLiteral("Das Update ist für Ihre Version kostenpflichtig.");
inline const QString MoreInfoLine = QStringLiteral("Mehr dazu unter") + ShellTexts::MakerHostCaption;

// The dialog.
inline const QString DialogTitle = QStringLiteral("Aktualisierungen");
inline const QString Heading = QStringLiteral("Kelvaro Aktualisierungen:");
inline const QString YourVersion = QStringLiteral("Ihre Version:");
inline const QString LatestVersion = QStringLiteral("Neueste Version:");
inline const QString NotFilled = QStringLiteral("-");
inline const QString DownloadCaption = QStringLiteral("Download");
inline const QString CloseCaption = QStringLiteral("Schließen");

} // namespace UpdateTexts
