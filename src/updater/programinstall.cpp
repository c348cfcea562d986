/*
 * Puts a checked download in the program's place: its permissions are set first, then the old
 * program is renamed to the backup and the download to the program's name. When that second rename
 * fails, the backup is moved back.
 */
#include "updater/programinstall.h"

#include "devicemodel/loadfile.h"
#include "devicemodel/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The owner may read, write and run; group and others may read and run. A new program gets these
// when no regular file lends its own.
constexpr QFileDevice::Permissions NewProgramPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString InFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// The permissions the new program file gets: the old program's, and always runnable by its
// owner (a download is stored without run bits). A link in the program's place lends nothing.
QFileDevice::Permissions ProgramPermissions(const QString& program) {
    // QFileInfo follows links for isFile, so isSymLink is asked first; a link to a regular file
    // lends nothing.
    const QFileInfo old(program);
    if (old.isSymLink() || !old.isFile())
        return NewProgramPermissions;
    // Example: an old program with mode 0644 gives the new one 0744.
    return old.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser;
}

} // namespace

bool ReplaceProgram(const QString& folder, const QString& name, QStringList& log) {
    const QString program = InFolder(folder, name);
    const QString bin = program + QStringLiteral(".bin");
    const QString backup = program + QStringLiteral(".sav");
    const QFileInfo download(bin);
    if (download.isSymLink()) {
        log.append(QStringLiteral("refusing ") + bin + QStringLiteral(": a link, not a download"));
        return false;
    }
    // A missing download, or a folder with that name, returns false without a log line.
    if (!download.isFile())
        return false;
    // Set before any rename, so a failure here leaves the installed program untouched.
    if (!QFile::setPermissions(bin, ProgramPermissions(program))) {
        log.append(QStringLiteral("cannot make ") + bin + QStringLiteral(" runnable"));
        return false;
    }
    const bool installed = EntryExists(program);
    if (installed && !RenameEntry(program, backup)) {
        log.append(QStringLiteral("renaming ") + program + QStringLiteral(" to ") + backup +
                   QStringLiteral(" fail."));
        return false;
    }
    if (RenameEntry(bin, program))
        return true;
    log.append(QStringLiteral("renaming ") + bin + QStringLiteral(" to ") + program +
               QStringLiteral(" fail."));
    // When this restore fails too, the old program is left only under its backup name.
    if (installed && !RenameEntry(backup, program))
        log.append(QStringLiteral("cannot restore ") + program + QStringLiteral(" from ") + backup);
    return false;
}
