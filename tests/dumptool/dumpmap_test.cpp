/*
 * Checks two dump helpers: GetVersionText, which formats the major and minor bytes at positions 1
 * and 2 of an 18-byte map, and ReadBlock, which fills a map from a serial port and reports whether
 * the port opened, whether the block was complete, and how many bytes arrived.
 */
#include "dumptool/dumpmap.h"

#include "dumptesting.h"

#include "devicemodel/kelp2nmap.h"

namespace {

TEST(DumpMap, VersionTextHasTwoMinorDigits) {
    struct Case {
        int major, minor;
        const char* text;
    };
    // The minor part is padded to two digits, so 5 gives 1.05; the major part is not padded, so 10
    // stays 10.
    for (const Case& c : {Case{2, 50, "2.50"}, Case{1, 5, "1.05"}, Case{2, 0, "2.00"},
                          Case{10, 99, "10.99"}, Case{0, 0, "0.00"}}) {
        TKELP2NMap map(18);
        map.SetByte(1, c.major);
        map.SetByte(2, c.minor);
        EXPECT_EQ(GetVersionText(map), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(DumpMap, BlockReadTakesExactlyWhatArrived) {
    SimDevice sim(SimDevice::fastOptions(2, 60));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    TKELP2NMap map(300);
    // The bytes read must equal simulated bank 1. The same map is then reused to show that a
    // failed open also clears it.
    const TBlockRead read = ReadBlock(map, 0x6A, sim.port(), 256);
    EXPECT_TRUE(read.opened);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.count, 256);
    EXPECT_EQ(map.Data(), Bytes(sim.device().memory().bank[1]));

    // A port that cannot be opened leaves an empty map, not the bytes of the last read.
    const TBlockRead failed = ReadBlock(map, 0x6A, QStringLiteral("/nonexistent/ttyKELP"), 256);
    EXPECT_FALSE(failed.opened);
    EXPECT_FALSE(failed.complete);
    EXPECT_EQ(failed.count, 0);
    EXPECT_EQ(map.Size(), 0);
}

} // namespace
