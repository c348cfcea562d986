// KELPDump: copies the memory of a KELP 2N/2C dive computer into bank files.

#include "dumptool/ui/amain.h"
#include "dumptool/ui/dumpstartup.h"
#include "shell/programcommandline.h"
#include "shell/programtranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before the window system is touched: --help and --version need no display.
    TProgramCommandLine commandLine(
        QStringLiteral("kelpdump"), QStringLiteral(KELP_PROGRAM_VERSION),
        QStringLiteral("KELPDump copies the memory of a KELP 2N/2C dive computer, settings and "
                       "logged dives, into a set of bank files named after the date and time."));
    commandLine.AcceptWindowSystemOptions();
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    const std::unique_ptr<TProgramTranslation> translation = TProgramTranslation::ForUser();
    const std::unique_ptr<TaMain> window = StartKELPDump(TDumpStartOptions::FromProcess());
    if (!window)
        return 0;
    return app.exec();
}
