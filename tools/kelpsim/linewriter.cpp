#include "kelpsim/linewriter.h"

#include "kelpsim/pacer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace kelpsim {

namespace {

// Paced bytes go out in chunks of about 1.4 ms, like the bursts a USB-serial adapter delivers.
constexpr std::size_t kPacedChunk = 16;
constexpr std::size_t kFastChunk = 4096;

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

} // namespace

LineWriter::LineWriter(int stopFd, std::chrono::milliseconds stallTimeout)
    : m_stopFd(stopFd)
    , m_stallTimeout(stallTimeout) {}

LineWriter::Result LineWriter::write(int masterFd, const Bytes& bytes, bool paced) {
    using Clock = std::chrono::steady_clock;
    const Pacer pacer(Clock::now());
    Clock::time_point lastProgress = Clock::now();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (stopRequested())
            return Result::Stopped;
        std::size_t allowed = bytes.size();
        if (paced) {
            const std::size_t chunkEnd = std::min(bytes.size(), sent + kPacedChunk);
            std::this_thread::sleep_until(pacer.due(chunkEnd - 1));
            allowed = std::min(bytes.size(), pacer.dueCount(Clock::now()));
        }
        const std::size_t count = std::min(allowed - sent, paced ? allowed - sent : kFastChunk);
        const ssize_t written = ::write(masterFd, bytes.data() + sent, count);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
            lastProgress = Clock::now();
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return Result::Failed;
        const Result waited = waitWritable(masterFd, lastProgress + m_stallTimeout);
        if (waited != Result::Sent)
            return waited;
    }
    return Result::Sent;
}

bool LineWriter::wait(std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (true) {
        pollfd stop{m_stopFd, POLLIN, 0};
        const int ready = ::poll(&stop, 1, millisecondsUntil(deadline));
        if (ready > 0)
            return false;
        if (ready == 0)
            return true;
        if (errno != EINTR)
            return true;
    }
}

LineWriter::Result LineWriter::waitWritable(int masterFd,
                                            std::chrono::steady_clock::time_point giveUp) {
    while (true) {
        pollfd fds[2] = {{masterFd, POLLOUT, 0}, {m_stopFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, millisecondsUntil(giveUp));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Result::Failed;
        if (fds[1].revents != 0)
            return Result::Stopped;
        // The host's reads wake us up. Room the kernel frees on its own (it does, a little,
        // now and then, without a wake-up) shows only in poll's last look at the deadline and
        // does not count as the host reading.
        if (ready == 0 || std::chrono::steady_clock::now() >= giveUp)
            return Result::Stalled;
        if (fds[0].revents & POLLOUT)
            return Result::Sent;
        // POLLHUP or POLLERR without room: wait for the host rather than spin.
        if (!wait(std::chrono::milliseconds(10)))
            return Result::Stopped;
    }
}

bool LineWriter::stopRequested() const {
    pollfd stop{m_stopFd, POLLIN, 0};
    return ::poll(&stop, 1, 0) > 0;
}

} // namespace kelpsim
