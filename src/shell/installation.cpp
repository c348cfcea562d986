/*
 * Builds the folder lists searched for definition files and example layouts, and looks files up in
 * them. Every folder text passes through asFolder, which cleans the path, uses native separators,
 * adds a final delimiter and keeps an empty path empty. Each list holds the user data folder, then
 * the program folder, then the share folder derived from the program folder. withoutRepeats drops
 * empty entries and entries that resolve to the same absolute path. FindInSearchPath returns the
 * first hit in list order, while ListSearchPath merges the names of all folders.
 */
#include "shell/installation.h"

#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KELP_SHARE_FROM_PROGRAM
// The share folder's path relative to the program folder unless the build defines another.
#define KELP_SHARE_FROM_PROGRAM "../share/kelptools"
#endif
#ifndef KELP_PACKAGED
#define KELP_PACKAGED 0
#endif

namespace {

const QString UserDataFolderName = QStringLiteral("kelptools");
const QString CFFolderName = QStringLiteral("cf");
const QString LayoutFolderName = QStringLiteral("layout");

QString asFolder(const QString& path) {
    if (path.isEmpty())
        return {};
    // For example "/opt/kelp/bin/../share/kelptools/cf" becomes "/opt/kelp/share/kelptools/cf/" on
    // Linux, since cleanPath resolves "..".
    return IncludeTrailingPathDelimiter(QDir::toNativeSeparators(QDir::cleanPath(path)));
}

// The shipped files of an installed program: PREFIX/share/kelptools/<name>/ for a program in
// PREFIX/bin, so any prefix works without being compiled in.
QString sharedFolder(const QString& programFolder, const QString& name) {
    if (programFolder.isEmpty())
        return {};
    return asFolder(
        QDir(programFolder).filePath(QStringLiteral(KELP_SHARE_FROM_PROGRAM "/") + name));
}

QStringList withoutRepeats(const QStringList& folders) {
    QStringList result;
    QStringList seen;
    for (const QString& folder : folders) {
        // Folders are compared by absolute cleaned path, so two spellings of one folder count
        // once, and the earlier spelling is kept.
        const QString key = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        if (folder.isEmpty() || seen.contains(key))
            continue;
        seen.append(key);
        result.append(folder);
    }
    return result;
}

} // namespace

QString GetUserDataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return asFolder(QDir(base).filePath(UserDataFolderName));
}

QString GetUserCFFolder() {
    // GetUserDataFolder already ends with a delimiter, so plain concatenation gives a valid path.
    return asFolder(GetUserDataFolder() + CFFolderName);
}

QString GetProgramFolder() {
    return asFolder(QCoreApplication::applicationDirPath());
}

QStringList CFSearchPath(const QString& programFolder) {
    return withoutRepeats(
        {GetUserCFFolder(), asFolder(programFolder), sharedFolder(programFolder, CFFolderName)});
}

QStringList ExampleLayoutSearchPath(const QString& programFolder) {
    return withoutRepeats({asFolder(GetUserDataFolder() + LayoutFolderName),
                           asFolder(QDir(programFolder).filePath(LayoutFolderName)),
                           sharedFolder(programFolder, LayoutFolderName)});
}

QString FindInSearchPath(const QStringList& folders, const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        // isFile makes a folder with the wanted name no match, so the search goes on to the next
        // folder.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QStringList ListSearchPath(const QStringList& folders, const QStringList& nameFilters,
                           QDir::Filters filters) {
    QStringList names;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        for (const QString& name : QDir(folder).entryList(nameFilters, filters)) {
            // A name found in several folders is listed once.
            if (!names.contains(name))
                names.append(name);
        }
    }
    // QString ordering, so the sort is case-sensitive.
    names.sort();
    return names;
}

bool IsPackageManaged() {
    // KELP_PACKAGED is 0 unless the build defines it.
    return KELP_PACKAGED != 0;
}
