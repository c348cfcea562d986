// Transfers against the paced virtual device, compared with what the wire allows: the 500 ms
// the device needs after the port opens, plus 10 bits a byte at 115200 baud for every byte
// that crosses the line in either direction.
#include "devicelink/readout.h"
#include "devicelink/writeout.h"
#include "devicemodel/kelp_2n.h"

#include "kelpsim/virtualdevice.h"
#include "pacedevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench::kSecondsPerByte;
using bench::kSettleSeconds;

std::unique_ptr<kelpsim::VirtualDevice> StartDevice() {
    return bench::StartPacedDevice();
}

// The wall time of an iteration against the wire limit.
void ReportRatio(benchmark::State& state, const QElapsedTimer& timer, double limitSeconds) {
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    state.counters["wire_limit_s"] = limitSeconds;
    state.counters["ratio"] = seconds / (static_cast<double>(state.iterations()) * limitSeconds);
}

// Fingerprint, three banks, optionally the 65802-byte status and profile memory; five
// command bytes out.
void BM_ReadOut(benchmark::State& state) {
    const bool withProfile = state.range(0) != 0;
    auto device = StartDevice();
    const QString port = QString::fromStdString(device->portName());
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        TKELP_2N image;
        QStringList log;
        if (!ReadFromDevice(image, port, withProfile, log))
            state.SkipWithError("read-out failed");
    }
    const int bytes = 18 + 3 * 256 + (withProfile ? 65802 + 1 : 0) + 4;
    ReportRatio(state, timer, kSettleSeconds + bytes * kSecondsPerByte);
}

// The preliminary read, then three banks: command, acknowledgement, 252 bytes and their echoes.
void BM_WriteOut(benchmark::State& state) {
    auto device = StartDevice();
    const QString port = QString::fromStdString(device->portName());
    TKELP_2N image;
    QStringList log;
    if (!ReadFromDevice(image, port, false, log)) {
        state.SkipWithError("read-out failed");
        return;
    }
    WriteOptions options;
    options.backup = false; // the transfer alone
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        log.clear();
        if (!WriteToDevice(image, port, options, log).ok)
            state.SkipWithError("write failed");
    }
    const double read = kSettleSeconds + (18 + 3 * 256 + 4) * kSecondsPerByte;
    const double write = kSettleSeconds + 3 * (2 + 2 * 252) * kSecondsPerByte;
    ReportRatio(state, timer, read + write);
}

BENCHMARK(BM_ReadOut)
    ->ArgName("profile")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WriteOut)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
