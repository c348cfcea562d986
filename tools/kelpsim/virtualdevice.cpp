#include "kelpsim/virtualdevice.h"

#include "kelpsim/devicestate.h"
#include "kelpsim/linewriter.h"
#include "kelpsim/protocol.h"
#include "kelpsim/pseudoterminal.h"
#include "kelpsim/selfpipe.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace kelpsim {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// While a write or clock command waits for its data the device looks at the line this often,
// to notice the data time-out and a host that closed the port.
constexpr milliseconds kDataTick{100};
constexpr milliseconds kIdleRetry{10};
constexpr milliseconds kHangupGrace{1000};
constexpr milliseconds kHangupPoll{2};
// The clock command gets no answer, so the host may write it and close the port (restoring its
// old line settings) before the device has read it; on a pseudo-terminal the device cannot see
// what the settings were when the bytes were written, so this one command is always heard.
constexpr std::uint8_t kClockCommand = 'b';

bool validOptions(const DeviceOptions& options, std::string* error) {
    const char* problem = nullptr;
    if (options.firmwareMajor < 0 || options.firmwareMajor > 255 || options.firmwareMinor < 0 ||
        options.firmwareMinor > 99)
        problem = "firmware version out of range";
    else if (options.serial < 0 || options.serial > 65535)
        problem = "serial number must be 0 to 65535";
    else if (options.dives < 0 || options.dives > 32767)
        problem = "number of dives must be 0 to 32767";
    if (problem && error)
        *error = problem;
    return problem == nullptr;
}

} // namespace

struct VirtualDevice::Impl {
    explicit Impl(DeviceOptions deviceOptions)
        : options(std::move(deviceOptions))
        , paced(options.paced)
        , checkLineSettings(options.checkLineSettings) {
        for (const Fault& fault : options.faults)
            state.faults.add(fault);
    }

    // What the device thread keeps between two looks at the line.
    struct Session {
        Session(DeviceState& state, std::uint64_t seed, int stopFd, milliseconds stallTimeout)
            : protocol(state, seed)
            , writer(stopFd, stallTimeout) {}
        Protocol protocol;
        LineWriter writer;
        Clock::time_point lastData = Clock::now();
        std::optional<PseudoTerminal::LineSettings> commandSettings; // as the command began
    };
    enum class LineEvent { Data, Tick, Stop };

    bool prepareMemory(std::string* error);
    void run();
    LineEvent waitForLine(Session& session);
    bool endStalledCommand(Session& session, bool dataWaiting);
    bool heard(std::uint8_t byte,
               const std::optional<PseudoTerminal::LineSettings>& settings) const;
    bool abandon(Session& session);
    bool receive(Session& session);
    bool handle(const Protocol::Output& out, LineWriter& writer);
    bool letHostTakeWhatWasSent(LineWriter& writer);
    bool lineUsable(const std::optional<PseudoTerminal::LineSettings>& settings) const;
    void persist();
    void record(const TranscriptEntry& entry);
    void setError(const std::string& message);

    DeviceOptions options;
    mutable std::mutex mutex;
    DeviceState state;
    bool memoryReady = false;
    std::string portName;
    std::string lastError;
    std::atomic<bool> paced;
    std::atomic<bool> checkLineSettings;
    std::atomic<bool> running{false};
    std::unique_ptr<PseudoTerminal> line;
    std::unique_ptr<SelfPipe> stopPipe;
    std::ofstream transcriptFile;
    std::thread thread;
};

bool VirtualDevice::Impl::prepareMemory(std::string* error) {
    std::lock_guard lock(mutex);
    if (memoryReady)
        return true;
    if (!validOptions(options, error))
        return false;
    if (options.imageBase.empty()) {
        state.memory = DeviceMemory::generate(options.firmwareMajor, options.firmwareMinor,
                                              options.serial, options.dives);
    } else {
        if (!state.memory.load(options.imageBase, error))
            return false;
        if (options.firmwareOverridesImage) {
            state.memory.fingerprint[0] = static_cast<std::uint8_t>(options.firmwareMajor);
            state.memory.fingerprint[1] = static_cast<std::uint8_t>(options.firmwareMinor);
        }
    }
    memoryReady = true;
    return true;
}

