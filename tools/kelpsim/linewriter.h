#pragma once

#include "kelpsim/devicememory.h"

#include <chrono>

namespace kelpsim {

// Sends answers to the master side of the line, paced at the byte rate of the real link or
// as fast as the host reads. Never blocks for good: it waits in poll() together with the
// stop pipe, and gives up on an answer when the host reads nothing for the stall time-out.
class LineWriter {
public:
    enum class Result { Sent, Stalled, Stopped, Failed };

    LineWriter(int stopFd, std::chrono::milliseconds stallTimeout);

    Result write(int masterFd, const Bytes& bytes, bool paced);
    // Waits `duration` unless asked to stop; false when stopped.
    bool wait(std::chrono::milliseconds duration);

private:
    // Waits until the line takes more bytes; Sent when it does.
    Result waitWritable(int masterFd, std::chrono::steady_clock::time_point giveUp);
    bool stopRequested() const;

    int m_stopFd;
    std::chrono::milliseconds m_stallTimeout;
};

} // namespace kelpsim
