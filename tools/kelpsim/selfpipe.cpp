#include "kelpsim/selfpipe.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace kelpsim {

SelfPipe::SelfPipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_read = fds[0];
        m_write = fds[1];
    }
}

SelfPipe::~SelfPipe() {
    if (m_read >= 0)
        ::close(m_read);
    if (m_write >= 0)
        ::close(m_write);
}

void SelfPipe::notify() {
    const char byte = 1;
    // A full pipe already wakes the reader; nothing to do when the write fails.
    [[maybe_unused]] const ssize_t written = ::write(m_write, &byte, 1);
}

bool SelfPipe::notified() const {
    pollfd fd{m_read, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

} // namespace kelpsim
