/*
 * Checks the working folder for a waiting <program>.bin download, and starts the update program
 * detached with the program's name.
 */
#include "shell/updatehandover.h"

#include "shell/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool UpdateIsPending(const QString& workingFolder, const QString& programName) {
    return QFileInfo(QDir(workingFolder).filePath(programName + QStringLiteral(".bin"))).isFile();
}

bool StartUpdateProgram(const QString& programName) {
    return QProcess::startDetached(QString(kelp::ProgramUpdater), {programName});
}
