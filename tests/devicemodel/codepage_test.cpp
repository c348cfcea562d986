#include "devicemodel/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, IsValidUtf8TakesExactlyWellFormedUtf8) {
    struct Case {
        QByteArray bytes;
        bool valid;
    };
    for (const Case& c : {
             Case{"", true}, Case{"Reef 40 m", true},
             Case{"\xC3\xBC"
                  "ber \xE2\x82\xAC \xF0\x9F\x90\x9F",
                  true},
             Case{"\xEF\xBB\xBF"
                  "abc",
                  true},
             // A byte-order mark followed by a zero-width no-break space: both are text.
             Case{"\xEF\xBB\xBF\xEF\xBB\xBF", true},
             Case{"\xFC"
                  "ber",
                  false},                     // Windows-1252
             Case{"\xC0\x80", false},         // overlong NUL
             Case{"\xE0\x80\xAF", false},     // overlong slash
             Case{"\xED\xA0\x80", false},     // a surrogate
             Case{"\xF4\x90\x80\x80", false}, // above U+10FFFF
             Case{"\xE2\x82", false},         // cut at the end
             Case{"\xE2\x82"
                  "a",
                  false},         // cut inside
             Case{"\x80", false}, // a continuation byte alone
         }) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes.toHex().constData();
    }
}

TEST(Codepage, ToUTF8KeepsUtf8AndConvertsSingleByteText) {
    const struct {
        QByteArray raw;
        QString text;
    } cases[] = {
        {"C:\\Settings", QStringLiteral("C:\\Settings")},
        {"J\xc3\xbcrgen \xe2\x82\xac", QStringLiteral("J\u00fcrgen \u20ac")}, // UTF-8
        {"J\xfcrgen \x80", QStringLiteral("J\u00fcrgen \u20ac")},             // Windows-1252
        {"\xc3", QStringLiteral("\u00c3")}, // a cut UTF-8 sequence is single-byte text
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUTF8(c.raw), c.text) << c.raw.toHex().constData();
}

} // namespace
