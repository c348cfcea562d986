#include "updater/programinstall.h"

#include "devicemodel/loadfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

constexpr QFileDevice::Permissions NewProgramPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString InFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// Moves the entry from to the name to, replacing what has that name; a link is moved as the
// link it is.
bool MoveEntry(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    return !error;
}

// The permissions the new program file gets: the old program's, and always runnable by its
// owner (a download is stored without run bits). A link in the program's place lends nothing.
QFileDevice::Permissions ProgramPermissions(const QString& program) {
    const QFileInfo old(program);
    if (old.isSymLink() || !old.isFile())
        return NewProgramPermissions;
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
    if (!download.isFile())
        return false;
    if (!QFile::setPermissions(bin, ProgramPermissions(program))) {
        log.append(QStringLiteral("cannot make ") + bin + QStringLiteral(" runnable"));
        return false;
    }
    const bool installed = EntryExists(program);
    if (installed && !MoveEntry(program, backup)) {
        log.append(QStringLiteral("renaming ") + program + QStringLiteral(" to ") + backup +
                   QStringLiteral(" fail."));
        return false;
    }
    if (MoveEntry(bin, program))
        return true;
    log.append(QStringLiteral("renaming ") + bin + QStringLiteral(" to ") + program +
               QStringLiteral(" fail."));
    if (installed && !MoveEntry(backup, program))
        log.append(QStringLiteral("cannot restore ") + program + QStringLiteral(" from ") + backup);
    return false;
}
