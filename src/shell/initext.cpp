/*
 * Turns raw INI file bytes into the text the reader parses, and back again. DecodeIniText picks
 * the encoding from a leading byte-order mark. It passes other bytes through unchanged unless they
 * hold a NUL, and converts UTF-16 to UTF-8 only when EncodeIniText rebuilds the identical bytes.
 * ReadIniFile sits in front: it treats a missing path as an empty text, loads the file under the
 * size limit and puts the file name in any problem.
 */
#include "shell/initext.h"

#include "devicemodel/kelperror.h"
#include "devicemodel/loadfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char Utf16LEMark[] = "\xFF\xFE";
constexpr char Utf16BEMark[] = "\xFE\xFF";

QStringConverter::Encoding converterOf(TIniText::Encoding encoding) {
    return encoding == TIniText::Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                   : QStringConverter::Utf16BE;
}

} // namespace

std::optional<TIniText> DecodeIniText(const QByteArray& raw, QString& problem) {
    TIniText text;
    if (raw.startsWith(Utf16LEMark))
        text.encoding = TIniText::Encoding::Utf16LE;
    else if (raw.startsWith(Utf16BEMark))
        text.encoding = TIniText::Encoding::Utf16BE;
    if (text.encoding == TIniText::Encoding::Bytes) {
        // A NUL byte does not occur in single-byte or UTF-8 text, so one here marks binary data or
        // UTF-16 without a mark.
        const qsizetype nul = raw.indexOf('\0');
        if (nul >= 0) {
            problem = QCoreApplication::translate(
                          "KelpTexts", "it is not readable text (a NUL byte at offset %1)")
                          .arg(nul);
            return std::nullopt;
        }
        text.bytes = raw;
        return text;
    }
    QStringDecoder decoder(converterOf(text.encoding));
    // The two mark bytes are left out of the decoding; EncodeIniText writes them again.
    const QString decoded = decoder.decode(QByteArrayView(raw).sliced(2));
    text.bytes = decoded.toUtf8();
    // Only text that comes back byte for byte can be rewritten without changing other bytes.
    if (decoder.hasError() || decoded.contains(QChar(0)) || EncodeIniText(text) != raw) {
        // A file with an odd trailing byte, for instance, cannot come back from re-encoding and is
        // refused here.
        problem = QCoreApplication::translate(
            "KelpTexts", "it is not readable text (UTF-16 that does not decode cleanly)");
        return std::nullopt;
    }
    return text;
}

QByteArray EncodeIniText(const TIniText& text) {
    if (text.encoding == TIniText::Encoding::Bytes)
        return text.bytes;
    QStringEncoder encoder(converterOf(text.encoding));
    const QByteArray mark(text.encoding == TIniText::Encoding::Utf16LE ? Utf16LEMark : Utf16BEMark,
                          2);
    // The UTF-8 bytes are decoded to a QString first, because the encoder takes text, not bytes.
    return mark + QByteArray(encoder.encode(QString::fromUtf8(text.bytes)));
}

std::optional<TIniText> ReadIniFile(const QString& fileName, QString& problem) {
    // A link to a file not yet created counts as missing, as it always has: the first write
    // creates the file it names.
    if (!QFileInfo::exists(fileName))
        return TIniText{};
    QByteArray raw;
    try {
        // LoadFileChecked reports a file it refuses as a KelpError, whose message becomes the
        // problem as it stands.
        raw = LoadFileChecked(fileName, MaxIniFileSize);
    } catch (const KelpError& error) {
        problem = error.message();
        return std::nullopt;
    }
    std::optional<TIniText> text = DecodeIniText(raw, problem);
    // The decode problem names no file, so the file name is added here.
    if (!text)
        problem =
            QCoreApplication::translate("KelpTexts", "File \"%1\": %2").arg(fileName, problem);
    return text;
}
