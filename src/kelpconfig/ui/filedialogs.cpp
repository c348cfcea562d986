/*
 * Wraps modal QFileDialog instances for opening and saving. Each returns the chosen path with
 * native separators, or an empty string when the user cancels. Filters are turned into Qt name
 * filters by QtFileFilters.
 */
#include "kelpconfig/ui/filedialogs.h"

#include "shell/filefilter.h"
#include "shell/paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Empty when the dialog is rejected or nothing is selected; otherwise the first selected file,
// with separators such as backslashes on Windows.
QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

} // namespace

QString AskOpenFileName(QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter) {
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtFileFilters(filter));
    return Chosen(dialog);
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter, const QString& proposedName) {
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(QtFileFilters(filter));
    dialog.selectFile(proposedName);
    return Chosen(dialog);
}

// absolutePath resolves a relative name against the current directory. On Windows, "C:/sets/a.set"
// gives "C:\sets\".
QString FolderOf(const QString& fileName) {
    return IncludeTrailingPathDelimiter(
        QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
}
