#include "kelpsim/pacer.h"

#include "hostport.h"
#include "support/simdevice.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <iostream>

using kelpsim::Pacer;

TEST(Pacer, SchedulesTenBitsPerByteAt115200Baud) {
    const Pacer::Clock::time_point start{};
    const Pacer pacer(start);
    EXPECT_EQ(pacer.due(0), start);
    EXPECT_EQ(pacer.due(11520), start + std::chrono::seconds(1)); // 115200 bits
    EXPECT_EQ(pacer.dueCount(start), 1u);
    EXPECT_EQ(pacer.dueCount(start + std::chrono::seconds(1)), 11521u);
    EXPECT_EQ(pacer.dueCount(start + std::chrono::microseconds(86)), 1u);
    EXPECT_EQ(pacer.dueCount(start + std::chrono::microseconds(87)), 2u);
    // No drift: the deadline of the last byte of a profile answer is exact.
    EXPECT_EQ(Pacer::wireTime(65802).count(), 5711979166LL);
}

// The one slow test: a paced profile answer takes as long as on a real line.
TEST(Pacer, PacedProfileAnswerTakesItsWireTime) {
    kelpsim::DeviceOptions options = SimDevice::fastOptions();
    options.paced = true;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port());
    QElapsedTimer timer;
    timer.start();
    host.send('a');
    const QByteArray profile = host.read(65802, 1000);
    const qint64 elapsed = timer.elapsed();
    EXPECT_EQ(profile.size(), 65802);
    EXPECT_GE(elapsed, 5700);
    EXPECT_LT(elapsed, 7000);
    std::cout << "[ measure  ] paced 65802-byte answer: " << elapsed << " ms (wire time 5712 ms)\n";
    RecordProperty("paced_profile_ms", static_cast<int>(elapsed));
}
