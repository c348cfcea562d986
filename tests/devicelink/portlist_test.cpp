/*
 * Tests of port listing. They cover sorting and de-duplicating names and entries, describing a
 * port from its facts, mapping by-id style alias links to devices, and choosing the selected port
 * from a stored name or after the list changes. They also cover adding ports from KELP_EXTRA_PORTS
 * and explaining why a port cannot be opened. Most tests run a table of cases through one free
 * function, and the alias tests share a fixture that builds a temporary folder of device files and
 * links.
 */
#include "devicelink/portlist.h"

#include "devicelinktesting.h"

#include "support/files.h"
#include "support/scopedenv.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PortListTest, SortsWithoutRegardToCaseAndDropsDuplicates) {
    // Names are trimmed before comparing, so " COM3 " counts as COM3 and is dropped. The order
    // ignores case and goes character by character: com1 < COM10 < COM3, because "com1" is a
    // prefix of "com10" and '1' comes before '3'.
    EXPECT_EQ(
        SortedPortNames({QStringLiteral("COM3"), QStringLiteral("com1"), QStringLiteral("COM10"),
                         QStringLiteral(" COM3 ")}),
        (QStringList{QStringLiteral("com1"), QStringLiteral("COM10"), QStringLiteral("COM3")}));
    // Entries go by their names; of two with one name the first stays.
    const QList<TPortEntry> entries = SortedPorts(
        {{QStringLiteral("COM3"), QStringLiteral("first"), QStringLiteral("COM3"), true},
         {QStringLiteral("com1"), {}, QStringLiteral("com1"), false},
         {QStringLiteral("COM3 "), QStringLiteral("second"), QStringLiteral("COM3"), false}});
    // "COM3 " trims to COM3, so only two entries remain.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("com1"));
    // The kept COM3 is the one described as "first", and DisplayText joins name and description
    // with an em dash.
    EXPECT_EQ(entries[1].DisplayText(), QStringLiteral("COM3 \u2014 first"));
}

