#pragma once

#include "kelpsim/answergate.h"
#include "kelpsim/devicestate.h"
#include "kelpsim/random.h"

#include <optional>

namespace kelpsim {

// The command interpreter of the device: takes the bytes the host sends, one at a time, and
// says what goes back on the line. It reads and changes the device state; the caller holds
// the state's lock around each call and does the (slow) sending afterwards without it.
class Protocol {
public:
    struct Output {
        int delayMs = 0; // wait this long before sending
        Bytes bytes;
        bool hangup = false;                     // hang up the line after sending
        bool memoryChanged = false;              // a write command ended and stored bytes
        std::optional<TranscriptEntry> finished; // a command ended: its transcript entry
    };

    Protocol(DeviceState& state, std::uint64_t seed);

    // `lineUsable`: the host's line settings match the device's; otherwise the device sees
    // garbage and does not react.
    Output receive(std::uint8_t byte, bool lineUsable);

    // The data of a write or clock command stopped arriving: the command ends with what came.
    Output abandon();

    // Waiting for the data bytes of a write or clock command.
    bool busy() const { return m_phase != Phase::Idle; }

private:
    enum class Phase { Idle, WriteData, ClockData };

    Output startCommand(std::uint8_t command, bool lineUsable);
    Output startWrite(char command, int bank);
    Output writeData(std::uint8_t byte);
    Output clockData(std::uint8_t byte);
    void send(Output& out, const Bytes& answer);
    Output finish(Output out);
    TranscriptEntry& currentEntry();

    DeviceState& m_state;
    Random m_random;
    Phase m_phase = Phase::Idle;
    char m_command = 0;
    int m_bank = 0;
    std::size_t m_position = 0;
    Bytes m_clockBytes;
    bool m_accepting = false; // the command is acted upon (not silenced by a fault)
    CommandFaults m_faults;
    AnswerGate m_gate;
};

} // namespace kelpsim
