/*
 * Tests of the texts shown when a transfer fails. One is the no-answer message with its ranked
 * causes and the other USB adapters present; the other is the single sentence for a port that
 * cannot be opened.
 */
#include "devicelink/transferhelp.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferHelpTest, NoAnswerNamesTheCausesInOrderAndTheOtherAdapters) {
    // An alias whose device is /dev/ttyUSB0, a non-USB port, and another USB adapter; only the
    // last counts as another adapter.
    const QList<TPortEntry> present{
        {QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A5XK3RJ-if00-port0"),
         QStringLiteral("FT232R USB UART (FTDI), now /dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB0"),
         true},
        {QStringLiteral("/dev/ttyS0"), {}, QStringLiteral("/dev/ttyS0"), false},
        {QStringLiteral("/dev/ttyACM0"), QStringLiteral("GPS"), QStringLiteral("/dev/ttyACM0"),
         true},
    };
    // The port by its kernel name is the same adapter as the alias: not "another port".
    EXPECT_EQ(LinkFailureText(QStringLiteral("/dev/ttyUSB0"), LinkFailure::NoAnswer, present),
              QStringLiteral("Nothing answered on /dev/ttyUSB0. The likely causes, most likely "
                             "first:\n"
                             "1. the dive computer is not in PC mode or not connected to the "
                             "cable;\n"
                             "2. another port is the cable (USB serial adapters present: "
                             "/dev/ttyACM0);\n"
                             "3. another program is using /dev/ttyUSB0."));
    // When the only USB entry is the port itself, the second cause says that no other adapter is
    // present.
    EXPECT_TRUE(
        NoAnswerText(QStringLiteral("/dev/ttyACM0"), {present[2]})
            .contains(QStringLiteral("the cable (no other USB serial adapter is present);\n")));
    // No failure, no text.
    EXPECT_TRUE(
        LinkFailureText(QStringLiteral("/dev/ttyUSB0"), LinkFailure::None, present).isEmpty());
}

TEST(TransferHelpTest, APortThatCannotBeOpenedKeepsItsOwnSentence) {
    // Called without a port list, PortProblem gets its own sentence instead of the ranked causes.
    EXPECT_EQ(LinkFailureText(QStringLiteral("/dev/kelp-no-such-port"), LinkFailure::PortProblem),
              QStringLiteral("The serial port /dev/kelp-no-such-port does not exist; check the "
                             "cable and the port name."));
}

} // namespace
