/*
 * Signs and verifies the update description with Ed25519 through OpenSSL's EVP interface.
 * UpdateSignatureProblem takes a signature file, raw or base64, and a PEM public key, and returns
 * an empty string on success or a reason text. SignUpdateDescription produces base64 text with a
 * newline, which the verifier reads back. OpenSSL objects are held by unique_ptr with their free
 * functions, so every return path releases them. The error queue is cleared after use, so old
 * errors do not turn up in a later message.
 */
#include "updater/updatesignature.h"

#include "updater/texts.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

constexpr int SignatureSize = 64;
// A signature file is 64 bytes, or 88 characters of base64; anything much longer is no
// signature file.
constexpr qsizetype MaxSignatureFileSize = 1024;

struct TBioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct TKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using TBio = std::unique_ptr<BIO, TBioFree>;
using TKey = std::unique_ptr<EVP_PKEY, TKeyFree>;
using TContext = std::unique_ptr<EVP_MD_CTX, TContextFree>;

// OpenSSL's reason for the last failure, and its error queue emptied.
QString OpenSslError() {
    // Only the first queued code is reported; the rest of the queue is dropped.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown error");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

TBio MemoryBio(const QByteArray& bytes) {
    // The BIO reads the bytes in place, so the array must outlive it; here it lives in the
    // caller's scope.
    return TBio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
}

// An Ed25519 key from PEM text, or nothing with failure set.
TKey ReadKey(const QByteArray& pem, bool isPrivate, QString& failure) {
    const TBio bio = MemoryBio(pem);
    TKey key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                       : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        failure = OpenSslError();
        return {};
    }
    // Any other key type is refused even when the PEM parses, so verification never uses another
    // algorithm.
    if (EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        failure = QStringLiteral("not an Ed25519 key");
        return {};
    }
    return key;
}

// The 64 bytes of the signature, raw or from base64 text; empty when the file holds neither.
QByteArray SignatureBytes(const QByteArray& file) {
    // Exactly 64 bytes are taken raw. Any other size is read as base64 after trimming, so the 88
    // characters that encode 64 bytes, plus a final newline, decode to 64 bytes.
    if (file.size() == SignatureSize)
        return file;
    const QByteArray text = file.trimmed();
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == SignatureSize)
        return decoded.decoded;
    return {};
}

} // namespace

QString UpdateSignatureFile() {
    return QStringLiteral("kelptools.xml.sig");
}

QString UpdateSignatureProblem(const QByteArray& description, const QByteArray& signatureFile,
                               const QByteArray& publicKeyPem) {
    const QByteArray signature =
        signatureFile.size() > MaxSignatureFileSize ? QByteArray() : SignatureBytes(signatureFile);
    if (signature.isEmpty())
        return rsupdsignatureform(signatureFile.size());
    QString failure;
    const TKey key = ReadKey(publicKeyPem, false, failure);
    if (!key)
        return rsupdsignaturenokey(failure);
    const TContext context(EVP_MD_CTX_new());
    // Ed25519 signs the message itself: no separate digest.
    const bool valid =
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(),
                         reinterpret_cast<const unsigned char*>(signature.constData()),
                         static_cast<size_t>(signature.size()),
                         reinterpret_cast<const unsigned char*>(description.constData()),
                         static_cast<size_t>(description.size())) == 1;
    // A failed verification leaves errors queued; clearing them keeps later OpenSslError calls
    // from reporting them.
    ERR_clear_error();
    return valid ? QString() : rsupdsignatureinvalid();
}

QByteArray SignUpdateDescription(const QByteArray& description, const QByteArray& privateKeyPem,
                                 QString* failure) {
    QString problem;
    const TKey key = ReadKey(privateKeyPem, true, problem);
    QByteArray signature(SignatureSize, '\0');
    // length goes in as the buffer's size and comes back as the signature's size; anything other
    // than 64 counts as failure. When the key cannot be read, problem already holds ReadKey's
    // reason.
    size_t length = static_cast<size_t>(signature.size());
    const TContext context(EVP_MD_CTX_new());
    if (key &&
        !(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
          EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                         reinterpret_cast<const unsigned char*>(description.constData()),
                         static_cast<size_t>(description.size())) == 1 &&
          length == SignatureSize))
        problem = OpenSslError();
    if (!problem.isEmpty()) {
        if (failure)
            *failure = problem;
        return {};
    }
    return signature.toBase64() + '\n';
}
