/*
 * Moves an image's maps to and from raw bank files named by a shared base name plus one extension
 * per map. BinaryMapExtension and MapOf link each BinaryMap value to its file extension and to the
 * map inside a TKELP_2N_Com. Exports either write a group through SaveFilesOrThrow or write one
 * map with SaveToFile. Imports first read every needed file into a TBinarySet or a byte array, and
 * only then call ResetHeader and set the bytes on the reference and working images. As a result, a
 * read that throws leaves both images unchanged.
 */
#include "sets/binaryset.h"

#include "devicemodel/binmap.h"
#include "devicemodel/kelp2nmap.h"
#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/savefile.h"
#include "sets/texts.h"
#include "shell/constants.h"

#include <QFileInfo>

#include <array>

namespace {

// The order here is the order in which ExportBinarySet names and writes the files.
constexpr std::array<BinaryMap, 4> AllMaps = {BinaryMap::Bank0, BinaryMap::Bank1, BinaryMap::Bank2,
                                              BinaryMap::StatusAndProfile};

// The file is read through a TBinMap only to get its bytes. Nothing here catches an error from
// LoadFromFile, so it reaches the caller.
QByteArray ReadBankFile(const QString& fileName) {
    TBinMap map;
    map.LoadFromFile(fileName);
    return map.Data();
}

// Only the file's existence is checked. A file that exists but cannot be read still goes through
// ReadBankFile and can fail there.
std::optional<QByteArray> ReadIfExists(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return std::nullopt;
    return ReadBankFile(fileName);
}

} // namespace

// StatusAndProfile breaks out of the switch to the final return, which also gives the profile
// extension to any value outside the enum.
QString BinaryMapExtension(BinaryMap map) {
    switch (map) {
    case BinaryMap::Bank0:
        return QString(kelp::ExtBank0);
    case BinaryMap::Bank1:
        return QString(kelp::ExtBank1);
    case BinaryMap::Bank2:
        return QString(kelp::ExtBank2);
    case BinaryMap::StatusAndProfile:
        break;
    }
    return QString(kelp::ExtProfile);
}

// The bank index is the enum value itself, so Bank0 to Bank2 must keep the explicit numbers 0 to
// 2.
TKELP2NMap& MapOf(TKELP_2N_Com& image, BinaryMap map) {
    if (map == BinaryMap::StatusAndProfile)
        return image.Profile();
    return image.Bank(static_cast<int>(map));
}

const TKELP2NMap& MapOf(const TKELP_2N_Com& image, BinaryMap map) {
    if (map == BinaryMap::StatusAndProfile)
        return image.Profile();
    return image.Bank(static_cast<int>(map));
}

QStringList ExportBinarySet(const TKELP_2N_Com& image, const QString& baseName) {
    return ExportBinaryMaps(image, {AllMaps.begin(), AllMaps.end()}, baseName);
}

// The file list and the write group are built in the same loop, so the returned names match the
// written files in order. For example, base "dive" with Bank1 gives "dive.bb1".
QStringList ExportBinaryMaps(const TKELP_2N_Com& image, const QList<BinaryMap>& maps,
                             const QString& baseName) {
    QList<TFileWrite> group;
    QStringList files;
    for (BinaryMap map : maps) {
        files.append(baseName + BinaryMapExtension(map));
        group.append({files.back(), MapOf(image, map).Data()});
    }
    // Nothing is written before this call. The whole group goes to SaveFilesOrThrow at once.
    SaveFilesOrThrow(group);
    return files;
}

// Unlike ExportBinaryMaps, this writes directly through the map's SaveToFile without a group.
QString ExportBinaryMap(const TKELP_2N_Com& image, BinaryMap map, const QString& baseName) {
    const QString fileName = baseName + BinaryMapExtension(map);
    MapOf(image, map).SaveToFile(fileName);
    return fileName;
}

std::optional<QString> BinarySetBaseName(const QString& memberName) {
    // Bank2 is not in the list, so a ".bb2" name is refused. The match ignores case. For example,
    // "Dive.BB1" ends in ".bb1", so four characters are chopped, giving "Dive".
    for (BinaryMap map : {BinaryMap::Bank0, BinaryMap::Bank1, BinaryMap::StatusAndProfile}) {
        if (memberName.endsWith(BinaryMapExtension(map), Qt::CaseInsensitive))
            return memberName.chopped(BinaryMapExtension(map).size());
    }
    return std::nullopt;
}

TBinarySet ReadBinarySet(const QString& baseName, bool profileRequired) {
    // The members are always named with lower-case extensions, whatever the case of the name
    // the user picked.
    auto member = [&](BinaryMap map) { return baseName + BinaryMapExtension(map); };
    TBinarySet set;
    set.bank0 = ReadBankFile(member(BinaryMap::Bank0));
    set.bank1 = ReadBankFile(member(BinaryMap::Bank1));
    // With profileRequired, a missing ".bsp" fails like a missing bank file. Without it, a missing
    // profile only leaves the optional empty.
    if (profileRequired)
        set.profile = ReadBankFile(member(BinaryMap::StatusAndProfile));
    else
        set.profile = ReadIfExists(member(BinaryMap::StatusAndProfile));
    // Bank 2 is read last, after bank 0, bank 1 and the profile, so an earlier failing file is the
    // one reported.
    set.bank2 = ReadIfExists(member(BinaryMap::Bank2));
    return set;
}

void ApplyBinarySet(TKELP_2N_Com& image, const TBinarySet& set) {
    image.Bank0().SetData(set.bank0);
    image.Bank1().SetData(set.bank1);
    // A map whose file was absent keeps its current bytes.
    if (set.profile)
        image.Profile().SetData(*set.profile);
    if (set.bank2)
        image.Bank2().SetData(*set.bank2);
}

// The name is checked before any file is read, so a refused name throws FormatError without
// touching the disk.
void ImportBinarySet(TKELP_2N_Com& reference, TKELP_2N_Com& working, const QString& memberName) {
    const std::optional<QString> baseName = BinarySetBaseName(memberName);
    if (!baseName)
        throw FormatError(rserropenfilenotpartofase());
    ImportBinarySet(reference, working, ReadBinarySet(*baseName, true));
}

void ImportBinarySet(TKELP_2N_Com& reference, TKELP_2N_Com& working, const TBinarySet& set) {
    // The set is complete before this loop starts, so each image gets the same bytes.
    for (TKELP_2N_Com* image : {&reference, &working}) {
        image->ResetHeader();
        ApplyBinarySet(*image, set);
    }
}

void ImportBinaryMap(TKELP_2N_Com& reference, TKELP_2N_Com& working, BinaryMap map,
                     const QString& fileName) {
    // The file is read once, before the loop, so a failing read leaves both images as they were.
    const QByteArray bytes = ReadBankFile(fileName);
    for (TKELP_2N_Com* image : {&reference, &working}) {
        image->ResetHeader();
        MapOf(*image, map).SetData(bytes);
    }
}
