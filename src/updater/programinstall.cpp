#include "updater/programinstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions NewProgramPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// Whether two spellings name the same file.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

QString InFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// The permissions the new program file gets: the old program's, and always runnable by its
// owner (a download is stored without run bits).
QFileDevice::Permissions ProgramPermissions(const QString& program) {
    if (!QFileInfo::exists(program))
        return NewProgramPermissions;
    return QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ExeUser;
}

} // namespace

bool InstallDownloadedProgram(const QString& folder, const QString& name, const QString& fileName,
                              QStringList& log) {
    const QString download = InFolder(folder, fileName);
    if (!QFileInfo(download).isFile())
        return false;
    const QString binName = name + QStringLiteral(".bin");
    if (fileName.compare(binName, FileNameCase) != 0) {
        const QString bin = InFolder(folder, binName);
        QFile::remove(bin);
        if (!QFile::rename(download, bin)) {
            log.append(QStringLiteral("renaming ") + fileName + QStringLiteral(" to ") + binName +
                       QStringLiteral(" in folder ") + folder + QStringLiteral(" fail."));
        }
    }
    return ReplaceProgram(folder, name, log);
}

bool ReplaceProgram(const QString& folder, const QString& name, QStringList& log) {
    const QString program = InFolder(folder, name);
    const QString bin = program + QStringLiteral(".bin");
    const QString backup = program + QStringLiteral(".sav");
    if (!QFileInfo(bin).isFile())
        return false;
    if (!QFile::setPermissions(bin, ProgramPermissions(program))) {
        log.append(QStringLiteral("cannot make ") + bin + QStringLiteral(" runnable"));
        return false;
    }
    const bool installed = QFileInfo::exists(program);
    if (installed) {
        QFile::remove(backup);
        if (!QFile::rename(program, backup)) {
            log.append(QStringLiteral("renaming ") + program + QStringLiteral(" to ") + backup +
                       QStringLiteral(" fail."));
            return false;
        }
    }
    if (QFile::rename(bin, program))
        return true;
    log.append(QStringLiteral("renaming ") + bin + QStringLiteral(" to ") + program +
               QStringLiteral(" fail."));
    if (installed && !QFile::rename(backup, program))
        log.append(QStringLiteral("cannot restore ") + program + QStringLiteral(" from ") + backup);
    return false;
}
