#include "devicemodel/codepage.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c && c != 0xFFFD)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// UCS-2 without a byte-order mark: every high byte zero, some low byte not.
bool looksLikeUcs2(const QByteArray& bytes, bool littleEndian) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    bool anyText = false;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char low = littleEndian ? bytes[i] : bytes[i + 1];
        const char high = littleEndian ? bytes[i + 1] : bytes[i];
        if (high != 0)
            return false;
        anyText = anyText || low != 0;
    }
    return anyText;
}

QString decodeUtf16(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// What the lead byte of a UTF-8 sequence says: its length (0: no lead byte), the code point
// bits it carries and the smallest code point of that length.
struct Utf8Lead {
    int length;
    char32_t bits;
    char32_t smallest;
};

Utf8Lead utf8Lead(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return {2, char32_t(lead & 0x1F), 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, char32_t(lead & 0x0F), 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, char32_t(lead & 0x07), 0x10000};
    return {0, 0, 0};
}

} // namespace

QByteArray toDeviceCodePage(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(encodeOne(c.unicode()));
    return out;
}

QString fromDeviceCodePage(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out.append(u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(u));
    }
    return out;
}

bool isValidUtf8(const QByteArray& bytes) {
    // Checked by hand: Qt's decoders replace bad sequences without reporting every one, and
    // QString::fromUtf8 also drops a byte-order mark, so a round trip cannot tell. Overlong
    // forms, surrogates and code points above U+10FFFF are not UTF-8. A leading byte-order
    // mark is allowed.
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    qsizetype i = 0;
    while (i < body.size()) {
        const auto lead = static_cast<unsigned char>(body[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const Utf8Lead form = utf8Lead(lead);
        if (form.length == 0 || i + form.length > body.size())
            return false;
        char32_t codePoint = form.bits;
        for (int k = 1; k < form.length; ++k) {
            const auto next = static_cast<unsigned char>(body[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < form.smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += form.length;
    }
    return true;
}

QString decodeDetected(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.mid(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.mid(2), QStringConverter::Utf16BE);
    if (looksLikeUcs2(bytes, true))
        return decodeUtf16(bytes, QStringConverter::Utf16LE);
    if (looksLikeUcs2(bytes, false))
        return decodeUtf16(bytes, QStringConverter::Utf16BE);
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return fromDeviceCodePage(bytes);
}

QString ToUTF8(const QByteArray& text) {
    return isValidUtf8(text) ? QString::fromUtf8(text) : fromDeviceCodePage(text);
}