void VirtualDevice::Impl::run() {
    Session session(state, static_cast<std::uint64_t>(options.serial) + 1, stopPipe->readFd(),
                    milliseconds(options.stallTimeoutMs));
    while (true) {
        const LineEvent event = waitForLine(session);
        if (event == LineEvent::Stop)
            return;
        if (!endStalledCommand(session, event == LineEvent::Data))
            return;
        if (event == LineEvent::Data && !receive(session))
            return;
    }
}

VirtualDevice::Impl::LineEvent VirtualDevice::Impl::waitForLine(Session& session) {
    while (true) {
        int timeout = -1;
        if (session.protocol.busy()) {
            const auto left = std::chrono::ceil<milliseconds>(
                session.lastData + milliseconds(options.dataTimeoutMs) - Clock::now());
            timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, kDataTick.count()));
        }
        pollfd fds[2] = {{line->masterFd(), POLLIN, 0}, {stopPipe->readFd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            setError(std::string("poll: ") + std::strerror(errno));
            return LineEvent::Stop;
        }
        if (fds[1].revents != 0)
            return LineEvent::Stop;
        if (fds[0].revents & POLLIN)
            return LineEvent::Data;
        // POLLHUP while the line changes hands: look again shortly instead of spinning.
        if (fds[0].revents != 0 && !session.writer.wait(kIdleRetry))
            return LineEvent::Stop;
        return LineEvent::Tick;
    }
}

bool VirtualDevice::Impl::endStalledCommand(Session& session, bool dataWaiting) {
    if (!session.protocol.busy())
        return true;
    // A host that closes the port restores its old line settings: the command is over then,
    // as it is when its data stop arriving. Bytes already waiting were sent before the close
    // and still belong to the command.
    const bool timedOut = Clock::now() - session.lastData >= milliseconds(options.dataTimeoutMs);
    if (!timedOut && (dataWaiting || line->lineSettings() == session.commandSettings))
        return true;
    return abandon(session);
}

bool VirtualDevice::Impl::heard(std::uint8_t byte,
                                const std::optional<PseudoTerminal::LineSettings>& settings) const {
    return byte == kClockCommand || lineUsable(settings);
}

bool VirtualDevice::Impl::abandon(Session& session) {
    Protocol::Output out;
    {
        std::lock_guard lock(mutex);
        out = session.protocol.abandon();
    }
    return handle(out, session.writer);
}

bool VirtualDevice::Impl::receive(Session& session) {
    std::array<std::uint8_t, 4096> buffer{};
    const ssize_t received = ::read(line->masterFd(), buffer.data(), buffer.size());
    if (received <= 0)
        return (received < 0 && (errno == EAGAIN || errno == EINTR)) ||
               session.writer.wait(kIdleRetry);
    for (std::size_t i = 0; i < static_cast<std::size_t>(received); ++i) {
        const std::optional<PseudoTerminal::LineSettings> settings = line->lineSettings();
        const bool wasBusy = session.protocol.busy();
        Protocol::Output out;
        {
            std::lock_guard lock(mutex);
            out = session.protocol.receive(buffer[i], heard(buffer[i], settings));
        }
        if (!wasBusy && session.protocol.busy())
            session.commandSettings = settings;
        session.lastData = Clock::now();
        if (!handle(out, session.writer))
            return false;
        if (out.hangup)
            break; // what else arrived went down with the line
    }
    return true;
}

bool VirtualDevice::Impl::handle(const Protocol::Output& out, LineWriter& writer) {
    if (out.finished)
        record(*out.finished);
    if (out.delayMs > 0 && !writer.wait(milliseconds(out.delayMs)))
        return false;
    if (!out.bytes.empty()) {
        switch (writer.write(line->masterFd(), out.bytes, paced)) {
        case LineWriter::Result::Sent:
            break;
        case LineWriter::Result::Stopped:
            return false;
        case LineWriter::Result::Stalled:
            // The host stopped reading: what it has not taken is lost, as in an adapter's
            // buffer that is reset.
            line->discardUnread();
            break;
        case LineWriter::Result::Failed:
            setError(std::string("writing to the line: ") + std::strerror(errno));
            break;
        }
    }
    if (out.memoryChanged)
        persist();
    if (out.hangup) {
        if (!letHostTakeWhatWasSent(writer))
            return false;
        std::string error;
        if (!line->hangup(options.recreateOnHangup, &error)) {
            setError("hang-up: " + error);
            return false;
        }
        std::lock_guard lock(mutex);
        portName = line->slavePath();
    }
    return true;
}

