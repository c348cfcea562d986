// Dive files (*.dive): a refused file leaves the dive file object as it was; an accepted one
// has the sections its header announces; a dive written out reads back unchanged. Through the
// files (every 64th input): LoadCompare reads the same, a dive saved into a folder loads back
// unchanged and is recognised there, and a folder holding the input is loaded with the input
// either listed or reported.
#include "fuzzsupport.h"

#include "devicemodel/kelperror.h"
#include "dives/kelpdivefile.h"
#include "dives/kelpdivelist.h"

#include <memory>

namespace {

TKELPDiveFile SomeDive() {
    auto dive = std::make_unique<TKELPDive>(10, 1);
    dive->SetNumber(7);
    return TKELPDiveFile(std::move(dive));
}

void CheckOnDisk(const QByteArray& bytes) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    scratch.Reset();
    const QString folder = scratch.Folder(QStringLiteral("0042"));
    const QString in = folder + QStringLiteral("00001_in.dive");
    fuzz::Scratch::Write(in, bytes);

    TKELPDiveFile file = SomeDive();
    try {
        file.LoadFromFile(in);
    } catch (const KelpError&) {
        TKELPDiveList list;
        list.LoadFolder(folder);
        FUZZ_CHECK(list.Count() == 0 && list.Unreadable().size() == 1,
                   "an unreadable file is reported, not listed");
        return;
    }
    file.LoadCompare(in);
    FUZZ_CHECK(file.CompareCurrent().Data() == file.Current().Data(), "LoadCompare reads the same");
    TKELPDiveList list;
    list.LoadFolder(folder);
    FUZZ_CHECK(list.Count() == 1 && list.Unreadable().isEmpty(), "a readable file is listed");

    // A loaded dive is saved again only when its name can be formed (date bytes valid).
    QString name;
    try {
        name = file.FileName();
    } catch (const KelpError&) {
        return;
    }
    const QString out = scratch.Folder(QStringLiteral("out"));
    FUZZ_CHECK(file.SaveToFolder(out) > 0, "a new dive is written");
    FUZZ_CHECK(file.SaveToFolder(out) == 0, "the same dive is recognised and not written again");
    TKELPDiveFile again;
    again.LoadFromFile(out + name + QStringLiteral(".dive"));
    FUZZ_CHECK(again.Current().Data() == file.Current().Data(), "save then load: the dive");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (fuzz::OnDiskRound())
        CheckOnDisk(bytes);

    TKELPDiveFile file = SomeDive();
    const QByteArray before = file.Header().Data() + '|' + file.Current().Data();
    try {
        file.LoadFromData(bytes, QStringLiteral("00001_in.dive"));
    } catch (const KelpError&) {
        FUZZ_CHECK(file.Header().Data() + '|' + file.Current().Data() == before,
                   "a refused dive file changed the object");
        return 0;
    }
    FUZZ_CHECK(file.Header().Size() == TKELPDiveFile::HeaderSize, "the header has 256 bytes");
    FUZZ_CHECK(quint32(file.Current().Size()) ==
                   file.Header().GetLongWord(TKELPDiveFile::CurrentSizePos),
               "section 2 has the length the header gives");
    // What a save writes reads back as the same dive.
    TKELPDiveFile again;
    again.LoadFromData(file.FileData(), QStringLiteral("again.dive"));
    FUZZ_CHECK(again.Current().Data() == file.Current().Data(), "written then read: the dive");
    try {
        file.FileName();
    } catch (const KelpError&) {
    }
    return 0;
}
