// The configuration file KELPTools.cfg: every read gives a value or its default; a value write
// either leaves the file as it was or changes that one value and keeps every other section,
// key and value, in the file's own encoding.
#include "fuzzsupport.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/inireader.h"

#include <map>

namespace {

using Values = std::map<std::pair<QString, QString>, QByteArray>;

// Every section and key as the reader sees them, names folded to lower case as it folds them.
Values AllValues(const QByteArray& file) {
    TIniReader reader;
    reader.LoadData(file);
    Values values;
    for (const QString& section : reader.SectionNames()) {
        for (const QString& key : reader.KeyNames(section))
            values[{section.toLower(), key.toLower()}] = reader.RawValue(section, key).value_or("");
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString file = scratch.Path(QStringLiteral("KELPTools.cfg"));
    fuzz::Scratch::Write(file, bytes);

    for (const ConfigStringKey& key : {ConfigKey::CFLang, ConfigKey::Port, ConfigKey::ProxyHost})
        FUZZ_CHECK(!ReadConfigString(file, key).isEmpty() || key.defaultValue.isEmpty(),
                   "an empty value reads as the default");
    ReadConfigInteger(file, ConfigKey::UseProxy);

    const Values before = AllValues(bytes);
    const QString value = QStringLiteral("COM7 \u00fc");
    if (!WriteConfigString(file, ConfigKey::Port, value)) {
        FUZZ_CHECK(fuzz::Scratch::Read(file) == bytes, "a refused write leaves the file");
        return 0;
    }
    const QByteArray after = fuzz::Scratch::Read(file);
    FUZZ_CHECK(ReadConfigString(file, ConfigKey::Port) == value, "the value is written");
    FUZZ_CHECK(after.left(2) == bytes.left(2) ||
                   !(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")),
               "a UTF-16 file stays UTF-16");
    Values expected = before;
    expected[{QStringLiteral("kelp"), QStringLiteral("port")}] = value.toUtf8();
    FUZZ_CHECK(AllValues(after) == expected, "every other section, key and value is kept");
    return 0;
}
