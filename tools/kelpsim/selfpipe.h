#pragma once

namespace kelpsim {

// A pipe that wakes a thread waiting in poll(): the device thread watches its read end next
// to the line, so stop() takes effect at once, also in the middle of an answer.
class SelfPipe {
public:
    SelfPipe();
    ~SelfPipe();
    SelfPipe(const SelfPipe&) = delete;
    SelfPipe& operator=(const SelfPipe&) = delete;

    bool valid() const { return m_read >= 0; }
    int readFd() const { return m_read; }
    void notify();
    bool notified() const; // without waiting

private:
    int m_read = -1;
    int m_write = -1;
};

} // namespace kelpsim
