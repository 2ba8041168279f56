#pragma once

#include <QString>

// Every phrasing database is created and opened with these.
namespace DatabaseCredentials {
inline const QString UserName = QStringLiteral("Kelvaro11");
inline const QString Password = QStringLiteral("pxvoritum*58");
inline const QString EncryptionKey = QStringLiteral("dravinok*Twelve");
} // namespace DatabaseCredentials
