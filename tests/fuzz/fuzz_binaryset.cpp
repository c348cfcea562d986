// Bank files and binary sets (BASE.bb0, .bb1, .bb2, .bsp) and the default set: an import gives
// each map its file's bytes and both images the same maps; through files, a refused import
// leaves both images as they were, an export writes exactly the maps, and reading the export
// back gives the same maps. The parameter list then reads every setting of whatever the files
// held.
#include "fuzzsupport.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/binaryset.h"
#include "sets/defaultset.h"
#include "sets/parameterlist.h"

#include <array>
#include <optional>

namespace {

// The input as up to four members: a flag byte says which exist, then each member's length
// (two bytes) and bytes, as far as the input goes.
std::array<std::optional<QByteArray>, 4> Members(const QByteArray& bytes) {
    std::array<std::optional<QByteArray>, 4> members;
    if (bytes.isEmpty())
        return members;
    const int present = static_cast<quint8>(bytes[0]);
    qsizetype offset = 1;
    for (int i = 0; i < 4; ++i) {
        if (!(present & (1 << i)))
            continue;
        qsizetype length = bytes.size() - offset;
        if (length >= 2) {
            length =
                static_cast<quint8>(bytes[offset]) | (static_cast<quint8>(bytes[offset + 1]) << 8);
            offset += 2;
        }
        members[i] = bytes.mid(offset, length);
        offset = std::min(bytes.size(), offset + std::max<qsizetype>(length, 0));
    }
    return members;
}

const std::array<BinaryMap, 4> Maps = {BinaryMap::Bank0, BinaryMap::Bank1, BinaryMap::Bank2,
                                       BinaryMap::StatusAndProfile};

// The same import through files, with the export and the default set written and read back.
void CheckOnDisk(const std::array<std::optional<QByteArray>, 4>& members) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    scratch.Reset();
    const QString base = scratch.Path(QStringLiteral("set"));
    for (int i = 0; i < 4; ++i) {
        if (members[i])
            fuzz::Scratch::Write(base + BinaryMapExtension(Maps[i]), *members[i]);
    }

    TKELP_2N reference;
    TKELP_2N working;
    fuzz::FillImage(reference);
    fuzz::FillImage(working);
    // Each image stamps its own creation time into its header, so each has its own state.
    const QByteArray workingBefore = fuzz::ImageState(working);
    const QByteArray referenceBefore = fuzz::ImageState(reference);
    try {
        ImportBinarySet(reference, working, base + QStringLiteral(".BSP"));
    } catch (const KelpError&) {
        FUZZ_CHECK(!members[0] || !members[1] || !members[3], "a complete set is taken");
        FUZZ_CHECK(fuzz::ImageState(working) == workingBefore,
                   "a refused import changed the image");
        FUZZ_CHECK(fuzz::ImageState(reference) == referenceBefore,
                   "a refused import changed the image");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        FUZZ_CHECK(!members[i] || MapOf(working, Maps[i]).Data() == *members[i],
                   "each map has its file's bytes");
    }
    FUZZ_CHECK(working.BanksEqual(reference), "both images get the same maps");

    const QString copy = scratch.Path(QStringLiteral("copy"));
    const QStringList files = ExportBinarySet(working, copy);
    FUZZ_CHECK(files.size() == 4, "an export writes four files");
    for (int i = 0; i < 4; ++i) {
        FUZZ_CHECK(fuzz::Scratch::Read(files[i]) == MapOf(working, Maps[i]).Data(),
                   "an exported file holds its map");
    }
    const TBinarySet back = ReadBinarySet(copy, true);
    FUZZ_CHECK(back.bank0 == working.Bank0().Data() && back.bank1 == working.Bank1().Data(),
               "export then import: banks 0 and 1");

    // The default set is the three banks under another name.
    const QString folder = scratch.Folder(QStringLiteral("appdata"));
    SaveDefaultSet(working, folder);
    TKELP_2N loaded;
    FUZZ_CHECK(loaded.LoadDefaultSet(folder), "a saved default set loads");
    FUZZ_CHECK(loaded.BanksEqual(working), "default set: save then load");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const auto members = Members(fuzz::Bytes(data, size));
    if (fuzz::OnDiskRound())
        CheckOnDisk(members);

    // An image's maps are large; two images serve every input, filled afresh each time.
    static TKELP_2N reference;
    static TKELP_2N working;
    fuzz::FillImage(reference);
    fuzz::FillImage(working);
    // A set needs banks 0 and 1 and the status and profile memory; bank 2 is optional.
    if (members[0] && members[1] && members[3]) {
        ImportBinarySet(reference, working,
                        TBinarySet{*members[0], *members[1], members[2], members[3]});
        for (int i = 0; i < 4; ++i) {
            FUZZ_CHECK(!members[i] || MapOf(working, Maps[i]).Data() == *members[i],
                       "each map has its member's bytes");
        }
        FUZZ_CHECK(working.BanksEqual(reference), "both images get the same maps");
        FUZZ_CHECK(working.GetFileName().isEmpty(), "an import leaves no set file name");
    }

    // Every setting of whatever the banks hold; short banks show markers, nothing throws.
    // (The technical list reads the same accessors byte by byte at a tenth of the speed.)
    static const TCFList titles(fuzz::NoFolder(), 0, QStringLiteral("en"), 0, fuzz::NoFolder());
    QStringList lines;
    BuildParameterList(titles, working, lines);
    return 0;
}
