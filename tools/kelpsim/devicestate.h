#pragma once

#include "kelpsim/devicememory.h"
#include "kelpsim/faultset.h"
#include "kelpsim/transcript.h"
#include "kelpsim/virtualdevice.h"

namespace kelpsim {

// What the device keeps and what the host can observe, guarded by the device's lock.
struct DeviceState {
    DeviceMemory memory;
    Transcript transcript;
    FaultSet faults;
    ClockSetting clock;
    int decoResets = 0;
};

} // namespace kelpsim
