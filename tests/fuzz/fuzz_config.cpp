// The configuration file KELPTools.cfg: every read gives a value or its default; a value write
// either leaves the file as it was or changes that one value and keeps every other section,
// key and value, in the file's own encoding; and a write to the file writes exactly those bytes.
#include "fuzzsupport.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/inireader.h"

#include <map>
#include <optional>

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

const QString NewPort = QStringLiteral("COM7 \u00fc");

// The same write through the file: it takes place exactly when the bytes can be changed, and
// the file then holds the changed bytes.
void CheckOnDisk(const QByteArray& bytes, const std::optional<QByteArray>& changed) {
    const QString file = fuzz::TheScratch().Path(QStringLiteral("KELPTools.cfg"));
    fuzz::Scratch::Write(file, bytes);
    for (const ConfigStringKey& key : {ConfigKey::CFLang, ConfigKey::Port, ConfigKey::ProxyHost})
        FUZZ_CHECK(!ReadConfigString(file, key).isEmpty() || key.defaultValue.isEmpty(),
                   "an empty value reads as the default");
    const bool written = WriteConfigString(file, ConfigKey::Port, NewPort);
    FUZZ_CHECK(written == changed.has_value(), "the file is written when the bytes can change");
    FUZZ_CHECK(fuzz::Scratch::Read(file) == (written ? *changed : bytes),
               "the file holds what the change gives, or what it held");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    TIniReader reader;
    reader.LoadData(bytes);
    for (const ConfigStringKey& key : {ConfigKey::CFLang, ConfigKey::Port, ConfigKey::ProxyHost}) {
        const QString value =
            reader.ReadString(QString(key.section), QString(key.key), QString(key.defaultValue));
        FUZZ_CHECK(!value.isEmpty() || key.defaultValue.isEmpty(),
                   "an empty value reads as the default");
    }
    reader.ReadInteger(QString(ConfigKey::UseProxy.section), QString(ConfigKey::UseProxy.key),
                       ConfigKey::UseProxy.defaultValue);

    const std::optional<QByteArray> changed = ChangeConfigData(
        bytes, {}, {{QString(ConfigKey::Port.section), QString(ConfigKey::Port.key), NewPort}});
    if (fuzz::OnDiskRound())
        CheckOnDisk(bytes, changed);
    if (!changed)
        return 0;
    TIniReader after;
    FUZZ_CHECK(after.LoadData(*changed), "a changed file is readable text");
    FUZZ_CHECK(after.ReadString(QString(ConfigKey::Port.section), QString(ConfigKey::Port.key),
                                QString()) == NewPort,
               "the value is written");
    FUZZ_CHECK(changed->left(2) == bytes.left(2) ||
                   !(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")),
               "a UTF-16 file stays UTF-16");
    Values expected = AllValues(bytes);
    expected[{QStringLiteral("kelp"), QStringLiteral("port")}] = NewPort.toUtf8();
    FUZZ_CHECK(AllValues(*changed) == expected, "every other section, key and value is kept");
    return 0;
}
