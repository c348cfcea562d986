// kelpsim: a virtual KELP 2N/2C dive computer on a pseudo-terminal, for demos, manual tests
// and benchmarks. Runs until SIGINT or SIGTERM.

#include "kelpsim/commandline.h"
#include "kelpsim/virtualdevice.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <string>
#include <vector>

namespace {

std::string firmwareText(const kelpsim::DeviceMemory& memory) {
    const int version = memory.firmwareVersion();
    const int minor = version % 100;
    return std::to_string(version / 100) + "." + (minor < 10 ? "0" : "") + std::to_string(minor);
}

int word(const kelpsim::Bytes& bank, std::size_t index) {
    return bank.size() > index + 1 ? bank[index] | (bank[index + 1] << 8) : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<kelpsim::CommandLine> line = kelpsim::CommandLine::parse(arguments, &error);
    if (!line) {
        std::cerr << "kelpsim: " << error << " (see kelpsim --help)\n";
        return 2;
    }
    if (line->help) {
        std::cout << kelpsim::CommandLine::usage();
        return 0;
    }
    if (line->version) {
        std::cout << "kelpsim " << KELPSIM_VERSION << '\n';
        return 0;
    }

    // The signals are taken by sigwait() below; blocking them before the device thread starts
    // keeps them away from that thread.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    kelpsim::VirtualDevice device(line->options);
    if (!device.start(&error)) {
        std::cerr << "kelpsim: " << error << '\n';
        return 1;
    }
    const kelpsim::DeviceMemory memory = device.memory();
    std::cout << "kelpsim: KELP 2N firmware " << firmwareText(memory) << ", serial "
              << word(memory.bank[0], 0) << ", " << word(memory.bank[0], 2) << " dives on "
              << device.portName() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    device.stop();
    return 0;
}
