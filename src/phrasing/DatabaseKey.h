#pragma once

#include <QByteArray>
#include <QString>

// The key handed to SQLCipher for an encrypted database file.
//
// SQLCipher 3 turns a passphrase into the file's key with PBKDF2-HMAC-SHA1
// over 64,000 rounds, salted with the file's first 16 bytes, on every
// connection. Its own derivation sets up a whole HMAC for each round, which
// makes opening a database cost a noticeable part of the program's start.
// For a file that already has its salt, the program derives the same key
// itself, with the HMAC pads hashed once, and hands SQLCipher the raw key.
namespace DatabaseKey {

inline constexpr int SaltSize = 16;
inline constexpr int KeySize = 32;
inline constexpr int Rounds = 64000;

// PBKDF2 with HMAC-SHA1: `size` bytes from `passphrase` and `salt`.
QByteArray pbkdf2Sha1(const QByteArray &passphrase, const QByteArray &salt, int rounds, int size);

// The text to pass to sqlite3_key for `file`: the raw key, as SQLCipher
// writes it (x'…' with 64 hex digits), derived from `passphrase` and the
// file's salt; the passphrase itself when the file has no salt to read (a
// new or empty file, or one that is not encrypted).
QByteArray keyTextFor(const QByteArray &passphrase, const QString &file);

} // namespace DatabaseKey
