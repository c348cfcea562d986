#pragma once

#include <optional>
#include <string>

#include <termios.h>

namespace kelpsim {

// The device's end of the line: the master side of a pseudo-terminal whose slave side the
// host opens like a USB-serial port. The device keeps a descriptor of the slave open for its
// whole life: the termios settings belong to the tty, so through it the device sees how the
// host configured the line, and the master does not fail with EIO while no host has the
// port open.
class PseudoTerminal {
public:
    // The part of the line settings that decides whether the device understands the host.
    struct LineSettings {
        speed_t inputSpeed = 0;
        speed_t outputSpeed = 0;
        tcflag_t controlFlags = 0;
        tcflag_t inputFlags = 0;
        tcflag_t localFlags = 0;
        bool operator==(const LineSettings&) const = default;
    };

    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens the pair and, when `linkPath` is not empty, places a symlink to the slave there
    // (replacing what was there).
    bool open(const std::string& linkPath, std::string* error);
    void close(); // also removes the link

    int masterFd() const { return m_master; }
    const std::string& slavePath() const { return m_slavePath; }

    // Drops the line as a pulled cable would: every open descriptor of the slave is hung up.
    // Uses TIOCVHANGUP, which keeps the path; where that is refused (or `recreate` is set)
    // the pair is replaced by a new one, with a new path and the link moved to it.
    bool hangup(bool recreate, std::string* error);

    std::optional<LineSettings> lineSettings() const;
    // 115200 baud both ways, 8 data bits, no parity, one stop bit, raw, no flow control.
    static bool matchesDevice(const LineSettings& settings);

    // Throws away what the device sent and the host has not read.
    void discardUnread();
    // How many bytes the device sent that the host has not read yet.
    int unreadCount() const;

private:
    bool openPair(std::string* error);
    bool openOwnSlave(std::string* error);
    bool placeLink(std::string* error);
    void removeLink();
    void closeFds();

    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_linkPath;
};

} // namespace kelpsim
