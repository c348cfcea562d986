#pragma once

#include "kelpsim/devicememory.h"
#include "kelpsim/fault.h"
#include "kelpsim/transcript.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelpsim {

struct DeviceOptions {
    int firmwareMajor = 2;
    int firmwareMinor = 60;
    int serial = 1234;
    int dives = 25;
    std::string imageBase;   // load BASE.bb0/.bb1/.bb2/.bsp instead of generating
    std::string persistBase; // write the memory to BASE.* after every write command
    std::string linkPath;    // symlink to the slave side, replaced when it exists
    bool paced = true;       // 115200 baud: 10 bits a byte
    bool checkLineSettings = true;
    std::vector<Fault> faults;
    std::string transcriptPath;          // append each command's transcript line to this file
    bool firmwareOverridesImage = false; // with imageBase: answer with firmwareMajor.Minor
                                         // instead of the version in bank 1
    int dataTimeoutMs = 3000;            // a write or clock command whose data pause this long ends
    int stallTimeoutMs = 2000;     // an answer the host does not read for this long is dropped
    bool recreateOnHangup = false; // hang up by replacing the pty (as where TIOCVHANGUP is refused)
};

// The six clock bytes of the last 'b' command.
struct ClockSetting {
    int hour = 0, minute = 0, second = 0, month = 0, day = 0, yearByte = 0;
    bool received = false;
};

// A KELP 2N/2C on the master side of a pseudo-terminal. The host opens portName() like a
// USB-serial adapter. start() opens the pty and runs the device on its own thread; the
// destructor stops it. All accessors are thread-safe and return copies.
class VirtualDevice {
public:
    explicit VirtualDevice(DeviceOptions options);
    ~VirtualDevice();
    VirtualDevice(const VirtualDevice&) = delete;
    VirtualDevice& operator=(const VirtualDevice&) = delete;

    // False with a message when the memory cannot be loaded or the pty cannot be opened.
    bool start(std::string* error = nullptr);
    void stop();
    bool running() const;

    std::string portName() const; // the slave path, e.g. /dev/pts/7

    DeviceMemory memory() const;
    void setMemory(const DeviceMemory& memory);

    Transcript transcript() const;
    void clearTranscript();

    void addFault(const Fault& fault);
    void clearFaults();

    ClockSetting lastClock() const;
    int decoResetCount() const;

    void setPaced(bool paced);
    void setCheckLineSettings(bool check);

    // The last problem the running device met (a failed persist or transcript write, a line
    // that could not be reopened); empty when none.
    std::string lastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace kelpsim
