#include "devicelink/portlist.h"

#include <gtest/gtest.h>

namespace {

TEST(PortListTest, SortsWithoutRegardToCaseAndDropsDuplicates) {
    EXPECT_EQ(
        SortedPortNames({QStringLiteral("COM3"), QStringLiteral("com1"), QStringLiteral("COM10"),
                         QStringLiteral(" COM3 ")}),
        (QStringList{QStringLiteral("com1"), QStringLiteral("COM10"), QStringLiteral("COM3")}));
}

TEST(PortListTest, SelectsTheStoredPortElseTheFirst) {
    const QStringList ports{QStringLiteral("COM1"), QStringLiteral("COM10"),
                            QStringLiteral("COM3")};
    EXPECT_EQ(SelectedPortIndex(ports, QStringLiteral("COM3 ")), 2);
    EXPECT_EQ(SelectedPortIndex(ports, QStringLiteral("COM7")), 0);
    EXPECT_EQ(SelectedPortIndex(ports, QStringLiteral("none")), 0);
    EXPECT_EQ(SelectedPortIndex({}, QStringLiteral("COM3")), -1);
}

TEST(PortListTest, OffersThePortsOfKelpExtraPorts) {
    qputenv("KELP_EXTRA_PORTS", "/tmp/kelp-b:/tmp/kelp-A::");
    const QStringList ports = AvailablePortNames();
    qunsetenv("KELP_EXTRA_PORTS");
    const qsizetype a = ports.indexOf(QStringLiteral("/tmp/kelp-A"));
    const qsizetype b = ports.indexOf(QStringLiteral("/tmp/kelp-b"));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, b);
}

TEST(PortListTest, ExplainsAMissingPort) {
    const QString problem = PortOpenProblem(QStringLiteral("/dev/kelp-no-such-port"));
    EXPECT_TRUE(problem.contains(QStringLiteral("does not exist"))) << problem.toStdString();
}

} // namespace
