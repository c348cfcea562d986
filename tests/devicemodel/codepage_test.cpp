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

} // namespace
