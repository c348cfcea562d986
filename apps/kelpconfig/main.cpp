// KELPConfig: reads, shows, edits and writes the settings of a KELP 2N/2C dive computer.

#include "kelpconfig/ui/kelpconfigstartup.h"
#include "shell/programtranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    const std::unique_ptr<TProgramTranslation> translation = TProgramTranslation::ForUser();
    const std::unique_ptr<TfrmMain> window = StartKELPConfig(TConfigStartOptions::FromProcess());
    if (!window)
        return 0;
    return app.exec();
}
