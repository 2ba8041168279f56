#include "phrasing/DatabaseKey.h"

// SHA1_Transform is the one call that hashes a single prepared block; OpenSSL
// 3 marks the low-level digest calls as deprecated but keeps them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int DigestSize = SHA_DIGEST_LENGTH;
constexpr int BlockSize = SHA_CBLOCK;
using Digest = std::array<unsigned char, DigestSize>;

// HMAC-SHA1 with the key's inner and outer pad blocks hashed once, so that a
// round of PBKDF2 costs one compression for each of the two hashes.
class PreparedHmac {
public:
    explicit PreparedHmac(const QByteArray &key)
    {
        unsigned char block[BlockSize] = {};
        if (key.size() > BlockSize)
            SHA1(reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), block);
        else
            std::memcpy(block, key.constData(), size_t(key.size()));
        unsigned char inner[BlockSize];
        unsigned char outer[BlockSize];
        for (int i = 0; i < BlockSize; ++i) {
            inner[i] = block[i] ^ 0x36;
            outer[i] = block[i] ^ 0x5c;
        }
        SHA1_Init(&m_inner);
        SHA1_Update(&m_inner, inner, BlockSize);
        SHA1_Init(&m_outer);
        SHA1_Update(&m_outer, outer, BlockSize);
    }

    // The HMAC of a message of any length.
    Digest mac(const QByteArray &message) const
    {
        Digest digest;
        SHA_CTX context = m_inner;
        SHA1_Update(&context, message.constData(), size_t(message.size()));
        SHA1_Final(digest.data(), &context);
        context = m_outer;
        SHA1_Update(&context, digest.data(), DigestSize);
        SHA1_Final(digest.data(), &context);
        return digest;
    }

    // The HMAC of a digest, in place.
    void macOfDigest(Digest &digest) const
    {
        hashAfterPad(m_inner, digest);
        hashAfterPad(m_outer, digest);
    }

private:
    // Hashes a digest that follows the one pad block already in `state`:
    // the digest, the end mark and the message length in bits (64 + 20
    // bytes) fill exactly one more block.
    static void hashAfterPad(const SHA_CTX &state, Digest &digest)
    {
        constexpr unsigned MessageBits = (BlockSize + DigestSize) * 8;
        unsigned char block[BlockSize] = {};
        std::memcpy(block, digest.data(), DigestSize);
        block[DigestSize] = 0x80;
        block[BlockSize - 2] = static_cast<unsigned char>(MessageBits >> 8);
        block[BlockSize - 1] = static_cast<unsigned char>(MessageBits);
        SHA_CTX context = state;
        SHA1_Transform(&context, block);
        const SHA_LONG words[] = {context.h0, context.h1, context.h2, context.h3, context.h4};
        for (int i = 0; i < 5; ++i) {
            digest[4 * i] = static_cast<unsigned char>(words[i] >> 24);
            digest[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
            digest[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
            digest[4 * i + 3] = static_cast<unsigned char>(words[i]);
        }
    }

    SHA_CTX m_inner;
    SHA_CTX m_outer;
};

// The salt at the start of an encrypted file; empty when there is none: the
// file is shorter, or it starts as a plain SQLite database does.
QByteArray saltOf(const QString &file)
{
    QFile database(file);
    if (!database.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = database.read(DatabaseKey::SaltSize);
    if (salt.size() < DatabaseKey::SaltSize || salt == QByteArray("SQLite format 3", DatabaseKey::SaltSize))
        return {};
    return salt;
}

} // namespace

QByteArray DatabaseKey::pbkdf2Sha1(const QByteArray &passphrase, const QByteArray &salt, int rounds, int size)
{
    const PreparedHmac hmac(passphrase);
    QByteArray key;
    for (quint32 blockNumber = 1; key.size() < size; ++blockNumber) {
        QByteArray first = salt;
        for (int shift = 24; shift >= 0; shift -= 8)
            first.append(char((blockNumber >> shift) & 0xff));
        Digest round = hmac.mac(first);
        Digest block = round;
        for (int i = 1; i < rounds; ++i) {
            hmac.macOfDigest(round);
            for (int b = 0; b < DigestSize; ++b)
                block[b] ^= round[b];
        }
        key.append(reinterpret_cast<const char *>(block.data()), std::min<qsizetype>(DigestSize, size - key.size()));
    }
    return key;
}

QByteArray DatabaseKey::keyTextFor(const QByteArray &passphrase, const QString &file)
{
    const QByteArray salt = saltOf(file);
    if (salt.isEmpty())
        return passphrase;
    return "x'" + pbkdf2Sha1(passphrase, salt, Rounds, KeySize).toHex() + "'";
}
