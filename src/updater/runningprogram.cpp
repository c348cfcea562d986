/*
 * Finds a running program by scanning /proc for numeric entries and comparing each process's exe
 * link with the program's canonical path. The wait repeats that scan with sleeps until it comes
 * back false or time runs out.
 */
#include "updater/runningprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

bool IsProgramRunning(const QString& programPath) {
    // Empty when the file does not exist, which counts as not running.
    const QString target = QFileInfo(programPath).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid || entry == self)
            continue;
        // The link names the file the process was started from.
        const QString exe =
            QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/exe")).symLinkTarget();
        if (exe == target)
            return true;
    }
    return false;
}

bool WaitUntilProgramEnds(const QString& programPath, int timeoutMs, int pollMs) {
    QElapsedTimer waited;
    waited.start();
    while (IsProgramRunning(programPath)) {
        // Checked only after a positive scan, so a timeout of 0 still scans once.
        if (waited.elapsed() >= timeoutMs)
            return false;
        // Blocks the calling thread; no events are processed while waiting.
        QThread::msleep(static_cast<unsigned long>(pollMs));
    }
    return true;
}
