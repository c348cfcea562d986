/*
 * Writes and locates the default set's three bank files in a folder.
 */
#include "sets/defaultset.h"

#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/savefile.h"

#include <QDir>
#include <QFileInfo>

// For example, bank 2 gives folder/kelp2def.bb2.
QString DefaultSetFileName(const QString& folder, int bank) {
    return QDir(folder).filePath(QLatin1String(kelp::DefaultSetBaseName) +
                                 QStringLiteral(".bb%1").arg(bank));
}

bool DefaultSetExists(const QString& folder) {
    // Only the bank 0 file is checked; banks 1 and 2 are not looked for.
    return QFileInfo::exists(DefaultSetFileName(folder, 0));
}

void SaveDefaultSet(const TKELP_2N_Com& image, const QString& folder) {
    QList<TFileWrite> group;
    for (int bank = 0; bank < kelp::BankCount; ++bank)
        group.append({DefaultSetFileName(folder, bank), image.Bank(bank).Data()});
    SaveFilesOrThrow(group);
}
