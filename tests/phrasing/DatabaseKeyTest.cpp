// The program derives an encrypted database's key itself: it must be the key
// SQLCipher would derive from the passphrase.
#include "phrasing/DatabaseKey.h"

#include "phrasing/DatabaseCredentials.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

TEST(DatabaseKeyTest, Pbkdf2MatchesThePublishedVectorsAndOpenSsl)
{
    // The PBKDF2-HMAC-SHA1 vectors of RFC 6070; the long passphrase also
    // takes a key longer than one digest.
    struct Vector {
        QByteArray passphrase;
        QByteArray salt;
        int rounds;
        const char *key;
    };
    const Vector vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector &v : vectors) {
        const QByteArray expected = QByteArray::fromHex(v.key);
        EXPECT_EQ(DatabaseKey::pbkdf2Sha1(v.passphrase, v.salt, v.rounds, int(expected.size())).toHex(), v.key)
            << v.passphrase.constData() << " / " << v.rounds;
    }

    // The program's own passphrase, a salt and SQLCipher's rounds, against
    // the derivation SQLCipher calls; a passphrase longer than a hash block.
    const QByteArray salt = QByteArray::fromHex("8f1c22d05a6e4b7793aa01fe6c3d5e20");
    for (const QByteArray &passphrase :
         {DatabaseCredentials::EncryptionKey.toUtf8(), QByteArray(100, 'k'), QByteArray("Zeugnis")}) {
        unsigned char reference[DatabaseKey::KeySize];
        ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(passphrase.constData(), int(passphrase.size()),
                                         reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                         DatabaseKey::Rounds, DatabaseKey::KeySize, reference),
                  1);
        EXPECT_EQ(DatabaseKey::pbkdf2Sha1(passphrase, salt, DatabaseKey::Rounds, DatabaseKey::KeySize),
                  QByteArray(reinterpret_cast<const char *>(reference), DatabaseKey::KeySize));
    }
}
