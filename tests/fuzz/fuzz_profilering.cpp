// The profile ring walker and the extraction: on any status-and-profile memory the walk ends,
// reads nothing outside the map (every read is range-checked and ASan watches the rest) and
// each dive found is the ring's bytes from its start marker; through the files (every 64th
// input), the extraction finds what the walk finds and a second extraction into the same folder
// saves nothing new.
#include "fuzzsupport.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "dives/diveextraction.h"
#include "dives/profilering.h"

namespace {

void CheckOnDisk(const TKELP_2N& image, const TFoundDives& dives) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    scratch.Reset();
    const QString profiles = scratch.Folder(QStringLiteral("Profiles"));
    TExtractResult first;
    try {
        first = ExtractDives(image, profiles);
    } catch (const KelpError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FUZZ_CHECK(false, "an extraction into a fresh folder does not fail");
    }
    FUZZ_CHECK(first.found == int(dives.size()), "the extraction finds what the walk finds");
    FUZZ_CHECK(first.unreadable.isEmpty(), "the extraction reads back its own files");
    const TExtractResult second = ExtractDives(image, profiles);
    FUZZ_CHECK(second.saved == 0, "a second extraction saves nothing new");
    FUZZ_CHECK(second.unreadable.isEmpty(), "every file written is readable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    QByteArray bytes = fuzz::Bytes(data, size);
    // The first byte chooses between a memory with its 266 status bytes in front of the ring
    // and the raw input (which may be too short to hold a ring at all).
    const bool withStatus = !bytes.isEmpty() && (bytes[0] & 1);
    if (withStatus)
        bytes = QByteArray(kelp::StatusSize, '\0') + bytes.mid(1);

    TKELP_2N image;
    image.Bank0().SetWord(1, 4711);
    image.Profile().SetData(bytes);

    // FindDives handles the date and time errors of each record itself; anything it throws
    // is a read outside the map.
    TFoundDives dives;
    try {
        dives = FindDives(image);
    } catch (const KelpError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FUZZ_CHECK(false, "the walk reads only inside the ring");
    }
    const TProfileRing ring(image.Profile());
    for (const TFoundDive& found : dives) {
        const TKELPDive& dive = found.Dive();
        FUZZ_CHECK(ring.IsDiveStart(found.ringStart), "a dive begins at a dive start");
        FUZZ_CHECK(dive.Size() > TKELPDive::HeaderSize + 2, "a dive holds its record");
        int p = found.ringStart;
        for (int k = TKELPDive::HeaderSize + 1; k <= dive.Size(); ++k) {
            FUZZ_CHECK(dive.GetByte(k) == image.Profile().GetByte(p), "the record is the ring's");
            p = ring.RingAdd(p, 1);
        }
    }
    if (fuzz::OnDiskRound())
        CheckOnDisk(image, dives);
    return 0;
}
