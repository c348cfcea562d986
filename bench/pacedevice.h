#pragma once

// The paced virtual device of the benchmarks and the wire limit they are measured against: the
// 500 ms the device needs after the port opens, plus 10 bits a byte at 115200 baud.
#include "kelpsim/virtualdevice.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

constexpr double kSecondsPerByte = 10.0 / 115200.0;
constexpr double kSettleSeconds = 0.5;

// A KELP 2N (firmware 2.60) at the real line speed; throws when the pty cannot be opened.
inline std::unique_ptr<kelpsim::VirtualDevice> StartPacedDevice() {
    kelpsim::DeviceOptions options;
    options.paced = true;
    auto device = std::make_unique<kelpsim::VirtualDevice>(options);
    std::string error;
    if (!device->start(&error))
        throw std::runtime_error(error);
    return device;
}

} // namespace bench