bool VirtualDevice::Impl::letHostTakeWhatWasSent(LineWriter& writer) {
    // On a real line the bytes before a hang-up are already on their way to the host; a
    // pty hang-up would throw away what the host has not read yet. So the host gets a
    // moment to read them, judged by two quiet looks in a row because the kernel moves the
    // bytes into the input queue a little later than the write returns.
    const Clock::time_point giveUp = Clock::now() + kHangupGrace;
    int emptyLooks = 0;
    while (emptyLooks < 2 && Clock::now() < giveUp) {
        emptyLooks = line->unreadCount() == 0 ? emptyLooks + 1 : 0;
        if (!writer.wait(kHangupPoll))
            return false;
    }
    return true;
}

bool VirtualDevice::Impl::lineUsable(
    const std::optional<PseudoTerminal::LineSettings>& settings) const {
    return !checkLineSettings || (settings && PseudoTerminal::matchesDevice(*settings));
}

void VirtualDevice::Impl::persist() {
    if (options.persistBase.empty())
        return;
    DeviceMemory copy;
    {
        std::lock_guard lock(mutex);
        copy = state.memory;
    }
    std::string error;
    if (!copy.save(options.persistBase, &error))
        setError("persist: " + error);
}

void VirtualDevice::Impl::record(const TranscriptEntry& entry) {
    if (!transcriptFile.is_open())
        return;
    transcriptFile << formatTranscript({entry});
    transcriptFile.flush();
    if (!transcriptFile)
        setError("writing the transcript " + options.transcriptPath + " failed");
}

void VirtualDevice::Impl::setError(const std::string& message) {
    std::cerr << "kelpsim: " << message << '\n';
    std::lock_guard lock(mutex);
    lastError = message;
}

VirtualDevice::VirtualDevice(DeviceOptions options)
    : m_impl(std::make_unique<Impl>(std::move(options))) {}

VirtualDevice::~VirtualDevice() {
    stop();
}

bool VirtualDevice::start(std::string* error) {
    Impl& d = *m_impl;
    if (d.running)
        return true;
    if (d.thread.joinable())
        stop(); // the device thread ended by itself; clean up before starting anew
    if (!d.prepareMemory(error))
        return false;
    if (!d.options.transcriptPath.empty()) {
        d.transcriptFile.open(d.options.transcriptPath, std::ios::out | std::ios::trunc);
        if (!d.transcriptFile) {
            if (error)
                *error = d.options.transcriptPath + ": " + std::strerror(errno);
            return false;
        }
    }
    auto stopPipe = std::make_unique<SelfPipe>();
    if (!stopPipe->valid()) {
        if (error)
            *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    auto line = std::make_unique<PseudoTerminal>();
    if (!line->open(d.options.linkPath, error))
        return false;
    {
        std::lock_guard lock(d.mutex);
        d.portName = line->slavePath();
    }
    d.line = std::move(line);
    d.stopPipe = std::move(stopPipe);
    d.running = true;
    d.thread = std::thread([&d] {
        d.run();
        d.running = false;
    });
    return true;
}

void VirtualDevice::stop() {
    Impl& d = *m_impl;
    if (d.thread.joinable()) {
        d.stopPipe->notify();
        d.thread.join();
    }
    d.line.reset(); // closes the pty and removes the link
    d.stopPipe.reset();
    if (d.transcriptFile.is_open())
        d.transcriptFile.close();
    d.running = false;
}

bool VirtualDevice::running() const {
    return m_impl->running;
}

std::string VirtualDevice::portName() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->portName;
}

DeviceMemory VirtualDevice::memory() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.memory;
}

void VirtualDevice::setMemory(const DeviceMemory& memory) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->state.memory = memory;
    m_impl->memoryReady = true;
}

Transcript VirtualDevice::transcript() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.transcript;
}

void VirtualDevice::clearTranscript() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->state.transcript.clear();
}

void VirtualDevice::addFault(const Fault& fault) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->state.faults.add(fault);
}

void VirtualDevice::clearFaults() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->state.faults.clear();
}

ClockSetting VirtualDevice::lastClock() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.clock;
}

int VirtualDevice::decoResetCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.decoResets;
}

void VirtualDevice::setPaced(bool paced) {
    m_impl->paced = paced;
}

void VirtualDevice::setCheckLineSettings(bool check) {
    m_impl->checkLineSettings = check;
}

std::string VirtualDevice::lastError() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->lastError;
}

} // namespace kelpsim
