// KELPConfig's main window on the offscreen platform: how long the window takes from its
// construction until it is shown (the splash excluded), a full read through the read dialog
// against the paced virtual device compared with the wire limit, and the peak memory of the
// process after the read has been taken into the window.
#include "devicelink/ui/dlgreadfromdc.h"
#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/frmmain.h"

#include "kelpsim/virtualdevice.h"
#include "pacedevice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

using bench::kSecondsPerByte;
using bench::kSettleSeconds;

// The user's home, configuration and documents in a temporary folder for the whole run.
QTemporaryDir& Home() {
    static QTemporaryDir home;
    return home;
}

TMainWindowOptions Options() {
    TMainWindowOptions options;
    options.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return options;
}

// Offered in the port list, as the demo offers it.
std::unique_ptr<kelpsim::VirtualDevice> StartDevice() {
    auto device = bench::StartPacedDevice();
    qputenv("KELP_EXTRA_PORTS", QByteArray::fromStdString(device->portName()));
    return device;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Construction (folder checks, pages prepared, the default set looked for) and the first show,
// which refreshes everything: caption, settings pages and the custom function pages.
void BM_MainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        TfrmMain window(Options());
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}

// The read dialog with "with Status and Profile": fingerprint, three banks and 65802 bytes.
void BM_ReadThroughDialog(benchmark::State& state) {
    auto device = StartDevice();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        TdlgReadFromDC dialog;
        dialog.chkWithStatusAndProfile->setChecked(true);
        dialog.show();
        dialog.btnOkClick();
        if (dialog.result() != QDialog::Accepted)
            state.SkipWithError("read failed");
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    const double limit = kSettleSeconds + (18 + 3 * 256 + 65802 + 1 + 4) * kSecondsPerByte;
    state.counters["wire_limit_s"] = limit;
    state.counters["ratio"] = seconds / (static_cast<double>(state.iterations()) * limit);
}

// A read taken into the main window: dialog, copy into both images, refresh of every page.
// Reports the process's peak resident memory afterwards.
void BM_ReadCommandPeakMemory(benchmark::State& state) {
    auto device = StartDevice();
    for (auto _ : state) {
        TfrmMain window(Options());
        window.show();
        TdlgReadFromDC dialog(&window);
        dialog.chkWithStatusAndProfile->setChecked(true);
        dialog.btnOkClick();
        window.Document().WorkingImage().CopyFrom(dialog.Image());
        window.Document().ReferenceImage().CopyFrom(dialog.Image());
        window.RefreshAll();
        QCoreApplication::processEvents();
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// Time from an Edit menu command until its report window is shown, for the two largest
// reports: the Technical List and the dump of the 65802-byte status and profile memory.
void BM_ReportShown(benchmark::State& state) {
    TfrmMain window(Options());
    window.show();
    QCoreApplication::processEvents();
    QAction* command =
        state.range(0) == 0 ? window.mnuEditListDumpProfile : window.mnuEditListTechnical;
    for (auto _ : state) {
        QElapsedTimer timer;
        qint64 shownNs = 0;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* list = QApplication::activeModalWidget();
            if (list && list->isVisible()) {
                shownNs = timer.nsecsElapsed();
                list->close();
            }
        });
        poll.start();
        timer.start();
        command->trigger();
        state.SetIterationTime(static_cast<double>(shownNs) * 1e-9);
    }
}

BENCHMARK(BM_MainWindowShown)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportShown)
    ->ArgName("technical")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ReadThroughDialog)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadCommandPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray home = Home().path().toUtf8();
    qputenv("HOME", home);
    qputenv("APPDATA", home + "/appdata");
    qputenv("XDG_CONFIG_HOME", home);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