TEST(PortListTest, DescribesWhatTheSystemKnows) {
    struct Case {
        TPortFacts facts;
        QString text;
    };
    // Each case shows one rule. The description comes first, then the manufacturer in parentheses,
    // the serial, and both USB ids as four lowercase hex digits, with "?" for a missing second id.
    // With no description, the manufacturer stands alone without parentheses.
    const Case cases[] = {
        {{QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("A5XK3RJ"),
          0x0403, 0x6001},
         QStringLiteral("FT232R USB UART (FTDI), serial A5XK3RJ, USB 0403:6001")},
        // A manufacturer the description already names is not repeated.
        {{QStringLiteral("Prolific USB-Serial Controller"),
          QStringLiteral("Prolific"),
          {},
          0x067b,
          0x2303},
         QStringLiteral("Prolific USB-Serial Controller, USB 067b:2303")},
        {{{}, QStringLiteral("Silicon Labs"), {}, 0x10c4, std::nullopt},
         QStringLiteral("Silicon Labs, USB 10c4:?")},
        // A built-in serial port: nothing known, nothing shown.
        {{}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribePort(c.facts), c.text);
}

// A folder of stable aliases as /dev/serial/by-id has them, with the kernel's names beside it.
class PortAliasTest : public ::testing::Test {
protected:
    // ttyUSB1 gets two links and ttyUSB0 none. by-id also holds a link to a file that does not
    // exist and a plain file that is not a link.
    void SetUp() override {
        ASSERT_TRUE(WriteFileBytes(Path("ttyUSB0"), {}));
        ASSERT_TRUE(WriteFileBytes(Path("ttyUSB1"), {}));
        ASSERT_TRUE(QDir().mkpath(Path("by-id")));
        ASSERT_TRUE(QFile::link(Path("ttyUSB1"), Alias("usb-FTDI_A5XK3RJ-if00-port0")));
        ASSERT_TRUE(QFile::link(Path("ttyUSB1"), Alias("usb-FTDI_A5XK3RJ-if01-port0")));
        ASSERT_TRUE(QFile::link(Path("gone"), Alias("usb-dangling")));
        ASSERT_TRUE(WriteFileBytes(Alias("not-a-link"), {}));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString Alias(const char* name) const {
        return dir.filePath(QStringLiteral("by-id/") + QString::fromLatin1(name));
    }
    QTemporaryDir dir;
};

TEST_F(PortAliasTest, EachDeviceGetsItsFirstLinkByName) {
    const QHash<QString, QString> aliases = PortAliases(Path("by-id"));
    // The dangling link and the plain file give nothing, and ttyUSB0 has no link, so ttyUSB1 is
    // the one key.
    ASSERT_EQ(aliases.size(), 1) << "only links to existing devices count";
    // Keys are canonical device paths. Of ttyUSB1's two links, the if00 one sorts first by name
    // and is kept.
    EXPECT_EQ(aliases.value(QFileInfo(Path("ttyUSB1")).canonicalFilePath()),
              Alias("usb-FTDI_A5XK3RJ-if00-port0"));
    EXPECT_TRUE(PortAliases(Path("no-such-folder")).isEmpty());
}

TEST_F(PortAliasTest, AStoredKernelNameSelectsTheAliasOfTheSameDevice) {
    // ttyUSB0 is offered at index 0, and the device ttyUSB1 only under its alias at index 1.
    const QStringList ports{Path("ttyUSB0"), Alias("usb-FTDI_A5XK3RJ-if00-port0")};
    struct Case {
        QString stored;
        int index;
    };
    // A stored name is trimmed and resolved to its device, so ttyUSB1's kernel name or any of its
    // aliases picks index 1. A path to nothing, or a bare name needing the working folder, falls
    // back to index 0.
    const Case cases[] = {
        {Alias("usb-FTDI_A5XK3RJ-if00-port0") + QLatin1Char(' '), 1}, // the alias itself
        {Path("ttyUSB1"), 1},                      // the name the adapter had when it was stored
        {Alias("usb-FTDI_A5XK3RJ-if01-port0"), 1}, // another alias of the same device
        {Path("ttyUSB0"), 0},
        {Path("ttyUSB7"), 0},           // gone: the first entry
        {QStringLiteral("ttyUSB1"), 0}, // not a path: no guessing in the working folder
        {QStringLiteral("none"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectedPortIndex(ports, c.stored), c.index) << c.stored.toStdString();
    EXPECT_EQ(SelectedPortIndex({}, Path("ttyUSB1")), -1);
}

TEST(PortListTest, OffersTheExtraPortsThatExist) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("kelp-A"));
    const QString b = dir.filePath(QStringLiteral("kelp-b"));
    const QString later = dir.filePath(QStringLiteral("kelp-later"));
    ASSERT_TRUE(WriteFileBytes(a, {}));
    ASSERT_TRUE(WriteFileBytes(b, {}));
    // The value lists b before a, with an empty item between them and one at the end. Empty items
    // are ignored, and only files that exist are offered.
    const ScopedEnv extra(
        "KELP_EXTRA_PORTS",
        (b + QLatin1Char(':') + a + QStringLiteral("::") + later + QLatin1Char(':')).toUtf8());
    QStringList ports = AvailablePortNames();
    const qsizetype ia = ports.indexOf(a);
    const qsizetype ib = ports.indexOf(b);
    ASSERT_GE(ia, 0);
    ASSERT_GE(ib, 0);
    // a comes before b although the variable lists b first, so the order comes from sorting, not
    // from the variable.
    EXPECT_LT(ia, ib);
    EXPECT_FALSE(ports.contains(later)) << "a port that is not there yet is not offered";
    // Each lookup calls AvailablePorts afresh, so it sees the environment as it stands at that
    // moment.
    const auto entryOf = [&](const QString& name) {
        for (const TPortEntry& entry : AvailablePorts()) {
            if (entry.name == name)
                return entry;
        }
        return TPortEntry{};
    };
    EXPECT_FALSE(entryOf(a).usbAdapter);
    {
        const ScopedEnv usb("KELP_EXTRA_PORTS_ARE_USB", "1");
        EXPECT_TRUE(entryOf(a).usbAdapter) << "tests may have Find ask virtual devices";
    }

    ASSERT_TRUE(WriteFileBytes(later, {}));
    EXPECT_TRUE(AvailablePortNames().contains(later)) << "it appears once it exists";
}

TEST(PortListTest, AfterAChangeTheUsersChoiceStaysAndANewPortIsTakenOnlyInPlaceOfNothing) {
    const QString s0 = QStringLiteral("/dev/ttyS0");
    const QString s1 = QStringLiteral("/dev/ttyS1");
    const QString usb = QStringLiteral("/dev/ttyUSB0");
    const QString sim = QStringLiteral("/dev/pts/7");
    // Each case gives the list before and now, the entry that was selected, the user's own choice
    // (empty if none), the stored name, and the index expected in the new list.
    struct Case {
        const char* what;
        QStringList before;
        QStringList now;
        QString selected;
        QString user;
        QString stored;
        int index;
    };
    // Trace: in the first case s0 was selected only because "none" is absent, so sim, newly at 0,
    // takes its place. When the user picked s1, s1 stays at its new index 2. When the selected usb
    // vanishes, the stored s1 at index 1 is chosen.
    const Case cases[] = {
        {"a new port replaces the first entry taken for want of the stored one",
         {s0, s1},
         {sim, s0, s1},
         s0,
         {},
         QStringLiteral("none"),
         0},
        {"the stored port stays selected", {s0, usb}, {sim, s0, usb}, usb, {}, usb, 2},
        {"the stored port comes back", {s0}, {s0, usb}, s0, {}, usb, 1},
        {"the user's choice stays", {s0, s1}, {sim, s0, s1}, s1, s1, QStringLiteral("none"), 2},
        {"over the stored port too", {s0, usb}, {sim, s0, usb}, s0, s0, usb, 1},
        {"a port pulled out: the stored one", {s0, s1, usb}, {s0, s1}, usb, usb, s1, 1},
        {"nothing new, nothing stored: where it was", {s0, s1, usb}, {s0, s1}, s1, {}, {}, 1},
        {"the last port gone", {usb}, {}, usb, {}, usb, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefreshedPortIndex(c.before, c.now, c.selected, c.user, c.stored), c.index)
            << c.what;
    }
}

TEST(PortListTest, ExplainsAMissingPortAndAPortInUse) {
    const QString problem = PortOpenProblem(QStringLiteral("/dev/kelp-no-such-port"));
    EXPECT_TRUE(problem.contains(QStringLiteral("does not exist"))) << problem.toStdString();

    // A free simulated port has no problem, hence the empty text. Once another QSerialPort holds
    // it open, the exact in-use sentence is returned.
    SimDevice sim;
    ASSERT_TRUE(sim.ok());
    EXPECT_TRUE(PortOpenProblem(sim.port()).isEmpty());
    QSerialPort other(sim.port());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    // Not the dialout group: another program holds the port.
    EXPECT_EQ(PortOpenProblem(sim.port()),
              QStringLiteral("the serial port %1 is in use by another program; close that "
                             "program and try again")
                  .arg(sim.port()));
}

} // namespace
