// KELPDump: copies the memory of a KELP 2N/2C dive computer into bank files.

#include "dumptool/ui/amain.h"
#include "dumptool/ui/dumpstartup.h"
#include "shell/programtranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    const std::unique_ptr<TProgramTranslation> translation = TProgramTranslation::ForUser();
    const std::unique_ptr<TaMain> window = StartKELPDump(TDumpStartOptions::FromProcess());
    if (!window)
        return 0;
    return app.exec();
}
