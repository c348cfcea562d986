/*
 * Checks that UpdateSignatureProblem returns empty text only when the exact signed bytes, a
 * signature from the trusted key and the matching public key come together. Otherwise it returns
 * one of the texts from updater/texts.h. It also checks that SignUpdateDescription gives nothing
 * for anything but an Ed25519 private key.
 */
#include "updater/updatesignature.h"

#include "updater/texts.h"
#include "updatertesting.h"

#include <gtest/gtest.h>

namespace {

// These fixed bytes are what gets signed; any change to them must fail verification.
const QByteArray Description = "<kelptools><kelpdump><en><version>1002000</version></en>"
                               "</kelpdump></kelptools>\n";

TEST(UpdateSignature, OnlyTheSignedBytesWithTheTrustedKeyPass) {
    const QByteArray trusted = TestKey(QStringLiteral("test-update.pem"));
    const QByteArray signature = TestSignature(Description);
    // Signatures are produced as one line of base64 text.
    EXPECT_TRUE(signature.endsWith('\n'));
    EXPECT_TRUE(UpdateSignatureProblem(Description, signature, trusted).isEmpty());
    // The 64 bytes themselves, and base64 text with blanks around it, are the same signature.
    const QByteArray raw = QByteArray::fromBase64(signature.trimmed());
    // An Ed25519 signature is 64 bytes, and the checker accepts it raw as well as encoded.
    ASSERT_EQ(raw.size(), 64);
    EXPECT_TRUE(UpdateSignatureProblem(Description, raw, trusted).isEmpty());
    EXPECT_TRUE(UpdateSignatureProblem(Description, "  " + signature + "\r\n", trusted).isEmpty());

    struct Case {
        const char* what;
        QByteArray description;
        QByteArray signature;
        QByteArray key;
        QString problem;
    };
    QByteArray flipped = raw;
    // Flipping the lowest bit of one byte keeps the length at 64, so the check fails on validity,
    // not on form.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    // Form problems carry the received byte count: the empty signature gives 0, the 22-byte error
    // page 22 and the cut raw signature 63. Well-formed but wrong signatures all give the same
    // invalid-signature text.
    const Case cases[] = {
        {"the description changed", Description + " ", signature, trusted, rsupdsignatureinvalid()},
        {"another key signed", Description,
         TestSignature(Description, QStringLiteral("other-private.pem")), trusted,
         rsupdsignatureinvalid()},
        {"a bit of the signature changed", Description, flipped, trusted, rsupdsignatureinvalid()},
        {"another key trusted", Description, signature, BuiltInUpdatePublicKey(),
         rsupdsignatureinvalid()},
        {"no signature", Description, "", trusted, rsupdsignatureform(0)},
        {"an error page", Description, "<html>Not found</html>", trusted, rsupdsignatureform(22)},
        {"63 bytes", Description, raw.left(63), trusted, rsupdsignatureform(63)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateSignatureProblem(c.description, c.signature, c.key), c.problem) << c.what;
    // A private key is no public key.
    EXPECT_TRUE(UpdateSignatureProblem(Description, signature,
                                       TestKey(QStringLiteral("test-update-private.pem")))
                    .startsWith(rsupdsignaturenokey(QString())));
}

// A public key, plain text and no bytes each yield an empty signature and a non-empty failure
// message.
TEST(UpdateSignature, SigningTakesAnEd25519PrivateKeyOnly) {
    for (const QByteArray& key :
         {TestKey(QStringLiteral("test-update.pem")), QByteArray("not a key"), QByteArray()}) {
        QString failure;
        EXPECT_TRUE(SignUpdateDescription(Description, key, &failure).isEmpty());
        EXPECT_FALSE(failure.isEmpty());
    }
}

} // namespace
