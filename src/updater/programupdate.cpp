/*
 * Runs the hand-over of a waiting update and keeps its log. RunProgramUpdate checks the name,
 * waits a bounded time for the program to end, installs name.bin through ReplaceProgram, moves a
 * download that could not be installed aside and restarts the program, appending each step to log.
 * AppendProgramUpdateLog then writes those lines with a time stamp.
 */
#include "updater/programupdate.h"

#include "devicemodel/savefile.h"
#include "shell/constants.h"
#include "shell/paths.h"
#include "updater/downloadnames.h"
#include "updater/programinstall.h"
#include "updater/runningprogram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int KeptLogLines = 1000;

// Moves a download that cannot be installed out of the way of the start-up hand-over.
bool SetAside(const QString& bin, QStringList& log) {
    const QString failed = bin + QStringLiteral(".failed");
    // QFile::rename does not overwrite an existing file, so an older set-aside download is removed
    // first.
    QFile::remove(failed);
    if (QFile::rename(bin, failed)) {
        log.append(QStringLiteral("moved ") + bin + QStringLiteral(" to ") + failed);
        return true;
    }
    log.append(QStringLiteral("cannot move ") + bin + QStringLiteral(" aside; ") +
               QStringLiteral("the program is not started again"));
    // False keeps the caller from restarting the program while name.bin still waits beside it.
    return false;
}

void StartAgain(const QString& program, QStringList& log) {
    if (QProcess::startDetached(program, {}, QDir::currentPath()))
        log.append(QStringLiteral("started ") + program);
    else
        log.append(QStringLiteral("cannot start ") + program);
}

} // namespace

bool RunProgramUpdate(const TProgramUpdateOptions& options, QStringList& log) {
    if (!IsFamilyProgram(options.name)) {
        log.append(QStringLiteral("\"") + options.name +
                   QStringLiteral("\" is not a program of KELPTools; nothing done"));
        return false;
    }
    const QString program = QDir(options.folder).filePath(options.name);
    const QString bin = program + QStringLiteral(".bin");
    if (!QFileInfo::exists(bin)) {
        log.append(QStringLiteral("no update waiting: ") + bin + QStringLiteral(" is missing"));
        // Without a download, the program is still started again when it exists.
        if (options.startProgram && QFileInfo::exists(program))
            StartAgain(program, log);
        return false;
    }
    log.append(QStringLiteral("update of ") + program + QStringLiteral(" from ") + bin);
    if (!WaitUntilProgramEnds(program, options.waitMs)) {
        // A running program keeps the file it was started from, so replacing the file is safe;
        // waiting for ever would leave the update undone.
        log.append(QStringLiteral("%1 still runs after %2 ms; replacing its file anyway")
                       .arg(program)
                       .arg(options.waitMs));
    }
    const bool replaced = ReplaceProgram(options.folder, options.name, log);
    if (replaced)
        log.append(QStringLiteral("installed ") + program);
    // The || runs SetAside only when the install failed. Installed means the new program starts,
    // set aside means the old one starts, and neither means nothing starts.
    const bool startable = replaced || SetAside(bin, log);
    if (options.startProgram && startable)
        StartAgain(program, log);
    return replaced;
}

void AppendProgramUpdateLog(const QStringList& lines) {
    const QString fileName = GetAppDataFolder() + QStringLiteral("kelptupd.log");
    QByteArray text;
    QFile old(fileName);
    // A missing or unreadable log starts from empty text.
    if (old.open(QIODevice::ReadOnly))
        text = old.readAll();
    old.close();
    // One time stamp serves all lines of this call.
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODate);
    for (const QString& line : lines)
        text += (stamp + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8();
    QList<QByteArray> all = text.split('\n');
    // The closing newline leaves an empty last piece: a\nb\n splits into a, b and an empty piece,
    // which is dropped before counting.
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    // With 1003 lines, mid(3) keeps the newest 1000.
    if (all.size() > KeptLogLines)
        all = all.mid(all.size() - KeptLogLines);
    SaveFileAtomically(fileName, all.join('\n') + '\n');
}
