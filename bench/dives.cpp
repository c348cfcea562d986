// Dive extraction on a full profile ring, without the disk: walking the ring, copying the
// records, numbering them and checking them against the dives already stored.
#include "devicemodel/kelp_2n.h"
#include "dives/diveextraction.h"

#include "kelpsim/devicememory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int GeneratedDives = 300;

QByteArray ToBytes(const kelpsim::Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A 64 KiB ring of the virtual device, full of dives, the newest wrapping over the end.
const TKELP_2N& FullRingImage() {
    static const std::unique_ptr<TKELP_2N> image = [] {
        const kelpsim::DeviceMemory memory =
            kelpsim::DeviceMemory::generate(2, 60, 4711, GeneratedDives);
        auto made = std::make_unique<TKELP_2N>();
        made->Bank0().SetData(ToBytes(memory.bank[0]));
        made->Bank1().SetData(ToBytes(memory.bank[1]));
        made->Bank2().SetData(ToBytes(memory.bank[2]));
        made->Profile().SetData(ToBytes(memory.profile));
        return made;
    }();
    return *image;
}

void RunExtraction(benchmark::State& state, const TKELPDiveList& stored) {
    const TKELP_2N& image = FullRingImage();
    std::size_t found = 0;
    for (auto _ : state) {
        TFoundDives dives = FindDives(image);
        NumberDives(dives, image.GetCFActual(DiveCountFunction));
        benchmark::DoNotOptimize(SelectNewDives(dives, stored, 0));
        found = dives.size();
    }
    state.counters["dives"] = static_cast<double>(found);
    state.counters["ring_bytes"] = image.Profile().Size() - 266;
}

// First extraction: nothing stored yet.
void BM_ExtractIntoMemory(benchmark::State& state) {
    RunExtraction(state, TKELPDiveList());
}

// Second extraction: every dive is stored already, so each one is compared with all of them.
void BM_ExtractAgainstStoredDives(benchmark::State& state) {
    TKELPDiveList stored;
    TFoundDives dives = FindDives(FullRingImage());
    for (TFoundDive& dive : dives)
        stored.Add(std::move(dive.file));
    RunExtraction(state, stored);
}

} // namespace

BENCHMARK(BM_ExtractIntoMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractAgainstStoredDives)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
