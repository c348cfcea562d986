/*
 * Turns an IMAGE argument into a loaded TKELP_2N. A name with the set-file ending goes to
 * LoadSetFile. Anything else is reduced to a base name and read as a binary set, after bank 0 and
 * bank 1 are checked to exist.
 */
#include "imageargument.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/binaryset.h"
#include "sets/setfile.h"
#include "shell/constants.h"

#include <QFileInfo>

bool IsSetFileArgument(const QString& argument) {
    return argument.endsWith(QLatin1Char('.') + QString(kelp::SetFileExtension),
                             Qt::CaseInsensitive);
}

QString BinarySetArgumentBase(const QString& argument) {
    // One ending at most is removed, the first in this order that matches, so a name without any
    // of them is returned unchanged as the base.
    for (BinaryMap map :
         {BinaryMap::Bank0, BinaryMap::Bank1, BinaryMap::Bank2, BinaryMap::StatusAndProfile}) {
        if (argument.endsWith(BinaryMapExtension(map), Qt::CaseInsensitive))
            return argument.chopped(BinaryMapExtension(map).size());
    }
    return argument;
}

void LoadImageArgument(TKELP_2N& image, const QString& argument) {
    if (IsSetFileArgument(argument)) {
        LoadSetFile(image, argument);
        return;
    }
    const QString base = BinarySetArgumentBase(argument);
    // Only banks 0 and 1 are required here. For "dump" with no dump.bb1, FileOpenError names
    // dump.bb1 before any file is read.
    for (BinaryMap map : {BinaryMap::Bank0, BinaryMap::Bank1}) {
        const QString member = base + BinaryMapExtension(map);
        if (!QFileInfo::exists(member)) {
            throw FileOpenError(
                QStringLiteral("\"%1\" is no image: %2 does not exist (an image is a set file "
                               "FILE.kelp, or bank files BASE.bb0 and BASE.bb1 with optional "
                               "BASE.bb2 and BASE.bsp, named by BASE or one of the files)")
                    .arg(argument, member));
        }
    }
    ApplyBinarySet(image, ReadBinarySet(base, false));
}
