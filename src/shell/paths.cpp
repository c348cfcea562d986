/*
 * Derives the family's folders and configuration file from the environment and the configuration
 * file on every call. GetAppDataFolder is the root: it picks a base folder, appends the family
 * folder and creates it through EnsureFolder. GetConfigFileName builds on it, so even reading a
 * stored path may create that folder. The stored paths fall back to defaults under the documents
 * folder when the configuration holds no value or an empty one. EnsureFolder refuses a path on a
 * drive that does not exist before trying to create anything.
 */
#include "shell/paths.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool endsWithDelimiter(const QString& path) {
    // Both '/' and the native separator count, so "C:/x/" on Windows gets no second delimiter.
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

QString familyFolder() {
    return GetDocumentsFolder() + kelp::FamilyFolderName + QDir::separator();
}

QString storedOrDefault(const ConfigStringKey& key, const QString& fallback) {
    const QString stored = ReadConfigString(GetConfigFileName(), key);
    // An empty stored value counts as missing, so storing an empty text restores the default.
    return stored.isEmpty() ? fallback : stored;
}

bool hasDriveLetter(const QString& path) {
    // "Q:\x" passes; "/home" and "\\server" fail at the second character, "1:" fails isLetter, and
    // a non-ASCII letter fails the last test.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() &&
           path.at(0).unicode() < 0x80;
}

} // namespace

QString IncludeTrailingPathDelimiter(const QString& path) {
    return endsWithDelimiter(path) ? path : path + QDir::separator();
}

QString GetAppDataFolder() {
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::rootPath();
    // The folder goes to EnsureFolder without a final delimiter and gets one only on return.
    const QString folder =
        IncludeTrailingPathDelimiter(QDir::toNativeSeparators(base)) + kelp::FamilyFolderName;
    // The result is ignored: the folder text is returned even when creation failed.
    EnsureFolder(folder);
    return IncludeTrailingPathDelimiter(folder);
}

QString GetConfigFileName() {
    return GetAppDataFolder() + kelp::ConfigFileName;
}

QString GetDocumentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return IncludeTrailingPathDelimiter(QDir::toNativeSeparators(documents));
}

QString GetDefaultSettingsPath() {
    return familyFolder() + kelp::SettingsFolderName;
}

QString GetDefaultProfilesPath() {
    return familyFolder() + kelp::ProfilesFolderName + QDir::separator();
}

QString GetDefaultBinariesPath() {
    return familyFolder() + kelp::BinariesFolderName + QDir::separator();
}

QString GetSettingsPath() {
    return storedOrDefault(ConfigKey::SettingsPath, GetDefaultSettingsPath());
}

QString GetProfilesPath() {
    return storedOrDefault(ConfigKey::ProfilesPath, GetDefaultProfilesPath());
}

QString GetBinariesPath() {
    return storedOrDefault(ConfigKey::BinariesPath, GetDefaultBinariesPath());
}

bool SetSettingsPath(const QString& path) {
    return WriteConfigString(GetConfigFileName(), ConfigKey::SettingsPath, path);
}

bool SetProfilesPath(const QString& path) {
    return WriteConfigString(GetConfigFileName(), ConfigKey::ProfilesPath, path);
}

bool SetBinariesPath(const QString& path) {
    return WriteConfigString(GetConfigFileName(), ConfigKey::BinariesPath, path);
}

bool DriveExists(const QString& path) {
    if (!hasDriveLetter(path))
        return true;
#ifdef Q_OS_WIN
    return QFileInfo(path.left(2) + QLatin1Char('/')).exists();
#else
    // Off Windows every drive-letter path counts as a missing drive.
    return false;
#endif
}

bool EnsureFolder(const QString& path) {
    if (path.isEmpty() || !DriveExists(path))
        return false;
    // An existing folder succeeds without mkpath; a file at path is not a folder, so creation
    // fails and false results.
    if (QFileInfo(path).isDir())
        return true;
    // Creation can fail transiently (a virus scanner holding a new parent on Windows).
    if (!QDir().mkpath(path))
        QDir().mkpath(path);
    return QFileInfo(path).isDir();
}
