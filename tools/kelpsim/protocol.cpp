/*
 * Interprets host bytes one at a time as a state machine: in Idle a byte starts a command, and the
 * write and clock commands move into a data phase that collects bytes until the block is full or
 * abandon() ends it. Each answer passes through the AnswerGate built from the faults taken for
 * that command, which may delay it, change it or hang up. finish() returns to Idle and hands back
 * the command's transcript entry.
 */
#include "kelpsim/protocol.h"

#include "kelpsim/memorylayout.h"

#include <algorithm>

namespace kelpsim {

namespace {

// The device always answers with its full block; memory set from outside may be shorter.
Bytes fitted(const Bytes& bytes, std::size_t length, std::uint8_t fill) {
    // Copies at most `length` bytes and pads the rest: a 10-byte fingerprint gets eight zero bytes
    // added.
    Bytes out(bytes.begin(),
              bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size())));
    out.resize(length, fill);
    return out;
}

} // namespace

Protocol::Protocol(DeviceState& state, std::uint64_t seed)
    : m_state(state)
    , m_random(seed) {}

Protocol::Output Protocol::receive(std::uint8_t byte, bool lineUsable) {
    switch (m_phase) {
    case Phase::WriteData:
        return writeData(byte);
    case Phase::ClockData:
        return clockData(byte);
    case Phase::Idle:
        break;
    }
    return startCommand(byte, lineUsable);
}

Protocol::Output Protocol::abandon() {
    Output out;
    if (m_phase == Phase::Idle)
        return out;
    // The position moves past 5 only once a data byte was taken, so a write abandoned before its
    // first byte reports no change.
    out.memoryChanged =
        m_phase == Phase::WriteData && m_accepting && m_position > kFirstWritePosition;
    return finish(std::move(out));
}

Protocol::Output Protocol::startCommand(std::uint8_t command, bool lineUsable) {
    const auto c = static_cast<char>(command);
    m_command = c;
    // Every byte read in Idle opens a transcript entry, including unknown commands and bytes on an
    // unusable line.
    m_state.transcript.push_back({c, {}});
    Output out;
    // The command is logged but no faults are taken and nothing is answered.
    if (!lineUsable)
        return finish(std::move(out));

    const DeviceMemory& memory = m_state.memory;
    const int firmware = memory.firmwareVersion();
    Bytes reply;
    switch (c) {
    case 'e':
        reply = fitted(memory.fingerprint, kFingerprintSize, 0);
        break;
    case 'g':
        reply = fitted(memory.bank[0], kBankSize, 0xFF);
        break;
    case 'j':
        reply = fitted(memory.bank[1], kBankSize, 0xFF);
        break;
    case 'm':
        if (!hasBank2(firmware))
            return finish(std::move(out)); // older firmware does not know the command
        reply = fitted(memory.bank[2], kBankSize, 0xFF);
        break;
    case 'a':
        reply = fitted(memory.profile, profileSize(firmware), 0xFF);
        break;
    case 'h':
        reply = {command}; // any byte will do: the host only waits for one
        break;
    case 'd':
        return startWrite(c, 0);
    case 'i':
        return startWrite(c, 1);
    case 'n':
        if (!hasBank2(firmware))
            return finish(std::move(out));
        return startWrite(c, 2);
    case 'b':
        // The clock command takes its faults here, as its answer is sent before it enters its data
        // phase.
        m_faults = m_state.faults.take(c);
        m_gate = AnswerGate(m_faults, &m_random);
        m_accepting = !m_faults.silent;
        m_clockBytes.clear();
        m_phase = Phase::ClockData;
        send(out, {}); // no answer, but a hang-up after 0 bytes or a delay still applies
        // Stays in ClockData for the six data bytes unless the gate hung up.
        return out.hangup ? finish(std::move(out)) : out;
    default:
        return finish(std::move(out)); // not a command: ignored
    }

    m_faults = m_state.faults.take(c);
    m_gate = AnswerGate(m_faults, &m_random);
    // A silenced reset does not count.
    if (c == 'h' && !m_faults.silent)
        ++m_state.decoResets;
    send(out, reply);
    return finish(std::move(out));
}

Protocol::Output Protocol::startWrite(char command, int bank) {
    Output out;
    m_faults = m_state.faults.take(command);
    m_gate = AnswerGate(m_faults, &m_random);
    m_bank = bank;
    m_position = kFirstWritePosition;
    // Without an acknowledgement the device has not taken the command: it swallows the data
    // bytes that follow (so they are not read as commands) but neither echoes nor stores them.
    m_accepting = !m_faults.silent && !m_faults.noAck;
    m_phase = Phase::WriteData;
    // The command letter echoed back is the acknowledgement.
    send(out, m_accepting ? Bytes{static_cast<std::uint8_t>(command)} : Bytes{});
    return out.hangup ? finish(std::move(out)) : out;
}

Protocol::Output Protocol::writeData(std::uint8_t byte) {
    Output out;
    currentEntry().bytes.push_back(byte);
    if (m_accepting) {
        Bytes& bank = m_state.memory.bank[m_bank];
        if (bank.size() < kBankSize)
            bank.resize(kBankSize, 0xFF);
        // Positions 5 to 256 map to indices 4 to 255: 252 data bytes.
        bank[m_position - 1] = byte;
        std::uint8_t echo = byte;
        // Only the echo changes, the stored byte stays; with several faults at one position the
        // last one wins.
        for (const Fault& fault : m_faults.echoes) {
            if (static_cast<std::size_t>(fault.position) == m_position)
                echo = static_cast<std::uint8_t>(fault.value);
        }
        send(out, {echo});
    }
    ++m_position;
    // After position 256 or on a hang-up the write ends, reporting a change if any byte was
    // stored.
    if (out.hangup || m_position > kBankSize) {
        out.memoryChanged = m_accepting;
        return finish(std::move(out));
    }
    return out;
}

Protocol::Output Protocol::clockData(std::uint8_t byte) {
    Output out;
    currentEntry().bytes.push_back(byte);
    Bytes& bytes = m_clockBytes;
    bytes.push_back(byte);
    // Hour, minute, second, month, day and year byte, in that order.
    if (bytes.size() < kClockDataLength)
        return out;
    if (m_accepting) {
        ClockSetting& clock = m_state.clock;
        clock.hour = bytes[0];
        clock.minute = bytes[1];
        clock.second = bytes[2];
        clock.month = bytes[3];
        clock.day = bytes[4];
        clock.yearByte = bytes[5];
        clock.received = true;
    }
    return finish(std::move(out));
}

void Protocol::send(Output& out, const Bytes& answer) {
    AnswerGate::Passed passed = m_gate.pass(answer);
    out.delayMs += passed.delayMs;
    out.bytes.insert(out.bytes.end(), passed.bytes.begin(), passed.bytes.end());
    // A hang-up from an earlier send stays set; delays add up.
    out.hangup = out.hangup || passed.hangup;
}

Protocol::Output Protocol::finish(Output out) {
    out.finished = currentEntry();
    m_phase = Phase::Idle;
    return out;
}

TranscriptEntry& Protocol::currentEntry() {
    // The host side may clear the transcript while a command is still receiving its data.
    if (m_state.transcript.empty())
        m_state.transcript.push_back({m_command, {}});
    return m_state.transcript.back();
}

} // namespace kelpsim
