#include "dives/diveextraction.h"

#include "devicemodel/kelp_2n.h"
#include "dives/profilering.h"
#include "dives/texts.h"
#include "shell/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// Start time, serial number, and whether the fields that name the file can be read.
void Complete(TFoundDive& found, int serialNumber) {
    TKELPDive& dive = found.Dive();
    dive.SetSerialNumber(serialNumber);
    try {
        dive.SetStartTime(dive.StartTime());
        dive.DiveDate();
    } catch (const KelpError& error) {
        // Also a record too short for its header fields (an end marker inside the header).
        found.invalid = error.message();
    }
}

bool IsStored(const TKELPDive& dive, const TKELPDiveList& stored) {
    for (int i = 1; i <= stored.Count(); ++i) {
        if (dive.SameAs(stored.CurrentOf(i), TKELPDive::HeaderSize))
            return true;
    }
    return false;
}

} // namespace

TFoundDives FindDives(const TKELP_2N& image) {
    const TKELP2NMap& profile = image.Profile();
    const TProfileRing ring(profile);
    const int serialNumber = image.GetSerialNumber();
    TFoundDives dives;
    int p = 1;
    while (p > 0 && p < profile.Size()) {
        p = ring.FindDiveStart(p);
        if (p == 0)
            break;
        const int end = ring.FindDiveEnd(p + 1);
        if (end > 0) {
            TFoundDive found;
            found.file = std::make_unique<TKELPDiveFile>(
                std::make_unique<TKELPDive>(0, static_cast<int>(dives.size()) + 1));
            found.ringStart = p;
            found.Dive().CopyFromRing(profile, p, end + 2);
            Complete(found, serialNumber);
            dives.push_back(std::move(found));
        }
        // Search on from the byte after the start marker, not after the end found, so that no
        // start marker is passed over.
        ++p;
    }
    return dives;
}

void NumberDives(TFoundDives& dives, int deviceCount) {
    const int count = static_cast<int>(dives.size());
    for (int d = 1; d <= count; ++d) {
        const int number = deviceCount != 0 ? deviceCount - count + d : d;
        // A device count below the dives found (a reset counter) would give numbers of 0 and
        // less, which the 16-bit field turns into 65535 and so on; 0 makes the renumbering
        // above the stored files give them a place instead.
        dives[static_cast<size_t>(d - 1)].Dive().SetNumber(std::max(number, 0));
    }
}

int SelectNewDives(TFoundDives& dives, const TKELPDiveList& stored, int maxNo) {
    for (TFoundDive& found : dives) {
        if (!found.invalid.isEmpty())
            continue;
        found.stored = IsStored(found.Dive(), stored);
        if (found.stored)
            continue;
        if (maxNo >= found.Dive().Number()) {
            ++maxNo;
            found.Dive().SetNumber(maxNo);
        }
    }
    return maxNo;
}

QString DeviceFolder(const QString& profilesFolder, int serialNumber) {
    return IncludeTrailingPathDelimiter(
        IncludeTrailingPathDelimiter(profilesFolder) +
        (QStringLiteral("0000") + QString::number(serialNumber)).right(4));
}

QString TExtractResult::SummaryText() const {
    QString text = rsprofilessaved().arg(saved).arg(found);
    if (!skipped.isEmpty())
        text += QLatin1Char('\n') + rsprofilesskipped().arg(skipped.join(QStringLiteral(", ")));
    for (const QString& line : notMoved)
        text += QLatin1Char('\n') + line;
    for (const QString& reason : unreadable)
        text += QLatin1Char('\n') + rsprofileunreadable().arg(reason);
    return text;
}

TExtractResult ExtractDives(const TKELP_2N& image, const QString& profilesFolder) {
    TFoundDives dives = FindDives(image);
    NumberDives(dives, image.GetCFActual(DiveCountFunction));

    const QString folder = DeviceFolder(profilesFolder, image.GetSerialNumber());
    if (!EnsureFolder(folder)) {
        throw FileCreateError(
            QCoreApplication::translate("KelpTexts", "Cannot create the profiles folder \"%1\"")
                .arg(folder));
    }
    TKELPDiveList stored;
    SelectNewDives(dives, stored, stored.LoadFolder(folder));

    TExtractResult result;
    result.found = static_cast<int>(dives.size());
    result.unreadable = stored.Unreadable();
    for (TFoundDive& found : dives) {
        if (!found.invalid.isEmpty()) {
            result.skipped
                << rsprofileskippeditem().arg(found.Dive().Number()).arg(found.ringStart);
            continue;
        }
        if (found.stored)
            continue;
        try {
            if (found.file->SaveToFolder(folder) > 0) {
                ++result.saved;
                result.files << folder + found.file->FileName() + TKELPDiveFile::Extension();
            }
        } catch (const MoveAsideError&) {
            result.notMoved << rsprofilenotmoved().arg(folder + found.file->FileName() +
                                                           TKELPDiveFile::Extension(),
                                                       QString::number(found.Dive().Number()));
        }
    }
    return result;
}
