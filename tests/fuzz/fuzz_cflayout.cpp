// Custom function layout files: a taken layout marks exactly the functions on its tabs, and
// saving it and reading it back gives the same tabs; a refused one throws a KelpError only.
#include "fuzzsupport.h"

#include "customfunctions/cflist.h"
#include "customfunctions/cftab.h"
#include "devicemodel/kelperror.h"
#include "shell/inireader.h"

#include <memory>

namespace {

const QByteArray Definitions = "[CF_GUI]\nCF_NUMBEROFCFS=40\n";

QStringList Tabs(const TCFList& list) {
    QStringList tabs;
    for (int t = 0; t < list.TabCount(); ++t) {
        QStringList numbers;
        for (int number : list.Tab(t).CFNumbers())
            numbers << QString::number(number);
        tabs << list.Tab(t).Title() + QLatin1Char(':') + numbers.join(QLatin1Char(','));
    }
    return tabs;
}

void CheckMarks(TCFList& list) {
    for (int i = 0; i < list.CFCount(); ++i) {
        bool onATab = false;
        for (int t = 0; t < list.TabCount(); ++t)
            onATab = onATab || list.Tab(t).Contains(i);
        FUZZ_CHECK(list.Entry(i).InTab() == onATab, "InTab tells whether a tab holds it");
    }
}

// The layout file in the application data folder, saved and read back.
void CheckOnDisk(const QByteArray& bytes) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    scratch.Reset();
    const QString folder = scratch.Folder(QStringLiteral("program"));
    const QString layouts = scratch.Folder(QStringLiteral("appdata"));
    fuzz::Scratch::Write(folder + QStringLiteral("cf_en_260.cfg"), Definitions);
    const QString layoutFile = layouts + QStringLiteral("cf_260.cfg");
    fuzz::Scratch::Write(layoutFile, bytes);

    std::unique_ptr<TCFList> list;
    try {
        list = std::make_unique<TCFList>(folder, 70, QStringLiteral("en"), 260, layouts);
    } catch (const KelpError&) {
        return;
    }
    CheckMarks(*list);
    const QStringList tabs = Tabs(*list);
    try {
        list->SaveLayout();
    } catch (const KelpError&) {
        // A file that is no readable text is not rewritten; it must then be as it was.
        FUZZ_CHECK(fuzz::Scratch::Read(layoutFile) == bytes,
                   "a layout that cannot be saved leaves the file as it was");
        return;
    }
    const TCFList again(folder, 70, QStringLiteral("en"), 260, layouts);
    FUZZ_CHECK(!again.IsDefaultLayout(), "a saved layout has a tab count");
    FUZZ_CHECK(Tabs(again) == tabs, "save then load: the same tabs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (fuzz::OnDiskRound())
        CheckOnDisk(bytes);

    static const TIniReader definitions = [] {
        TIniReader reader;
        reader.LoadData(Definitions);
        return reader;
    }();
    TIniReader layout;
    if (!layout.LoadData(bytes))
        return 0;
    // One list serves every input: a load that is taken replaces all it holds.
    static TCFList list(fuzz::NoFolder(), 70, QStringLiteral("en"), 260, fuzz::NoFolder());
    try {
        list.LoadDefinitions(definitions, layout);
    } catch (const KelpError&) {
        return 0;
    }
    CheckMarks(list);
    return 0;
}
