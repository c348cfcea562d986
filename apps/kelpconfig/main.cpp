// KELPConfig: reads, shows, edits and writes the settings of a KELP 2N/2C dive computer.

#include "kelpconfig/ui/kelpconfigstartup.h"
#include "shell/programcommandline.h"
#include "shell/programtranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before the window system is touched: --help and --version need no display.
    TProgramCommandLine commandLine(
        QStringLiteral("kelpconfig"), QStringLiteral(KELP_PROGRAM_VERSION),
        QStringLiteral("KELPConfig reads the settings of a KELP 2N/2C dive computer over its "
                       "serial cable, shows and edits them, writes them back, and keeps them "
                       "in configuration set files."));
    commandLine.Parser().addPositionalArgument(
        QStringLiteral("FILE"), QStringLiteral("A configuration set file (*.kelp) to open."),
        QStringLiteral("[FILE]"));
    commandLine.SetMaxPositional(1);
    commandLine.AcceptWindowSystemOptions();
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    const std::unique_ptr<TProgramTranslation> translation = TProgramTranslation::ForUser();
    const std::unique_ptr<TfrmMain> window = StartKELPConfig(TConfigStartOptions::FromProcess());
    if (!window)
        return 0;
    return app.exec();
}
