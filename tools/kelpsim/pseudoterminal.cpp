#include "kelpsim/pseudoterminal.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpsim {

namespace {

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Raw at 9600 baud: a host that does not configure the line gets no answer, as from a real
// device that sees only garbage at the wrong speed.
bool setInitialMode(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

void setCloseOnExec(int fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0)
        ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

} // namespace

PseudoTerminal::~PseudoTerminal() {
    close();
}

bool PseudoTerminal::open(const std::string& linkPath, std::string* error) {
    close();
    m_linkPath = linkPath;
    if (!openPair(error))
        return false;
    if (!placeLink(error)) {
        closeFds();
        return false;
    }
    return true;
}

void PseudoTerminal::close() {
    removeLink();
    m_linkPath.clear();
    closeFds();
}

bool PseudoTerminal::openPair(std::string* error) {
    int master = -1;
    int slave = -1;
    char name[PATH_MAX] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = systemError("openpty");
        return false;
    }
    m_master = master;
    m_slave = slave;
    m_slavePath = name;
    setCloseOnExec(m_master);
    setCloseOnExec(m_slave);
    // The device must never block on the line: it waits in poll() instead.
    const int flags = ::fcntl(m_master, F_GETFL);
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0 ||
        !setInitialMode(m_slave)) {
        if (error)
            *error = systemError("pseudo-terminal setup");
        closeFds();
        return false;
    }
    return true;
}

bool PseudoTerminal::openOwnSlave(std::string* error) {
    m_slave = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings{};
    bool ok = m_slave >= 0 && ::tcgetattr(m_slave, &settings) == 0;
    // The hang-up reset the settings to the kernel's canonical defaults. A quick host may have
    // opened and configured the port again already: its settings stay.
    if (ok && (settings.c_lflag & ICANON))
        ok = setInitialMode(m_slave);
    if (!ok && error)
        *error = systemError(m_slavePath);
    return ok;
}

bool PseudoTerminal::hangup(bool recreate, std::string* error) {
    if (m_master < 0)
        return false;
    // What the host sent before the line went down goes down with it. Flushed before the
    // hang-up, so that a host that reopens the port at once loses nothing of its new session.
    ::tcflush(m_master, TCIFLUSH);
    if (!recreate && ::ioctl(m_slave, TIOCVHANGUP) == 0) {
        // Our own descriptor went down with the host's; the tty itself lives on.
        ::close(m_slave);
        m_slave = -1;
        if (openOwnSlave(error))
            return true;
    }
    closeFds();
    if (!openPair(error))
        return false;
    return placeLink(error);
}

std::optional<PseudoTerminal::LineSettings> PseudoTerminal::lineSettings() const {
    termios settings{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &settings) != 0)
        return std::nullopt;
    LineSettings line;
    line.inputSpeed = ::cfgetispeed(&settings);
    line.outputSpeed = ::cfgetospeed(&settings);
    line.controlFlags = settings.c_cflag;
    line.inputFlags = settings.c_iflag;
    line.localFlags = settings.c_lflag;
    return line;
}

bool PseudoTerminal::matchesDevice(const LineSettings& settings) {
    // An input speed of 0 means "the same as the output speed".
    const speed_t input = settings.inputSpeed == B0 ? settings.outputSpeed : settings.inputSpeed;
    return input == B115200 && settings.outputSpeed == B115200 &&
           (settings.controlFlags & CSIZE) == CS8 && !(settings.controlFlags & PARENB) &&
           !(settings.controlFlags & CSTOPB) && !(settings.controlFlags & CRTSCTS) &&
           !(settings.inputFlags & (IXON | IXOFF)) && !(settings.localFlags & (ICANON | ECHO));
}

void PseudoTerminal::discardUnread() {
    if (m_slave >= 0)
        ::tcflush(m_slave, TCIFLUSH);
}

int PseudoTerminal::unreadCount() const {
    int count = 0;
    if (m_slave < 0 || ::ioctl(m_slave, TIOCINQ, &count) != 0)
        return 0;
    return count;
}

bool PseudoTerminal::placeLink(std::string* error) {
    if (m_linkPath.empty())
        return true;
    struct stat info {};
    if (::lstat(m_linkPath.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            if (error)
                *error = m_linkPath + ": exists and is not a symbolic link";
            return false;
        }
        ::unlink(m_linkPath.c_str());
    }
    if (::symlink(m_slavePath.c_str(), m_linkPath.c_str()) != 0) {
        if (error)
            *error = systemError(m_linkPath);
        return false;
    }
    return true;
}

void PseudoTerminal::removeLink() {
    if (m_linkPath.empty())
        return;
    // Only our own link: another device may have taken the name meanwhile.
    char target[PATH_MAX] = {};
    const ssize_t length = ::readlink(m_linkPath.c_str(), target, sizeof(target) - 1);
    if (length > 0 && m_slavePath == std::string(target, static_cast<std::size_t>(length)))
        ::unlink(m_linkPath.c_str());
}

void PseudoTerminal::closeFds() {
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

} // namespace kelpsim
