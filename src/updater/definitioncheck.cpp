/*
 * Checks a downloaded definition file by writing it into a fresh temporary folder and loading it
 * there. It must first read as an INI file with a positive function count under CF_GUI. It must
 * then build a TCFList whose version equals the one in its name and that has at least one
 * function.
 */
#include "updater/definitioncheck.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/savefile.h"
#include "shell/inireader.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString GuiSection = QStringLiteral("CF_GUI");
const QString KeyNumberOfCFs = QStringLiteral("CF_NUMBEROFCFS");

} // namespace

QString DefinitionFileProblem(const QString& fileName, const QByteArray& data) {
    // The list finds its files by their lower-case names.
    const QString name = fileName.toLower();
    // The cf_ll_fff.cfg form fixes the positions: characters 3-4 are the language and 6-8 the
    // version. For example, cf_de_123.cfg gives "de" and 123. A non-numeric version part fails
    // here, before anything is written.
    const QString language = name.mid(3, 2);
    bool ok = false;
    const int version = name.mid(6, 3).toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("%1 names no firmware version").arg(fileName);
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("no temporary folder to check %1").arg(fileName);
    const QString path = folder.filePath(name);
    const QString saved = SaveFileAtomically(path, data);
    if (!saved.isEmpty())
        return saved;
    TIniReader reader;
    if (!reader.Load(path) || reader.ReadInteger(GuiSection, KeyNumberOfCFs, 0) <= 0)
        return QStringLiteral("%1 is not a custom function definition file").arg(fileName);
    try {
        // A KelpError thrown while the list loads becomes the returned reason.
        const TCFList list(folder.path(), 0, language, version, folder.path());
        if (list.Version() != version || list.NumberOfCFs() <= 0)
            return QStringLiteral("%1 is not a custom function definition file").arg(fileName);
    } catch (const KelpError& error) {
        return error.message();
    }
    return {};
}
