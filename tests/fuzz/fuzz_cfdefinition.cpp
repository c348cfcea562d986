// Custom function definition files: a file is taken or refused as a whole (a refused load
// leaves the list as it was); a taken one gives CFCount entries numbered 0 up, each of which
// formats its values; and the language in the file names never turns into a pattern (a Qt
// warning stops the run).
#include "fuzzsupport.h"

#include "customfunctions/cfcomponentsentry.h"
#include "customfunctions/cflist.h"
#include "devicemodel/kelperror.h"
#include "shell/cffiles.h"
#include "shell/inireader.h"

namespace {

// A small definition file of another language, loaded before the input on disk.
const QByteArray Known = "[CF_GUI]\nCF_NUMBEROFCFS=2\n[CF000]\nTitle=Known\nDataType=5\n"
                         "ValueCount=1\nValue1=3\nValueText1=three\n";

QString State(const TCFList& list) {
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(list.Language())
        .arg(list.Version())
        .arg(list.CFCount())
        .arg(list.TabCount())
        .arg(list.Entry(0).Title());
}

void CheckEntries(const TCFList& list, int minCount) {
    FUZZ_CHECK(list.CFCount() == std::max(list.NumberOfCFs(), minCount), "CFCount");
    FUZZ_CHECK(list.CFCount() <= TCFList::MaxCount, "no more functions than a file may hold");
    for (int i = 0; i < list.CFCount(); ++i) {
        const TCFComponentsEntry& entry = list.Entry(i);
        FUZZ_CHECK(entry.Number() == i, "entry i has number i");
        FUZZ_CHECK(entry.ValueCount() <= TCFList::MaxCount, "value lists are bounded");
        for (int v : {entry.MinValue(), entry.MaxValue(), entry.DefValue(), 0, -1, 32767}) {
            entry.FormatValue(v);
            entry.DefaultText();
        }
        entry.MinWarningText();
        entry.MaxWarningText();
    }
}

// The same through the files of a program folder: the list finds the file of its language and
// version, and languages that are no code name no file.
void CheckOnDisk(const QByteArray& bytes, int minCount) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    scratch.Reset();
    const QString folder = scratch.Folder(QStringLiteral("program"));
    const QString layouts = scratch.Folder(QStringLiteral("appdata"));
    fuzz::Scratch::Write(folder + QStringLiteral("cf_de_250.cfg"), Known);
    fuzz::Scratch::Write(folder + QStringLiteral("cf_en_250.cfg"), bytes);
    TCFList list(folder, minCount, QStringLiteral("de"), 250, layouts);
    const QString before = State(list);
    try {
        list.Reload(250, QStringLiteral("en"), minCount);
    } catch (const KelpError&) {
        FUZZ_CHECK(State(list) == before, "a refused definition file changed the list");
        return;
    }
    FUZZ_CHECK(list.Version() == 250, "the file of the language is used");
    CheckEntries(list, minCount);
    for (const QString& language : {QString::fromUtf8(bytes.left(64)), QStringLiteral("e*"),
                                    QStringLiteral("[a"), QStringLiteral("../en")}) {
        if (!IsLanguageCode(language)) {
            FUZZ_CHECK(TCFList(folder, 0, language, 250, layouts).Version() == 0,
                       "a language that is no code names no file");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    // The device count comes from the input's length, so both sides of it are tried.
    const int minCount = static_cast<int>(size % 100);
    if (fuzz::OnDiskRound())
        CheckOnDisk(bytes, minCount);

    static const TIniReader noLayout;
    TIniReader definitions;
    // Bytes that are no readable text are refused before they reach the list.
    if (!definitions.LoadData(bytes))
        return 0;
    // A list without definitions: minCount entries with every default.
    TCFList list(fuzz::NoFolder(), minCount, QStringLiteral("en"), 250, fuzz::NoFolder());
    const QString before = State(list);
    try {
        list.LoadDefinitions(definitions, noLayout);
    } catch (const KelpError&) {
        FUZZ_CHECK(State(list) == before, "a refused definition file changed the list");
        return 0;
    }
    CheckEntries(list, minCount);
    return 0;
}
