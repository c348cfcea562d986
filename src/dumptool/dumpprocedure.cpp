/*
 * Runs one dump in a fixed order. DumpDevice stores the folder and the port, then ReadDump reads
 * the fingerprint first and takes from its version whether bank 2 exists and how long the profile
 * block is. After that, either DumpProblem explains an incomplete fingerprint or WriteDump saves
 * the image's maps. WriteDump relies on ReadDump having filled the image, and uses its TDumpReads
 * for the notes on short blocks. All files go through one SaveFilesOrThrow call, so a failure
 * throws before any file line is reported.
 */
#include "dumptool/dumpprocedure.h"

#include "devicelink/devicecommands.h"
#include "devicelink/portlist.h"
#include "devicelink/transferhelp.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/savefile.h"
#include "dumptool/kelp_2n_dump.h"
#include "dumptool/texts.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/constants.h"
#include "shell/paths.h"

namespace {

// " - incomplete: n of m bytes arrived" for a short block, nothing for a complete one.
QString IncompleteText(const TBlockRead& read, int expected) {
    // The first arg fills %1 with the bytes that arrived and the second fills %2 with the bytes
    // expected, for example 30000 of 33034 for a short profile of old firmware.
    return read.complete ? QString() : rsdumpincomplete().arg(read.count).arg(expected);
}

} // namespace

QString DumpBaseName(const QString& folder, const QDateTime& now) {
    return IncludeTrailingPathDelimiter(folder) + QStringLiteral("KELP2N_") +
           now.toString(QStringLiteral("yyMMddHHmm"));
}

int DumpProfileLength(int version) {
    // A version of 0, which is what remains when no fingerprint arrived, fails the lower bound and
    // gets the full ProfileSize.
    return version >= 1 && version <= kelp::LastOldProfileFirmware ? kelp::OldProfileSize
                                                                   : kelp::ProfileSize;
}

bool DumpHasBank2(int version) {
    return DeviceFirmware::HasBank2(version);
}

TDumpReads ReadDump(TKELP_2N_Dump& image, const QString& port) {
    TDumpReads reads;
    reads.fingerprint = image.ReadFingerprint(port);
    // Without a complete fingerprint the version is unknown, so no bank is asked for and the other
    // reads keep their defaults: count 0, not complete.
    if (!reads.fingerprint.complete)
        return reads;
    reads.version = image.Fingerprint().GetVersion();
    reads.hasBank2 = DumpHasBank2(reads.version);
    reads.profileLength = DumpProfileLength(reads.version);
    reads.bank0 = image.ReadBank0(port);
    reads.bank1 = image.ReadBank1(port);
    if (reads.hasBank2)
        reads.bank2 = image.ReadBank2(port);
    reads.profile = image.ReadProfile(port, reads.profileLength);
    return reads;
}

QString DumpProblem(const QString& port, const TBlockRead& fingerprint) {
    if (fingerprint.complete)
        return {};
    if (!fingerprint.opened) {
        const QString name = port.trimmed();
        // An empty name or the stored default means no port was ever chosen, so there is nothing
        // to open.
        if (name.isEmpty() || name == ConfigKey::Port.defaultValue)
            return rsdumpnoport();
        const QString problem = PortOpenProblem(port);
        if (!problem.isEmpty())
            return rsdumpportproblem().arg(problem);
    }
    // Also reached when the port opened, or when PortOpenProblem found nothing: no byte at all
    // means no answer, and some bytes mean a short fingerprint.
    if (fingerprint.count == 0)
        return rsdumpnoanswer().arg(NoAnswerText(port, AvailablePorts()));
    return rsdumpshortfingerprint().arg(port).arg(fingerprint.count).arg(DeviceSizes::Fingerprint);
}

void WriteDump(const TKELP_2N_Dump& image, const TDumpReads& reads, const QString& baseName,
               QStringList& lines) {
    // Appended before any write, so this line stays even when SaveFilesOrThrow throws.
    lines.append(rsdumpfirmware() + GetVersionText(image.Fingerprint()));

    // The files of one dump are written together: a dump that cannot be written whole leaves
    // the folder as it was (also an earlier dump of the same minute).
    QList<TFileWrite> files;
    QStringList fileLines;
    // add only collects the file and its line; nothing is written before SaveFilesOrThrow.
    auto add = [&](QLatin1StringView extension, const TBinMap& map, const QString& caption,
                   const QString& tail) {
        const QString name = baseName + extension;
        files.append({name, map.Data()});
        fileLines.append(caption + name + tail);
    };
    add(kelp::ExtBank0, image.Bank0(), rsdumpbank0(),
        IncompleteText(reads.bank0, DeviceSizes::Bank));
    add(kelp::ExtBank1, image.Bank1(), rsdumpbank1(),
        IncompleteText(reads.bank1, DeviceSizes::Bank));
    if (reads.hasBank2) {
        add(kelp::ExtBank2, image.Bank2(), rsdumpbank2(),
            IncompleteText(reads.bank2, DeviceSizes::Bank));
    }
    add(kelp::ExtProfile, image.Profile(), rsdumpprofile(),
        rsdumpsize() + rsdumpbytes().arg(reads.profile.count) +
            IncompleteText(reads.profile, reads.profileLength));
    SaveFilesOrThrow(files);
    // Reached only when every file was saved, so the file lines never name a file that was not
    // written.
    lines.append(fileLines);
}

bool DumpDevice(TKELP_2N_Dump& image, const TDumpRequest& request, QStringList& lines) {
    const QString baseName = DumpBaseName(request.folder, request.now);
    // Stored before the device is asked, so the choice is kept even when the dump fails.
    WriteConfigString(request.configFile, ConfigKey::DumpBinPath, request.folder);
    WriteConfigString(request.configFile, ConfigKey::Port, request.port);

    const TDumpReads reads = ReadDump(image, request.port);
    if (!reads.fingerprint.complete) {
        lines.append(DumpProblem(request.port, reads.fingerprint));
        return false;
    }
    WriteDump(image, reads, baseName, lines);
    return true;
}
