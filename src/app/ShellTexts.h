#pragma once

#include <QString>

// Every text the application shell shows, and the maker's web addresses. The
// German wording is fixed (users and the documentation know these messages);
// change nothing here without a reason.
namespace ShellTexts {

// Start-up without a phrasing database.
inline const QString DatabaseNotFoundHeader = QStringLiteral("Doveduduzodezedozuv nicht gefunden!");
inline const QString DatabaseNotFoundText =
    QStringLiteral("Die Datenbank mit den Doveduduzodezedozuv wurde nicht gefunden!");

// The program's own message boxes.
inline const QString DialogTitle = QStringLiteral("Kelvaro");
inline const QString OKCaption = QStringLiteral("OK");

// A save of the preferences that did not reach the file; its path follows
// on a line of its own.
inline const QString PrefsNotSaved = QStringLiteral("Die Voreinstellungen konnten nicht gesichert werden.");

// The wait window.
inline const QString WaitTitle = QStringLiteral("Bitte warten...");
inline const QString WaitMessage = QStringLiteral("Bitte warten...");

// The status label of both main windows before anything was handed over.
inline const QString StatusLabelInitial = QStringLiteral(" -");

// The about box.
inline const QString AboutTitle = QStringLiteral("Über dieses Programm...");
inline const QString AboutVersionUnknown = QStringLiteral("-");
inline const QString AboutBuildWord = QStringLiteral(" Build ");
inline const QString AboutAuthorCredit =
    QStringLiteral("Konzept und Formulierungen: Kelvaro-Redaktion · Programmierung: Quorvel");
inline const QString AboutMakerCredit = QStringLiteral("© Quorvel Software · www.quorvel.example");

// The maker's web site. The host name on the message boxes' web button
// follows one blank.
inline const QString MakerHostCaption = QStringLiteral(" www.quorvel.example");
inline const QString HomePageUrl = QStringLiteral("https://www.quorvel.example/");
inline const QString SupportPageUrl = QStringLiteral("https://www.quorvel.example/products/kelvaro.quorvel.example/");

} // namespace ShellTexts
