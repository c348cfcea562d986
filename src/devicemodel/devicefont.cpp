#include "devicemodel/devicefont.h"

#include <array>

namespace {

constexpr int FirstFontCode = 127;

// Windows-1252 code of the letter shown by font code 127 + index.
constexpr std::array<quint8, 16> kFontLetters = {
    0xB0, // 127 degree sign
    0xF6, // 128 o umlaut
    0xE4, // 129 a umlaut
    0xFC, // 130 u umlaut
    0xDF, // 131 sharp s
    0xE9, // 132 e acute
    0xE8, // 133 e grave
    0xEA, // 134 e circumflex
    0xE7, // 135 c cedilla
    0xE1, // 136 a acute
    0xED, // 137 i acute
    0xF3, // 138 o acute
    0xFA, // 139 u acute
    0xF1, // 140 n tilde
    0xA1, // 141 inverted exclamation mark
    0xBF, // 142 inverted question mark
};

bool isFontLetterCode(quint8 code) {
    return code >= FirstFontCode && code < FirstFontCode + kFontLetters.size();
}

} // namespace

quint8 toDeviceFontCode(quint8 ansi) {
    if (ansi < 0x20)
        return ' ';
    for (std::size_t i = 0; i < kFontLetters.size(); ++i) {
        if (kFontLetters[i] == ansi)
            return static_cast<quint8>(FirstFontCode + i);
    }
    // Stored unchanged these would read back as one of the font's letters.
    if (isFontLetterCode(ansi))
        return '?';
    return ansi;
}

quint8 fromDeviceFontCode(quint8 code) {
    return isFontLetterCode(code) ? kFontLetters[code - FirstFontCode] : code;
}
