// Texts stored for the device: the encoding detection takes any bytes; the code page turns
// every byte it assigns back into the same byte; a fixed-length text field is written with
// exactly its length and reads back as what the code page made of the text.
#include "fuzzsupport.h"

#include "devicemodel/binmap.h"
#include "devicemodel/codepage.h"

namespace {

bool Unassigned(quint8 byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString detected = decodeDetected(bytes);
    ToUTF8(bytes);

    const QByteArray back = toDeviceCodePage(fromDeviceCodePage(bytes));
    FUZZ_CHECK(back.size() == bytes.size(), "one byte per character");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 byte = static_cast<quint8>(bytes[i]);
        FUZZ_CHECK(back[i] == (Unassigned(byte) ? '?' : bytes[i]),
                   "the code page gives back every byte it assigns");
    }
    // Qt's decoder drops a byte-order mark (also a second one) and replaces what is not UTF-8.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QByteArray again = QString::fromUtf8(body).toUtf8();
    const bool survives =
        again == body || (body.startsWith("\xEF\xBB\xBF") && again == body.mid(3));
    FUZZ_CHECK(isValidUtf8(bytes) == survives, "exactly valid UTF-8 survives a round trip");

    // A text field of the length the first byte gives, at position 3 of a 60-byte map.
    const int length = bytes.isEmpty() ? 0 : static_cast<quint8>(bytes[0]) % 56;
    TBinMap map(60);
    map.SetByte(1, 0x11);
    map.SetByte(2 + length + 1, 0x22);
    map.SetText(3, detected, length);
    FUZZ_CHECK(map.Size() == 60 && map.GetByte(1) == 0x11 && map.GetByte(3 + length) == 0x22,
               "a text field writes exactly its length");
    const QByteArray stored = map.Data().mid(2, length);
    // A byte-order mark carried over from a file is not part of the text.
    const QString plain = detected.startsWith(QChar(0xFEFF)) ? detected.mid(1) : detected;
    const QByteArray expected = toDeviceCodePage(plain).left(length).leftJustified(length, ' ');
    FUZZ_CHECK(stored == expected, "the field holds the text in the code page, padded");
    map.GetText(3, length);
    return 0;
}
