// The custom function pages on every refresh of the main window: 96 functions on three tabs of
// 32, every data type present, filled from the working image, with the pages shown on the
// offscreen platform and the visible tab painted (processEvents) in each refresh.
#include "customfunctions/ui/cfpages.h"
#include "customfunctions/cfdefinitions.h"
#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int FunctionCount = 96;
constexpr int TabSize = 32;
// Bank 0 position of the custom function count byte (count - 1).
constexpr int CFCountPos = 93;
constexpr int FirmwareMinorPos = 3;

// Definitions of version 260: function n has data type n mod 10 (9 is unknown to the
// program), a description of two to four sentences and a recommended range.
void WriteDefinitions(const QString& folder) {
    QFile file(folder + QStringLiteral("/cf_en_260.cfg"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "[CF_GUI]\nCF_NUMBEROFCFS=" << FunctionCount << "\n";
    for (int n = 0; n < FunctionCount; ++n) {
        const int type = n % 10;
        out << QStringLiteral("[CF%1]\n").arg(n, 3, 10, QLatin1Char('0'));
        out << "DataType=" << type << "\nTitle=Function number " << n << "\n";
        out << "Description=";
        for (int s = 0; s < 2 + n % 3; ++s)
            out << "This sentence describes what the function changes on the device. ";
        out << "<br/>A second paragraph.\n";
        out << "MinValue=0\nMaxValue=" << (type == 7 ? 255 : 200) << "\nDefValue=20\n";
        out << "MinWarning=10\nMaxWarning=150\nUnit=m\n";
        if (type == 5) {
            out << "ValueCount=4\n";
            for (int k = 1; k <= 4; ++k)
                out << "Value" << k << "=" << k << "\nValueText" << k << "=Choice " << k << "\n";
        }
    }
}

void WriteLayout(const QString& folder) {
    QFile file(folder + QStringLiteral("/cf_260.cfg"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "[CF_GUI]\nCF_NUMBEROFTABS=3\n";
    for (int t = 0; t < FunctionCount / TabSize; ++t) {
        out << "[CFTAB" << t + 1 << "]\nTitle=Tab " << t + 1 << "\nNumberOfCF=" << TabSize << "\n";
        for (int j = 0; j < TabSize; ++j)
            out << "CFNO" << j + 1 << "=" << t * TabSize + j << "\n";
    }
}

struct PagesFixture {
    PagesFixture() {
        WriteDefinitions(folder.path());
        WriteLayout(folder.path());
        image.ClearSettings();
        image.Bank1().SetByte(FirmwareMinorPos, 61); // 2.61: a version without a count quirk
        image.Bank0().SetByte(CFCountPos, FunctionCount - 1);
        definitions.SetFolders(folder.path(), folder.path());
        definitions.SetLanguage(QStringLiteral("en"));
        pages = std::make_unique<TCFPages>(image, definitions);
        pages->resize(900, 700);
        pages->show();
        pages->RefreshCFPages();
        QCoreApplication::processEvents();
    }
    QTemporaryDir folder;
    TKELP_2N image;
    TCFDefinitions definitions{image};
    std::unique_ptr<TCFPages> pages;
};

// A refresh as the main window's RefreshAll makes it after a read, an undo or a loaded set:
// the same definitions, so the pages stay and only show the values.
void BM_RefreshCFPages(benchmark::State& state) {
    PagesFixture fixture;
    int value = 0;
    for (auto _ : state) {
        fixture.image.SetCFActual(0, ++value % 200, false);
        fixture.pages->RefreshCFPages();
        QCoreApplication::processEvents();
    }
    state.counters["functions"] = fixture.pages->CFList()->CFCount();
}

// A refresh after the definitions changed (the tab dialog, another language or device): the
// files are read again and every group is built anew.
void BM_RefreshCFPagesRebuild(benchmark::State& state) {
    PagesFixture fixture;
    for (auto _ : state) {
        fixture.pages->CFList()->InvalidateVersion();
        fixture.pages->RefreshCFPages();
        QCoreApplication::processEvents();
    }
}

// Destroying and creating the widgets alone: its share of the rebuild above.
void BM_BuildCFPages(benchmark::State& state) {
    PagesFixture fixture;
    for (auto _ : state)
        fixture.pages->BuildCFPages(261);
}

} // namespace

BENCHMARK(BM_RefreshCFPages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RefreshCFPagesRebuild)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildCFPages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
