// Dive extraction on a full profile ring, without the disk: walking the ring, copying the
// records, numbering them and checking them against the dives already stored. And the list of
// stored dive files over a folder of 1000 of them, in-process and as `kelptool dives --csv`.
#include "devicemodel/kelp_2n.h"
#include "dives/diveextraction.h"
#include "dives/divelisting.h"

#include "kelpsim/devicememory.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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

constexpr int ListedDives = 1000;

// A device folder of 1000 dive files written by the extraction's own file code: the dives of
// the full ring again and again under new numbers.
const QTemporaryDir& ThousandDiveFiles() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>();
        TFoundDives dives = FindDives(FullRingImage());
        std::erase_if(dives, [](const TFoundDive& dive) { return !dive.invalid.isEmpty(); });
        for (int n = 1; n <= ListedDives; ++n) {
            TFoundDive& dive = dives[static_cast<size_t>(n) % dives.size()];
            dive.Dive().SetNumber(n);
            dive.file->SaveToFolder(made->path());
        }
        return made;
    }();
    return *folder;
}

void BM_ListDiveFilesCsv(benchmark::State& state) {
    const QString folder = ThousandDiveFiles().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(DiveListCsv(ListDiveFiles(folder)));
    state.counters["files"] = ListedDives;
}

// The whole command as a user runs it: process start, listing, CSV on standard output.
void BM_KelptoolDivesCsv(benchmark::State& state) {
    const QString folder = ThousandDiveFiles().path();
    const QString kelptool =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() +
        QStringLiteral("/kelptool");
    if (!QFileInfo::exists(kelptool)) {
        state.SkipWithError("kelptool is not built beside the benchmark");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.start(kelptool, {QStringLiteral("dives"), QStringLiteral("--csv"), folder});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("kelptool dives failed");
            return;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
    state.counters["files"] = ListedDives;
}

} // namespace

BENCHMARK(BM_ExtractIntoMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractAgainstStoredDives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListDiveFilesCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KelptoolDivesCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
