#pragma once

#include "app/EndOfLine.h"

#include <QString>

// The texts of the application's commands, the clipboard hand-over and the
// requests to the companion program. The menu captions stand in the menu
// bar's table (Menu.cpp). The wording is fixed; change nothing here without a
// reason.
namespace CommandTexts {

// The platform's line end inside message texts.
inline const QString &EndOfLine = Platform::EndOfLine;

// The status notice of the main windows after a hand-over.
inline const QString TextOnClipboard = QStringLiteral("Text ist in der Zwischenablage!");

// Choosing the target program.
inline const QString SelectTargetTitle = QStringLiteral("Zielanwendung wählen...");
inline const QString SelectTargetPrompt =
    QStringLiteral("Bitte wählen Sie das Programm aus, mit welchem Sie die Zeugnisse schreiben:");

// Documents handed to the program.
inline const QString CurrentDatabase = QStringLiteral("Aktuell verwendete Doveduduzodezedozuv-Datenbank: ");
inline const QString CantOpenFileOfType = QStringLiteral("Can't open file of type ");

// The companion program.
inline const QString CompanionNotRunningHeader = QStringLiteral("Kelvaro nicht gefunden");
inline const QString CompanionNotRunningText =
    QStringLiteral("Bitte starten Sie zuerst den Kelvaro und danach den VI Dudorerad");
inline const QString AppleEventNotSent = QStringLiteral("The AppleEvent could not be sent.");

} // namespace CommandTexts
